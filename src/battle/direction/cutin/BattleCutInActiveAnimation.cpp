/*
 * Plays the cut-in shown when a card's spell or skill is activated: a shared entrance and exit
 * around one of ten category effects. Setup stores side, kind and category and takes over the
 * display object; SetupPlayAnimation then builds the sequence from that state and queues it, so
 * Setup has to come first. Each build first puts the pieces back to their resting pose, because
 * most entrances are "from" tweens that end wherever a piece stands. The sequence handle and
 * display object are kept between calls so that Clear can end both.
 */
#include "battle/direction/cutin/BattleCutInActiveAnimation.h"

#include <string>

#include "battle/direction/cutin/CutInParts.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MCardSkill.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

namespace {

using eng::Vector3;
using tw::Ease;

using cutin::PartGroup;
using cutin::PartTransform;

// Element `index` of a list the view asset fills; a list too short for it skips that piece.
template <class T>
T* ActivePick(const std::vector<eng::Ref<T>>& list, size_t index, const char* name, int32_t category) {
  // An element that exists but is unassigned comes back as null without a warning, so callers have
  // to test the result either way.
  if (index < list.size()) return list[index].get();
  Debug::LogWarning(Korvet::Format("BattleCutInActiveAnimation category {0}: {1} has no element {2}", category, name,
                                   index));
  return nullptr;
}

void ActiveSetActive(eng::SceneObject* o, bool active) {
  if (o) o->SetActive(active);
}

// A title list switches only when it holds exactly the player's and the opponent's plate.
void ActiveTitles(const std::vector<eng::Ref<eng::SceneObject>>& list, bool isPlayer) {
  if (list.size() != 2 || !list[0] || !list[1]) return;
  list[0]->SetActive(isPlayer);
  list[1]->SetActive(!isPlayer);
}

}  // namespace

BattleCutInActiveAnimation::BattleCutInActiveAnimation(const BattleCutInActiveAnimation&) = default;

// The range matches the cases in AddCategory. Adding a category means widening this, adding a case
// and extending bgList and categoryList, which are indexed by category - 101.
bool BattleCutInActiveAnimation::ExistAnimation(int32_t category) { return category >= 101 && category <= 110; }

// Stops the sequence before destroying the object its tweens may be moving. Both handles end up
// empty, so a second call does nothing.
void BattleCutInActiveAnimation::Clear() {
  if (*m_Sequence) (*m_Sequence)->Kill();
  m_Sequence->reset();
  if (eng::SceneObject* o = m_DisplayObject->get()) eng::Destroy(*o);
  *m_DisplayObject = nullptr;
}

void BattleCutInActiveAnimation::OnDestroyed() {
  Clear();
  AnimationBase::OnDestroyed();
}

// Takes ownership of displayObject: the next Setup, Clear or the component's destruction destroys
// it. The previous one is destroyed first, so a new object has to be passed each time.
void BattleCutInActiveAnimation::Setup(bool _isPlayer, bool _isSpell, eng::SceneObject* displayObject,
                                       const MasterData::MCardSkill& mCardSkill) {
  Clear();
  isPlayer = _isPlayer;
  isSpell = _isSpell;
  // Not range-checked here; an id outside 101 to 110 simply plays the common part without a
  // category effect.
  categoryType = static_cast<CategoryType>(mCardSkill.rendering_id);
  if (SkillNameText) SkillNameText->SetText(mCardSkill.name.value_or(""));
  if (SkillDescription) SkillDescription->SetText(mCardSkill.description.value_or(""));
  *m_DisplayObject = displayObject;
  // With no object the texts, side and category are already updated, and the cut-in plays without
  // a card or character.
  if (!displayObject) return;
  eng::Transform& t = displayObject->transform();
  // The parent follows the kind, since SetupSequence shows either the card set or the character
  // set. The local pose is reset afterwards so that nothing of the object's former placement
  // remains.
  t.SetParent(PartTransform(isSpell ? spellCardParent.get() : charaSet.get()), false);
  t.SetLocalPosition({});
  t.SetLocalRotation(eng::Quaternion::identity);
  t.SetLocalScale(Vector3::one);
  t.SetAsFirstSibling();  // behind the other pieces
}

void BattleCutInActiveAnimation::SetupPlayAnimation(Callback onComplete) {
  SetupSequence();
  tw::Sequence& s = **m_Sequence;
  // The sequence owns the callback from here on, and an empty one is tolerated.
  s.OnComplete([done = std::move(onComplete)] {
    if (done) done();
  });
  // Passes the handle without moving it, so m_Sequence still refers to the running sequence and
  // Clear can kill it.
  Enqueue(s, WaitMode::WAIT);  // completion belongs to the whole 1.5 s
}

// Works in four steps whose order matters: reset the pieces, add the common entrance, add the
// category effect, add the exit. The resets act immediately, while the tweens only take their
// place on the timeline.
void BattleCutInActiveAnimation::SetupSequence() {
  tw::Sequence& s = cutin::RenewSequence(*m_Sequence);

  const eng::Color side = isPlayer ? playerColor : enemyColor;
  if (bgColorTopImage) bgColorTopImage->SetColor(side);
  if (bgColorBottomImage) bgColorBottomImage->SetColor(side);
  // The player's piece comes from below and the opponent's from above. A spell card uses twice the
  // distance: -600 or 600.
  const float offset = isPlayer ? -300.0f : 300.0f;

  ActiveSetActive(cardTypeSpell.get(), isSpell);
  ActiveSetActive(cardSet.get(), isSpell);
  ActiveSetActive(cardTypeSkill.get(), !isSpell);
  ActiveSetActive(charaSet.get(), !isSpell);
  ActiveTitles(spellTitleList, isPlayer);
  ActiveTitles(skillTitleList, isPlayer);

  // The exit of an earlier run leaves the covers at 500 and -500 and the card or character
  // enlarged. The "from" tweens below take the current pose as their goal, so without this reset a
  // replay would settle in the wrong place.
  for (eng::SceneObject* cover : {coverTop.get(), coverBottom.get()})
    if (cover) cover->transform().SetLocalPosition({});
  for (eng::SceneObject* set : {charaSet.get(), cardSet.get()}) {
    if (!set) continue;
    set->transform().SetLocalPosition({});
    set->transform().SetLocalScale(Vector3::one);
  }
  if (cardBorderImage) cardBorderImage->SetColor({1, 1, 1, 0});
  if (canvasGroup) canvasGroup->alpha = 0;
  // Everything goes off first; AddCategory then switches on just the pair for its category.
  for (const auto* list : {&bgList, &categoryList})
    for (const eng::Ref<eng::SceneObject>& o : *list) ActiveSetActive(o.get(), false);

  // Common part.
  eng::Transform* top = PartTransform(coverTop.get());
  eng::Transform* bottom = PartTransform(coverBottom.get());
  eng::Transform* card = PartTransform(cardSet.get());
  eng::Transform* chara = PartTransform(charaSet.get());
  eng::ui::Graphic* border = cardBorderImage.get();
  s.Insert(0, tw::Fade(canvasGroup.get(), 1, 0.3f));
  // Covers move in three adjoining stretches: in until 0.45 s, a slow drift of 10 until 1.0 s,
  // then out until 1.5 s. They never overlap, so no two tweens compete for the same y.
  if (top) s.Insert(0, tw::MoveY(top, 700, 0.45f, true).SetEase(Ease::OutQuint).From());
  if (bottom) s.Insert(0, tw::MoveY(bottom, -600, 0.45f, true).SetEase(Ease::OutQuint).From());
  s.Insert(0, tw::Scale(PartTransform(categorySet.get()), Vector3::one * 3, 0.7f).SetEase(Ease::OutElastic).From());
  // Element 10 is the burst shared by all categories; the lower elements belong to individual
  // ones. The list therefore needs at least 11 entries.
  if (parList.size() > 10) {
    eng::Ref<eng::anim::ParticleSystem> burst = parList[10];
    s.InsertCallback(0.3f, [burst] {
      if (auto* p = burst.get()) p->Play();
    });
  } else {
    Debug::LogWarning("BattleCutInActiveAnimation: parList has no element 10");
  }
  if (top) s.Insert(0.45f, tw::MoveY(top, -10, 0.55f, true).SetEase(Ease::Linear));
  if (bottom) s.Insert(0.45f, tw::MoveY(bottom, 10, 0.55f, true).SetEase(Ease::Linear));
  if (isSpell) {
    s.Insert(0, tw::MoveY(card, offset * 2, 0.5f, true).SetEase(Ease::OutCirc).From());
    s.Insert(0.4f, tw::Fade(border, 1, 0.3f));
    // Ends at 1.0 s, exactly where the exit takes over the card's scale.
    s.Insert(0.5f, tw::Scale(card, Vector3::one * 1.02f, 0.5f).SetEase(Ease::Linear));
  } else {
    s.Insert(0, tw::MoveY(chara, offset, 0.5f, true).SetEase(Ease::OutCirc).From());
    // Drifts on until 1.5 s, underneath the exit, which changes only the character's scale.
    s.Insert(0.5f, tw::MoveY(chara, 20, 1.0f, true).SetEase(Ease::Linear));
  }

  // Has to follow the reset above, which would otherwise switch the category's pieces off again.
  AddCategory(s, static_cast<int32_t>(categoryType));

  // Exit part.
  s.Insert(1.0f, tw::Fade(canvasGroup.get(), 0, 0.5f));
  if (top) s.Insert(1.0f, tw::MoveY(top, 500, 0.5f, true).SetEase(Ease::OutExpo));
  if (bottom) s.Insert(1.0f, tw::MoveY(bottom, -500, 0.5f, true).SetEase(Ease::OutExpo));
  if (isSpell) {
    // The growth is over at 1.35 s while the overall fade runs to 1.5 s, so the enlarged card is
    // still dissolving when it stops.
    s.Insert(1.0f, tw::Scale(card, Vector3::one * 1.8f, 0.35f).SetEase(Ease::OutCubic));
    s.Insert(1.0f, tw::Fade(border, 0, 0.2f));
  } else {
    s.Insert(1.0f, tw::Scale(chara, Vector3::one * 2.6f, 0.35f).SetEase(Ease::OutCubic));
  }
  // The empty callback keeps the sequence at least kLength long, whichever optional pieces were
  // skipped, so completion does not come early.
  s.InsertCallback(kLength, [] {});
}

// Adds one category's effect on top of the common part. Category 106 gives k = 5, the sixth
// background and category piece. Missing list elements are warned about and skipped one by one, so
// the rest still plays.
void BattleCutInActiveAnimation::AddCategory(tw::Sequence& s, int32_t category) {
  if (!ExistAnimation(category)) return;
  const size_t k = static_cast<size_t>(category - 101);
  ActiveSetActive(ActivePick(bgList, k, "bgList", category), true);
  ActiveSetActive(ActivePick(categoryList, k, "categoryList", category), true);

  // Schedules a particle system on the timeline. The inner lambda copies the reference because it
  // runs long after this function has returned, and checks it again at that moment.
  auto burst = [&](float at, size_t index) {
    eng::Ref<eng::anim::ParticleSystem> p(ActivePick(parList, index, "parList", category));
    if (!p) return;
    s.InsertCallback(at, [p] {
      if (auto* ps = p.get()) ps->Play();
    });
  };
  auto piece = [&](const std::vector<eng::Ref<eng::SceneObject>>& list, size_t index, const char* name) {
    return PartTransform(ActivePick(list, index, name, category));
  };
  // Starts turned by z degrees and settles into the rotation the piece has now.
  auto rotateFrom = [](eng::Transform* t, float z, float d) {
    return tw::Rotate(t, {0, 0, z}, d, tw::RotateMode::Shortest, true).From();
  };
  auto pieceGroup = [&](const std::vector<eng::Ref<eng::SceneObject>>& list, size_t index, const char* name) {
    return PartGroup(ActivePick(list, index, name, category));
  };

  // Times below count from the start of the whole sequence. Categories 101 and 110 consist of a
  // burst alone.
  switch (category) {
    case 101:
      burst(0, 0);
      break;
    case 102: {
      // The first two pieces fly in from below and the last two from above, at staggered starts;
      // the last one lands at 0.2 + 0.6 = 0.8 s.
      const float times[] = {0, 0.1f, 0.15f, 0.2f};
      for (size_t i = 0; i < 4; ++i)
        if (eng::Transform* t = piece(Set102_objectList, i, "Set102_objectList"))
          s.Insert(times[i], tw::MoveY(t, i < 2 ? -6000.0f : 6000.0f, 0.6f, true).SetEase(Ease::OutBack).From());
      burst(0.2f, 1);
      break;
    }
    case 103: {
      if (eng::Transform* t = piece(Set103_objectList, 0, "Set103_objectList"))
        s.Insert(0, rotateFrom(t, 6, 1.0f).SetEase(Ease::OutSine));
      if (eng::Transform* t = piece(Set103_objectList, 1, "Set103_objectList")) {
        // This piece fades in by 0.3 s and out from 1.0 to 1.3 s, while its slow turn lasts the
        // full 1.5 s and so never visibly stops.
        eng::ui::CanvasGroup* g = PartGroup(&t->sceneObject());
        s.Insert(0, tw::Fade(g, 1, 0.3f));
        s.Insert(0, rotateFrom(t, 6, 1.5f).SetEase(Ease::Linear));
        s.Insert(1.0f, tw::Fade(g, 0, 0.3f));
      }
      burst(0, 2);
      break;
    }
    case 104:
      for (size_t i = 0; i < 2; ++i)
        if (eng::Transform* t = piece(Set104_objectList, i, "Set104_objectList"))
          s.Insert(0.2f, rotateFrom(t, 6, 0.25f).SetEase(Ease::OutBack));
      burst(0.3f, 3);
      break;
    case 105:
      for (size_t i = 0; i < 2; ++i)
        if (eng::Transform* t = piece(Set105_objectList, i, "Set105_objectList"))
          s.Insert(0.15f, tw::MoveY(t, 250, 0.3f, true).SetEase(Ease::OutBounce).From());
      // A short flash: full at 0.3 s, gone at 0.9 s. This category has no burst of its own.
      if (eng::ui::CanvasGroup* g = pieceGroup(Set105_objectList, 2, "Set105_objectList")) {
        s.Insert(0.2f, tw::Fade(g, 1, 0.1f));
        s.Insert(0.3f, tw::Fade(g, 0, 0.6f));
      }
      break;
    case 106:
      // Index 5 is this category's own background, 106 - 101, already activated above.
      if (eng::SceneObject* bg = ActivePick(bgList, 5, "bgList", category)) {
        s.Insert(0.2f, tw::Fade(PartGroup(bg), 0, 0.1f).From());
        s.Insert(0.2f, tw::Scale(&bg->transform(), Vector3::one * 1.3f, 0.3f).SetEase(Ease::OutElastic).From());
      }
      burst(0.2f, 5);
      break;
    case 107: {
      // Elements 0 to 7 widen one after another, 0.05 s apart: the last starts at 0.35 s and ends
      // at 0.85 s. Elements 8 and 9 are turned separately, so the list needs ten entries.
      for (size_t i = 0; i < 8; ++i)
        if (eng::Transform* t = piece(Set107_objectList, i, "Set107_objectList"))
          s.Insert(0.05f * static_cast<float>(i), tw::ScaleX(t, 0.01f, 0.5f).SetEase(Ease::OutCirc).From());
      eng::Transform* spinner = piece(Set107_objectList, 9, "Set107_objectList");
      // The zero-length turn puts the spinner at angle 0 first; the real turn starts at 0.01 s so
      // that it comes after this. FullTurns makes it travel the whole 320 degrees, where the
      // shortest way would be 40 degrees backwards.
      if (spinner) s.Insert(0, tw::Rotate(spinner, {}, 0, tw::RotateMode::FullTurns, true));
      burst(0, 6);
      if (eng::Transform* t = piece(Set107_objectList, 8, "Set107_objectList"))
        s.Insert(0, rotateFrom(t, -45, 1.0f).SetEase(Ease::OutCirc));
      if (spinner)
        s.Insert(0.01f, tw::Rotate(spinner, {0, 0, 320}, 0.5f, tw::RotateMode::FullTurns, true).SetEase(Ease::OutCirc));
      break;
    }
    case 108:
      if (eng::SceneObject* bg = ActivePick(bgList, 7, "bgList", category))
        s.Insert(0.2f, tw::Fade(PartGroup(bg), 0, 0.3f).From());
      burst(0, 7);
      if (eng::Transform* t = piece(Set108_objectList, 0, "Set108_objectList")) s.Insert(0, rotateFrom(t, 180, 1.0f));
      break;
    case 109:
      // The two pieces turn against each other, from 45 and -45 degrees, one starting at scale 1.5
      // and the other at 0.8. Both settle at 1.0 s, as the exit begins.
      if (eng::Transform* t = piece(Set109_objectList, 0, "Set109_objectList")) {
        s.Insert(0, rotateFrom(t, 45, 1.0f));
        s.Insert(0, tw::Scale(t, Vector3::one * 1.5f, 1.0f).From());
      }
      if (eng::Transform* t = piece(Set109_objectList, 1, "Set109_objectList")) {
        s.Insert(0, rotateFrom(t, -45, 1.0f));
        s.Insert(0, tw::Scale(t, Vector3::one * 0.8f, 1.0f).From());
      }
      burst(0, 8);
      break;
    case 110:
      burst(0, 9);
      break;
    default:
      break;
  }
}

}  // namespace Vantor
