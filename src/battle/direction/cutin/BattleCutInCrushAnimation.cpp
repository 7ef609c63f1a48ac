/*
 * Lays out and plays two stacks of units, the smashed ones on the enemy side and the evacuated
 * ones on the player side. Initialize records where the parts rest, Setup returns them there and
 * builds a name plate per unit, and SetupPlayAnimation turns both lists into one tween sequence
 * that empties them when it completes. Both sides run through the same code, mirrored by the sign
 * in Side. The offsets given in LayOut are undone step by step by the relative moves in AddBlock,
 * so the two must change together. A second, simpler animation fades in a cover.
 */
#include "battle/direction/cutin/BattleCutInCrushAnimation.h"

#include <algorithm>

#include "battle/direction/cutin/CutInParts.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

namespace {

using eng::Vector3;
using tw::Ease;

using cutin::PartGroup;
using cutin::PartTransform;

// A missing object or rect gives 0, which makes the plates of a stack lie on top of each other.
float CrushWidth(eng::SceneObject* o) {
  eng::RectTransform* rect = o ? o->rectTransform() : nullptr;
  return rect ? rect->sizeDelta().x : 0.0f;
}

// The first descendant named "Image" (inactive ones too), below the object itself.
eng::ui::Image* CrushImage(eng::SceneObject* o) {
  if (!o) return nullptr;
  eng::Transform& t = o->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    // The search ends at the first object with that name, so the result is null if it has no Image
    // component, even when a later child has one.
    if (eng::SceneObject* found = Korvet::nsSceneObjectExtensions::FindDeep(t.GetChild(i).sceneObject(), "Image", true))
      return found->GetComponent<eng::ui::Image>();
  }
  return nullptr;
}

}  // namespace

void BattleCutInCrushItem::Clear() {
  if (eng::SceneObject* o = CharaObj.get()) eng::Destroy(*o);
  if (eng::SceneObject* o = NameObj.get()) eng::Destroy(*o);
  // With both references emptied, a second Clear finds nothing to destroy.
  CharaObj = nullptr;
  NameObj = nullptr;
}

void BattleCutInCrushNameSetView::Setup(const std::string& name) {
  if (NameText) NameText->SetText(name);
}

// One side's parts; `sign` is +1 for the player (stacks downwards) and −1 for the opponent.
struct BattleCutInCrushAnimation::Side {
  eng::SceneObject* set;
  eng::SceneObject* bg;
  eng::SceneObject* stateCopy;
  eng::SceneObject* nameAnchor;
  eng::SceneObject* nameSet;
  eng::SceneObject* charaAnchor;
  eng::anim::ParticleSystem* effect;
  eng::SceneObject* numAnchor;
  eng::SceneObject* numImage;
  eng::Color color;
  float sign;
  // Picks the BlockSpeed limits, and in SetupPlayAnimation the list that decides whether this side
  // leaves at the end.
  bool player;
};

// The values follow the field order of Side, so a field moved there must move here and in
// EnemySide too. A Side holds raw pointers and is built anew for each Setup or play, not kept.
BattleCutInCrushAnimation::Side BattleCutInCrushAnimation::PlayerSide() {
  return {p_playerSet.get(), p_bg.get(),          p_stateCopy.get(), p_nameAnchor.get(), p_nameSet.get(),
          p_charaAnchor.get(), p_effect.get(),    p_numAnchor.get(), p_numImage.get(),   playerColor,
          1.0f,              true};
}

BattleCutInCrushAnimation::Side BattleCutInCrushAnimation::EnemySide() {
  return {e_playerSet.get(), e_bg.get(),          e_stateCopy.get(), e_nameAnchor.get(), e_nameSet.get(),
          e_charaAnchor.get(), e_effect.get(),    e_numAnchor.get(), e_numImage.get(),   enemyColor,
          -1.0f,             false};
}

// Copies the part references and settings by hand. The unit lists, saved positions and sequence
// are left out, so a copy does not share units that ClearObject would destroy, and it needs its
// own Initialize. A new setting must be added here or copies lose it.
BattleCutInCrushAnimation::BattleCutInCrushAnimation(const BattleCutInCrushAnimation& other)
    : ComponentT(other),
      background(other.background),
      p_playerSet(other.p_playerSet), e_playerSet(other.e_playerSet),
      p_bg(other.p_bg), e_bg(other.e_bg),
      p_stateImage(other.p_stateImage), e_stateImage(other.e_stateImage),
      p_stateCopy(other.p_stateCopy), e_stateCopy(other.e_stateCopy),
      p_nameAnchor(other.p_nameAnchor), e_nameAnchor(other.e_nameAnchor),
      p_nameSet(other.p_nameSet), e_nameSet(other.e_nameSet),
      p_charaAnchor(other.p_charaAnchor), e_charaAnchor(other.e_charaAnchor),
      p_effect(other.p_effect), e_effect(other.e_effect),
      p_numAnchor(other.p_numAnchor), e_numAnchor(other.e_numAnchor),
      p_numImage(other.p_numImage), e_numImage(other.e_numImage),
      playerColor(other.playerColor),
      enemyColor(other.enemyColor),
      moveY(other.moveY) {}

void BattleCutInCrushAnimation::Initialize() {
  // Must run while the parts are at rest, as whatever position they have now becomes the one Reset
  // returns to. Clearing first keeps a repeated call from saving parts twice.
  m_Saved.clear();
  for (const eng::Ref<eng::SceneObject>* o :
       {&p_playerSet, &p_bg, &p_stateCopy, &p_nameAnchor, &p_nameSet, &p_charaAnchor, &p_numAnchor, &p_numImage,
        &e_playerSet, &e_bg, &e_stateCopy, &e_nameAnchor, &e_nameSet, &e_charaAnchor, &e_numAnchor, &e_numImage})
    if (eng::SceneObject* obj = o->get()) m_Saved.emplace_back(obj, obj->transform().localPosition());
}

void BattleCutInCrushAnimation::Reset() {
  for (auto& [object, position] : m_Saved)
    if (eng::SceneObject* o = object.get()) o->transform().SetLocalPosition(position);
}

void BattleCutInCrushAnimation::ClearObject() {
  for (auto* list : {&smashList, &evacuationList}) {
    for (BattleCutInCrushItem& item : *list) item.Clear();
    list->clear();
  }
}

void BattleCutInCrushAnimation::Setup(const std::vector<BattleCutInCrushItem>* smash,
                                      const std::vector<BattleCutInCrushItem>* evacuation) {
  ClearObject();
  // LayOut shifts the plate background and name anchor relative to where they stand, and a play
  // leaves the sets and counter strip moved. Without this reset those shifts would add up from one
  // Setup to the next.
  Reset();
  if (smash) smashList = *smash;
  if (evacuation) evacuationList = *evacuation;

  if (p_nameSet) p_nameSet->SetActive(true);
  // The player's plate width spaces both stacks.
  const float w = CrushWidth(p_nameSet.get());
  LayOut(PlayerSide(), evacuationList, w);
  LayOut(EnemySide(), smashList, w);
}

// Stacks the units so that each reaches the rest place when its block plays. With w = 300 on the
// player side, plates go to y 0, -300, -600 relative to the template, and the name anchor starts
// 300 lower. Block 0 lifts the anchor to rest, showing plate 0; block 1 lifts it 300 more, which
// brings plate 1 to the same place.
void BattleCutInCrushAnimation::LayOut(const Side& side, std::vector<BattleCutInCrushItem>& items, float w) {
  eng::SceneObject* plate = side.nameSet;
  // The template has to be active while it is copied, so that the plates come out active; it is
  // hidden again after the loop.
  if (plate) plate->SetActive(true);
  for (size_t k = 0; k < items.size(); ++k) {
    BattleCutInCrushItem& item = items[k];
    const float fk = static_cast<float>(k);
    if (plate) {
      eng::Transform& tt = plate->transform();
      eng::SceneObject& copy = eng::Instantiate(*plate, tt.parent(), false);
      const Vector3 at = tt.localPosition();
      copy.transform().SetLocalPosition(k == 0 ? at : Vector3{at.x, at.y - side.sign * w * fk, 0});
      copy.transform().SetLocalScale(tt.localScale());
      if (auto* view = copy.GetComponent<BattleCutInCrushNameSetView>()) view->Setup(item.Name);
      item.NameObj = &copy;
    }
    if (eng::SceneObject* chara = item.CharaObj.get()) {
      eng::Transform& t = chara->transform();
      t.SetParent(side.charaAnchor ? &side.charaAnchor->transform() : nullptr, false);
      t.SetLocalPosition({});
      t.SetLocalRotation(eng::Quaternion::identity);
      t.SetLocalScale(Vector3::one);
      // With moveY = 200, the player's third picture starts at x -400. The anchor moves by +200 in
      // blocks 1 and 2, so that picture is centred when its own block starts. Despite its name,
      // moveY is a distance along x.
      if (k > 0) t.SetLocalPosition({-side.sign * moveY * fk, 0, 0});
    }
  }
  if (plate) plate->SetActive(false);
  for (eng::SceneObject* o : {side.bg, side.nameAnchor}) {
    if (!o) continue;
    Vector3 p = o->transform().localPosition();
    p.y -= side.sign * w;
    o->transform().SetLocalPosition(p);
  }
}

float BattleCutInCrushAnimation::BlockSpeed(int index, bool playerSide) {
  // The player side gives 1.0, 1.2, then 1.75 from the third unit on; the other side gives 1.0,
  // 1.2, 1.4, then 1.75.
  const int last = playerSide ? 1 : 2;
  return index <= last ? 1.0f + 0.2f * static_cast<float>(index) : 1.75f;
}

// Adds one side's entrance and a block per unit, and returns the time at which the last block
// ends. A block lasts 1.2 s divided by its speed: two player units from start 0 run from 0.3 to
// 1.5 and from 1.5 to 2.5.
float BattleCutInCrushAnimation::AddBlock(tw::Sequence& s, const Side& side, std::vector<BattleCutInCrushItem>& items,
                                          float start) {
  eng::ui::CanvasGroup* setGroup = PartGroup(side.set);
  s.Insert(start, tw::Fade(setGroup, 1, 0));
  s.Insert(start, tw::MoveY(PartTransform(side.set), -side.sign * 200, 0.3f, true).SetEase(Ease::OutBack).From());
  if (eng::ui::Image* bg = background ? background->GetComponent<eng::ui::Image>() : nullptr)
    s.Insert(start, tw::Fade(static_cast<eng::ui::Graphic*>(bg), 0.6f, 0.1f));
  s.Insert(start, tw::Fade(PartGroup(side.bg), 0, 0.2f).From());
  s.Insert(start, tw::Scale(PartTransform(side.stateCopy), Vector3::one * 1.4f, 0.2f)
                      .SetEase(Ease::OutBack)
                      .From());

  float at = start + 0.3f;
  for (size_t i = 0; i < items.size(); ++i) {
    BattleCutInCrushItem& item = items[i];
    const float b = BlockSpeed(static_cast<int>(i), side.player);
    const float d1 = 0.2f / b, d2 = 0.3f / b, d3 = 0.5f / b;
    const float w = CrushWidth(item.NameObj.get());
    eng::Transform* chara = PartTransform(item.CharaObj.get());
    eng::ui::Image* image = CrushImage(item.CharaObj.get());
    // The first picture already stands in the centre; from the second on, the row moves along and
    // the previous picture shrinks to 0.7.
    if (i > 0) {
      s.Insert(at, tw::MoveX(PartTransform(side.charaAnchor), side.sign * moveY, d1, true)
                       .SetRelative()
                       .SetEase(Ease::OutCirc));
      s.Insert(at, tw::Scale(PartTransform(items[i - 1].CharaObj.get()), Vector3::one * 0.7f, d1).SetEase(Ease::OutCirc));
    }
    for (eng::SceneObject* o : {side.bg, side.nameAnchor})
      s.Insert(at, tw::MoveY(PartTransform(o), side.sign * w, d2, true).SetRelative());
    s.Insert(at, tw::Fade(PartGroup(item.NameObj.get()), 0, d2).From());
    eng::Ref<eng::anim::ParticleSystem> effect(side.effect);
    s.InsertCallback(at + 0.4f, [effect] {
      if (auto* e = effect.get()) e->Play();
    });
    s.Insert(at + d1, tw::Scale(chara, Vector3::one * 2, d3).SetEase(Ease::OutExpo).From());
    eng::Transform* caption = PartTransform(side.stateCopy);
    s.Insert(at + d1, tw::MoveX(caption, side.sign * 60, d1, true).SetRelative().SetEase(Ease::InExpo));
    if (image) s.Insert(at + d1, tw::Fade(static_cast<eng::ui::Graphic*>(image), 0, 0.1f).From());
    // Takes back the 60 units of the earlier caption move, so the caption is in place again for
    // the next block.
    s.Insert(at + d3, tw::MoveX(caption, -side.sign * 60, 0.4f / b, true).SetRelative().SetEase(Ease::OutBack));
    // The strip jumps 300 to the left once per unit, as the counter starts to grow. It is saved by
    // Initialize, so the next Setup puts it back.
    eng::Ref<eng::SceneObject> strip(side.numImage);
    eng::Transform* counter = PartTransform(side.numAnchor);
    s.Insert(at + d3, tw::Scale(counter, Vector3::one * (1.5f + 0.3f * static_cast<float>(i)), d1)
                          .SetEase(Ease::InExpo)
                          .OnStart([strip] {
                            if (eng::SceneObject* o = strip.get()) {
                              const Vector3 p = o->transform().localPosition();
                              o->transform().SetLocalPosition({p.x - 300, p.y, 0});
                            }
                          }));
    s.Insert(at + 0.7f / b, tw::Scale(counter, Vector3::one, d2).SetEase(Ease::OutExpo));
    s.Insert(at + 0.7f / b, tw::PunchPosition(chara, {10, 25, 0}, d3, 10, 1));
    if (image) s.Insert(at + 0.7f / b, tw::Color(static_cast<eng::ui::Graphic*>(image), side.color, d3));
    at += 1.2f / b;
  }
  return at;
}

void BattleCutInCrushAnimation::SetupPlayAnimation(Callback onComplete) {
  tw::Sequence& s = cutin::RenewSequence(m_Sequence);

  const Side player = PlayerSide();
  const Side enemy = EnemySide();
  if (eng::ui::CanvasGroup* g = PartGroup(player.set)) g->alpha = 0;
  if (eng::ui::CanvasGroup* g = PartGroup(enemy.set)) g->alpha = 0;
  for (auto* list : {&smashList, &evacuationList})
    for (BattleCutInCrushItem& item : *list)
      if (eng::SceneObject* o = item.CharaObj.get()) o->SetActive(true);

  float end = 0;
  const bool hasEnemy = !smashList.empty();
  const bool hasPlayer = !evacuationList.empty();
  if (hasEnemy) end = AddBlock(s, enemy, smashList, 0);
  // The player side starts 0.3 s late when both sides have units. With one unit each, the enemy
  // side ends at 1.5 and the player side at 1.8, so the exit waits for 1.8 and the whole sequence
  // ends at 2.2.
  if (hasPlayer) end = std::max(end, AddBlock(s, player, evacuationList, hasEnemy ? 0.3f : 0.0f));

  if (eng::ui::Image* bg = background ? background->GetComponent<eng::ui::Image>() : nullptr)
    s.Insert(end, tw::Fade(static_cast<eng::ui::Graphic*>(bg), 0, 0.3f));
  for (const Side* side : {&player, &enemy}) {
    if (side->player ? !hasPlayer : !hasEnemy) continue;
    s.Insert(end + 0.1f, tw::MoveY(PartTransform(side->set), -side->sign * 300, 0.3f, true)
                             .SetEase(Ease::OutExpo));
    s.Insert(end + 0.1f, tw::Fade(PartGroup(side->set), 0, 0.3f));
  }
  // Holds the sequence open for 0.4 s even when both lists are empty and no exit tween was added.
  s.InsertCallback(end + 0.4f, [] {});
  // The caller's callback runs before the units are destroyed, so it can still see them. The
  // lambda holds a raw this, which is why OnDestroyed has to kill the sequence.
  s.OnComplete([this, done = std::move(onComplete)] {
    if (done) done();
    ClearObject();
  });
  Debug::Log(Korvet::Format("sequence{0}", s.Duration()));
  Enqueue(s, WaitMode::WAIT);
}

void BattleCutInCrushAnimation::OnDestroyed() {
  if (m_Sequence) m_Sequence->Kill();
  m_Sequence.reset();
  AnimationBase::OnDestroyed();
}

void BattleCutinCounterAnimation::Setup() {
  eng::ui::CanvasGroup* group = PartGroup(cover.get());
  if (group) group->alpha = 0;
  cutin::RenewSequence(*m_Sequence).Append(tw::Fade(group, 1, 1.0f));
}

void BattleCutinCounterAnimation::SetupPlayAnimation(Callback onComplete) {
  // Setup hides the cover and adds the fade, so the callback appended next fires only after that
  // full second.
  Setup();
  (*m_Sequence)->AppendCallback([done = std::move(onComplete)] {
    if (done) done();
  });
  Enqueue(**m_Sequence, WaitMode::WAIT);
}

void BattleCutinCounterAnimation::OnDestroyed() {
  if (*m_Sequence) (*m_Sequence)->Kill();
  m_Sequence->reset();
  AnimationBase::OnDestroyed();
}

}  // namespace Vantor
