/*
 * Builds the node trees that the battle UI animation components work on and attaches those
 * components to them. A builder takes an empty template node, sizes it, adds the children and,
 * except for the plain dark back, returns the animation component it added so the caller can go on
 * configuring it. Child names are a contract: BattleMenuAnimation, for one, finds its parts by
 * these exact strings, while the deck and the result screen get references assigned here.
 * Registration is a separate path that only adds two particle prefabs.
 */
#include "battle/direction/animation/BattleUIAnimationLayouts.h"

#include <string>

#include "battle/direction/animation/BattleAvaterAnimation.h"
#include "battle/direction/animation/BattleDeckCardSetAnimation.h"
#include "battle/direction/animation/BattleManaGaugeIcon.h"
#include "battle/direction/animation/BattleWindowAnimations.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/textfx/TextEffects.h"

namespace Vantor {

namespace {
// Returns the new child so that callers can nest below it or take its canvas group.
// BattleUIParts::Fade and SetAlpha prefer that group over a graphic, so one alpha covers the part
// with all its children.
eng::PrefabNode GroupChild(eng::PrefabNode parent, std::string name, eng::Vector2 at, eng::Vector2 size) {
  eng::PrefabNode child = parent.Child(std::move(name));
  child.Rect(eng::Anchor::MiddleCenter, at, size);
  child.Add<eng::ui::CanvasGroup>();
  return child;
}

// The registered lambda holds its own copy of the name, so it stays valid if the registry runs it
// after this call has returned.
void AddBurst(eng::PrefabRegistry& registry, std::string_view path, std::string name) {
  registry.Add(std::string(path), [name](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root(name);
    auto& burst = root.Add<eng::anim::ParticleSystem>();
    // A particle born at the end of the 0.5 s run lives another 0.5 s, so a burst is over about 1
    // s after it starts.
    burst.duration = 0.5f;
    burst.startLifetime = 0.5f;
    burst.loop = false;
    burst.playOnAwake = false;
  });
}
}  // namespace

BattleAvaterAnimation& BuildAvaterPanel(eng::PrefabNode root, bool isPlayer) {
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {300, 300});
  // The toughness icon hangs under "Parent" but the damage count directly under the root, so
  // moving or scaling "Parent" leaves the damage number where it is.
  eng::PrefabNode parent = root.Child("Parent");
  parent.Rect(eng::Anchor::MiddleCenter, {0, 0}, {300, 300});
  eng::PrefabNode icon = parent.Child("CommonIconBaseToughness");
  icon.Rect(eng::Anchor::BottomRight, {-40, 40}, {80, 80});
  eng::PrefabNode count = icon.Child("CommonTextToughnessCount");
  count.Rect(eng::Anchor::StretchAll);
  count.Add<eng::ui::Text>().SetText("20");
  count.Add<kit::textfx::TextGradient>();
  count.Add<kit::textfx::TextOutline>();
  icon.Add<CommonIconBaseToughnessAnimation>();
  eng::PrefabNode damage = root.Child("BattleDamageCount");
  damage.Rect(eng::Anchor::MiddleCenter, {0, 0}, {200, 100});
  eng::PrefabNode scale = damage.Child("Scale");
  scale.Rect(eng::Anchor::StretchAll);
  scale.Child("Count").Rect(eng::Anchor::StretchAll).Add<eng::ui::Text>();
  damage.Add<BattleDamageCountAnimation>();
  // Added once all the children exist, so even a look-up made during the add would find them.
  auto& avater = root.Add<BattleAvaterAnimation>();
  avater.SetPlayer(isPlayer);
  return avater;
}

BattleDeckCardSetAnimation& BuildDeckStack(eng::PrefabNode root) {
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {200, 280});
  root.Child("DeckSpace").Rect(eng::Anchor::StretchAll);
  eng::PrefabNode back = root.Child("CardBack");
  back.Rect(eng::Anchor::MiddleCenter, {0, 0}, {100, 140});
  back.Add<eng::ui::Image>();
  back.Active(false);
  auto& deck = root.Add<BattleDeckCardSetAnimation>();
  // The template is handed over as a reference, so this link does not depend on the name
  // "CardBack". The object stays inactive here.
  deck.cardBack = &back.object();
  deck.commonCardSizeDataAsset = CommonCardSizeDataAsset::Load();
  return deck;
}

BattleManaGaugeIcon& BuildManaGaugeIcon(eng::PrefabNode root) {
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {40, 40});
  root.Child("Use").Rect(eng::Anchor::StretchAll).Add<eng::ui::Image>();
  root.Child("Img").Rect(eng::Anchor::StretchAll).Add<eng::ui::Image>();
  return root.Add<BattleManaGaugeIcon>();
}

BattleMenuAnimation& BuildBattleMenu(eng::PrefabNode root) {
  root.Rect(eng::Anchor::StretchAll);
  // The two sides mirror each other through the centre: enemy avatar at y 400 and player at -400,
  // enemy detail at (200, 400) and player detail at (-200, -400).
  GroupChild(root, "EnemyAvater", {0, 400}, {300, 300});
  GroupChild(root, "PlayerAvater", {0, -400}, {300, 300});
  GroupChild(root, "EnemyDetail", {200, 400}, {200, 300});
  GroupChild(root, "PlayerDetail", {-200, -400}, {200, 300});
  GroupChild(root, "BattleHeader", {0, 600}, {720, 80});
  GroupChild(root, "PopUpMenu", {0, 0}, {600, 400});
  // The inner node is needed because BattleMenuAnimation::Initialize looks up
  // "PopUpRetire/CommonBasePopUp"; the canvas group sits on the outer one.
  GroupChild(root, "PopUpRetire", {0, 0}, {600, 400}).Child("CommonBasePopUp").Rect(eng::Anchor::StretchAll);
  return root.Add<BattleMenuAnimation>();
}

CommonBasePopUpAnimation& BuildPopUp(eng::PrefabNode root) {
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {600, 400});
  // CommonBasePopUpAnimation::Initialize asks for a group on this same object and uses this one
  // instead of adding its own.
  root.Add<eng::ui::CanvasGroup>();
  return root.Add<CommonBasePopUpAnimation>();
}

UIBattleResultAnimation& BuildBattleResult(eng::PrefabNode root) {
  root.Rect(eng::Anchor::StretchAll);
  // This component looks up no child by name: its phases work only through the fields filled
  // below, so a new part has to be assigned here as well.
  auto& result = root.Add<UIBattleResultAnimation>();
  eng::PrefabNode title = GroupChild(root, "Result", {0, 400}, {600, 200});
  // Title and character need a transform besides the group because they slide as well as fade; the
  // contents and buttons only fade.
  result.resultCanvasGroup = &title.Get<eng::ui::CanvasGroup>();
  result.resultTransform = &title.transform();
  eng::PrefabNode character = GroupChild(root, "Character", {0, 0}, {500, 700});
  result.characterCanvasGroup = &character.Get<eng::ui::CanvasGroup>();
  result.characterTransform = &character.transform();
  result.contents = &GroupChild(root, "Contents", {0, -300}, {600, 200}).Get<eng::ui::CanvasGroup>();
  // Buttons 180 wide at a pitch of 200 leave gaps of 20.
  result.godeckButton = &GroupChild(root, "GoDeckButton", {-200, -550}, {180, 80}).Get<eng::ui::CanvasGroup>();
  result.retryButton = &GroupChild(root, "RetryButton", {0, -550}, {180, 80}).Get<eng::ui::CanvasGroup>();
  result.gohomeButton = &GroupChild(root, "GoHomeButton", {200, -550}, {180, 80}).Get<eng::ui::CanvasGroup>();
  return result;
}

void BuildCommonBgBlack(eng::PrefabNode root) {
  root.Rect(eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // The 0.6 is the strength of the dimming at full group alpha. The animations change the group's
  // alpha, so the image keeps its 0.6 and fading back to 1 restores the same darkness.
  root.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
  root.Add<eng::ui::CanvasGroup>();
}

void RegisterBattleUIAnimationLayouts(eng::PrefabRegistry& registry) {
  // Both paths come from BattleManaGaugeIcon's own constants, so the registered key and the one
  // the component names cannot drift apart.
  AddBurst(registry, BattleManaGaugeIcon::kSettingEffectPath, "ManaGaugeIconSetting");
  AddBurst(registry, BattleManaGaugeIcon::kUseEffectPath, "ManaGaugeIconUse");
}

}  // namespace Vantor
