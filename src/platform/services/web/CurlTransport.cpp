#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/CurlOptions.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "platform/engine/core/MainThreadQueue.h"
#include "platform/services/web/InFlight.h"
#include "platform/services/web/WebEncoding.h"

namespace plat::web {

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view TrimView(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

struct CurlTransport::Job final : WebTransfer, std::enable_shared_from_this<Job> {
  std::weak_ptr<Core> core;
  // Main thread.
  Completion done;
  std::atomic<bool> cancelled{false};
  std::atomic<std::uint64_t> received{0};
  std::atomic<std::int64_t> announced{-1};
  // From the start until its completion is delivered or it is cancelled.
  InFlight inFlight;
  // Worker thread.
  TransportRequest request;
  TransportResponse response;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::string statusLine;
  // A body of no announced length (a compressed one's announced length is not its own) lands in blocks
  // joined once at its end: growing one buffer would hold the old and the new copy at each step, twice
  // the bound at the last.
  std::vector<Bytes> blocks;
  std::uint64_t blockBytes = 0;
  bool tooLarge = false;
  bool plainRefused = false;
  bool sinkFailed = false;
  bool sinkOutOfMemory = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  void Cancel() override;
  std::uint64_t receivedBytes() const override { return received.load(std::memory_order_relaxed); }
  std::int64_t contentLength() const override { return announced.load(std::memory_order_relaxed); }
  ~Job() override {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }
};

struct CurlTransport::Core {
  CurlSettings settings;
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::deque<std::shared_ptr<Job>> incoming;
  std::vector<std::shared_ptr<Job>> cancelled;
  bool stop = false;
  std::thread worker;
  std::map<CURL*, std::shared_ptr<Job>> active;  // worker thread only

  void Run();
  bool Setup(Job& job);
  void Finish(const std::shared_ptr<Job>& job, CURLcode code);
};

void CurlTransport::Job::Cancel() {
  if (cancelled.exchange(true)) return;
  done = nullptr;
  inFlight.End();
  if (auto c = core.lock()) {
    {
      std::lock_guard lock(c->mutex);
      c->cancelled.push_back(shared_from_this());
    }
    curl_multi_wakeup(c->multi);
  }
}

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<CurlTransport::Job*>(user);
  size_t length = size * count;
  std::uint64_t limit = job->request.maxResponseBytes;
  if (job->announced.load(std::memory_order_relaxed) < 0) {
    curl_off_t expected = -1;
    if (curl_easy_getinfo(job->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) == CURLE_OK && expected >= 0)
      job->announced.store(static_cast<std::int64_t>(expected), std::memory_order_relaxed);
  }
  if (job->request.sink) {
    std::uint64_t so_far = job->received.load(std::memory_order_relaxed);
    if (limit && so_far + length > limit) {
      job->tooLarge = true;
      return 0;
    }
    bool ok = false;
    try {
      ok = job->request.sink->Write(reinterpret_cast<const std::uint8_t*>(data), length);
    } catch (const std::bad_alloc&) {
      job->sinkOutOfMemory = true;
    } catch (...) {
    }
    if (!ok) {
      job->sinkFailed = true;
      return 0;
    }
    job->received.store(so_far + length, std::memory_order_relaxed);
    return length;
  }
  Bytes& body = job->response.body;
  const std::uint64_t held = body.size() + job->blockBytes;
  if (limit && held + length > limit) {
    job->tooLarge = true;
    return 0;  // fails the transfer with a write error
  }
  if (held == 0 && body.capacity() == 0) {
    curl_off_t expected = -1;
    if (curl_easy_getinfo(job->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) == CURLE_OK && expected > 0) {
      std::uint64_t reserve = static_cast<std::uint64_t>(expected);
      if (limit && reserve > limit) reserve = limit;
      body.reserve(static_cast<size_t>(reserve));
    }
  }
  if (job->blocks.empty() && body.capacity() - body.size() >= length) {
    body.insert(body.end(), data, data + length);
  } else {
    constexpr size_t kBlock = size_t{1} << 20;
    if (job->blocks.empty() || job->blocks.back().capacity() - job->blocks.back().size() < length) {
      job->blocks.emplace_back();
      job->blocks.back().reserve(std::max(kBlock, length));
    }
    job->blocks.back().insert(job->blocks.back().end(), data, data + length);
    job->blockBytes += length;
  }
  job->received.store(held + length, std::memory_order_relaxed);
  return length;
}

// The body in one buffer, each block let go once copied.
void JoinBlocks(CurlTransport::Job& job) {
  if (job.blocks.empty()) return;
  Bytes& body = job.response.body;
  Bytes joined;
  joined.reserve(static_cast<size_t>(body.size() + job.blockBytes));
  joined.insert(joined.end(), body.begin(), body.end());
  Bytes().swap(body);
  for (Bytes& block : job.blocks) {
    joined.insert(joined.end(), block.begin(), block.end());
    Bytes().swap(block);
  }
  job.blocks.clear();
  job.blockBytes = 0;
  body = std::move(joined);
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<CurlTransport::Job*>(user);
  size_t length = size * count;
  std::string_view line = TrimView(std::string_view(data, length));
  if (line.rfind("HTTP/", 0) == 0) {
    // A new response (after a redirect or an interim 1xx): forget the earlier one's headers.
    job->response.headers.Clear();
    job->statusLine = std::string(line);
  } else if (std::size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    job->response.headers.Add(std::string(TrimView(line.substr(0, colon))), std::string(TrimView(line.substr(colon + 1))));
  }
  return length;
}

// Plain http may reach loopback peers only; checked on the address actually connected, so a
// redirect or a host name cannot lead it elsewhere.
int OnConnected(void* user, char* primaryIp, char*, int, int) {
  auto* job = static_cast<CurlTransport::Job*>(user);
  char* scheme = nullptr;
  curl_easy_getinfo(job->easy, CURLINFO_SCHEME, &scheme);
  bool plain = scheme == nullptr || EqualsIgnoreCase(scheme, "http");
  if (plain && (primaryIp == nullptr || !IsLoopbackHost(primaryIp))) {
    job->plainRefused = true;
    return CURL_PREREQFUNC_ABORT;
  }
  return CURL_PREREQFUNC_OK;
}

}  // namespace

void SetTransportOptions(void* easy, const CurlSettings& settings) {
  CURL* e = easy;
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, settings.caFile.c_str());
  curl_easy_setopt(e, CURLOPT_USERAGENT, settings.userAgent.c_str());
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_BUFFERSIZE, 512L * 1024L);
}

bool CurlTransport::Core::Setup(Job& job) {
  job.easy = curl_easy_init();
  if (!job.easy) return false;
  CURL* e = job.easy;
  const TransportRequest& r = job.request;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  SetTransportOptions(e, settings);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errorBuffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &job);
  curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &OnConnected);
  curl_easy_setopt(e, CURLOPT_PREREQDATA, &job);
  curl_easy_setopt(e, CURLOPT_PRIVATE, &job);
  if (r.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(r.timeoutSeconds));
  if (r.inactivitySeconds > 0) {
    // Under one byte a second for that long counts as no progress.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(r.inactivitySeconds));
  }
  if (r.maxResponseBytes)
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponseBytes));

  if (r.method == "GET") {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  } else if (r.method == "HEAD") {
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else {
    if (r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
  }
  if (r.hasBody || r.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.empty() ? "" : reinterpret_cast<const char*>(r.body.data()));
  }

  for (const auto& [name, value] : r.headers) {
    // "Name;" is curl's form for a header with an empty value ("Name:" would remove it).
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    job.headerList = curl_slist_append(job.headerList, line.c_str());
  }
  if (r.hasBody && !r.headers.Has("Expect")) job.headerList = curl_slist_append(job.headerList, "Expect:");
  if (job.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headerList);
  return true;
}

void CurlTransport::Core::Finish(const std::shared_ptr<Job>& job, CURLcode code) {
  TransportResponse& resp = job->response;
  long status = 0;
  curl_easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &status);
  curl_off_t announced = -1;
  if (curl_easy_getinfo(job->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK && announced >= 0)
    resp.contentLength = static_cast<std::int64_t>(announced);
  if (code == CURLE_OK) {
    JoinBlocks(*job);
    resp.code = status;
    resp.result = status >= 400 ? WebResult::ProtocolError : WebResult::Success;
    if (resp.result == WebResult::ProtocolError) {
      resp.error = job->statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : job->statusLine;
    }
  } else {
    resp.result = WebResult::ConnectionError;
    resp.code = status;
    resp.body.clear();
    job->blocks.clear();
    job->blockBytes = 0;
    resp.failure = TransportFailure::Other;
    if (code == CURLE_OPERATION_TIMEDOUT) {
      resp.timedOut = true;
      resp.failure = TransportFailure::Timeout;
      resp.code = 0;
      resp.error = "Request timeout";
    } else if (job->sinkFailed) {
      resp.failure = job->sinkOutOfMemory ? TransportFailure::Memory : TransportFailure::Write;
      resp.error = "Response body could not be stored";
    } else if (code == CURLE_OUT_OF_MEMORY) {
      resp.failure = TransportFailure::Memory;
      resp.error = curl_easy_strerror(code);
    } else if (job->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      resp.error = "Response body too large";
    } else if (job->plainRefused) {
      resp.failure = TransportFailure::Connect;
      resp.code = 0;
      resp.error = "Plain http is only allowed to loopback hosts";
    } else if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY) {
      resp.failure = TransportFailure::Resolve;
      resp.error = "Cannot resolve destination host";
    } else if (code == CURLE_COULDNT_CONNECT) {
      resp.failure = TransportFailure::Connect;
      resp.error = "Cannot connect to destination host";
    } else if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CONNECT_ERROR ||
               code == CURLE_SSL_CACERT_BADFILE || code == CURLE_SSL_CERTPROBLEM) {
      resp.failure = TransportFailure::Tls;
      resp.error = "Unable to complete SSL connection";
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
      resp.error = "Redirect limit exceeded";
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
      resp.error = "Unsupported protocol";
    } else {
      resp.error = curl_easy_strerror(code);
    }
  }
  auto shared = std::make_shared<TransportResponse>(std::move(resp));
  eng::MainThreadQueue::Post([job, shared] {
    if (job->cancelled.load()) return;
    Completion done = std::move(job->done);
    job->done = nullptr;
    job->inFlight.End();
    if (done) done(std::move(*shared));
  });
}

void CurlTransport::Core::Run() {
  for (;;) {
    std::deque<std::shared_ptr<Job>> starting;
    std::vector<std::shared_ptr<Job>> stopping;
    {
      std::lock_guard lock(mutex);
      if (stop) break;
      starting.swap(incoming);
      stopping.swap(cancelled);
    }
    for (auto& job : starting) {
      if (job->cancelled.load()) continue;
      if (!Setup(*job)) {
        Finish(job, CURLE_FAILED_INIT);
        continue;
      }
      curl_multi_add_handle(multi, job->easy);
      active[job->easy] = job;
    }
    for (auto& job : stopping) {
      if (!job->easy) continue;
      auto it = active.find(job->easy);
      if (it == active.end()) continue;
      curl_multi_remove_handle(multi, job->easy);
      active.erase(it);
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = active.find(msg->easy_handle);
      if (it == active.end()) continue;
      std::shared_ptr<Job> job = it->second;
      CURLcode result = msg->data.result;
      curl_multi_remove_handle(multi, job->easy);
      active.erase(it);
      Finish(job, result);
    }
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& [easy, job] : active) curl_multi_remove_handle(multi, easy);
  active.clear();
}

CurlTransport::CurlTransport(CurlSettings settings) : core_(std::make_shared<Core>()) {
  GlobalInit();
  core_->settings = std::move(settings);
  core_->multi = curl_multi_init();
}

CurlTransport::~CurlTransport() {
  {
    std::lock_guard lock(core_->mutex);
    core_->stop = true;
  }
  if (core_->worker.joinable()) {
    curl_multi_wakeup(core_->multi);
    core_->worker.join();
  }
  core_->incoming.clear();
  core_->cancelled.clear();
  curl_multi_cleanup(core_->multi);
  core_->multi = nullptr;
}

std::shared_ptr<WebTransfer> CurlTransport::Start(TransportRequest request, Completion done) {
  auto job = std::make_shared<Job>();
  job->core = core_;
  job->done = std::move(done);
  job->request = std::move(request);
  job->inFlight.Hold();
  {
    std::lock_guard lock(core_->mutex);
    core_->incoming.push_back(job);
    if (!core_->worker.joinable()) core_->worker = std::thread([core = core_.get()] { core->Run(); });
  }
  curl_multi_wakeup(core_->multi);
  return job;
}

}  // namespace plat::web
