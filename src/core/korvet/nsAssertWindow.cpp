/*
 * Draws the assertion window and keeps the handlers behind its Report button. Create builds the
 * scene object and stores the message, which OnGui then shows and passes to the button actions.
 * The handler list is copied, changed and swapped in whole, so a reader works on one unchanging
 * snapshot.
 */
#include "core/korvet/nsAssertWindow.h"

#include <utility>

#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/ImGui.h"
#include "platform/services/device/Device.h"

namespace Korvet {

CreateReportEventField::Token CreateReportEventField::Add(CreateReportEvent handler) {
  if (!handler) return 0;
  // Drawn once, outside the loop, so retries reuse the same token.
  const Token token = next_.fetch_add(1, std::memory_order_relaxed);
  std::shared_ptr<const List> current = std::atomic_load(&list_);
  for (;;) {
    auto next = std::make_shared<List>(current ? *current : List{});
    // The handler is copied rather than moved into the entry, since a failed exchange builds the
    // list again.
    next->push_back({token, handler});
    // On failure the exchange reloads current with the installed list, so the next pass includes
    // changes made by other threads.
    if (std::atomic_compare_exchange_weak(&list_, &current, std::shared_ptr<const List>(std::move(next))))
      return token;
  }
}

bool CreateReportEventField::Remove(Token token) {
  if (token == 0) return false;
  std::shared_ptr<const List> current = std::atomic_load(&list_);
  for (;;) {
    if (!current) return false;
    auto next = std::make_shared<List>(*current);
    if (std::erase_if(*next, [token](const Entry& e) { return e.token == token; }) == 0) return false;
    if (std::atomic_compare_exchange_weak(&list_, &current, std::shared_ptr<const List>(std::move(next))))
      return true;
  }
}

bool CreateReportEventField::HasHandlers() const { return Count() > 0; }

int32_t CreateReportEventField::Count() const {
  std::shared_ptr<const List> current = std::atomic_load(&list_);
  return current ? static_cast<int32_t>(current->size()) : 0;
}

std::optional<nsErrorReport> CreateReportEventField::Invoke(const std::string& message) const {
  std::shared_ptr<const List> current = std::atomic_load(&list_);
  std::optional<nsErrorReport> report;
  if (!current) return report;
  // All handlers run, but each result overwrites the one before. The local snapshot keeps them
  // alive even if one unsubscribes during the call.
  for (const Entry& e : *current) report = e.handler(message);
  return report;
}

nsAssertWindow& nsAssertWindow::Create(const std::string& message) {
  nsAssertWindow& window = eng::CreateObject("AssertWindow").AddComponent<nsAssertWindow>();
  window.Init(message);
  return window;
}

void nsAssertWindow::OnContinue() { eng::Destroy(sceneObject()); }

void nsAssertWindow::OnRestart() { eng::SceneManager::Current().LoadSceneAsync(0); }

void nsAssertWindow::OnReport(const std::string& message) { createReport.Invoke(message); }

void nsAssertWindow::OnGui() {
  namespace gui = eng::imgui;
  // A 10-pixel margin on each side: a 1920-wide screen gives a 1900-wide area.
  gui::BeginArea(eng::Rect(10, 10, static_cast<float>(eng::Screen::width() - 20),
                           static_cast<float>(eng::Screen::height() - 20)));
  gui::BeginVertical("box");
  gui::Label("Assert");
  gui::BeginHorizontal("box");
  if (gui::Button("Continue")) OnContinue();
  if (gui::Button("Restart")) OnRestart();
  // Button is evaluated first so that it is drawn even without handlers.
  if (gui::Button("Report") && createReport.HasHandlers()) OnReport(message);
  if (gui::Button("Copy")) plat::device::Clipboard::SetText(message);
  gui::EndHorizontal();
  // The returned position is stored for the next GUI pass; otherwise scrolling would not persist.
  scrollPosition = gui::BeginScrollView(scrollPosition);
  gui::Label(message);
  gui::EndScrollView();
  gui::EndVertical();
  gui::EndArea();
}

}  // namespace Korvet
