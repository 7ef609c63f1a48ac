#pragma once
// A page backing for tests: loads are only recorded; the test answers them (loaded, error, HTTP error) and
// raises page messages, on the newest live view unless it names one.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/services/webview/WebView.h"

namespace eng {
class Engine;
}

namespace plat::webview {

class FakePage final : public PageBacking {
 public:
  // Installs a fake backing in the engine's web view service on first use.
  static FakePage& Install(eng::Engine& engine);

  void Load(WebView& view, const std::string& url) override { urls.push_back(url); }

  // Every URL asked for, in order.
  std::vector<std::string> urls;

  // The newest live view; null when there is none.
  WebView* current() const;
  void Loaded(WebView* view = nullptr);
  void Error(const std::string& error, WebView* view = nullptr);
  void HttpError(std::int64_t code, WebView* view = nullptr);
  void Message(const std::string& message, WebView* view = nullptr);

 private:
  explicit FakePage(eng::Engine& engine) : engine_(&engine) {}
  WebView* Pick(WebView* view) const { return view ? view : current(); }
  eng::Engine* engine_;
};

}  // namespace plat::webview
