#pragma once
// The number popped over a unit or avatar when the direction plays a hit or a heal (Battle_Damage). The
// direction step that makes it owns it: it opens once its asset is in and lives as long as that step.

#include <cstdint>
#include <string>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "ui/animation/AnimationBase.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleDamageView : public eng::ComponentT<BattleDamageView, ViewBase> {
 public:
  // The value in decimal in the number and, when the asset has one, in its second text.
  void Setup(int32_t value);

  eng::ui::Text* text() const { return m_Text.get(); }
  eng::ui::Text* text_children() const { return m_Text_Children.get(); }
  eng::anim::Animator* animator() const { return m_Animator.get(); }

  eng::Ref<eng::ui::Text> m_Text;
  eng::Ref<eng::ui::Text> m_Text_Children;
  eng::Ref<eng::anim::Animator> m_Animator;
};

// The pop-in of a number: grow, shrink back, then rise while fading out.
class BattleDamageAnimation : public eng::ComponentT<BattleDamageAnimation, AnimationBase> {
 public:
  static constexpr float kStartScale = 0.8f;
  static constexpr float kPeakScale = 1.8f;
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kShrinkSeconds = 0.5f;
  static constexpr float kRise = 40.0f;
  static constexpr float kRiseSeconds = 0.2f;

  // Hidden until the pop-in; remembers where it stands.
  void Initialize() override;
  void SetupInAnimation(Callback onComplete) override;

  eng::Ref<eng::ui::CanvasGroup> m_CanvasGroup;
  eng::Ref<eng::Transform> m_CountObject;
  eng::Vector3 defaultPosition;
};

class BattleDamagePresenter : public UIPresenter<BattleDamageView> {
 public:
  static constexpr const char* kAssetPath = "battle/field/utility/prefabs/{0}";
  static constexpr const char* kHealAsset = "heal";
  // Scatter box around the anchor, in the parent layout's units.
  static constexpr float kScatterX = 60.0f;
  static constexpr float kScatterY = 80.0f;

  // Up to smallLimit the small number, up to middleLimit the middle one, above that the large one.
  static inline int32_t smallLimit = 3;
  static inline int32_t middleLimit = 5;

  using UIPresenter::UIPresenter;

  // The asset's name for the amount: "heal" for every heal, else by size.
  static std::string AssetName(int32_t damage, bool heal);

  // Keeps the values, loads the number's asset and opens without closing itself.
  void Setup(int32_t value, bool heal, float speed, bool scatter);
  void OnLoaded(BattleDamageView& view) override;

  int32_t damage = 0;
  float animSpeed = 1.0f;
  bool randEffect = false;
};

// The four number assets under "battle/field/utility/prefabs/".
void RegisterBattleDamageLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
