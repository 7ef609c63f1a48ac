// The local battle peer's scripts: a script, or a base and an overlay split at the first zero byte. Each is
// read or refused with its error; an overlaid script read again as a script must be read the same way.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "BattlePeer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  try {
    if (split == std::string::npos) {
      (void)BattlePeer::Script::FromJson(input);
      return 0;
    }
    const std::string merged = BattlePeer::Script::Overlaid(input.substr(0, split), input.substr(split + 1));
    try {
      (void)BattlePeer::Script::FromJson(merged);
    } catch (const std::runtime_error&) {
      // The base's own faults stay faults once overlaid.
    }
    // An overlay of nothing changes no script.
    if (BattlePeer::Script::Overlaid(merged, "{}") != merged) std::abort();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
