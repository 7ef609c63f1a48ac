#pragma once
// A view for presenter tests: its window animation lasts a given number of frames per phase, and it
// reports each phase to a TraceRecorder. RegisterFixtureView builds its template under a resource path.

#include <string>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Tween.h"
#include "support/TraceRecorder.h"
#include "ui/animation/AnimationBase.h"
#include "ui/view/ViewBase.h"

namespace test_support {

// Each phase queues one interval: started in frame F, it ends in the tween pass of frame F + k.
class FrameAnimation : public eng::ComponentT<FrameAnimation, Vantor::AnimationBase> {
 public:
  int inFrames = 1;
  int outFrames = 1;
  int hideFrames = 1;
  int showFrames = 1;
  TraceRecorder* trace = nullptr;
  int resets = 0;

  void Reset() override { ++resets; }
  void SetupInAnimation(Callback done) override { Queue("in", inFrames, std::move(done)); }
  void SetupOutAnimation(Callback done) override { Queue("out", outFrames, std::move(done)); }
  void SetupHideAnimation(Callback done) override { Queue("hide", hideFrames, std::move(done)); }
  void SetupShowAnimation(Callback done) override { Queue("show", showFrames, std::move(done)); }

  static float SecondsFor(int frames) { return (static_cast<float>(frames) - 0.5f) / 60.0f; }

 private:
  void Queue(const std::string& what, int frames, Callback done) {
    tw::Sequence s = tw::NewSequence();
    if (frames > 0) s.AppendInterval(SecondsFor(frames));
    TraceRecorder* t = trace;
    s.OnComplete([t, what, done] {
      if (t) t->Mark(what + " done");
      if (done) done();
    });
    Enqueue(std::move(s), WaitMode::WAIT);
  }
};

class FixtureView : public eng::ComponentT<FixtureView, Vantor::ViewBase> {
 public:
  TraceRecorder* trace = nullptr;

  void Initialize() override {
    if (trace) trace->Mark("view Initialize");
    ViewBase::Initialize();
  }
};

struct FixtureViewSpec {
  int openFrames = 2;
  int closeFrames = 2;
  int hideFrames = 2;
  int showFrames = 2;
  bool withAnimation = true;
  // A child "Attr" marked as shown only while the screen is frontmost, inactive in the template.
  bool withAttr = false;
  TraceRecorder* trace = nullptr;
};

inline void RegisterFixtureView(const std::string& path, FixtureViewSpec spec) {
  eng::Engine::Current().Service<eng::PrefabRegistry>().Add(path, [spec](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root("FixtureView");
    root.Rect(eng::Anchor::StretchAll);
    root.Add<eng::ui::Canvas>();
    root.Add<eng::ui::CanvasGroup>();
    auto& view = root.Add<FixtureView>();
    view.trace = spec.trace;
    if (spec.withAttr) {
      eng::PrefabNode attr = root.Child("Attr");
      attr.Active(false);
      view.m_Attrs.emplace_back(&attr.Add<Vantor::UIAttr>());
    }
    if (spec.withAnimation) {
      auto& anim = root.Add<FrameAnimation>();
      anim.inFrames = spec.openFrames;
      anim.outFrames = spec.closeFrames;
      anim.hideFrames = spec.hideFrames;
      anim.showFrames = spec.showFrames;
      anim.trace = spec.trace;
    }
  });
}

}  // namespace test_support
