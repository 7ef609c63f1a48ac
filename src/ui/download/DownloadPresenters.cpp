/*
 * Drives the three download screens. Each Setup stores its data, starts loading the view and opens
 * the screen; OnLoaded fills the view once it exists and connects its buttons. The two progress
 * screens then poll a shared IDownloadProgress in OnUpdateSelect and push gauge value and texts to
 * the view. The confirmation closes with an answer, and the tutorial bar reports a skip through
 * the subscription manager.
 */
#include "ui/download/DownloadPresenters.h"

#include <cmath>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

namespace {

std::string CountText(const IDownloadProgress& p) { return Korvet::Format("{0} / {1}", p.GetValue(), p.GetMax()); }

// Without a total the count cannot be divided: done reads 100, anything else 0.
int Percent(const IDownloadProgress& p) {
  if (p.GetMax() == 0) return p.progress() >= 1.0f ? 100 : 0;
  // The casts make this a float division. 3 of 8 gives 37.5 and rounds to 38, while 1 of 8 gives
  // 12.5 and rounds to 12.
  float percent = static_cast<float>(p.GetValue()) / static_cast<float>(p.GetMax()) * 100.0f;
  return static_cast<int>(std::nearbyint(percent));  // the default rounding mode: halves to even
}

void CloseWith(UIPresenterBase& presenter, UIAnswer::SystemDialog::AnswerType type) {
  auto answer = std::make_shared<UIAnswer::SystemDialog>();
  answer->answerType = type;
  presenter.Close(answer, false);
}

}  // namespace

void DownloadConfirmPresenter::Setup(DownLoadConfirmViewModel m) {
  // The model is stored before the load starts because OnLoaded reads it.
  model = std::move(m);
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath("UIDownload_Confirm_ScreenModal"));
  Open(false);
}

void DownloadConfirmPresenter::OnLoaded(DownLoadConfirmScreenModalView& v) {
  v.Setup(model);
  // The listeners hold a reference that can turn null instead of a bare this, and test it on each
  // press, so a press after the presenter is gone does nothing.
  NodeRef<DownloadConfirmPresenter> self(this);
  v.m_OnPressDecide.AddListener([self] {
    if (DownloadConfirmPresenter* p = self.get()) {
      Debug::Log("ダウンロードを開始する");
      CloseWith(*p, UIAnswer::SystemDialog::AnswerType::Select01);
    }
  });
  v.m_OnPressCancel.AddListener([self] {
    if (DownloadConfirmPresenter* p = self.get()) CloseWith(*p, UIAnswer::SystemDialog::AnswerType::Cancel);
  });
}

void DownLoadPresenter::Setup(DownloadData d, std::shared_ptr<const IDownloadProgress> progress) {
  data = std::move(d);
  downloadProgress = std::move(progress);
  // Clears the count of an earlier run, since OnLoaded shows this text before the first update.
  progressText.clear();
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath("UIDownload"));
  Open(false);
}

void DownLoadPresenter::OnLoaded(DownLoadView& v) {
  v.Setup(&data);
  // A missing progress source shows as an empty gauge.
  v.Progress(downloadProgress ? downloadProgress->progress() : 0.0f, UI::T::_("Download"), progressText);
}

void DownLoadPresenter::OnUpdateSelect(SubState&) {
  DownLoadView* v = view();
  // Updates can come before the view has loaded; they are skipped until then.
  if (!v || !downloadProgress) return;
  progressText = CountText(*downloadProgress);
  v->Progress(downloadProgress->progress(), UI::T::_("Download_Downloading"), progressText);
}

void SubDownLoadPresenter::Setup(std::shared_ptr<const IDownloadProgress> progress) {
  downloadProgress = std::move(progress);
  progressText.clear();
  LoadViewAsync(PathUtility::GetLocalUIPrefabTutorialPath("UITutorial_DownLoad"));
  Open(false);
}

void SubDownLoadPresenter::OnLoaded(SubDownLoadView& v) {
  // The tutorial bar has no detail area, so it passes no data; the call still sets up the gauge.
  v.Setup(nullptr);
  v.Progress(downloadProgress ? downloadProgress->progress() : 0.0f, UI::T::_("Download"), progressText);
  NodeRef<SubDownLoadPresenter> self(this);
  v.m_OnPressSkip.AddListener(eng::WeakListener(self, &SubDownLoadPresenter::OnSkip));
}

void SubDownLoadPresenter::OnUpdateSelect(SubState&) {
  SubDownLoadView* v = view();
  if (!v || !downloadProgress) return;
  int percent = Percent(*downloadProgress);
  progressText = CountText(*downloadProgress);
  // At 37 percent the text is Sub_Download with 37 filled in; at 100 it changes to the completion
  // text.
  std::string mainText = percent == 100 ? UI::T::_("Sub_Download_Complete") : UI::T::_("Sub_Download", {percent});
  v->Progress(downloadProgress->progress(), mainText, progressText);
}

void SubDownLoadPresenter::OnSkip() {
  // Checks the progress itself and does not rely on the button being disabled in the view.
  if (!downloadProgress || downloadProgress->progress() < 1.0f) return;
  VM* owner = vm();
  // Falls back to the global VM when the presenter has none of its own; without a subscription
  // manager the skip is dropped.
  if (!owner) owner = Core::vm();
  if (!owner || !owner->subscription) return;
  owner->subscription->NotifyAssetsDownload({SubscriptionManager::NotifyAssetsDownloadInfo::State::TutorialSkip, 0});
}

void RegisterDownloadScreens() {
  UIPresenterFactory::Register<DownloadConfirmPresenter>(UIType::Download_Confirm);
  UIPresenterFactory::Register<DownLoadPresenter>(UIType::Download);
  UIPresenterFactory::Register<SubDownLoadPresenter>(UIType::SubDownload);
}

}  // namespace Vantor
