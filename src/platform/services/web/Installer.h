#pragma once
// The audio middleware's web file installer: copies a URL into a file over the engine's web transport
// (libcurl in the app, the fake in tests). Main thread only; the transfers themselves run on the
// transport's thread and are taken over by the module pump (Installer::ExecuteMain), once per update.
//
// A transfer writes "<path>.part" and renames it to the path only when it succeeded, so no partial or
// error-page file ever stands at the destination.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/web/WebTransport.h"

namespace eng {
class Engine;
}

namespace plat::web {

struct InstallerModuleConfig {
  int numInstallers = 2;                     // transfers run at once; later copies wait (Busy), first asked first
  std::uint32_t inactivityTimeoutSeconds = 300;  // no byte for this long ends a transfer (Timeout); 0: never
  bool crcEnabled = false;                   // keep the CRC-32 of each received file
};

enum class InstallerStatus { Stop = 0, Busy = 1, Complete = 2, Error = 3 };
enum class InstallerError { None = 0, Timeout = 1, Memory = 2, LocalFs = 3, DNS = 4, Connection = 5, SSL = 6,
                            HTTP = 7, Internal = 8 };
// "None", "Timeout", ... "Internal".
const char* ToString(InstallerStatus status);
const char* ToString(InstallerError error);

struct InstallerStatusInfo {
  InstallerStatus status = InstallerStatus::Stop;
  InstallerError error = InstallerError::None;
  int httpStatusCode = 0;         // 0 without a response
  std::int64_t contentsSize = 0;  // announced body length, or the received size once done without one
  std::int64_t receivedSize = 0;
};

// How a finished transport answer reads as an installer result (used by the pump; exposed for tests).
InstallerError ClassifyTransportResponse(const TransportResponse& response);

class InstallerModule;

class Installer : public std::enable_shared_from_this<Installer> {
 public:
  // Module-wide, on the current engine. Initialising again replaces the configuration (running transfers
  // keep going). Finalising stops every transfer; later copies fail with Internal until the next initialise.
  static bool InitializeModule(const InstallerModuleConfig& config = {});
  static void FinalizeModule();
  static bool IsModuleInitialized();
  // Takes over finished transfers, starts waiting ones and applies the inactivity time-out.
  static void ExecuteMain();
  static std::shared_ptr<Installer> Create();

  ~Installer();
  Installer(const Installer&) = delete;
  Installer& operator=(const Installer&) = delete;

  // Starts copying url into path. False (and nothing started) while Busy, after Destroy, or with an empty
  // path; without an initialised module the installer reads Error / Internal.
  bool Copy(const std::string& url, const std::string& path);
  // Busy: the transfer ends, its side file is removed, the destination is left as it was. Complete or
  // Error: back to Stop (the copied file stays).
  void Stop();
  InstallerStatusInfo GetStatusInfo() const;
  // The CRC-32 (zlib's) of the copied file: true only when Complete with the module's CRC switch on.
  bool GetCRC32(std::uint32_t* crc) const;
  // Stops and leaves the module; the object may stay but does nothing more.
  void Destroy();

  const std::string& url() const { return url_; }
  const std::string& path() const { return path_; }

  struct FileSink;

 private:
  friend class InstallerModule;
  Installer(InstallerModule* module, std::weak_ptr<int> moduleAlive) : module_(module), moduleAlive_(std::move(moduleAlive)) {}
  InstallerModule* module() const { return moduleAlive_.expired() ? nullptr : module_; }
  void Begin();
  void Pump(double now);
  void Finish(TransportResponse response);
  void Fail(InstallerError error);
  void Abandon();
  bool crcEnabled() const;

  InstallerModule* module_;
  std::weak_ptr<int> moduleAlive_;  // the module dies with its engine; an installer may outlive it
  bool destroyed_ = false;
  bool waiting_ = false;  // Busy, not yet handed to the transport
  std::uint64_t waitTicket_ = 0;  // copies wait in the order they were asked for
  std::string url_, path_;
  InstallerStatusInfo info_;
  std::optional<std::uint32_t> crc_;
  std::shared_ptr<FileSink> sink_;
  std::shared_ptr<WebTransfer> transfer_;
  std::shared_ptr<std::optional<TransportResponse>> answer_;
  std::uint64_t lastReceived_ = 0;
  double lastProgress_ = 0;
};

// The per-engine home of the installers (Engine::Service<InstallerModule>()).
class InstallerModule {
 public:
  explicit InstallerModule(eng::Engine& engine) : engine_(&engine) {}
  ~InstallerModule();
  InstallerModule(const InstallerModule&) = delete;
  InstallerModule& operator=(const InstallerModule&) = delete;

  bool initialized() const { return initialized_; }
  const InstallerModuleConfig& config() const { return config_; }
  int running() const;

 private:
  friend class Installer;
  void StartWaiting();
  double now() const;

  eng::Engine* engine_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::uint64_t nextTicket_ = 1;
  bool initialized_ = false;
  InstallerModuleConfig config_;
  std::vector<std::weak_ptr<Installer>> installers_;  // creation order
};

}  // namespace plat::web
