// The holiday service's reply as the anti-addiction lookup reads it: the first byte picks the delivery and
// the status class, the rest is the body. A failed lookup is never a holiday; a readable 2xx reply is a
// working day exactly when it holds "0" in double quotes.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "features/sdk/AntiAddictedController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static constexpr int64_t kCodes[] = {200, 204, 299, 301, 404, 500, 0, 199};
  const bool delivered = (data[0] & 0x80) == 0;
  const int64_t code = kCodes[data[0] & 7];
  const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto holiday = Dunrow::AntiAddicted::ReadHolidayReply(delivered, code, body);
  if (!delivered || code < 200 || code > 299 || body.empty()) {
    if (holiday.has_value()) std::abort();
    return 0;
  }
  if (holiday && *holiday == (body.find("\"0\"") != std::string_view::npos)) std::abort();
  return 0;
}
