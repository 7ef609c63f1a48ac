#pragma once
// The base of the one top-level sequence per type: the flag word the sequence manager reads, the base
// states around the sequence's own steps (the fatal-status dialogs, the failed asset load), the default
// handlers of server statuses, the master data re-fetch, the invitation prompt and the bars.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/Cache.h"
#include "core/sequence/ISequenceManager.h"
#include "core/screen/UISetting.h"
#include "core/sequence/SequenceType.h"
#include "core/sequence/StageType.h"
#include "core/tree/NUIBehaviour.h"
#include "net/HKWWW.h"
#include "net/HttpManager.h"
#include "net/Parameter.h"
#include "net/ResponseStatus.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/UIController.h"

namespace Vantor {

class FetchMasterData;
struct InviteData;
class VM;

enum class SequenceFlag : uint32_t {
  None = 0,
  Ready = 1,             // the manager ends a change only once it is set
  EnableAbort = 2,       // the sequence may be aborted
  AbortRequest = 4,      // an abort was requested
  SetupDone = 8,         // the sequence's own setup has finished
  EnableInviteRoom = 16, // invitations may be prompted
  WaitUIClosed = 32,     // an abort waits until the closed screens are destroyed
  IgnoreFileError = 64,  // asset errors do not interrupt the sequence
};
constexpr SequenceFlag operator|(SequenceFlag a, SequenceFlag b) {
  return static_cast<SequenceFlag>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

class SequenceBase : public NUIBehaviour, public IHttpConnectionErrorHandler, public ISequence {
 public:
  enum class State : int32_t { Update = 0, ToStartup = 1, ToTitle = 2, UpdateApplication = 3, FailedAssetsLoad = 4 };
  enum class ErrorHandle : int32_t {
    Error = 0,
    Timeout = 1,
    VersionUp = 2,
    DataVersionUp = 3,
    AssetBundleVersionUp = 4,
    UUIDReset = 5,
    OTHER_CLIENT_PLAYING = 6,
    Maintenance = 7,
    UndefinedSuccessStatus = 8,
    UndefinedErrorStatus = 9,
    UserBanned = 10,
  };

  // One row of the status table: the statuses one handler answers.
  struct ErrorHandleSetupData {
    ErrorHandle errorHandle;
    std::vector<ResponseStatus> statusList;
  };

  // The running master data download of one version, and every request answered DATA_VERSION_UP while
  // it runs: each goes out again, the way it was first sent, once the data has arrived.
  class ReFetchMasterData {
   public:
    ReFetchMasterData(SequenceBase& parent, std::shared_ptr<Parameter> request, const std::string& version,
                      const std::string& url);
    ~ReFetchMasterData();
    ReFetchMasterData(const ReFetchMasterData&) = delete;
    ReFetchMasterData& operator=(const ReFetchMasterData&) = delete;

    bool IsFailed() const;
    // True once the requests went out again, or when the fetch node is gone (nothing is sent then).
    bool Update();
    // Keeps one more request to send again; a request already kept is kept once.
    void Add(std::shared_ptr<Parameter> request);

    VM* vm = nullptr;
    std::string version;
    NodeRef<FetchMasterData> state;
    std::vector<std::shared_ptr<Parameter>> reconnections;
  };

  // The direct-invitation prompt on screen.
  class InviteRoom {
   public:
    InviteRoom(SequenceBase& parent, std::shared_ptr<InviteData> invite);
    // Closes the prompt with force while it is up.
    void Kill();
    // The prompt has closed (or never opened).
    bool IsComplete() const { return !presenter; }

    VM* vm = nullptr;
    UIPresenterRef presenter;
  };

  // The sequence manager is the parent.
  SequenceBase(IBehaviour* parent, eng::Transform* transform);
  ~SequenceBase() override;

  void AddSequenceFlag(SequenceFlag f) { m_Flag |= static_cast<uint32_t>(f); }
  void DelSequenceFlag(SequenceFlag f) { m_Flag &= ~static_cast<uint32_t>(f); }
  // True when any of the given bits is set.
  bool HasSequenceFlag(SequenceFlag f) const { return (m_Flag & static_cast<uint32_t>(f)) != 0; }
  void SetSequenceFlag(SequenceFlag f, bool on) { on ? AddSequenceFlag(f) : DelSequenceFlag(f); }
  bool OneTimeSequenceFlag(SequenceFlag f) {
    bool had = HasSequenceFlag(f);
    DelSequenceFlag(f);
    return had;
  }

  // Marks the abort, closes the invitation prompt with force and every screen through the UI controller,
  // keeping those it closed.
  virtual void AbortRequest();
  // Not before `EnableAbort`; then once every screen the abort closed is destroyed (with `WaitUIClosed`)
  // or at least closing (without).
  virtual bool IsEnableAbort();

  // The subclass's own callbacks first, then the table's handler for each status still without one.
  void SetUndefinedCallback(Parameter& parameter) override;
  // Called by the manager right after the sequence is made; a sequence that needs time clears `Ready`.
  virtual void OnCreate() {}
  // The sequence's own steps, on the base state's child.
  virtual void OnUpdateSequence(SubState& state) {}
  virtual void SetUniqueConnectionCallBack(Parameter& parameter) {}
  // The back key, when no screen took it.
  void OnPressBackKey() override {}

  // The status handlers, in table order.
  virtual void Error(HKWWW& reply, ResponseStatus status);
  virtual void Timeout(HKWWW& reply, ResponseStatus status);
  virtual void VersionUp(HKWWW& reply, ResponseStatus status);
  virtual void DataVersionUp(HKWWW& reply, ResponseStatus status);
  virtual void AssetBundleVersionUp(HKWWW& reply, ResponseStatus status);
  virtual void UUIDReset(HKWWW& reply, ResponseStatus status);
  virtual void OtherClientPlaying(HKWWW& reply, ResponseStatus status);
  virtual void Maintenance(HKWWW& reply, ResponseStatus status);
  virtual void UndefinedSuccessStatus(HKWWW& reply, ResponseStatus status);
  virtual void UndefinedErrorStatus(HKWWW& reply, ResponseStatus status);
  virtual void UserBanned(HKWWW& reply, ResponseStatus status);

  void OnUpdateState() override;

  static const std::vector<ErrorHandleSetupData>& errorHandleSetupDatas();
  // A callback running this sequence's handler of the row (overrides included); empty for other values.
  // It does nothing once the sequence is gone.
  Parameter::Callback GetCallback(ErrorHandle errorHandle);

  // Keeps the dialog, sets `Ready` and shows the dialog on the way to Title.
  void ToTitle(std::shared_ptr<SystemDialogViewModel> dialog);
  void OnLoginError();
  // Called when the stored account is no longer valid: cancels every request, forgets the user and
  // shows the fixed reset dialog on the way to Title.
  void UserReset() override;
  SequenceType GetSequenceType() const override { return sequenceType; }
  void KillSequence() override { Kill(); }

  // Updates the bar the controller holds, or creates it unless the flags say Disable or Ignore.
  void UpdateHeader(HeaderFlag flags);
  void UpdateHeaderItem(HeaderFlag flags);
  void UpdateFooter(FooterFlag flags);

  SequenceType sequenceType = SequenceType::Startup;
  std::shared_ptr<SystemDialogViewModel> systemDialogData;
  std::unique_ptr<ReFetchMasterData> refetchMasterData;
  std::unique_ptr<InviteRoom> inviteRoom;
  const std::vector<UIPresenterRef>& waitUIs() const { return m_WaitUIs; }

 protected:
  // The error dialog of a table row: an empty title and the key's text.
  static std::shared_ptr<SystemDialogViewModel> ErrorDialogOf(const std::string& key);

 private:
  using Handler = void (SequenceBase::*)(HKWWW&, ResponseStatus);
  static Handler HandlerOf(ErrorHandle errorHandle);

  uint32_t m_Flag = 0;
  void UpdateMain(SubState& state);
  void UpdateDialogState(State state, SubState& child);
  void UpdateFailedAssetsLoad(SubState& child);
  // Defined by the entry feature, which owns the invitations and their prompt.
  void UpdateInviteRoom();
  // After a version error: the platform SDK's store update when the SDK is up (defined by the SDK feature).
  static void RequestStoreUpdate();
  void RequestChange(SequenceType type, bool force);

  std::vector<UIPresenterRef> m_WaitUIs;
  UIPresenterRef m_Dialog;
  bool m_DialogClosed = false;
  UIPresenterRef m_Toast;
  bool m_ToastClosed = false;
};

// The first stage of an event's map as the story mode's map models give it
// (MapViewModel.CreateEvent(id).FindFirstStage()); BuildScenario makes the StoryCache that opens it.
struct EventFirstStage {
  UI::StageType stageType = UI::StageType::Battle;
  int32_t stamina = 0;
  std::function<Korvet::CacheValue()> BuildScenario;
};

class SequenceBaseUtility {
 public:
  using FindEventFirstStage = std::function<std::optional<EventFirstStage>(int32_t eventId)>;

  // For the latest-starting open event whose world 1 the player has not begun: when its map opens with a
  // story stage that costs no stamina, stores that story under CacheKey::Story in the VM's cache and
  // answers true. False otherwise, also without a VM, master data or player data.
  static bool CheckAndCacheEventFirstStory(VM* vm);

  // The story mode's event maps; while unset no event has a first stage and the check answers false.
  static inline FindEventFirstStage findEventFirstStage;
};

}  // namespace Vantor
