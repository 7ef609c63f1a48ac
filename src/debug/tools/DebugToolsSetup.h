#pragma once
// What the debug tools add to a running client: the registry rows of their records and, at start-up, the
// assertion window's log listener.

#include <vector>

#include "net/msgpack/GeneratedResolver.h"

namespace Vantor {

// The reply and result rows of the three debug records.
std::vector<FormatterRow> DebugToolsFormatterRows();

class DebugToolsSetup {
 public:
  // Adds the rows (before the registry's first lookup, once however often it is called).
  static void AddFormatterRows();
  // Start-up of a build with the debug tools: the rows, then nsAssert's log listener.
  static void Install();
};

}  // namespace Vantor
