#pragma once
// A drag arrow of the battle assets: head at the drag point, foot at the start, and a dotted prediction
// line of ten points whose dots fade back and forth one after another while it plays.

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class FieldArrowAnimation : public eng::ComponentT<FieldArrowAnimation, eng::Behaviour> {
 public:
  static constexpr const char* kDotPath = "Prefabs/Battle/_New/ArrowDist";
  static constexpr int kPointCount = 10;
  static constexpr float kFireScale = 5.0f;
  static constexpr float kFadeSeconds = 0.6f;
  static constexpr float kDotDelay = 0.2f;

  void Play();
  void Stop();
  void Draw(eng::Vector3 start, eng::Vector3 drag);
  void ResetArrow();
  // atan2(p2.y - p1.y, p2.x - p1.x) in degrees.
  static float GetDegree(eng::Vector3 p1, eng::Vector3 p2);

  eng::Ref<eng::SceneObject> arrowHead;
  eng::Ref<eng::SceneObject> arrowFoot;
  std::vector<eng::Vector3> renderLinePoints;
  std::vector<eng::Ref<eng::ui::CanvasGroup>> renderLineCanvasGroup;
  std::vector<tw::Tween> renderLineTweeners;
  float ArrowAngle = 0.0f;
  eng::CoroutineHandle loop;

 private:
  void PredictionLine(eng::Vector3 start, eng::Vector3 fire);
  eng::Task FadeDots();
};

}  // namespace Vantor
