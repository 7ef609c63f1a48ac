/*
 * Builds tweens that drive a UI component's alpha or colour through a getter and a setter. Each
 * public function hands its pair of closures to Make, which fills a value core taken from the
 * current Manager and returns its handle. The closures hold a Ref and test it on every call, so
 * once the component is gone the getter gives a default value and the setter does nothing.
 */
#include "platform/tween/UiTweens.h"

#include <algorithm>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Core.h"
#include "platform/tween/Manager.h"

namespace tw {

namespace {
template <class V, class T>
Tween Make(const eng::Ref<T>& target, std::function<V()> get, std::function<void(V)> set, V end, float duration) {
  Manager& m = Manager::Current();
  auto core = m.MakeValue<V>();
  core->get = std::move(get);
  core->set = std::move(set);
  core->SetAlive([target] { return static_cast<bool>(target); });
  core->param = end;
  // A negative duration is stored as zero, so -0.5 becomes 0.
  core->duration = std::max(duration, 0.0f);
  return m.Handle(core);
}
}  // namespace

Tween Fade(eng::Ref<eng::ui::CanvasGroup> target, float to, float duration) {
  return Make<float>(
      target, [target] { return target ? target->alpha : 0.0f; },
      [target](float a) {
        if (auto* g = target.get()) g->alpha = a;
      },
      to, duration);
}

Tween Fade(eng::Ref<eng::ui::Graphic> target, float to, float duration) {
  return Make<float>(
      target, [target] { return target ? target->color().a : 0.0f; },
      [target](float a) {
        if (auto* g = target.get()) {
          // The current colour is read first so that red, green and blue keep their values.
          eng::Color c = g->color();
          c.a = a;
          g->SetColor(c);
        }
      },
      to, duration);
}

Tween Color(eng::Ref<eng::ui::Graphic> target, eng::Color to, float duration) {
  return Make<eng::Color>(
      target, [target] { return target ? target->color() : eng::Color{}; },
      [target](eng::Color c) {
        if (auto* g = target.get()) g->SetColor(c);
      },
      to, duration);
}

}  // namespace tw
