/*
 * Checks identity numbers and names by their form alone, and works out birth dates and ages. The
 * number checks slice fixed positions and pass through DateOf, which ParseBirth also uses, so a
 * date is judged by the same rules wherever it comes from. The text getters slice without
 * checking, so a number should pass CheckIDNumber before its birth date is relied on. Ages come
 * from a parsed birth date and a day that is either given or taken from the device clock.
 */
#include "features/sdk/IdentityCard.h"

#include <chrono>

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/UnixTime.h"
#include "core/korvet/Utf8.h"

namespace Vantor {

namespace {

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Expects digits and has no overflow check; the callers pass at most four digits.
int32_t Number(std::string_view digits) {
  int32_t value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// Digits only, then the date; `century` is added to a two-digit year.
std::optional<IdentityCard::Date> DateOf(std::string_view year, std::string_view month, std::string_view day,
                                         int32_t century) {
  if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day) || month.size() != 2 || day.size() != 2)
    return std::nullopt;
  // "49", "12", "31" with century 1900 gives 1949-12-31; a four-digit year comes with century 0.
  IdentityCard::Date date{century + Number(year), Number(month), Number(day)};
  if (!IdentityCard::IsValidDate(date)) return std::nullopt;
  return date;
}

// The position (from 1) of the first character of `name` that is not isChinese; 0 when every one is.
size_t FirstRefused(std::string_view name) {
  // Counts characters, not bytes: these Chinese characters take three bytes each, so a refused
  // second character starts at byte 3 and is reported as 2.
  size_t position = 0;
  for (size_t i = 0; i < name.size(); i += Korvet::Utf8SequenceLength(name, i)) {
    ++position;
    if (!IdentityCard::isChinese(Korvet::Utf8CodePointAt(name, i))) return position;
  }
  return 0;
}

}  // namespace

bool IdentityCard::IsValidDate(const Date& d) {
  // The month has to be in range before it indexes kDays.
  if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2000 is a leap year and 1900 is not, so a two-digit "00-02-29", read as 1900, is refused.
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  return d.day <= kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
}

bool IdentityCard::IsRegionCode(std::string_view code) {
  if (code.size() != 2) return false;
  // Steps of three land on the start of each code, so a piece across a separator, such as "1x",
  // cannot match. The bound lets in the last code, which has no "x" after it.
  for (size_t at = 0; at + 2 <= IDAddress.size(); at += 3)
    if (IDAddress.substr(at, 2) == code) return true;
  return false;
}

bool IdentityCard::CheckIDNumber(std::string_view text) {
  if (text.size() == 18) return CheckIDCard18(text);
  if (text.size() == 15) return CheckIDCard15(text);
  return false;
}

bool IdentityCard::CheckIDCard18(std::string_view text) {
  if (text.size() != 18) return false;
  const std::string_view body = text.substr(0, 17);
  if (!AllDigits(body) || body[0] == '0') return false;
  const char last = text[17];
  if (!((last >= '0' && last <= '9') || last == 'x' || last == 'X')) return false;
  if (!IsRegionCode(text.substr(0, 2))) return false;
  if (!DateOf(text.substr(6, 4), text.substr(10, 2), text.substr(12, 2), 0)) return false;
  // The body is known to be 17 digits here, so CheckCharacter cannot answer '\0'. It gives a
  // capital X, hence the folding of a small one.
  return CheckCharacter(body) == (last == 'x' ? 'X' : last);
}

char IdentityCard::CheckCharacter(std::string_view first17) {
  static constexpr int32_t kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr char kCheck[] = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};
  if (first17.size() < 17) return '\0';
  int32_t sum = 0;
  for (size_t i = 0; i < 17; ++i) {
    if (first17[i] < '0' || first17[i] > '9') return '\0';
    sum += (first17[i] - '0') * kWeights[i];
  }
  // The body "10000000000000000" sums to 7, and entry 7 is '5'. A sum of 24 leaves 2, which gives
  // 'X'.
  return kCheck[sum % 11];
}

// This form has no check character, so a mistyped digit passes if the region and the date still
// hold.
bool IdentityCard::CheckIDCard15(std::string_view text) {
  if (text.size() != 15 || !AllDigits(text) || text[0] == '0') return false;
  if (!IsRegionCode(text.substr(0, 2))) return false;
  return DateOf(text.substr(6, 2), text.substr(8, 2), text.substr(10, 2), 1900).has_value();
}

bool IdentityCard::isChinese(char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; }

bool IdentityCard::CheckChineseName(std::string_view name) {
  const size_t count = Korvet::Utf8CodePointCount(name);
  return count >= 2 && count <= 5 && FirstRefused(name) == 0;
}

bool IdentityCard::checkString(std::string_view name) {
  const size_t count = Korvet::Utf8CodePointCount(name);
  // A wrong length is refused without a log line.
  if (count < 2 || count > 5) return false;
  if (const size_t refused = FirstRefused(name)) {
    Debug::Log(Korvet::Format("名字里包含非汉字 ：{0}", static_cast<int64_t>(refused)));
    return false;
  }
  return true;
}

std::string IdentityCard::GetBrithdayFromIdCard(std::string_view text) {
  if (text.size() == 18)
    return std::string(text.substr(6, 4)) + "-" + std::string(text.substr(10, 2)) + "-" + std::string(text.substr(12, 2));
  // The two getters call each other, but for different lengths: 15 goes from here to StoredBirth
  // and 18 comes back from it, so neither loops.
  if (text.size() == 15) return "19" + StoredBirth(text);
  return "1900-01-01";
}

std::string IdentityCard::StoredBirth(std::string_view text) {
  if (text.size() == 18) return GetBrithdayFromIdCard(text);
  if (text.size() == 15)
    return std::string(text.substr(6, 2)) + "-" + std::string(text.substr(8, 2)) + "-" + std::string(text.substr(10, 2));
  return {};
}

std::optional<IdentityCard::Date> IdentityCard::ParseBirth(std::string_view text) {
  // The length picks the layout and the parts must be two digits wide, so "1949-2-03", with nine
  // characters, is refused.
  if (text.size() == 10 && text[4] == '-' && text[7] == '-')
    return DateOf(text.substr(0, 4), text.substr(5, 2), text.substr(8, 2), 0);
  if (text.size() == 8 && text[2] == '-' && text[5] == '-')
    return DateOf(text.substr(0, 2), text.substr(3, 2), text.substr(6, 2), 1900);
  return std::nullopt;
}

int32_t IdentityCard::AgeOn(const Date& birth, const Date& today) {
  int32_t age = today.year - birth.year;
  // The year counts from the birthday on: born 2000-05-20, the age is 17 on 2018-05-19 and 18 a
  // day later. Someone born on 29 February turns a year older on 1 March in a common year.
  if (today.month < birth.month || (today.month == birth.month && today.day < birth.day)) --age;
  return age;
}

int32_t IdentityCard::GetAgeByBirth(std::string_view birth, const Date& today) {
  const std::optional<Date> date = ParseBirth(birth);
  if (!date) {
    Debug::LogError("GetAgeByBirth: the birth date does not parse");
    // A child under one also gets 0; the log line is what tells the two apart.
    return 0;
  }
  return AgeOn(*date, today);
}

int32_t IdentityCard::GetAgeByBirth(std::string_view birth) { return GetAgeByBirth(birth, Today()); }

IdentityCard::Date IdentityCard::Today() { return LocalDate(Korvet::UnixTime::Now()); }

IdentityCard::Date IdentityCard::LocalDate(int64_t unixSeconds) {
  using namespace std::chrono;
  // The offset is added before the time is cut to days, so the date turns at local midnight. At
  // eight hours ahead, 57600 becomes 86400, which is 1970-01-02.
  const sys_seconds local{seconds(unixSeconds) + Korvet::UnixTime::DeviceUtcOffset()};
  // floor rounds down for times before 1970 too: -1 falls on 1969-12-31, where plain truncation
  // would give 1970-01-01.
  const year_month_day ymd{floor<days>(local)};
  return Date{static_cast<int32_t>(ymd.year()), static_cast<int32_t>(static_cast<unsigned>(ymd.month())),
              static_cast<int32_t>(static_cast<unsigned>(ymd.day()))};
}

}  // namespace Vantor
