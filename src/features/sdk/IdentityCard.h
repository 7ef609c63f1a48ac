#pragma once
// The local checks of a resident identity number and a legal name that the registration form and the
// anti-addiction form share, and the age taken from the number. Dates are parsed strictly and the same in
// every locale. Nothing here logs a number, a name or a date.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

class IdentityCard {
 public:
  struct Date {
    int32_t year = 0, month = 0, day = 0;
    bool operator==(const Date&) const = default;
  };

  // The 35 accepted region codes (the first two digits), joined by "x".
  static constexpr std::string_view IDAddress =
      "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";

  static bool IsRegionCode(std::string_view code);
  // 18 characters: CheckIDCard18; 15: CheckIDCard15; any other length: false.
  static bool CheckIDNumber(std::string_view text);
  // Seventeen digits (the first not 0), a region code, a valid "yyyyMMdd" birth date and the check character
  // (last, "x" or "X" for 10).
  static bool CheckIDCard18(std::string_view text);
  // The check character of the first 17 digits (their weighted sum modulo 11): a digit or a capital X; '\0'
  // when they are not 17 digits.
  static char CheckCharacter(std::string_view first17);
  // Fifteen digits (the first not 0), a region code and a valid "yyMMdd" birth date of the 1900s.
  static bool CheckIDCard15(std::string_view text);

  // U+4E00 to U+9FA5.
  static bool isChinese(char32_t c);
  // 2 to 5 characters, each isChinese.
  static bool CheckChineseName(std::string_view name);
  // CheckChineseName; a refused character is logged by its position (from 1), never the character.
  static bool checkString(std::string_view name);

  // "yyyy-MM-dd" from an 18-character number, "19yy-MM-dd" from a 15-character one (those numbers were issued
  // for births of the 1900s), else "1900-01-01".
  static std::string GetBrithdayFromIdCard(std::string_view text);
  // The stored birth date: "yyyy-MM-dd" from an 18-character number, "yy-MM-dd" from a 15-character one,
  // else empty.
  static std::string StoredBirth(std::string_view text);

  // "yyyy-MM-dd", or "yy-MM-dd" read as 19yy; none for anything else or a date that does not exist.
  static std::optional<Date> ParseBirth(std::string_view text);
  // Whole years from `birth` to `today`; a text that does not parse logs that and gives 0.
  static int32_t GetAgeByBirth(std::string_view birth, const Date& today);
  static int32_t GetAgeByBirth(std::string_view birth);
  static int32_t AgeOn(const Date& birth, const Date& today);
  // The device's local date (the engine clock's offset from UTC), or that of `unixSeconds`.
  static Date Today();
  static Date LocalDate(int64_t unixSeconds);
  static bool IsValidDate(const Date& date);
};

}  // namespace Vantor
