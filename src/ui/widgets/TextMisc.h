#pragma once
// Date phrases shared by the screens.

#include <cstdint>
#include <string>

namespace Vantor {

class TimeData;

class TextMisc {
 public:
  // "MM/DD(曜) hh:mm〜MM/DD(曜) hh:mm" of two Unix times on the server's calendar.
  static std::string OpenCloseLimit(int64_t _startAt, int64_t _endAt);

 private:
  static std::string FormatTime(const TimeData& _data);
};

}  // namespace Vantor
