#pragma once
// Downloads a list of files in parallel over a fixed pool of web file installers, checks each finished
// file's CRC-32 when asked to, stops taking new work once a unit has failed and resumes with the failed
// units on the next Start. A plain node driven once per frame by the tree walk.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "assets/download/DownloadAssetsError.h"
#include "assets/download/DownloadProgress.h"
#include "core/korvet/Debug.h"
#include "core/tree/NUIBehaviour.h"
#include "core/tree/SubState.h"
#include "platform/services/web/Installer.h"

namespace Vantor {

// One file to download.
class IBatchUnit {
 public:
  virtual ~IBatchUnit() = default;
  virtual std::string url() const = 0;
  virtual std::string dest() const = 0;
  virtual uint32_t crc() const = 0;
  // False when the unit has no expected CRC-32 (e.g. an asset without file data).
  virtual bool hasCrc() const { return true; }
};

class BatchDownloaderFlag {
 public:
  int flag = 0;
  void AddFlag(int f) { flag |= f; }
  void DelFlag(int f) { flag &= ~f; }
  void SetFlag(int f, bool b) { b ? AddFlag(f) : DelFlag(f); }
  bool HasFlag(int f) const { return (flag & f) > 0; }
  bool OneTimeFlag(int f) {
    bool had = HasFlag(f);
    DelFlag(f);
    return had;
  }
  void ResetFlag() { flag = 0; }
  void ToggleFlag(int f) {
    ResetFlag();
    AddFlag(f);
  }
};

// Non-template pieces shared by every unit type.
class BatchDownloaderBase : public NUIBehaviour {
 public:
  // The address without its query, fragment or user part: those may carry a signature or a token.
  static std::string UrlForLog(const std::string& url);
  enum class State : int32_t { Stop = 0, Busy = 1, Complete = 2, StopProcessing = 3 };
  enum class Flag : int32_t { None = 0, Start = 1, Stop = 2 };
  static constexpr int Bit(Flag f) { return static_cast<int>(f); }

  using Installer = plat::web::Installer;
  using InstallerError = plat::web::InstallerError;

  BatchDownloaderBase(IBehaviour* parent, bool enableCrcCheck)
      : NUIBehaviour(parent, nullptr), m_EnableCrcCheck(enableCrcCheck) {}

  void Start() { flag.AddFlag(Bit(Flag::Start)); }
  void Resume() { flag.AddFlag(Bit(Flag::Start)); }
  bool IsComplete() { return state().IsState(static_cast<int>(State::Complete)); }
  bool IsStopped() { return state().IsState(static_cast<int>(State::Stop)); }

  const BatchDownloadProgress& progress() const { return m_Progress; }
  bool enableCrcCheck() const { return m_EnableCrcCheck; }

  BatchDownloaderFlag flag;

 protected:
  // Removes a stale destination and makes its folder; false (with a warning) when the file system refuses.
  static bool PrepareDestination(const std::string& dest);
  // A file that failed its check is not left under the name a later bind would open.
  static void RemoveRejected(const std::string& dest);
  void GoTo(State s, bool loop = false) { state().SetState(static_cast<int>(s), loop); }

  std::deque<std::shared_ptr<Installer>> m_InstallerPool;
  BatchDownloadProgress m_Progress;
  bool m_EnableCrcCheck;
};

template <class T>
class BatchDownloader : public BatchDownloaderBase {
  static_assert(std::is_base_of_v<IBatchUnit, T>, "BatchDownloader downloads IBatchUnit units");

 public:
  struct ExecInfo {
    std::shared_ptr<Installer> installer;
    T batchUnit;
  };
  struct ErrorInfo {
    InstallerError error;
    T batchUnit;
  };

  using BatchDownloaderBase::BatchDownloaderBase;

  void Setup(int installConcurrency, std::vector<T> units, int64_t downloadSize) {
    m_Units.assign(std::make_move_iterator(units.begin()), std::make_move_iterator(units.end()));
    ReleasePool();
    for (int i = 0; i < installConcurrency; ++i) m_InstallerPool.push_back(Installer::Create());
    m_BusyInstallers.clear();
    m_Successes.clear();
    m_ErrorUnits.clear();
    m_Progress = {};
    m_Progress.maxSize = downloadSize;
    m_Progress.max = static_cast<int32_t>(m_Units.size());
  }

  // False while a Start is pending, so an owner that has just resumed does not see the failures that
  // the resume is about to re-queue.
  bool HasError() const { return !flag.HasFlag(Bit(Flag::Start)) && !m_ErrorUnits.empty(); }
  DownloadAssetsError GetError() const {
    if (m_ErrorUnits.empty()) return DownloadAssetsError::Unknown;
    return DownloadAssetErrorExtension::To(m_ErrorUnits.front().error);
  }

  const std::vector<T>& successes() const { return m_Successes; }
  const std::vector<ErrorInfo>& errorUnits() const { return m_ErrorUnits; }
  const std::deque<T>& units() const { return m_Units; }
  const std::vector<ExecInfo>& busyInstallers() const { return m_BusyInstallers; }

  void OnUpdateState() override {
    if (flag.OneTimeFlag(Bit(Flag::Stop))) {
      GoTo(State::StopProcessing);
      return;
    }
    switch (static_cast<State>(state().GetState())) {
      case State::Stop: UpdateStop(); break;
      case State::Busy: UpdateBusy(); break;
      case State::StopProcessing:
        Installer::ExecuteMain();
        UpdateTransfers();
        if (m_BusyInstallers.empty()) GoTo(State::Stop);
        break;
      case State::Complete: break;
    }
  }

  // Releases the idle installers; those in flight are the module's to end when it is finalised.
  void OnKill() override { ReleasePool(); }

 private:
  void ReleasePool() {
    for (auto& installer : m_InstallerPool) installer->Destroy();
    m_InstallerPool.clear();
  }

  void UpdateStop() {
    if (!flag.OneTimeFlag(Bit(Flag::Start))) return;
    for (auto& failed : m_ErrorUnits) {
      Debug::LogWarningFormat("Resume:[{0}] <{1}>", UrlForLog(failed.batchUnit.url()), plat::web::ToString(failed.error));
      m_Units.push_back(std::move(failed.batchUnit));
    }
    m_ErrorUnits.clear();
    GoTo(State::Busy, true);  // transfers start in this same update
  }

  void UpdateBusy() {
    if (state().IsOnEnter()) Debug::Log("Busy");
    while (!m_InstallerPool.empty() && !m_Units.empty()) {
      std::shared_ptr<Installer> installer = m_InstallerPool.front();
      if (installer->GetStatusInfo().status == plat::web::InstallerStatus::Busy) break;
      m_InstallerPool.pop_front();
      T unit = std::move(m_Units.front());
      m_Units.pop_front();
      std::string url = unit.url(), dest = unit.dest();
      if (!PrepareDestination(dest)) {
        Debug::LogWarningFormat("Error:{0} [{1}]", plat::web::ToString(InstallerError::LocalFs), UrlForLog(url));
        m_ErrorUnits.push_back({InstallerError::LocalFs, std::move(unit)});
        m_InstallerPool.push_back(std::move(installer));
        continue;
      }
      installer->Copy(url, dest);
      Debug::NsLogFormat("Install: {0} To {1}", UrlForLog(url), dest);
      m_BusyInstallers.push_back({std::move(installer), std::move(unit)});
    }
    Installer::ExecuteMain();
    UpdateTransfers();
    bool working = !m_Units.empty() || !m_BusyInstallers.empty();
    if (working) {
      if (!m_ErrorUnits.empty()) GoTo(State::StopProcessing);
    } else {
      GoTo(m_ErrorUnits.empty() ? State::Complete : State::Stop);
    }
  }

  void UpdateTransfers() {
    using plat::web::InstallerStatus;
    m_Progress.busySize = 0;
    for (size_t i = 0; i < m_BusyInstallers.size();) {
      ExecInfo& exec = m_BusyInstallers[i];
      plat::web::InstallerStatusInfo info = exec.installer->GetStatusInfo();
      switch (info.status) {
        case InstallerStatus::Busy:
          m_Progress.busySize += info.receivedSize;
          ++i;
          continue;
        case InstallerStatus::Stop:
          Debug::NsLogFormat("Stop:[{0}]", UrlForLog(exec.batchUnit.url()));
          m_Units.push_back(std::move(exec.batchUnit));
          Release(i);
          continue;
        case InstallerStatus::Complete: {
          Debug::NsLogFormat("Complete:[{0}]", UrlForLog(exec.batchUnit.url()));
          if (m_EnableCrcCheck) {
            uint32_t received = 0;
            bool have = exec.installer->GetCRC32(&received);
            // A file that cannot be checked is not taken on trust while the check is on.
            if (!have || !exec.batchUnit.hasCrc()) {
              Debug::LogWarningFormat("Failed CRC:[{0}]", UrlForLog(exec.batchUnit.url()));
              RemoveRejected(exec.batchUnit.dest());
              Fail(i, InstallerError::Internal);
              continue;
            }
            Debug::NsLogFormat(">CRC:[{0}] [{1}]", received, exec.batchUnit.crc());
            if (received != exec.batchUnit.crc()) {
              Debug::LogWarningFormat("Failed CRC:[{0}]", UrlForLog(exec.batchUnit.url()));
              RemoveRejected(exec.batchUnit.dest());
              Fail(i, InstallerError::Internal);
              continue;
            }
          }
          m_Progress.size += info.receivedSize;
          m_Progress.num += 1;
          m_Successes.push_back(std::move(exec.batchUnit));
          exec.installer->Stop();
          Release(i);
          continue;
        }
        case InstallerStatus::Error:
          Debug::LogWarningFormat("Error:{0} [{1}]", plat::web::ToString(info.error), UrlForLog(exec.batchUnit.url()));
          Fail(i, info.error);
          continue;
      }
      ++i;
    }
  }

  void Fail(size_t i, InstallerError error) {
    ExecInfo& exec = m_BusyInstallers[i];
    m_ErrorUnits.push_back({error, std::move(exec.batchUnit)});
    exec.installer->Stop();
    Release(i);
  }
  // Removing does not advance the walk: the next entry moves into index i.
  void Release(size_t i) {
    m_InstallerPool.push_back(std::move(m_BusyInstallers[i].installer));
    m_BusyInstallers.erase(m_BusyInstallers.begin() + static_cast<std::ptrdiff_t>(i));
  }

  std::deque<T> m_Units;
  std::vector<T> m_Successes;
  std::vector<ErrorInfo> m_ErrorUnits;
  std::vector<ExecInfo> m_BusyInstallers;
};

}  // namespace Vantor
