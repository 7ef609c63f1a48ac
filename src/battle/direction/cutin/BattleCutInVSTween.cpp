/*
 * Builds the versus choreography as one sequence of tweens placed at absolute times. SetupAction
 * looks up the parts, writes their starting values, then inserts the tweens in time order by
 * phase: entrance, card flips and spins, reveal of the turn result, exit. Later tweens continue
 * from where earlier ones leave a part, so changing a time, target or duration can shift what
 * follows. Cards are children of the attack-choice node, so its own turn carries both along.
 */
#include "battle/direction/cutin/BattleCutInVSTween.h"

#include <string_view>

#include "battle/direction/cutin/CutInParts.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

namespace {

using eng::Vector3;
using tw::Ease;

using cutin::PartGroup;

void VsSetAlpha(eng::ui::CanvasGroup* g, float alpha) {
  if (g) g->alpha = alpha;
}

// With `rotation` false the part keeps the angle it has in the view. The cards pass true because
// the sequence turns them and must start from zero.
void VsPlace(eng::Transform* t, Vector3 position, Vector3 scale, bool rotation) {
  if (!t) return;
  t->SetLocalPosition(position);
  t->SetLocalScale(scale);
  if (rotation) t->SetLocalEulerAngles({});
}

// One card of the attack choice.
struct VsCard {
  eng::Transform* card = nullptr;
  eng::ui::CanvasGroup* turn = nullptr;
  eng::ui::CanvasGroup* turnEnd = nullptr;
  eng::ui::CanvasGroup* black = nullptr;

  VsCard(eng::Transform* root, std::string_view path, bool withBlack) : card(root->Find(path)) {
    // A missing card leaves its three groups null as well, since they are searched for beneath it.
    if (!card) return;
    turn = PartGroup(card->Find("LocalProperty/Turn"));
    turnEnd = PartGroup(card->Find("LocalProperty/TurnEnd"));
    if (withBlack) black = PartGroup(card->Find("LocalProperty/CardBlack"));
  }
};

}  // namespace

void BattleCutInVSTween::SetupAction() {
  // Must come first: m_Sequence is dereferenced below without a check.
  InitSequence();
  eng::Transform* root = &transform();
  auto find = [root](std::string_view path) { return root->Find(path); };

  eng::ui::CanvasGroup* rootGroup = PartGroup(root);
  eng::Transform* playerAnchor = find("CharacterSet/CharacterAnchorPlayer/LocalProperty/Rote/Anchor");
  eng::Transform* enemyAnchor = find("CharacterSet/CharacterAnchorEnemy/LocalProperty/Rote/Anchor");
  eng::Transform* effect = find("BattleEffVS");
  eng::Transform* effect1 = find("BattleEffVS/BattleEffVS01");
  eng::Transform* effect2 = find("BattleEffVS/BattleEffVS02");
  eng::Transform* playerArea = find("DetalLayer/Player/VSDetailArea");
  eng::Transform* enemyArea = find("DetalLayer/Enemy/VSDetailArea");
  eng::Transform* choice = find("AttackChoice");
  VsCard player(root, "AttackChoice/CardSetPlayer", false);
  VsCard enemy(root, "AttackChoice/CardSetEnemy", true);
  eng::Transform* black = find("Black");
  eng::ui::CanvasGroup* effectGroup = PartGroup(effect);
  eng::ui::CanvasGroup* effect1Group = PartGroup(effect1);
  eng::ui::CanvasGroup* effect2Group = PartGroup(effect2);
  eng::ui::CanvasGroup* playerAreaGroup = PartGroup(playerArea);
  eng::ui::CanvasGroup* enemyAreaGroup = PartGroup(enemyArea);
  eng::ui::CanvasGroup* blackGroup = PartGroup(black);

  // Set-up values: where every part starts, and what each "from" tween runs back to.
  VsSetAlpha(rootGroup, 1);
  if (playerAnchor) playerAnchor->SetLocalPosition({25, 195, 0});
  if (enemyAnchor) enemyAnchor->SetLocalPosition({80, -50, 0});
  VsSetAlpha(effectGroup, 1);
  if (effect1) effect1->SetLocalScale(Vector3::one);
  if (effect2) effect2->SetLocalScale(Vector3::one);
  VsSetAlpha(effect1Group, 1);
  VsSetAlpha(effect2Group, 1);
  VsPlace(playerArea, {}, Vector3::one, false);
  VsPlace(enemyArea, {}, Vector3::one, false);
  VsSetAlpha(playerAreaGroup, 1);
  VsSetAlpha(enemyAreaGroup, 1);
  if (choice) choice->SetLocalEulerAngles({});
  VsPlace(player.card, {-1000, 0, 0}, Vector3::one, true);
  VsSetAlpha(player.turn, 1);
  VsSetAlpha(player.turnEnd, 0);
  VsPlace(enemy.card, {1000, 0, 0}, Vector3::one, true);
  VsSetAlpha(enemy.black, 0);
  VsSetAlpha(enemy.turn, 1);
  VsSetAlpha(enemy.turnEnd, 0);
  VsSetAlpha(blackGroup, 1);

  tw::Sequence& s = *m_Sequence;
  auto at = [&s](float time, tw::Tween tween) { s.Insert(time, tween); };
  auto move = [](eng::Transform* t, Vector3 to, float d, Ease e) { return tw::Move(t, to, d, true).SetEase(e); };
  auto moveX = [](eng::Transform* t, float to, float d, Ease e) { return tw::MoveX(t, to, d, true).SetEase(e); };
  auto scaleX = [](eng::Transform* t, float to, float d, Ease e) { return tw::ScaleX(t, to, d).SetEase(e); };
  auto scale = [](eng::Transform* t, float to, float d, Ease e) { return tw::Scale(t, Vector3::one * to, d).SetEase(e); };
  auto turn = [](eng::Transform* t, float z, float d, Ease e) {
    return tw::Rotate(t, {0, 0, z}, d, tw::RotateMode::FullTurns, true).SetEase(e);
  };
  auto fade = [](eng::ui::CanvasGroup* g, float to, float d) { return tw::Fade(g, to, d); };

  // The characters slide in from 735 and -735 to their set-up x of 25 and 80, and arrive at 0.6 s.
  at(0, move(playerAnchor, {735, 195, 0}, 0.6f, Ease::OutExpo).From());
  at(0, move(enemyAnchor, {-735, -50, 0}, 0.6f, Ease::OutExpo).From());
  at(0, fade(blackGroup, 0, 0.2f).SetEase(Ease::OutExpo));

  at(0.3f, moveX(playerArea, 500, 0.4f, Ease::OutExpo).From());
  at(0.3f, moveX(enemyArea, -500, 0.4f, Ease::OutExpo).From());
  at(0.3f, fade(playerAreaGroup, 0, 0.3f).SetEase(Ease::OutExpo).From());
  at(0.3f, fade(enemyAreaGroup, 0, 0.3f).SetEase(Ease::OutExpo).From());

  at(0.5f, scale(effect1, 3, 0.3f, Ease::OutBack).From());
  at(0.5f, fade(effect1Group, 0, 0.2f).From());
  at(0.5f, fade(effect2Group, 0, 0.2f).From());

  at(0.6f, scale(effect2, 3, 0.3f, Ease::OutBack).From());
  // The slow drift starts just as the entrance ends. Being relative, it takes the player from x 25
  // to 5 and the enemy from 80 to 100 by 4.6 s.
  at(0.6f, move(playerAnchor, {-20, 0, 0}, 4.0f, Ease::Linear).SetRelative());
  at(0.6f, move(enemyAnchor, {20, 0, 0}, 4.0f, Ease::Linear).SetRelative());

  at(0.7f, move(effect1, {-50, 60, 0}, 4.0f, Ease::Linear));
  at(0.7f, move(effect2, {50, -60, 0}, 4.0f, Ease::Linear));

  // A start of -360 and an end of 0 are the same orientation, so only a mode that counts full
  // turns shows any spin here.
  at(1.0f, turn(player.card, -360, 0.7f, Ease::InOutQuart).From());
  at(1.0f, turn(enemy.card, 360, 0.7f, Ease::InOutQuart).From());

  // The slide from 1000 to 300 units off centre ends at 1.7 s, together with the spin begun at 1.0
  // s.
  at(1.3f, moveX(player.card, -300, 0.4f, Ease::OutExpo));
  at(1.3f, moveX(enemy.card, 300, 0.4f, Ease::OutExpo));

  // Both cards share one timetable; `side` mirrors only the small nudge, giving -10 for the player
  // and 10 for the enemy.
  for (VsCard* c : {&player, &enemy}) {
    const float side = c == &player ? -1.0f : 1.0f;
    // The card is squeezed to zero width by 2.1 s, and the turn face is faded out at that moment,
    // so the change happens while the card is edge-on.
    at(1.9f, scaleX(c->card, 0, 0.2f, Ease::InOutExpo));
    at(2.1f, fade(c->turn, 0, 0.01f));
    at(2.1f, moveX(c->card, 0, 0.5f, Ease::OutExpo));
    at(2.1f, scaleX(c->card, 1.05f, 0.2f, Ease::InOutExpo));
    at(2.3f, scaleX(c->card, 1, 0.2f, Ease::InOutExpo));
    // Narrows to a sliver by 3.4 s while the parent node spins, then opens again within 0.2 s as
    // the card's own full turn begins.
    at(2.6f, scaleX(c->card, 0.02f, 0.8f, Ease::InOutQuart));
    at(2.6f, moveX(c->card, 10 * side, 0.2f, Ease::OutExpo));
    at(3.4f, scaleX(c->card, 1, 0.2f, Ease::OutExpo));
    at(3.4f, turn(c->card, 360, 1.6f, Ease::OutExpo));
    // The second flip: zero width is reached at 5.1 s, exactly when the result face is switched
    // on. Moving one of these times alone would expose the swap.
    at(4.8f, scaleX(c->card, 0, 0.3f, Ease::InExpo));
    // Scales all axes, which also restores the x scale that the flip left at 0.
    at(5.1f, scale(c->card, 1.08f, 0.3f, Ease::OutExpo));
    at(5.1f, fade(c->turnEnd, 1, 0.01f));
    at(5.4f, scale(c->card, 1, 0.3f, Ease::OutExpo));
    at(6.0f, turn(c->card, -180, 0.7f, Ease::InOutCubic));
  }
  // Two full turns of the shared parent, finishing at 4.1 s.
  at(2.6f, turn(choice, 720, 1.5f, Ease::InOutCirc));

  // These targets are local to the turning parent, so the cards swing outwards on a curve. Both
  // motions end at 4.1 s, which leaves the cards at rest in their final places.
  at(3.6f, move(player.card, {260, -638, 0}, 0.5f, Ease::OutExpo));
  at(3.6f, move(enemy.card, {-260, 627, 0}, 0.5f, Ease::OutExpo));

  at(4.4f, move(effect1, {-70, 35, 0}, 0.3f, Ease::OutBack));
  at(4.4f, move(effect2, {70, -35, 0}, 0.3f, Ease::OutBack));

  at(5.1f, scale(effect, 1.1f, 0.3f, Ease::OutExpo));

  // A zero duration makes this a switch rather than a fade. Only the enemy card looks up a black
  // group; the player's stays null.
  at(5.4f, fade(enemy.black, 0.7f, 0));
  at(5.4f, scale(effect, 1, 0.3f, Ease::OutExpo));
  // Absolute targets cancel the drift: the player returns from x 5 to 20, the enemy from 100 to
  // 80.
  at(5.4f, move(playerAnchor, {20, 195, 0}, 0.5f, Ease::OutBack));
  at(5.4f, move(enemyAnchor, {80, -50, 0}, 0.5f, Ease::OutBack));

  at(5.8f, move(playerArea, {1010, 0, 0}, 0.7f, Ease::InExpo));
  at(5.8f, move(enemyArea, {-1010, 0, 0}, 0.7f, Ease::InExpo));

  // Each card leaves on the same side as its own detail panel, 1010 for the player and -1010 for
  // the enemy, while the characters go the opposite way.
  at(6.0f, move(player.card, {1010, -638, 0}, 0.7f, Ease::InOutCubic));
  at(6.0f, move(enemy.card, {-1010, 627, 0}, 0.7f, Ease::InOutCubic));

  at(6.1f, move(playerAnchor, {-750, 195, 0}, 0.7f, Ease::InExpo));
  at(6.1f, move(enemyAnchor, {750, -50, 0}, 0.7f, Ease::InExpo));

  // The last fades end at 6.5 + 0.3 = 6.8 s, which equals kLength. A tween running past that would
  // need the constant raised too.
  at(6.5f, fade(rootGroup, 0, 0.3f));
  at(6.5f, fade(effectGroup, 0, 0.3f));
}

}  // namespace Vantor
