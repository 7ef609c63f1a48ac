/*
 * Reads the text into calendar fields first and builds the DateTime only if that succeeded; the
 * exception quotes the refused text.
 */
#include "core/korvet/nsDateTimeEx.h"

#include <string>

namespace Korvet {

DateTime nsDateTimeEx::ToFormattedTime(std::string_view time) {
  CalendarFields fields;
  if (!datetime_detail::ParseExact(time, fields))
    throw FormatException("String '" + std::string(time) + "' was not recognized as a valid DateTime.");
  return datetime_detail::FromFields(fields);
}

}  // namespace Korvet
