#pragma once
// The embedded browser view: a native layer over the game's picture, placed by margins from the device
// screen's edges and shown or hidden. It loads a URL through the engine's page backing and reports what the
// page does through callbacks, all on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace eng {
class Engine;
}

namespace plat::webview {

// Margins in device pixels.
struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool relative = false;
  bool operator==(const Margins&) const = default;
};

// The switches a page view starts with; this stand-in only keeps them for the caller to read.
struct Options {
  bool transparent = false;
  bool zoom = true;
  std::string userAgent;  // empty: the default
  int radius = 0;
  bool forceDarkMode = false;
  bool enableWKWebView = false;
  bool allowLinkPreview = true;
  bool allowBackForwardNavigationGestures = true;
  bool separated = false;
};

struct Callbacks {
  std::function<void(const std::string&)> onMessage;    // one message the page posted, as one string
  std::function<void(const std::string&)> onError;      // no response
  std::function<void(const std::string&)> onHttpError;  // the status code as text
  std::function<void(const std::string&)> onLoaded;     // the URL that loaded
  std::function<void(const std::string&)> onStarted;    // the URL that started loading
  std::function<void(const std::string&)> onHooked;
  std::function<void(const std::string&)> onCookies;
};

class WebView;

// Loads pages for web views. Results go back through the view's Deliver* calls.
class PageBacking {
 public:
  virtual ~PageBacking() = default;
  virtual void Load(WebView& view, const std::string& url) = 0;
};

// The app's backing: one GET through plat::web per load. 2xx: loaded; 400 or more: HTTP error with the code;
// no response: error with the transport's text. A newer load of the same view drops the older answer.
class HttpPageBacking final : public PageBacking {
 public:
  void Load(WebView& view, const std::string& url) override;
};

class WebView : public eng::ComponentT<WebView, eng::Behaviour> {
 public:
  WebView();
  // A copy (a view template cloned) starts fresh: no callbacks, no page, hidden.
  WebView(const WebView& other);
  ~WebView() override;

  void Init(Callbacks callbacks, Options options = {});
  bool initialized() const { return initialized_; }
  const Options& options() const { return options_; }

  // Starts loading; `url` reads the new address at once. Ignored before Init.
  void LoadURL(const std::string& url);
  void SetMargins(int left, int top, int right, int bottom, bool relative = false);
  void SetVisibility(bool visible);

  const std::string& url() const { return url_; }
  bool visible() const { return visible_; }
  const Margins& margins() const { return margins_; }
  // Loads started, counting from 1; a backing's answer names the load it belongs to.
  std::uint64_t loadId() const { return loadId_; }
  bool loaded() const { return loaded_; }

  // For backings and fakes: the outcome of load `id` (an older load's outcome is dropped), and page messages.
  void DeliverLoaded(std::uint64_t id);
  void DeliverError(std::uint64_t id, const std::string& error);
  void DeliverHttpError(std::uint64_t id, std::int64_t code);
  void DeliverMessage(const std::string& message);

 protected:
  void OnDestroyed() override;

 private:
  void Register();
  void Unregister();

  Callbacks callbacks_;
  Options options_;
  bool initialized_ = false;
  std::string url_;
  bool visible_ = false;
  bool loaded_ = false;
  Margins margins_;
  std::uint64_t loadId_ = 0;
  eng::Engine* engine_ = nullptr;
};

// Per engine: the live views (for the renderer and for fakes), the page backing and the device size the
// margins are counted in.
class WebViewService {
 public:
  explicit WebViewService(eng::Engine& engine);

  static WebViewService& Current();
  static WebViewService& Of(eng::Engine& engine);

  PageBacking& backing();
  void SetBacking(std::shared_ptr<PageBacking> backing) { backing_ = std::move(backing); }
  PageBacking* installed() const { return backing_.get(); }

  // The live views, oldest first.
  const std::vector<WebView*>& views() const { return views_; }
  // The device screen in pixels; the engine's screen size when the service was made, unless set.
  eng::Vector2Int deviceSize;

 private:
  friend class WebView;
  std::vector<WebView*> views_;
  std::shared_ptr<PageBacking> backing_;
};

}  // namespace plat::webview
