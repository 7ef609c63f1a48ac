#pragma once
// An animation clip made in code: a length, a loop flag, curves bound to properties of objects below the
// animated root, and events that call a handler by name on the animator's object.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/anim/Curve.h"
#include "platform/engine/core/Messages.h"
#include "platform/engine/core/Object.h"

namespace eng {
class SceneObject;
}

namespace eng::anim {

// The closed set of properties a clip can drive.
enum class AnimatedProperty {
  LocalPositionX, LocalPositionY, LocalPositionZ,
  LocalScaleX, LocalScaleY, LocalScaleZ,
  LocalRotationZ,                    // Euler z in degrees
  AnchoredPositionX, AnchoredPositionY,
  SizeDeltaX, SizeDeltaY,
  CanvasGroupAlpha,
  ColorR, ColorG, ColorB, ColorA,    // the first graphic on the object
  ObjectActive,                      // active when the value is above 0.5
  ComponentEnabled,                  // the first behaviour whose type is `component`; enabled above 0.5
};

struct CurveBinding {
  std::string path;  // below the animated root ("" is the root itself, "Panel/Title" a descendant)
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  AnimationCurve curve;
  // ComponentEnabled: the type name, with or without namespace ("Image", "eng::ui::Image").
  std::string component;
};

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;

  MessageArg argument() const;
};

class AnimationClip : public Object {
 public:
  explicit AnimationClip(std::string name = {}, float length = 1.0f, bool loop = false)
      : Object(std::move(name)), length(length), loop(loop) {}
  static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
  }

  float length;  // seconds
  bool loop;
  std::vector<CurveBinding> bindings;
  std::vector<AnimationEvent> events;  // kept sorted by time

  AnimationClip& SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve, std::string component = {});
  AnimationClip& AddEvent(AnimationEvent event);
  AnimationClip& AddEvent(float time, std::string functionName, std::string stringParameter = {});

  // Applies every binding at the clip time (wrapped when looping, clamped otherwise) to the objects below
  // `root`; bindings whose object or component is missing are skipped.
  void SampleAnimation(SceneObject& root, float time) const;
  // The clip time shown at an unbounded play time.
  float ClipTime(float time) const;
};

}  // namespace eng::anim
