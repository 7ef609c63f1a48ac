#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace eng {

// The one argument of a send-message or animation-event call.
struct MessageArg {
  std::string text;
  int intValue = 0;
  float floatValue = 0.0f;
  Ref<Object> object;

  MessageArg() = default;
  MessageArg(std::string s) : text(std::move(s)) {}  // NOLINT(google-explicit-constructor)
  MessageArg(const char* s) : text(s) {}             // NOLINT(google-explicit-constructor)
  MessageArg(std::string_view s) : text(s) {}        // NOLINT(google-explicit-constructor)
};

// Thread-safe: queues a call of the handler registered as `method` on the first active scene object named
// `objectName`; delivered in the next main-thread queue drain. A message that finds no object or no handler
// is dropped with one warning per (object, method).
void PostMessage(std::string objectName, std::string method, std::string arg = {});

}  // namespace eng
