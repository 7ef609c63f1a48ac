/*
 * Builds a period text from two Unix times, formatting each end the same way.
 */
#include "ui/widgets/TextMisc.h"

#include "core/korvet/TimeData.h"

namespace Vantor {

std::string TextMisc::OpenCloseLimit(int64_t _startAt, int64_t _endAt) {
  return FormatTime(TimeData::CreateTimeData(_startAt)) + "〜" + FormatTime(TimeData::CreateTimeData(_endAt));
}

std::string TextMisc::FormatTime(const TimeData& _data) {
  std::string text = _data.ToDatetimeString("MM/DD({0}) hh:mm");
  const std::string week = TimeData::GetDayOfWeekToJa(_data.Timestamp);
  // The weekday is filled in after the date is formatted; 3 is the length of the placeholder.
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, week);
  return text;
}

}  // namespace Vantor
