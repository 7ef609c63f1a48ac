#include "platform/services/web/Installer.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <new>
#include <system_error>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/services/web/WebService.h"

namespace plat::web {

namespace fs = std::filesystem;

const char* ToString(InstallerStatus status) {
  switch (status) {
    case InstallerStatus::Stop: return "Stop";
    case InstallerStatus::Busy: return "Busy";
    case InstallerStatus::Complete: return "Complete";
    case InstallerStatus::Error: return "Error";
  }
  return "Unknown";
}

const char* ToString(InstallerError error) {
  switch (error) {
    case InstallerError::None: return "None";
    case InstallerError::Timeout: return "Timeout";
    case InstallerError::Memory: return "Memory";
    case InstallerError::LocalFs: return "LocalFs";
    case InstallerError::DNS: return "DNS";
    case InstallerError::Connection: return "Connection";
    case InstallerError::SSL: return "SSL";
    case InstallerError::HTTP: return "HTTP";
    case InstallerError::Internal: return "Internal";
  }
  return "Unknown";
}

InstallerError ClassifyTransportResponse(const TransportResponse& r) {
  if (r.result == WebResult::ConnectionError) {
    if (r.timedOut) return InstallerError::Timeout;
    switch (r.failure) {
      case TransportFailure::Resolve: return InstallerError::DNS;
      case TransportFailure::Connect: return InstallerError::Connection;
      case TransportFailure::Tls: return InstallerError::SSL;
      case TransportFailure::Timeout: return InstallerError::Timeout;
      case TransportFailure::Write: return InstallerError::LocalFs;
      case TransportFailure::Memory: return InstallerError::Memory;
      case TransportFailure::Other: return InstallerError::Internal;
      case TransportFailure::None: break;
    }
    // Transports that only give a text (the fake) use the same texts as the curl one.
    if (r.error == "Cannot resolve destination host") return InstallerError::DNS;
    if (r.error == "Cannot connect to destination host") return InstallerError::Connection;
    if (r.error == "Unable to complete SSL connection") return InstallerError::SSL;
    if (r.error == "Request timeout") return InstallerError::Timeout;
    return InstallerError::Internal;
  }
  if (r.code < 200 || r.code >= 300) return InstallerError::HTTP;
  return InstallerError::None;
}

// The side file a transfer writes. The transport's thread writes, the main thread closes or abandons it;
// the lock keeps an abandon from racing a write.
struct Installer::FileSink final : BodySink {
  std::mutex mutex;
  std::FILE* file = nullptr;
  fs::path path;
  uLong crc = crc32(0L, Z_NULL, 0);
  std::atomic<std::uint64_t> written{0};
  bool failed = false;

  bool Open(fs::path sidePath) {
    path = std::move(sidePath);
    file = std::fopen(path.c_str(), "wb");
    return file != nullptr;
  }
  bool Write(const std::uint8_t* data, std::size_t size) override {
    std::lock_guard lock(mutex);
    if (!file || failed) return false;
    if (std::fwrite(data, 1, size, file) != size) {
      failed = true;
      return false;
    }
    // zlib takes uInt lengths; feed large chunks in pieces.
    std::size_t done = 0;
    while (done < size) {
      uInt piece = static_cast<uInt>(std::min<std::size_t>(size - done, 1u << 30));
      crc = crc32(crc, data + done, piece);
      done += piece;
    }
    written.fetch_add(size, std::memory_order_relaxed);
    return true;
  }
  // True when every byte reached the disk: only then is the file renamed over its destination.
  bool Close() {
    std::lock_guard lock(mutex);
    if (!file) return false;
    bool ok = !failed && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    ok = std::fclose(file) == 0 && ok;
    file = nullptr;
    return ok;
  }
  void Discard() {
    std::lock_guard lock(mutex);
    if (file) std::fclose(file);
    file = nullptr;
    failed = true;
    std::error_code ec;
    fs::remove(path, ec);
  }
};

// ---- module

InstallerModule::~InstallerModule() {
  for (auto& weak : installers_)
    if (auto installer = weak.lock()) installer->Stop();
}

int InstallerModule::running() const {
  int n = 0;
  for (const auto& weak : installers_)
    if (auto installer = weak.lock(); installer && installer->transfer_) ++n;
  return n;
}

double InstallerModule::now() const { return engine_->realtimeSinceStartup(); }

void InstallerModule::StartWaiting() {
  int free = std::max(config_.numInstallers, 1) - running();
  while (free > 0) {
    std::shared_ptr<Installer> next;
    for (auto& weak : installers_) {
      auto installer = weak.lock();
      if (installer && installer->waiting_ && (!next || installer->waitTicket_ < next->waitTicket_)) next = installer;
    }
    if (!next) break;
    next->Begin();
    --free;
  }
}

bool Installer::InitializeModule(const InstallerModuleConfig& config) {
  auto& module = eng::Engine::Current().Service<InstallerModule>();
  module.config_ = config;
  module.initialized_ = true;
  return true;
}

void Installer::FinalizeModule() {
  auto* module = eng::Engine::Current().FindService<InstallerModule>();
  if (!module) return;
  for (auto& weak : module->installers_)
    if (auto installer = weak.lock(); installer && installer->info_.status == InstallerStatus::Busy) installer->Stop();
  module->initialized_ = false;
}

bool Installer::IsModuleInitialized() {
  auto* module = eng::Engine::Current().FindService<InstallerModule>();
  return module && module->initialized_;
}

void Installer::ExecuteMain() {
  auto* module = eng::Engine::Current().FindService<InstallerModule>();
  if (!module) return;
  std::erase_if(module->installers_, [](const std::weak_ptr<Installer>& w) { return w.expired(); });
  double now = module->now();
  // A copy of the list: finishing may run code that creates installers.
  auto list = module->installers_;
  for (auto& weak : list)
    if (auto installer = weak.lock()) installer->Pump(now);
  module->StartWaiting();
}

std::shared_ptr<Installer> Installer::Create() {
  auto& module = eng::Engine::Current().Service<InstallerModule>();
  std::shared_ptr<Installer> installer(new Installer(&module, module.alive_));
  module.installers_.push_back(installer);
  return installer;
}

// ---- one installer

Installer::~Installer() { Abandon(); }

bool Installer::crcEnabled() const {
  InstallerModule* m = module();
  return m && m->config_.crcEnabled;
}

bool Installer::Copy(const std::string& url, const std::string& path) {
  if (destroyed_ || path.empty()) return false;
  if (info_.status == InstallerStatus::Busy) {
    eng::Log::Warning("Installer: copy refused while busy: " + path);
    return false;
  }
  url_ = url;
  path_ = path;
  info_ = {};
  crc_.reset();
  InstallerModule* m = module();
  if (!m || !m->initialized_) {
    eng::Log::Warning("Installer: the module is not initialised");
    info_.status = InstallerStatus::Error;
    info_.error = InstallerError::Internal;
    return false;
  }
  auto sink = std::make_shared<FileSink>();
  if (!sink->Open(fs::path(path + ".part"))) {
    info_.status = InstallerStatus::Error;
    info_.error = InstallerError::LocalFs;
    return true;
  }
  sink_ = std::move(sink);
  info_.status = InstallerStatus::Busy;
  waiting_ = true;
  waitTicket_ = m->nextTicket_++;
  m->StartWaiting();
  return true;
}

void Installer::Begin() {
  waiting_ = false;
  InstallerModule* m = module();
  TransportRequest request;
  request.method = "GET";
  request.url = url_;
  request.sink = sink_;
  request.inactivitySeconds = static_cast<int>(m->config_.inactivityTimeoutSeconds);
  auto answer = std::make_shared<std::optional<TransportResponse>>();
  answer_ = answer;
  lastReceived_ = 0;
  lastProgress_ = m->now();
  transfer_ = WebService::Current().transport().Start(std::move(request), [answer](TransportResponse response) {
    *answer = std::move(response);
  });
}

void Installer::Pump(double now) {
  if (!transfer_) return;
  if (answer_ && answer_->has_value()) {
    TransportResponse response = std::move(**answer_);
    answer_.reset();
    transfer_.reset();
    Finish(std::move(response));
    return;
  }
  std::uint64_t received = sink_ ? sink_->written.load(std::memory_order_relaxed) : 0;
  if (received != lastReceived_) {
    lastReceived_ = received;
    lastProgress_ = now;
  }
  info_.receivedSize = static_cast<std::int64_t>(received);
  std::int64_t announced = transfer_->contentLength();
  if (announced >= 0) info_.contentsSize = announced;
  InstallerModule* m = module();
  std::uint32_t limit = m ? m->config_.inactivityTimeoutSeconds : 0;
  if (limit > 0 && now - lastProgress_ >= limit) {
    transfer_->Cancel();
    transfer_.reset();
    answer_.reset();
    Fail(InstallerError::Timeout);
  }
}

void Installer::Fail(InstallerError error) {
  if (sink_) sink_->Discard();
  sink_.reset();
  waiting_ = false;
  info_.status = InstallerStatus::Error;
  info_.error = error;
}

void Installer::Finish(TransportResponse response) {
  info_.httpStatusCode = static_cast<int>(response.code);
  InstallerError error = ClassifyTransportResponse(response);
  // A transport that cannot stream hands the body over whole.
  if (error == InstallerError::None && !response.body.empty() && sink_) {
    bool stored = false;
    try {
      stored = sink_->Write(response.body.data(), response.body.size());
    } catch (const std::bad_alloc&) {
      error = InstallerError::Memory;
    }
    if (!stored && error == InstallerError::None) error = InstallerError::LocalFs;
  }
  std::int64_t received = sink_ ? static_cast<std::int64_t>(sink_->written.load()) : 0;
  info_.receivedSize = received;
  info_.contentsSize = received;
  if (response.contentLength >= 0) {
    info_.contentsSize = response.contentLength;
  } else if (const std::string* length = response.headers.Find("Content-Length")) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(length->data(), length->data() + length->size(), value);
    if (ec == std::errc() && end == length->data() + length->size() && value >= 0) info_.contentsSize = value;
  }
  if (error != InstallerError::None) return Fail(error);
  if (!sink_ || !sink_->Close()) return Fail(InstallerError::LocalFs);
  std::error_code ec;
  fs::rename(sink_->path, fs::path(path_), ec);
  if (ec) return Fail(InstallerError::LocalFs);
  if (crcEnabled()) crc_ = static_cast<std::uint32_t>(sink_->crc);
  sink_.reset();
  info_.status = InstallerStatus::Complete;
  info_.error = InstallerError::None;
}

void Installer::Abandon() {
  if (transfer_) transfer_->Cancel();
  transfer_.reset();
  answer_.reset();
  if (sink_) sink_->Discard();
  sink_.reset();
  waiting_ = false;
}

void Installer::Stop() {
  if (info_.status == InstallerStatus::Busy) Abandon();
  info_.status = InstallerStatus::Stop;
  info_.error = InstallerError::None;
}

InstallerStatusInfo Installer::GetStatusInfo() const { return info_; }

bool Installer::GetCRC32(std::uint32_t* crc) const {
  if (info_.status != InstallerStatus::Complete || !crc_) return false;
  if (crc) *crc = *crc_;
  return true;
}

void Installer::Destroy() {
  if (destroyed_) return;
  Stop();
  destroyed_ = true;
  if (InstallerModule* m = module())
    std::erase_if(m->installers_, [this](const std::weak_ptr<Installer>& w) {
      auto p = w.lock();
      return !p || p.get() == this;
    });
}

}  // namespace plat::web
