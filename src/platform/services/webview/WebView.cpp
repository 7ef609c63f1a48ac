/*
 * Ties web views to their engine's service and carries each page load from request to callback. A
 * view enters the service's list when built and leaves it when destroyed. LoadURL takes a new load
 * id and hands the URL to the backing, which answers through a Deliver call with that id; an
 * answer whose id is no longer current is dropped. Init must come before LoadURL.
 */
#include "platform/services/webview/WebView.h"

#include <algorithm>
#include <utility>

#include "platform/engine/core/Engine.h"
#include "platform/services/web/WebRequest.h"

namespace plat::webview {

WebView::WebView() { Register(); }

// Copies only the base; the view's own members take their defaults, and the copy needs its own
// entry in the list.
WebView::WebView(const WebView& other) : ComponentT(other) { Register(); }

WebView::~WebView() { Unregister(); }

void WebView::Register() {
  if (!eng::Engine::HasCurrent()) return;
  engine_ = &eng::Engine::Current();
  WebViewService::Of(*engine_).views_.push_back(this);
}

void WebView::Unregister() {
  if (!engine_) return;
  // Without a service there is no list to leave. Clearing engine_ afterwards makes the second
  // call, from the destructor after OnDestroyed, do nothing.
  if (auto* service = engine_->FindService<WebViewService>()) {
    auto& views = service->views_;
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
  }
  engine_ = nullptr;
}

void WebView::OnDestroyed() {
  // Answers still in flight are dropped with the view.
  ++loadId_;
  callbacks_ = {};
  visible_ = false;
  Unregister();
}

void WebView::Init(Callbacks callbacks, Options options) {
  callbacks_ = std::move(callbacks);
  options_ = std::move(options);
  initialized_ = true;
}

void WebView::LoadURL(const std::string& url) {
  if (!initialized_ || !engine_) return;
  url_ = url;
  loaded_ = false;
  const std::uint64_t id = ++loadId_;
  if (callbacks_.onStarted) callbacks_.onStarted(url);
  // onStarted may itself call LoadURL or destroy the view. If load 1's callback starts load 2, id
  // is 1 and loadId_ is 2, so the outer call stops and does not send the older URL after the newer
  // one.
  if (id != loadId_ || !engine_) return;
  WebViewService::Of(*engine_).backing().Load(*this, url);
}

void WebView::SetMargins(int left, int top, int right, int bottom, bool relative) {
  margins_ = Margins{left, top, right, bottom, relative};
}

void WebView::SetVisibility(bool visible) { visible_ = visible; }

void WebView::DeliverLoaded(std::uint64_t id) {
  if (id != loadId_) return;
  loaded_ = true;
  if (callbacks_.onLoaded) callbacks_.onLoaded(url_);
}

void WebView::DeliverError(std::uint64_t id, const std::string& error) {
  if (id != loadId_) return;
  if (callbacks_.onError) callbacks_.onError(error);
}

void WebView::DeliverHttpError(std::uint64_t id, std::int64_t code) {
  if (id != loadId_) return;
  if (callbacks_.onHttpError) callbacks_.onHttpError(std::to_string(code));
}

void WebView::DeliverMessage(const std::string& message) {
  if (callbacks_.onMessage) callbacks_.onMessage(message);
}

void HttpPageBacking::Load(WebView& view, const std::string& url) {
  auto request = web::WebRequest::Get(url);
  // LoadURL has already raised the counter, so this is the id of the load being started.
  const std::uint64_t id = view.loadId();
  eng::Ref<WebView> target(&view);
  // The lambda holds the request, keeping it alive until completion, and reaches the view through
  // a Ref, since the view may be gone by then.
  request->SendWebRequest()->OnCompleted([request, id, target](eng::AsyncOperation&) {
    WebView* v = target.get();
    if (!v) return;
    const std::int64_t code = request->responseCode();
    // For example, 204 counts as loaded, 404 is an HTTP error, and 302 with no error text becomes
    // "no page (status 302)".
    if (request->result() == web::WebResult::Success && code >= 200 && code < 300) {
      v->DeliverLoaded(id);
    } else if (code >= 400) {
      v->DeliverHttpError(id, code);
    } else {
      v->DeliverError(id, request->error().empty() ? "no page (status " + std::to_string(code) + ")" : request->error());
    }
    request->Dispose();
  });
}

WebViewService::WebViewService(eng::Engine& engine)
    : deviceSize(engine.screen().width, engine.screen().height) {}

WebViewService& WebViewService::Current() { return eng::Engine::Current().Service<WebViewService>(); }
WebViewService& WebViewService::Of(eng::Engine& engine) { return engine.Service<WebViewService>(); }

PageBacking& WebViewService::backing() {
  // Made on first use, so installed() is null until then unless a backing was set.
  if (!backing_) backing_ = std::make_shared<HttpPageBacking>();
  return *backing_;
}

}  // namespace plat::webview
