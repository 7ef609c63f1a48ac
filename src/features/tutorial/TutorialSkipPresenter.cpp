/*
 * Puts up the tutorial's skip button and passes a press on. The press is first reported to the
 * server with an action type chosen by the current step, then announced on the subscription hub.
 * The presenter neither changes the sequence nor closes itself; that is left to the hub's
 * listeners, such as TutorialManager.
 */
#include "features/tutorial/TutorialSkipPresenter.h"

#include <memory>

#include "api/PlayerNotifyActionAuth.h"
#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "net/HttpManager.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

// Without player data or a tutorial record the player counts as being at the very start, so
// callers need no null check.
TutorialStep CurrentTutorialStep() {
  std::shared_ptr<PlayerData::PlayerDataSet> players = PlayerDataManager::GetPlayerDataSet();
  return players && players->t_tutorial ? players->t_tutorial->GetStep() : TutorialStep::Initialized;
}

void TutorialSkipPresenter::Setup() {
  // The layout is registered under this same local path; the two must stay equal for the view to
  // be found.
  LoadViewAsync(PathUtility::GetLocalUIPrefabTutorialPath(kViewName));
  Open(false);
}

void TutorialSkipPresenter::OnLoaded(TutorialSkipView& view) {
  if (view.m_SkipButton) view.m_SkipButton->Setup(UI::T::_("Common_Skip"));
  NodeRef<TutorialSkipPresenter> self(this);
  view.m_OnPressSkip.AddListener(eng::WeakListener(self, &TutorialSkipPresenter::OnPressSkip));
}

void TutorialSkipPresenter::OnPressSkip() {
  // The report goes out before the hub is told, because listeners react to the announcement by
  // leaving the current sequence.
  NotifyAction(CurrentTutorialStep());
  VM* owner = vm();
  if (SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr) {
    SubscriptionManager::NotifyAssetsDownloadInfo info;
    info.state = SubscriptionManager::NotifyAssetsDownloadInfo::State::TutorialSkip;
    hub->NotifyAssetsDownload(info);
  }
}

// Battles 2 to 4 each have an action type of their own. The other steps share SkipTutorial, so the
// step is written into the extra text to tell them apart.
TutorialSkipPresenter::SkipReport TutorialSkipPresenter::ReportOf(TutorialStep step) {
  switch (step) {
    case TutorialStep::Battle2: return {PlayerActionType::SecondTutorialSkip, ""};
    case TutorialStep::Battle3: return {PlayerActionType::ThirdTutorialSkip, ""};
    case TutorialStep::Battle4: return {PlayerActionType::FourthTutorialSkip, ""};
    default: return {PlayerActionType::SkipTutorial, Korvet::Format("TutorialStep:{0}", step)};
  }
}

void TutorialSkipPresenter::NotifyAction(TutorialStep step) {
  VM* owner = vm();
  HttpManager* http = owner ? owner->httpManager.get() : nullptr;
  // Without an HTTP manager the report is dropped, and OnPressSkip still announces the skip.
  if (!http) return;
  SkipReport report = ReportOf(step);
  // The extra text is moved out, so `report` must not be read after this. The reply is not looked
  // at here, and the skip does not wait for it.
  http->WWW(std::make_shared<PlayerNotifyActionAuth>(report.actionType, std::move(report.extra)));
}

void RegisterTutorialSkipLayouts(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetLocalUIPrefabTutorialPath(TutorialSkipPresenter::kViewName);
  // The first layout under this path stays; a repeated call changes nothing.
  if (registry.Contains(path)) return;
  registry.Add(path, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root(TutorialSkipPresenter::kViewName).Rect(eng::Anchor::StretchAll);
    auto& view = root.Add<TutorialSkipView>();
    // Below the top row, where the story keeps its own skip button; on dark art under its white label.
    view.m_SkipButton = &detail_layouts::Button(root, "SkipButton", eng::Anchor::TopRight, {-120, -150}, {200, 72}, view,
                                                &TutorialSkipView::OnPressSkip);
    view.m_SkipButton->ButtonImage()->SetColor({0.35f, 0.16f, 0.16f, 1});
    eng::ui::Text* label = view.m_SkipButton->Label();
    label->SetColor(eng::Color::white);
    label->SetFontSize(24);
    label->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  });
}

void RegisterTutorialSkipScreen() {
  UIPresenterFactory::Register<TutorialSkipPresenter>(UIType::TutorialSkip);
  // The layout needs the engine's prefab registry, so it is added only when an engine exists; the
  // screen type is registered either way.
  if (eng::Engine::HasCurrent()) RegisterTutorialSkipLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
