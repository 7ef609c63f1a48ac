/*
 * Runs one favourite change as a small state machine that a screen drives by calling Update or
 * Advance. Adding goes from the question to a saved list, then the download, then a toast;
 * removing saves the shortened list before it deletes the record file. The dialog and toast
 * callbacks write into small shared objects that Update polls, so they never touch the operation
 * itself. A failed save puts the old list back in memory.
 */
#include "features/entry/ReplayFavoriteOperation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/T.h"
#include "core/app/RemoteConfigDataAsset.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

// The screen is held twice: m_Screen to call it, m_ScreenNode to notice that it has gone. A file
// without data gets an empty one here, because Ask, OnYes and RemoveEntries dereference it
// unchecked.
ReplayFavoriteOperation::ReplayFavoriteOperation(Kind kind, UIPresenterBase& screen,
                                                 std::shared_ptr<ReplayFavoriteFile> file, ReplayBattleData entry,
                                                 int32_t limit)
    : m_Kind(kind), m_Screen(&screen), m_ScreenNode(&screen), m_File(std::move(file)), m_Entry(std::move(entry)),
      m_Limit(limit) {
  if (m_File && !m_File->data) m_File->data.emplace();
}

// Dropping the operation halfway stops its download. After a normal end the reference is already
// empty and nothing is killed.
ReplayFavoriteOperation::~ReplayFavoriteOperation() {
  if (DownloadBattleRecord* download = downloadBattleRecord.get()) download->Kill();
}

// A limit of 0 makes Ask refuse each Add, since even an empty list has size 0 >= 0.
int32_t ReplayFavoriteOperation::Limit(VM* vm) {
  return vm && vm->remoteSettings ? vm->remoteSettings->value().m_LimitReplayNum : 0;
}

ReplayFavoriteOperation::Result ReplayFavoriteOperation::Update() {
  // Must come before the switch, as the steps use m_Screen and m_File unchecked. A result already
  // reached is kept; one still Running becomes Failed.
  if (!m_ScreenNode.get() || !m_File) {
    m_Result = m_Result == Result::Running ? Result::Failed : m_Result;
    return m_Result;
  }
  switch (m_Step) {
    case Step::Start: Ask(); break;
    case Step::Asking:
      if (!m_Answer || !m_Answer->given) break;
      if (m_Answer->yes) {
        OnYes();
      } else {
        m_Step = Step::Done;
        m_Result = Result::Declined;
      }
      break;
    case Step::Downloading: {
      DownloadBattleRecord* download = downloadBattleRecord.get();
      // The node is killed before its reference is cleared, because afterwards nothing here could
      // reach it. The operation still reports Running until the success toast closes.
      if (download && download->IsComplete()) {
        download->Kill();
        downloadBattleRecord = {};
        if (onDownloaded) onDownloaded();
        Toast(ToastType::CommonSuccess, UI::T::_("Home_Replay_Favorite_Title"), UI::T::_("Home_Replay_Favorite_Done"),
              Result::Added, true);
      } else if (!download || download->IsFailed()) {
        // OnYes saved the entry before the download began, so a failed or vanished download has to
        // take it out and save again.
        RemoveEntries(m_Entry.m_Id);
        m_File->Save();
        if (download) download->Kill();
        downloadBattleRecord = {};
        Toast(ToastType::CommonFailed, UI::T::_("Home_Replay_Favorite_Title"), UI::T::_("Home_Replay_Favorite_Failed"),
              Result::Failed, true);
      }
      break;
    }
    case Step::Toast:
      // The close listener has written the final result by now; until then the value is Running
      // and the step waits.
      if (m_ToastResult && *m_ToastResult != Result::Running) {
        m_Result = *m_ToastResult;
        m_Step = Step::Done;
      }
      break;
    case Step::Done: break;
  }
  return m_Result;
}

ReplayFavoriteOperation::Result ReplayFavoriteOperation::Advance(std::unique_ptr<ReplayFavoriteOperation>& operation,
                                                                NodeRef<DownloadBattleRecord>& download) {
  // No operation also reads as Running, so a caller that must tell the two apart has to check the
  // pointer itself.
  if (!operation) return Result::Running;
  const Result result = operation->Update();
  // Copied before the reset below, so the caller sees the download from the frame it starts and
  // loses it in the frame the operation ends.
  download = operation->downloadBattleRecord;
  if (result == Result::Running) return result;
  operation.reset();
  download = {};
  return result;
}

void ReplayFavoriteOperation::Ask() {
  const std::vector<ReplayBattleData>& list = m_File->data->list();
  // The limit counts entries already stored: with a limit of 50, 49 entries may grow to 50, and 50
  // are refused. The cast keeps the comparison signed, so a negative limit is not turned into a
  // huge unsigned number.
  if (m_Kind == Kind::Add && static_cast<int64_t>(list.size()) >= m_Limit) {
    Toast(ToastType::CommonImpossible, UI::T::_("Home_Replay_Limit_Title"),
          UI::T::_("Home_Replay_Limit_Text", {m_Limit}), Result::Limited, true);
    return;
  }
  const bool add = m_Kind == Kind::Add;
  auto dialog =
      add ? SystemDialogViewModel::BuildYesNo(UI::T::_("Home_Replay_Favorite_Title"),
                                              UI::T::_("Home_Replay_Favorite_Main", {m_Limit}),
                                              UI::T::_("Home_Replay_Favorite_Yes"), UI::T::_("Home_Replay_Favorite_No"))
          : SystemDialogViewModel::BuildYesNo(UI::T::_("Home_Replay_NotFavorite_Title"),
                                              UI::T::_("Home_Replay_NotFavorite_Main"),
                                              UI::T::_("Home_Replay_NotFavorite_Yes"),
                                              UI::T::_("Home_Replay_NotFavorite_No"));
  // The listener owns a share of the answer, so a dialog that closes after the operation is
  // destroyed still writes to live memory.
  auto answer = std::make_shared<DialogAnswer>();
  m_Answer = answer;
  dialog->CloseListener([answer](UIAnswerPtr given) {
    const auto* picked = dynamic_cast<const UIAnswer::SystemDialog*>(given.get());
    // Closing without an answer, or with one of another type, makes the cast null and counts as
    // No.
    answer->yes = picked && picked->answerType == UIAnswer::SystemDialog::AnswerType::Select01;
    answer->given = true;
  });
  VM* vm = m_Screen->vm();
  m_Step = Step::Asking;
  // Without a dialog there is no Yes.
  if (!vm || !dialog->Presenter(*vm)) answer->given = true;
}

void ReplayFavoriteOperation::OnYes() {
  std::vector<ReplayBattleData>& list = m_File->data->list();
  // A copy, not a reference: it is what the list is restored from when Save fails.
  const std::vector<ReplayBattleData> before = list;
  if (m_Kind == Kind::Add) {
    // An entry already in the list is not added twice, but the save and the download still run for
    // it.
    const bool listed = std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.m_Id == m_Entry.m_Id; });
    if (!listed) list.push_back(m_Entry);
    if (!m_File->Save()) {
      // Nothing is downloaded for an entry the file does not hold.
      list = before;
      Toast(ToastType::CommonFailed, UI::T::_("Home_Replay_Favorite_Title"), UI::T::_("Home_Replay_Favorite_Failed"),
            Result::Failed, true);
      return;
    }
    downloadBattleRecord = MakeNode<DownloadBattleRecord>(*m_Screen, m_Entry.m_Url.value_or(""),
                                                          ReplayBattleDataExtension::GetAssetPath(m_Entry));
    m_Step = Step::Downloading;
    return;
  }
  // The list is saved before the record file is deleted, so a failed save never leaves a listed
  // entry whose record was removed here.
  RemoveEntries(m_Entry.m_Id);
  if (!m_File->Save()) {
    // The file still lists the entry: its record stays with it.
    list = before;
    Toast(ToastType::CommonFailed, UI::T::_("Home_Replay_NotFavorite_Title"),
          UI::T::_("Home_Replay_NotFavorite_Failed"), Result::Failed, true);
    return;
  }
  // The entry is already gone from the saved list, so a file that cannot be deleted is logged and
  // the removal still counts as Removed.
  try {
    Korvet::SafeDelete(ReplayBattleDataExtension::GetAssetPath(m_Entry));
  } catch (const std::exception& e) {
    Debug::LogError(std::string("record file not removed: ") + e.what());
  }
  Toast(ToastType::CommonSuccess, UI::T::_("Home_Replay_NotFavorite_Title"), UI::T::_("Home_Replay_NotFavorite_Done"),
        Result::Removed, false);
}

// With `hold` the toast runs as a substate of the screen and `after` becomes the result once it
// closes. Without it the operation ends at once, whether or not there was a VM to show the toast.
void ReplayFavoriteOperation::Toast(ToastType type, const std::string& title, const std::string& text, Result after,
                                    bool hold) {
  auto toast = ToastData::Build(type, title, text);
  if (!hold) {
    if (VM* vm = m_Screen->vm()) toast->Presenter(*vm);
    m_Step = Step::Done;
    m_Result = after;
    return;
  }
  auto closed = std::make_shared<Result>(Result::Running);
  // The listener is attached before the toast is shown, so an early close is not missed.
  m_ToastResult = closed;
  toast->CloseListener([closed, after](UIAnswerPtr) { *closed = after; });
  m_Step = Step::Toast;
  NodeRef<UISubState::Toast> shown = toast->SubState(*m_Screen);
  // A toast that cannot be shown closes at once.
  if (!shown.get()) {
    *closed = after;
    return;
  }
  m_Screen->StartSubState(std::move(shown));
}

void ReplayFavoriteOperation::RemoveEntries(int64_t id) {
  // Matches by id alone, so duplicates of the entry go together; an id that is not listed changes
  // nothing.
  std::erase_if(m_File->data->list(), [id](const ReplayBattleData& e) { return e.m_Id == id; });
}

}  // namespace Vantor
