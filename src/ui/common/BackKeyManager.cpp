/*
 * Turns an Escape press into one action for whatever is in front. Registered observers come first,
 * and the newest alone gets the press; with none left, the current sequence either handles it or,
 * if its type is listed, the quit confirmation starts. That confirmation may pass through the
 * platform SDK before the dialog appears. Observers are held by reference, and entries whose
 * observer is gone are dropped before the list is used.
 */
#include "ui/common/BackKeyManager.h"

#include <algorithm>
#include <memory>

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/sequence/ISequenceManager.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/EventSystem.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/presenter/BackKeyObserver.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIHost.h"

namespace Vantor {

BackKeyManager::BackKeyManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

void BackKeyManager::AddBackKey(BackKeyObserver* backKey) {
  if (!backKey) return;
  auto same = [backKey](const eng::Ref<BackKeyObserver>& r) { return r.get() == backKey; };
  // Adding an observer again does not move it: with A and B registered, adding A leaves B the
  // newest.
  if (std::any_of(m_BackKeys.begin(), m_BackKeys.end(), same)) return;
  m_BackKeys.emplace_back(backKey);
}

void BackKeyManager::DelBackKey(BackKeyObserver* backKey) {
  // Entries whose observer is gone go as well.
  std::erase_if(m_BackKeys, [backKey](const eng::Ref<BackKeyObserver>& r) { return !r || r.get() == backKey; });
}

bool BackKeyManager::IsEnableBackKey() const {
  if (m_Invalid) return false;
  const eng::ui::EventSystem* events =
      eng::Engine::HasCurrent() ? eng::Engine::Current().FindService<eng::ui::EventSystem>() : nullptr;
  if (!events || !events->enabled) return false;
  const VM* owner = vm();
  // A press during a sequence change is dropped, not kept for later.
  if (const ISequenceManager* sequences = ISequenceManager::Of(owner); sequences && sequences->IsChangeSequence())
    return false;
  return true;
}

void BackKeyManager::OnUpdateState() {
  if (!eng::Input::GetKeyDown(eng::KeyCode::Escape) || !IsEnableBackKey()) return;

  // Dead entries go first, so that a closed screen neither blocks the sequence's turn nor leaves a
  // null reference at the back of the list.
  std::erase_if(m_BackKeys, [](const eng::Ref<BackKeyObserver>& r) { return !r; });
  if (m_BackKeys.empty()) {
    VM* owner = vm();
    ISequenceManager* sequences = ISequenceManager::Of(owner);
    ISequence* current = sequences ? sequences->Current() : nullptr;
    if (!current) return;
    const auto& quit = enableQuitAppSequenceTypes;
    if (std::find(quit.begin(), quit.end(), current->GetSequenceType()) != quit.end())
      ConfirmQuitApplication();
    else
      current->OnPressBackKey();
    return;
  }
  // Only the newest screen's observer decides; an older one is never asked.
  BackKeyObserver* newest = m_BackKeys.back().get();
  // A disabled newest observer still uses up the press; neither the sequence nor the quit dialog
  // gets it.
  if (newest->IsEnable()) newest->Exec();
}

void BackKeyManager::ConfirmQuitApplication() {
  // Three ways lead on: without a ready SDK, or when PlatformSdkExit returns true, the dialog
  // opens at once; when it returns false, the dialog waits for the callback.
  if (UIHost().PlatformSdkReady()) {
    NodeRef<BackKeyManager> self(this);
    // The SDK may answer on a thread of its own: the dialog is made on the main thread.
    const bool showDialog = UIHost().PlatformSdkExit(
        [self] { eng::MainThreadQueue::Post(eng::WeakListener(self, &BackKeyManager::makeExitDialog)); });
    if (!showDialog) {
      Debug::Log("等待SDK确认关闭游戏");
      return;
    }
  }
  makeExitDialog();
}

void BackKeyManager::makeExitDialog() {
  VM* owner = vm();
  if (!owner) return;
  auto model = SystemDialogViewModel::BuildYesNoNegative(
      UI::T::_("Common_ExitConfirmTitle"), UI::T::_("Common_ExitConfirmDescription"), UI::T::_("Common_Yes"),
      UI::T::_("Common_No"));
  model->CloseListener([](UIAnswerPtr answer) {
    auto* dialog = dynamic_cast<UIAnswer::SystemDialog*>(answer.get());
    // Only the first choice quits. Another choice, or an answer that is not a system dialog's,
    // leaves the application running.
    if (dialog && dialog->answerType == UIAnswer::SystemDialog::AnswerType::Select01) eng::Application::Quit();
  });
  model->Presenter(*owner);
}

}  // namespace Vantor
