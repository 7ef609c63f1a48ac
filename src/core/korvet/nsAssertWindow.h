#pragma once
// The on-screen assertion window: a scene object "AssertWindow" whose GUI pass shows "Assert", the buttons
// "Continue" (closes it), "Restart" (loads scene 0), "Report" and "Copy" (the message to the clipboard), and
// the message in a scroll view. "Report" hands the message to the createReport handlers and is inert while
// none is subscribed.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/nsErrorReport.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Korvet {

using CreateReportEvent = std::function<nsErrorReport(const std::string& message)>;

// A multicast event whose Add and Remove are safe between threads: the handler list is an immutable
// snapshot replaced by a compare-and-swap loop, so Invoke reads a consistent list. The shared_ptr atomic
// functions are used rather than std::atomic<std::shared_ptr>, whose GCC 12 form is not race-free.
class CreateReportEventField {
 public:
  using Token = uint64_t;

  // The token for Remove; 0 (nothing added) for an empty handler.
  Token Add(CreateReportEvent handler);
  // Removes exactly the handler added under the token; false when it is not there.
  bool Remove(Token token);
  bool HasHandlers() const;
  int32_t Count() const;
  // Calls the handlers in the order they were added; the last one's report, none without handlers.
  std::optional<nsErrorReport> Invoke(const std::string& message) const;

 private:
  struct Entry {
    Token token;
    CreateReportEvent handler;
  };
  using List = std::vector<Entry>;
  std::shared_ptr<const List> list_;  // only through the std::atomic_* shared_ptr functions
  std::atomic<Token> next_{1};
};

class nsAssertWindow : public eng::ComponentT<nsAssertWindow, eng::Behaviour> {
 public:
  nsAssertWindow() = default;
  nsAssertWindow(const nsAssertWindow& other) = default;

  static inline CreateReportEventField createReport;

  // A new scene object "AssertWindow" carrying the window with the message.
  static nsAssertWindow& Create(const std::string& message);
  void Init(const std::string& message) { this->message = message; }
  void OnContinue();
  void OnRestart();
  // Hands the message to the createReport handlers.
  virtual void OnReport(const std::string& message);

  std::string message;
  eng::Vector2 scrollPosition{0, 0};

 protected:
  void OnGui() override;
};

}  // namespace Korvet
