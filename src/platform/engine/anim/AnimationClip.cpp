/*
 * Holds a clip's curves and timed events, and poses an object tree from the curves.
 * SampleAnimation turns a playback time into a time within the clip, finds each binding's target
 * by its path under the root, and hands the curve's value to Apply, which writes it to the
 * transform, a component or the active state. Bindings are applied in list order. Sampling does
 * not touch the events, which are just kept sorted by time here.
 */
#include "platform/engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

namespace eng::anim {

// One argument carries the string, int and float parameters together, so the choice among them is
// left to the receiver.
MessageArg AnimationEvent::argument() const {
  MessageArg arg(stringParameter);
  arg.intValue = intParameter;
  arg.floatValue = floatParameter;
  return arg;
}

AnimationClip& AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve,
                                       std::string component) {
  // Path, property and component together identify a binding. Setting the same three again swaps
  // the curve in place, so the binding keeps its turn in the sampling order.
  for (auto& b : bindings)
    if (b.path == path && b.property == property && b.component == component) {
      b.curve = std::move(curve);
      return *this;
    }
  bindings.push_back(CurveBinding{std::move(path), property, std::move(curve), std::move(component)});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
  // Relies on events already being sorted. upper_bound places the new event after those of equal
  // time: adding time 1 to 0, 1, 1, 2 inserts at index 3, so ties stay in the order they were
  // added.
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, std::move(event));
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, std::string stringParameter) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(functionName);
  e.stringParameter = std::move(stringParameter);
  return AddEvent(std::move(e));
}

float AnimationClip::ClipTime(float time) const {
  // Written as a negated comparison so that a NaN length also gives 0, as do zero and negative
  // lengths.
  if (!(length > 0) || !std::isfinite(time)) return 0.0f;
  if (time <= 0) return 0.0f;
  if (!loop) return std::min(time, length);
  // Time is finite and above zero here, so a zero remainder means a whole number of passes. With
  // length 2, time 5 gives 1 and time 4 gives 2.
  float t = std::fmod(time, length);
  // The end of a pass shows the last frame, not the first of the next.
  if (t == 0.0f) return length;
  return t;
}

namespace {

bool TypeMatches(const Component& c, std::string_view wanted) {
  std::string name = TypeName(c);
  if (name == wanted) return true;
  // Accepts an unqualified name for a namespaced type: "Fader" matches "ui::Fader" but not
  // "CrossFader". The size test comes first because the subtractions after it are unsigned and
  // would wrap on a shorter name.
  return name.size() > wanted.size() + 2 && name.compare(name.size() - wanted.size(), wanted.size(), wanted) == 0 &&
         name.compare(name.size() - wanted.size() - 2, 2, "::") == 0;
}

void Apply(SceneObject& o, const CurveBinding& b, float v) {
  Transform& t = o.transform();
  switch (b.property) {
    case AnimatedProperty::LocalPositionX:
    case AnimatedProperty::LocalPositionY:
    case AnimatedProperty::LocalPositionZ: {
      // The vector is read, changed in one axis and written back, so the axes without a curve keep
      // their current values.
      Vector3 p = t.localPosition();
      (b.property == AnimatedProperty::LocalPositionX   ? p.x
       : b.property == AnimatedProperty::LocalPositionY ? p.y
                                                        : p.z) = v;
      t.SetLocalPosition(p);
      break;
    }
    case AnimatedProperty::LocalScaleX:
    case AnimatedProperty::LocalScaleY:
    case AnimatedProperty::LocalScaleZ: {
      Vector3 s = t.localScale();
      (b.property == AnimatedProperty::LocalScaleX ? s.x : b.property == AnimatedProperty::LocalScaleY ? s.y : s.z) = v;
      t.SetLocalScale(s);
      break;
    }
    case AnimatedProperty::LocalRotationZ: {
      Vector3 e = t.localEulerAngles();
      e.z = v;
      t.SetLocalEulerAngles(e);
      break;
    }
    case AnimatedProperty::AnchoredPositionX:
    case AnimatedProperty::AnchoredPositionY:
      // An object without a RectTransform is left as it is; the same goes for a missing
      // CanvasGroup or Graphic below.
      if (RectTransform* r = o.rectTransform()) {
        Vector2 p = r->anchoredPosition();
        (b.property == AnimatedProperty::AnchoredPositionX ? p.x : p.y) = v;
        r->SetAnchoredPosition(p);
      }
      break;
    case AnimatedProperty::SizeDeltaX:
    case AnimatedProperty::SizeDeltaY:
      if (RectTransform* r = o.rectTransform()) {
        Vector2 s = r->sizeDelta();
        (b.property == AnimatedProperty::SizeDeltaX ? s.x : s.y) = v;
        r->SetSizeDelta(s);
      }
      break;
    case AnimatedProperty::CanvasGroupAlpha:
      if (auto* g = o.GetComponent<ui::CanvasGroup>()) g->alpha = v;
      break;
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA:
      if (auto* g = o.GetComponent<ui::Graphic>()) {
        Color c = g->color();
        (b.property == AnimatedProperty::ColorR   ? c.r
         : b.property == AnimatedProperty::ColorG ? c.g
         : b.property == AnimatedProperty::ColorB ? c.b
                                                  : c.a) = v;
        Color old = g->color();
        // SetColor is called just when a channel differs, so a curve holding a constant colour
        // does not set it again on every sample.
        if (c.r != old.r || c.g != old.g || c.b != old.b || c.a != old.a) g->SetColor(c);
      }
      break;
    case AnimatedProperty::ObjectActive:
      // A curve value above 0.5 means on; exactly 0.5 is off. Comparing first avoids a SetActive
      // call that would change nothing.
      if (o.activeSelf() != (v > 0.5f)) o.SetActive(v > 0.5f);
      break;
    case AnimatedProperty::ComponentEnabled:
      for (int i = 0; i < o.componentCount(); ++i) {
        auto* beh = dynamic_cast<Behaviour*>(&o.GetComponentAt(i));
        // The first Behaviour with a matching type name takes the value and ends the search, so
        // further components of that type stay untouched.
        if (beh && TypeMatches(*beh, b.component)) {
          if (beh->enabled() != (v > 0.5f)) beh->SetEnabled(v > 0.5f);
          break;
        }
      }
      break;
  }
}

}  // namespace

void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
  float t = ClipTime(time);
  // Applying a binding can switch objects and components on or off, and root may be gone
  // afterwards. The token is taken while root is alive and checked before each binding, ahead of
  // any use of root.
  auto life = root.lifeToken();
  for (const auto& b : bindings) {
    if (!life->alive) return;
    SceneObject* target = &root;
    // An empty path means the root itself. A path that finds nothing skips that binding and the
    // rest still apply. The search runs anew for each binding, so no pointer to a child is kept
    // while others are applied.
    if (!b.path.empty()) {
      Transform* found = root.transform().Find(b.path);
      if (!found) continue;
      target = &found->sceneObject();
    }
    Apply(*target, b, b.curve.Evaluate(t));
  }
}

}  // namespace eng::anim
