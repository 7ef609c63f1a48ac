/*
 * Shows a damage or heal amount as a number that grows, shrinks back, then rises and fades. The
 * presenter keeps the values, loads the prefab that AssetName picks, and applies them in OnLoaded
 * once the view exists. The view writes the digits, while the animation component on the same root
 * runs the pop-in. The registration at the end builds the prefabs under the same path format, so
 * its names must match the ones AssetName returns.
 */
#include "battle/screen/hud/BattleDamagePresenter.h"

#include <string>
#include <utility>

#include "core/korvet/Format.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

// ---- view

void BattleDamageView::Setup(int32_t value) {
  const std::string shown = std::to_string(value);
  if (eng::ui::Text* number = m_Text.get()) number->SetText(shown);
  if (eng::ui::Text* second = m_Text_Children.get()) second->SetText(shown);
}

// ---- pop-in

void BattleDamageAnimation::Initialize() {
  if (eng::ui::CanvasGroup* group = m_CanvasGroup.get()) group->alpha = 0.0f;
  defaultPosition = transform().localPosition();
}

// Scale, count position and alpha are put back to their start values first, so the pop-in can run
// again on the same object. The sequence then lasts 0.2 s growing, 0.5 s shrinking and 0.2 s
// rising, 0.9 s in total, before onComplete runs.
void BattleDamageAnimation::SetupInAnimation(Callback onComplete) {
  eng::Ref<eng::Transform> self(&transform());
  self->SetLocalScale(eng::Vector3(kStartScale, kStartScale, kStartScale));
  // The rise below is relative, so without this reset a second run would start 40 units higher
  // than the first.
  if (eng::Transform* count = m_CountObject.get()) count->SetLocalPosition(eng::Vector3(0, 0, 0));
  if (eng::ui::CanvasGroup* group = m_CanvasGroup.get()) group->alpha = 1.0f;

  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(tw::Scale(self, eng::Vector3(kPeakScale, kPeakScale, kPeakScale), kGrowSeconds).SetEase(tw::Ease::OutExpo));
  sequence.Append(
      tw::Scale(self, eng::Vector3(kStartScale, kStartScale, kStartScale), kShrinkSeconds).SetEase(tw::Ease::InExpo));
  sequence.Append(tw::MoveY(m_CountObject, kRise, kRiseSeconds, true).SetRelative().SetEase(tw::Ease::Linear));
  // Join runs the fade alongside the rise; appending it would hold the number at the top and only
  // then fade it. The number ends invisible.
  sequence.Join(tw::Fade(m_CanvasGroup, 0.0f, kRiseSeconds));
  sequence.OnComplete([callback = std::move(onComplete)] {
    // An empty callback is accepted.
    if (callback) callback();
  });
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

// ---- presenter

std::string BattleDamagePresenter::AssetName(int32_t damage, bool heal) {
  // A heal uses one asset whatever its amount, so the limits are not consulted.
  if (heal) return kHealAsset;
  // Both limits are inclusive: with the defaults 3 and 5, a damage of 3 gives "Damage_s", 4 and 5
  // give "Damage_m" and 6 gives "Damage_l".
  if (damage <= smallLimit) return "Damage_s";
  if (damage <= middleLimit) return "Damage_m";
  return "Damage_l";
}

void BattleDamagePresenter::Setup(int32_t value, bool heal, float speed, bool scatter) {
  // The values are stored before the load starts, because OnLoaded reads them from the members.
  damage = value;
  animSpeed = speed;
  randEffect = scatter;
  LoadViewAsync(Korvet::Format(kAssetPath, AssetName(value, heal)));
  Open(false);
}

void BattleDamagePresenter::OnLoaded(BattleDamageView& view) {
  if (animSpeed != 1.0f)
    if (eng::anim::Animator* animator = view.animator()) animator->speed = animSpeed;
  if (randEffect) {
    // x first, then y: the draws follow the engine's seeded generator.
    const float x = eng::Random::Range(-kScatterX, kScatterX);
    // The offset runs up to 60 to either side but only from 0 to 80 in y. It is added to the
    // prefab's own position rather than replacing it.
    const float y = eng::Random::Range(0.0f, kScatterY);
    eng::Transform& placed = view.transform();
    placed.SetLocalPosition(placed.localPosition() + eng::Vector3(x, y, 0));
  }
  view.Setup(damage);
}

// ---- assets

namespace {

void BuildDamageNumber(eng::PrefabBuilder& b, const std::string& name, eng::Color colour, bool shadow) {
  eng::PrefabNode root = b.Root(name);
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {160, 80});
  auto& view = root.Add<BattleDamageView>();
  auto& group = root.Add<eng::ui::CanvasGroup>();
  auto& animator = root.Add<eng::anim::Animator>();
  auto controller = eng::anim::AnimatorController::Create(name);
  controller->layers.emplace_back();
  controller->layers.back().AddState("Idle");
  animator.SetController(controller);
  view.m_Animator = &animator;
  eng::PrefabNode count = root.Child("Count");
  count.Rect(eng::Anchor::StretchAll);
  // Without a shadow m_Text_Children stays unset, and the view's Setup then fills the front number
  // only.
  if (shadow) {
    eng::PrefabNode back = count.Child("Shadow");
    back.Rect(eng::Anchor::StretchAll, {3, -3}, {0, 0});
    auto& text = back.Add<eng::ui::Text>();
    text.SetColor(eng::Color(0, 0, 0, 0.8f));
    view.m_Text_Children = &text;
  }
  eng::PrefabNode front = count.Child("Number");
  front.Rect(eng::Anchor::StretchAll);
  auto& number = front.Add<eng::ui::Text>();
  number.SetColor(colour);
  view.m_Text = &number;
  auto& pop = root.Add<BattleDamageAnimation>();
  pop.m_CanvasGroup = &group;
  // The rise moves the Count node, which carries number and shadow together, while scale acts on
  // the root and leaves the offset between the two texts in proportion.
  pop.m_CountObject = &count.transform();
}

}  // namespace

void RegisterBattleDamageLayouts(eng::PrefabRegistry& registry) {
  struct Number {
    const char* name;
    eng::Color colour;
    bool shadow;
  };
  const Number numbers[] = {{"Damage_s", eng::Color(1, 0.9f, 0.8f, 1), false},
                            {"Damage_m", eng::Color(1, 0.6f, 0.3f, 1), false},
                            {"Damage_l", eng::Color(1, 0.2f, 0.1f, 1), true},
                            {BattleDamagePresenter::kHealAsset, eng::Color(0.4f, 1, 0.5f, 1), true}};
  for (const Number& n : numbers) {
    const std::string path = Korvet::Format(BattleDamagePresenter::kAssetPath, n.name);
    // A path that is already registered keeps its first layout, so calling this again changes
    // nothing.
    if (registry.Contains(path)) continue;
    const std::string name = n.name;
    // The name and the table entry are captured by value, since the builder may run after this
    // function and its local array are gone.
    registry.Add(path, [name, n](eng::PrefabBuilder& b) { BuildDamageNumber(b, name, n.colour, n.shadow); });
  }
}

}  // namespace Vantor
