/*
 * Shows the manual as a pager driven by a small state machine. A press on the next button only
 * sets a flag, and only in Idle; OnUpdateSelect consumes it and goes through FadeOut, Load and
 * FadeIn back to Idle. The view keeps the page index and starts the loads, while the presenter
 * decides when to turn and sets the page's alpha.
 */
#include "features/tutorial/TutorialManualPresenter.h"

#include <algorithm>
#include <vector>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

// ---- view

void TutorialManualView::Setup() {
  if (m_CancelLabel) m_CancelLabel->SetText(UI::T::_("Tutorial_Next"));
  // The first page is loaded directly, without passing through the fade states.
  LoadCurrent();
}

void TutorialManualView::Next() {
  // Also keeps the modulo below from dividing by zero. With four pages, index 3 becomes (3 + 1) %
  // 4 = 0.
  if (m_RateList.empty()) return;
  currentIndex = (currentIndex + 1) % static_cast<int32_t>(m_RateList.size());
  LoadCurrent();
}

void TutorialManualView::LoadCurrent() {
  // Covers the empty list too: index 0 is not below size 0, so nothing is loaded.
  if (currentIndex < 0 || currentIndex >= static_cast<int32_t>(m_RateList.size())) return;
  LoadPicture(m_RateList[static_cast<size_t>(currentIndex)].m_Id);
}

bool TutorialManualView::IsPageLoaded() const {
  ManagedPrefab<>* page = loading();
  // A failed load, or none at all, counts as ended; otherwise the pager would stay in Load with
  // the page faded out and ignore presses.
  return !page || page->IsLoadingDone() || page->IsLoadFailed();
}

// ---- presenter

void TutorialManualPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void TutorialManualPresenter::OnLoaded(TutorialManualView& v) {
  v.Setup();
  NodeRef<TutorialManualPresenter> self(this);
  v.m_OnPressCancel.AddListener([self] {
    TutorialManualPresenter* p = self.get();
    // Presses while a page changes are dropped.
    SubState* select = p ? p->selectState() : nullptr;
    if (select && select->IsState(static_cast<int>(State::Idle))) p->flags.AddFlag(Flag::OnPressNext);
  });
}

void TutorialManualPresenter::SetAlpha(float alpha) {
  TutorialManualView* v = view();
  // Without a view or canvas group the fades change nothing visible, but the states still advance
  // by time.
  if (eng::ui::CanvasGroup* group = v ? v->m_CanvasGroup.get() : nullptr) group->alpha = alpha;
}

void TutorialManualPresenter::OnUpdateSelect(SubState& state) {
  TutorialManualView* v = view();
  if (!v) return;
  const float fade = v->m_FadeTime;
  const float t = state.info().time;
  // A fade time of 0 or less changes the page at once.
  const auto share = [&] { return fade > 0 ? std::min(1.0f, t / fade) : 1.0f; };
  switch (static_cast<State>(state.GetState())) {
    case State::Idle:
      // Without pages there is nothing to turn to.
      if (flags.OneTimeFlag(Flag::OnPressNext) && !v->m_RateList.empty())
        state.SetState(static_cast<int>(State::FadeOut), true);
      break;
    case State::FadeOut:
      // With a fade time of 0.5 and 0.2 seconds passed, the share is 0.4: alpha is 0.6 here and
      // would be 0.4 in FadeIn.
      SetAlpha(1.0f - share());
      // Alpha is set before this test, so the last update of the fade has already reached 0 when
      // the picture changes.
      if (t >= fade) state.SetState(static_cast<int>(State::Load), true);
      break;
    case State::Load:
      // Next runs on entry alone, or each update would skip a page. The load is tested from the
      // following update on, when it is the new page's.
      if (state.IsOnEnter()) {
        v->Next();
        break;
      }
      if (v->IsPageLoaded()) state.SetState(static_cast<int>(State::FadeIn), true);
      break;
    case State::FadeIn:
      SetAlpha(share());
      if (t >= fade) state.SetState(static_cast<int>(State::Idle), true);
      break;
  }
}

// ---- registration

namespace {

// The manual's pages, in reading order.
const std::vector<BattleMatchLoadInfo>& ManualPages() {
  static const std::vector<BattleMatchLoadInfo> pages = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
  return pages;
}

}  // namespace

void RegisterTutorialManualLayouts(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(TutorialManualPresenter::kViewAsset);
  // A path already present is left as it is, so registering again adds nothing.
  if (registry.Contains(path)) return;
  registry.Add(path, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = layouts::WindowRoot(b, TutorialManualPresenter::kViewAsset);
    root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
    auto& view = root.Add<TutorialManualView>();
    view.m_RateList = ManualPages();
    eng::PrefabNode page = root.Child("Page");
    page.Rect(eng::Anchor::MiddleCenter, {0, 60}, {680, 900});
    // The group sits on the page, not the root, so the next button stays visible while the page
    // fades.
    view.m_CanvasGroup = &page.Add<eng::ui::CanvasGroup>();
    view.m_LoadingAnchor = &page.transform();
    eng::PrefabNode next = root.Child("NextButton");
    next.Rect(eng::Anchor::BottomCenter, {0, 120}, {360, 110});
    next.Add<eng::ui::Image>().SetColor({0.16f, 0.3f, 0.55f, 1});
    auto& button = next.Add<eng::ui::Button>();
    // The button raises the inherited cancel press, which OnLoaded listens to as next page.
    button.onClick.AddPersistentListener<BattleMatchView>(view, &BattleMatchView::OnPressCancel);
    view.m_CancelButton = &button;
    eng::PrefabNode label = next.Child("Label");
    label.Rect(eng::Anchor::StretchAll);
    view.m_CancelLabel = &layouts::OutlinedLabel(label);
    view.m_CancelLabel->SetFontSize(32);
  });
}

void RegisterTutorialManualScreen() {
  UIPresenterFactory::Register<TutorialManualPresenter>(UIType::TutorialManual);
  // Without a running engine only the screen is registered; the layout then needs its own call
  // with a registry.
  if (eng::Engine::HasCurrent()) RegisterTutorialManualLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
