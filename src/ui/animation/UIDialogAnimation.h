#pragma once
// A dialog that builds its own dark overlay: at wake, on a root object only, its first child becomes the
// dialog and the "Black" and "Panel" overlays are made; In fades the dialog in while it rises by moveY.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class UIDialogAnimation : public eng::ComponentT<UIDialogAnimation, AnimationBase> {
 public:
  // Builds nothing unless the object has no parent.
  void Initialize() override;
  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;

  eng::Ref<eng::SceneObject> panel;
  eng::Ref<eng::SceneObject> black;
  eng::Ref<eng::SceneObject> dialog;
  eng::Vector3 dialogPotision;
  float moveY = 60.0f;
  eng::Ref<eng::ui::CanvasGroup> dialogCanvasGroup;

 private:
  // The dialog waits this long before it moves.
  static constexpr float kInDelay = 0.1f;
  static constexpr float kInDuration = 0.5f;
  static constexpr float kOutDuration = 0.2f;
  // A child stretched over the object, with the given local scale.
  eng::SceneObject& StretchedChild(const char* name, eng::Vector3 scale);
};

}  // namespace Vantor
