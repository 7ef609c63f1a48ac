#pragma once
// A cpp-httplib server on 127.0.0.1 for the loopback tests, serving webscript::Serve.

#include <httplib.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "WebScript.h"
#include "support/RealTime.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/Host.h"

namespace loopback {

// A cpp-httplib server on a loopback port with its listening thread; handlers that stall wait on `Wait`,
// which ends when the server goes down.
class ServerThread {
 public:
  ServerThread() = default;
  ServerThread(const ServerThread&) = delete;
  ServerThread& operator=(const ServerThread&) = delete;
  ~ServerThread() { Stop(); }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

 protected:
  // Derived destructors call it first, so no handler runs on their members once they are gone.
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    cv_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  // Called by the derived constructor once its handlers are set.
  void Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // True once the server is going down.
  template <class D>
  bool Wait(D d) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, d, [this] { return released_; });
  }

  httplib::Server server_;

 private:
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool released_ = false;
};

class HttpServer : public ServerThread {
 public:
  HttpServer() {
    auto answer = [](const webscript::Seen& seen, httplib::Response& res) {
      webscript::Reply reply = webscript::Serve(seen);
      res.status = reply.code;
      for (const auto& [k, v] : reply.headers) res.set_header(k, v);
      res.set_content(reply.body, "text/plain");
    };
    auto seenOf = [](const httplib::Request& req) {
      webscript::Seen seen;
      seen.method = req.method;
      seen.path = req.path;
      for (const auto& [k, v] : req.headers) seen.headers.Add(k, v);
      return seen;
    };
    server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      Wait(std::chrono::seconds(10));
      res.set_content("late", "text/plain");
    });
    server_.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(bigSize, 'z'), "application/octet-stream");
    });
    // Served as it is, with its coding named: the client inflates it.
    server_.Get("/gzip", [this](const httplib::Request&, httplib::Response& res) {
      res.set_header("Content-Encoding", "gzip");
      res.set_content(gzipBody, "application/octet-stream");
    });
    server_.Get(".*", [=](const httplib::Request& req, httplib::Response& res) { answer(seenOf(req), res); });
    server_.Post(".*", [=](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
      webscript::Seen seen = seenOf(req);
      if (req.is_multipart_form_data()) {
        reader(
            [&](const httplib::MultipartFormData& file) {
              plat::web::MultipartSection s;
              s.name = file.name;
              s.fileName = file.filename;
              s.contentType = file.content_type;
              seen.sections.push_back(std::move(s));
              return true;
            },
            [&](const char* data, size_t size) {
              seen.sections.back().data.insert(seen.sections.back().data.end(), data, data + size);
              return true;
            });
      } else {
        std::string body;
        reader([&](const char* data, size_t size) {
          body.append(data, size);
          return true;
        });
        seen.fields = plat::web::FormUrlDecode(body);
      }
      answer(seen, res);
    });
    Start();
  }
  ~HttpServer() { Stop(); }
  std::size_t bigSize = 0;
  std::string gzipBody;
};

// A loopback port with nothing listening.
inline std::string RefusedBase() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
}

using Vantor::testkit::RunReal;

}  // namespace loopback
