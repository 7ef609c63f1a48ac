#pragma once
// The base of the one top-level sequence per type: the flag word the sequence manager reads, the base
// states around the sequence's own steps, and the abort that closes the sequence's screens.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/sequence/SequenceType.h"
#include "core/tree/NUIBehaviour.h"
#include "net/HttpManager.h"
#include "ui/screens/UIController.h"

namespace Vantor {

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

class SequenceBase : public NUIBehaviour, public IHttpConnectionErrorHandler {
 public:
  enum class State : int32_t { Update = 0, ToStartup = 1, ToTitle = 2, UpdateApplication = 3, FailedAssetsLoad = 4 };

  // The sequence manager is the parent.
  SequenceBase(IBehaviour* parent, eng::Transform* transform);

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

  // Marks the abort and closes every screen through the UI controller, keeping those it closed.
  virtual void AbortRequest();
  // Not before `EnableAbort`; then once every screen the abort closed is destroyed (with `WaitUIClosed`)
  // or at least closing (without).
  virtual bool IsEnableAbort();

  // Lets the sequence set its own status callbacks on a request first.
  void SetUndefinedCallback(Parameter& parameter) override;
  // Called by the manager right after the sequence is made; a sequence that needs time clears `Ready`.
  virtual void OnCreate() {}
  // The sequence's own steps, on the base state's child.
  virtual void OnUpdateSequence(SubState& state) {}
  virtual void SetUniqueConnectionCallBack(Parameter& parameter) {}
  // The back key, when no screen took it.
  virtual void OnPressBackKey() {}

  void OnUpdateState() override;

  // Shows the failure toast with the title and body text keys; `answered` runs once the player answers it.
  // No toast screen exists yet, so the base answers at once; screens override it.
  virtual void OpenFailedAssetLoadToast(const std::string& titleKey, const std::string& mainKey,
                                        std::function<void()> answered);

  SequenceType sequenceType = SequenceType::Startup;
  const std::vector<UIPresenterRef>& waitUIs() const { return m_WaitUIs; }

 private:
  uint32_t m_Flag = 0;
  void UpdateFailedAssetsLoad(SubState& state);

  std::vector<UIPresenterRef> m_WaitUIs;
  bool m_AssetErrorAnswered = false;
};

}  // namespace Vantor
