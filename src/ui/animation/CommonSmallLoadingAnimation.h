#pragma once
// The small loading spinner: two circles turning without end, the back image lightening after each turn.

#include <optional>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class CommonSmallLoadingAnimation : public eng::ComponentT<CommonSmallLoadingAnimation, AnimationBase> {
 public:
  static constexpr float kLoopSeconds = 1.0f;
  static constexpr float kColorStep = 0.2f;

  CommonSmallLoadingAnimation() = default;
  CommonSmallLoadingAnimation(const CommonSmallLoadingAnimation& other);
  ~CommonSmallLoadingAnimation() override;

  // No canvas group is added.
  void Initialize() override {}
  // Queues the endless spinner (WAIT), unless the one made before is still alive.
  void SetupPlayAnimation(Callback onComplete) override;

  eng::Ref<eng::SceneObject> roteCircle;
  eng::Ref<eng::SceneObject> roteOutCircle;
  eng::Ref<eng::ui::Image> circleBackImage;
  eng::Transient<std::optional<tw::Sequence>> sequence;

 protected:
  void OnStart() override { SetupPlayAnimation({}); }
  void OnDestroyed() override;

 private:
  void StepColor();
};

}  // namespace Vantor
