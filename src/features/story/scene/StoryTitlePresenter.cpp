/*
 * Runs the title card and the narration as child screens of the story. Setup keeps a copy of the
 * data, starts loading the view and opens the screen; OnLoaded later fills the view from that
 * copy. Taps and completion queries may come before the view exists, so they test it first.
 */
#include "features/story/scene/StoryTitlePresenter.h"

#include "assets/PathUtility.h"
#include "core/korvet/Debug.h"

namespace Vantor {

void StoryTitlePresenter::Setup(const Orn::Title& title) {
  titleData = title;
  LoadViewAsync(PathUtility::GetUIPrefabPath("UIStoryTitle"));
  Open(false);
}

void StoryTitlePresenter::OnLoaded(StoryTitleView& view) {
  StoryTitleViewModel model;
  model.emblemAssetPath = Orn::SettingsExtension::GetAssetPath(titleData.emblem);
  model.national = titleData.national.value_or("");
  model.region = titleData.region.value_or("");
  model.section = titleData.section.value_or("");
  model.title = titleData.title.value_or("");
  view.Setup(model);
}

void StoryTitlePresenter::OnTapNext() {
  // Taps that arrive while the view is still loading are dropped, not queued.
  if (view() && IsLoadingDone()) Close(nullptr, false);
}

bool StoryTitlePresenter::IsCompleted() {
  StoryTitleView* v = view();
  return v && IsLoadingDone() && v->IsIdle();
}

void StoryNarrationPresenter::Setup(const Orn::Narration& value, StoryNextButtonViewItem* button) {
  narration = value;
  nextButton = button;
  LoadViewAsync(PathUtility::GetUIPrefabPath("UIStoryNarration"));
  Open(false);
}

void StoryNarrationPresenter::OnLoaded(StoryNarrationView& view) {
  UIStoryTextPlayer* player = view.m_StoryTextPlayer.get();
  if (!player) return;
  player->Setup(narration.text, false, nullptr);
  // The lambda holds a NodeRef instead of this and resolves it on each call, so a late event from
  // the text player finds null once the presenter is gone.
  NodeRef<StoryNarrationPresenter> self(this);
  auto bounce = [self] {
    if (StoryNarrationPresenter* presenter = self.get())
      if (StoryNextButtonViewItem* cursor = presenter->nextButton.get()) cursor->PlayTapWait();
  };
  player->onTapWait().AddListener(bounce);
  player->onCompleted().AddListener(bounce);
}

void StoryNarrationPresenter::OnTapNext() {
  StoryNarrationView* v = view();
  UIStoryTextPlayer* player = v ? v->m_StoryTextPlayer.get() : nullptr;
  if (!player) return;
  if (player->IsComplete()) {
    Debug::Log("完了");
    Close(nullptr, false);
    if (StoryNextButtonViewItem* cursor = nextButton.get()) cursor->PlayNext(textDisappearDuration);
  } else if (player->IsTapWait()) {
    Debug::Log("次へ");
    player->OnTapNext();
    if (StoryNextButtonViewItem* cursor = nextButton.get()) cursor->PlayNext(textDisappearDuration);
  } else if (narration.enableShortcut) {
    player->OnTapSkip();
  }
}

bool StoryNarrationPresenter::IsCompleted() {
  StoryNarrationView* v = view();
  return v && v->m_StoryTextPlayer && v->m_StoryTextPlayer->IsComplete();
}

void StoryNarrationPresenter::OnKill() {
  // The cursor is shared and belongs to the story view, so the endless bounce started here has to
  // be stopped here.
  if (StoryNextButtonViewItem* cursor = nextButton.get()) cursor->Dispose();
  nextButton = nullptr;
  UIPresenter::OnKill();
}

}  // namespace Vantor
