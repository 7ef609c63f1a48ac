#pragma once
// The picture manual read during the tutorial download: one page at a time, next fading the page out, loading
// the following one (the first again after the last) and fading it in. It has no close of its own.

#include <cstdint>

#include "assets/AssetBundleLoadRequest.h"
#include "features/entry/BattleMatchView.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/presenter/UIPresenter.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// The matching screen's view as a pager: `m_RateList` holds the pages in order (their rates unused), the
// loading slot shows the page and the cancel event means next page.
class TutorialManualView : public eng::ComponentT<TutorialManualView, BattleMatchView> {
 public:
  // Loads page `currentIndex`. A manual without pages shows nothing.
  void Setup();
  // The following page, the first after the last.
  void Next();
  // The page's load has ended, shown or failed.
  bool IsPageLoaded() const;

  eng::Ref<eng::ui::CanvasGroup> m_CanvasGroup;
  float m_FadeTime = 0.5f;
  int32_t currentIndex = 0;

 private:
  void LoadCurrent();
};

class TutorialManualPresenter : public UIPresenter<TutorialManualView> {
 public:
  static constexpr const char* kViewAsset = "UITutorialManual";
  enum class Flag : uint32_t { None = 0, OnPressNext = 1 };
  enum class State : int32_t { Idle = 0, FadeOut = 1, Load = 2, FadeIn = 3 };

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(TutorialManualView& view) override;
  void OnUpdateSelect(SubState& state) override;

  FlagHolder<Flag> flags;

 private:
  void SetAlpha(float alpha);
};

// TutorialManual and its layout.
void RegisterTutorialManualScreen();
void RegisterTutorialManualLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
