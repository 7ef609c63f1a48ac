/*
 * Puts a recording page backing into an engine and lets a test answer loads by hand. An answer
 * uses the view's current load id, so it is not dropped as outdated, and does nothing when no view
 * can be picked.
 */
#include "platform/testing/FakePage.h"

#include <memory>

#include "platform/engine/core/Engine.h"

namespace plat::webview {

FakePage& FakePage::Install(eng::Engine& engine) {
  WebViewService& service = WebViewService::Of(engine);
  // A repeated Install returns the same fake with its recorded URLs; a backing of another type is
  // replaced.
  if (auto* fake = dynamic_cast<FakePage*>(service.installed())) return *fake;
  std::shared_ptr<FakePage> fake(new FakePage(engine));
  service.SetBacking(fake);
  return *fake;
}

WebView* FakePage::current() const {
  const auto& views = WebViewService::Of(*engine_).views();
  // The list runs oldest first, so the newest usable view is found from the back.
  for (auto it = views.rbegin(); it != views.rend(); ++it)
    if ((*it)->initialized() && !(*it)->destroyPending()) return *it;
  return nullptr;
}

void FakePage::Loaded(WebView* view) {
  if (WebView* v = Pick(view)) v->DeliverLoaded(v->loadId());
}

void FakePage::Error(const std::string& error, WebView* view) {
  if (WebView* v = Pick(view)) v->DeliverError(v->loadId(), error);
}

void FakePage::HttpError(std::int64_t code, WebView* view) {
  if (WebView* v = Pick(view)) v->DeliverHttpError(v->loadId(), code);
}

void FakePage::Message(const std::string& message, WebView* view) {
  if (WebView* v = Pick(view)) v->DeliverMessage(message);
}

}  // namespace plat::webview
