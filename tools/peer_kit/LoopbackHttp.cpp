#include "LoopbackHttp.h"

#include <chrono>
#include <stdexcept>

#include <httplib.h>

#include "PeerKit.h"

namespace peer_kit {

LoopbackHttp::LoopbackHttp(std::string who) : who_(std::move(who)), server_(std::make_unique<httplib::Server>()) {
  // One request per connection: Stop need not wait for idle keep-alive connections to time out.
  server_->set_keep_alive_max_count(1);
}

LoopbackHttp::~LoopbackHttp() { Stop(); }

void LoopbackHttp::CheckHost(const std::string& host) const {
  if (!IsLoopbackHost(host)) throw std::runtime_error(who_ + " serves loopback hosts only: " + host);
}

int LoopbackHttp::Start(const std::string& host, int port) {
  CheckHost(host);
  host_ = host;
  port_ = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
  if (port_ <= 0) throw std::runtime_error(who_ + " cannot bind " + host + ":" + std::to_string(port));
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Bound already, so connections queue up until the loop runs; wait for it anyway so Stop finds it.
  for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

void LoopbackHttp::Listen(const std::string& host, int port) {
  CheckHost(host);
  host_ = host;
  port_ = port;
  if (!server_->listen(host, port)) throw std::runtime_error(who_ + " cannot bind " + host + ":" + std::to_string(port));
}

void LoopbackHttp::Stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackHttp::BaseUrl() const { return "http://" + host_ + ":" + std::to_string(port_) + "/"; }

void SendCutShort(httplib::Response& response, const std::string& body, size_t announced, const char* contentType) {
  response.set_content_provider(announced, contentType,
                                [part = body.substr(0, body.size() / 2), sent = false](
                                    size_t, size_t, httplib::DataSink& sink) mutable {
                                  if (sent) return false;
                                  sent = true;
                                  sink.write(part.data(), part.size());
                                  return true;
                                });
}

std::map<std::string, std::string> LowerHeaders(const httplib::Request& request) {
  std::map<std::string, std::string> headers;
  for (const auto& [name, value] : request.headers) headers[Lower(name)] = value;
  return headers;
}

}  // namespace peer_kit
