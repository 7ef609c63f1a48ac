#pragma once
// Adding a replay to the favourites (limit, question, save, record download, toast) and removing one
// (question, save, record file deleted, toast). The browser and the detail screen both run these from their
// select state, one frame at a time; the screen's own state follows the result.

#include <cstdint>
#include <functional>
#include <memory>

#include "features/entry/DownloadBattleRecord.h"
#include "features/entry/ReplayRecordFiles.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/toast/ToastType.h"

namespace Vantor {

class UIPresenterBase;
class VM;

class ReplayFavoriteOperation {
 public:
  enum class Kind : int32_t { Add = 0, Remove = 1 };
  enum class Result : int32_t {
    Running = 0,
    Declined = 1,  // any answer but Yes: nothing changed
    Added = 2,     // the record downloaded, its success toast closed
    Removed = 3,   // the entry removed; its toast runs on by itself
    Failed = 4,    // the failure toast closed: the list is as it was
    Limited = 5,   // the limit toast closed
  };

  ReplayFavoriteOperation(Kind kind, UIPresenterBase& screen, std::shared_ptr<ReplayFavoriteFile> file,
                          ReplayBattleData entry, int32_t limit);
  ~ReplayFavoriteOperation();

  // The favourites limit of the remote settings (0 without them).
  static int32_t Limit(VM* vm);

  // Once a frame from the screen's select state.
  Result Update();
  // Runs `operation` one frame with `download` following its record download; once it has ended both are
  // cleared and its result returned. Running while it runs (or without one).
  static Result Advance(std::unique_ptr<ReplayFavoriteOperation>& operation, NodeRef<DownloadBattleRecord>& download);
  Result result() const { return m_Result; }
  // Runs when the added entry's record has arrived, before its toast.
  std::function<void()> onDownloaded;

  NodeRef<DownloadBattleRecord> downloadBattleRecord;

 private:
  enum class Step : int32_t { Start, Asking, Downloading, Toast, Done };
  struct DialogAnswer {
    bool given = false;
    bool yes = false;
  };
  void Ask();
  void OnYes();
  void Toast(ToastType type, const std::string& title, const std::string& text, Result after, bool hold);
  // Every entry with the id.
  void RemoveEntries(int64_t id);

  Kind m_Kind;
  UIPresenterBase* m_Screen;
  NodeRef<IBehaviour> m_ScreenNode;
  std::shared_ptr<ReplayFavoriteFile> m_File;
  ReplayBattleData m_Entry;
  int32_t m_Limit;
  Step m_Step = Step::Start;
  Result m_Result = Result::Running;
  std::shared_ptr<DialogAnswer> m_Answer;
  std::shared_ptr<Result> m_ToastResult;
};

}  // namespace Vantor
