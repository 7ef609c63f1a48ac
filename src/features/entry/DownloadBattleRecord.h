#pragma once
// Downloads one replay record file over the web file installer: one unit, no CRC check, 10 s without
// progress ends it. Only one exists at a time; its owner kills it once it has seen Complete or Failed.

#include <cstdint>
#include <string>

#include "assets/download/BatchDownloader.h"
#include "assets/download/DownloadAssetsError.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

struct BatchBattleRecord : IBatchUnit {
  BatchBattleRecord(std::string _url, std::string _dest) : m_Url(std::move(_url)), m_Dest(std::move(_dest)) {}
  std::string url() const override { return m_Url; }
  std::string dest() const override { return m_Dest; }
  uint32_t crc() const override { return 0; }

  std::string m_Url;
  std::string m_Dest;
};

class DownloadBattleRecord : public NUIBehaviour {
 public:
  enum class State : int32_t { Init = 0, Download = 1, Complete = 2, Failed = 3 };
  static constexpr uint32_t kTimeoutSecond = 10;

  // Process-wide: record URLs must be https; plain http only when this is on, and only to a loopback host.
  static inline bool allowPlainLoopback = false;

  DownloadBattleRecord(IBehaviour* parent, std::string url, std::string output);

  bool IsComplete() { return state().IsState(static_cast<int>(State::Complete)); }
  bool IsFailed() { return state().IsState(static_cast<int>(State::Failed)); }
  bool IsCanceled() { return IsFailed(); }

  static bool IsRecordUrlAllowed(const std::string& url);

  void OnUpdateState() override;
  void OnKill() override;

  std::string uri;
  std::string output;
  State errorState = State::Init;
  DownloadAssetsError error = DownloadAssetsError::Unknown;
  NodeRef<BatchDownloader<BatchBattleRecord>> batchDownloader;

 private:
  void GoTo(State next) { state().SetState(static_cast<int>(next), true); }
  void EnterDownload();
  void UpdateDownload();
  void Fail(DownloadAssetsError code);
};

}  // namespace Vantor
