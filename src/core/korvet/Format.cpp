/*
 * Formats values by composite format strings with items of the form {index,alignment:spec}.
 * FormatOrThrow parses the string and asks ValueText for each item, which picks the standard or
 * the custom numeric form. Apart from plain integers and hex, numbers pass through Decimal, so
 * rounding works on exact decimal digits. Errors travel as Failure inside these functions, and the
 * public ones catch it and report or log the reason instead of throwing it on.
 */
#include "core/korvet/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/engine/core/Log.h"

namespace Korvet {

namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr const char* kBadSpecifier = "Format specifier was invalid.";

struct Failure {
  // Points to one of the constant texts above, so nothing owns or frees it.
  const char* reason;
};

// A finite value as decimal digits: value = 0.d1 d2 d3 ... x 10^point. No leading or trailing zeros in
// `digits`; zero has no digits.
struct Decimal {
  // Can stay true when the digits are gone, as for -0.0 or after rounding to zero; code that
  // writes a sign therefore looks at IsZero too.
  bool negative = false;
  std::string digits;
  // 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
  int point = 0;

  bool IsZero() const { return digits.empty(); }
};

// Restores the rule of no outer zeros. "00120" with point 5 becomes "12" with point 3: each
// leading zero removed lowers the point, while trailing ones do not affect it.
void Trim(Decimal& d) {
  std::size_t first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  d.digits.erase(0, first);
  d.point -= static_cast<int>(first);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromUnsigned(bool negative, uint64_t magnitude) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  d.point = static_cast<int>(d.digits.size());
  Trim(d);
  return d;
}

Decimal FromInteger(const FormatArg& v) {
  if (v.kind() == FormatArg::Kind::UInt || (v.kind() == FormatArg::Kind::Enum && v.enumIsUnsigned()))
    return FromUnsigned(false, v.uintValue());
  int64_t i = v.intValue();
  // Negated in unsigned arithmetic, because the smallest int64_t has no positive counterpart and
  // -i would overflow.
  uint64_t magnitude = i < 0 ? 0 - static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
  return FromUnsigned(i < 0, magnitude);
}

// The exact decimal expansion of a finite double (every double has one of at most 767 digits).
Decimal FromReal(double x) {
  Decimal d;
  d.negative = std::signbit(x);
  double a = std::fabs(x);
  if (a == 0.0) return d;
  char buf[1200];
  // 1100 digits after the point exceed the longest expansion, so nothing is rounded here, and the
  // buffer also has room for the first digit, the point and the exponent.
  auto res = std::to_chars(buf, buf + sizeof(buf), a, std::chars_format::scientific, 1100);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  std::size_t e = s.find('e');
  d.digits.reserve(e);
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits.push_back(s[i]);
  int exponent = 0;
  // from_chars accepts a minus sign but no plus, so a plus is stepped over.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  // Scientific form has one digit before the point, Decimal has none. 12.5 arrives as 1.25e+01 and
  // gets point 2.
  d.point = exponent + 1;
  Trim(d);
  return d;
}

// Keeps `keep` leading digits, rounding half away from zero.
void RoundDigits(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The first digit lies more than one place below the last kept one, so the value is under half a
  // unit and becomes zero.
  if (keep < 0) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  // One digit decides, since the digits are exact. The double written 2.675 is really 2.67499...,
  // so two decimals give 2.67.
  bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    // Carries through trailing nines. 9.99 kept to two digits turns "99" into "00", then "100"
    // with point 2, which is 10. With keep 0 the loop is skipped, and 0.6 becomes 1.
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  Trim(d);
}

void RoundToFraction(Decimal& d, int fractionDigits) {
  if (d.IsZero()) return;
  // The kept digits are those before the point plus the wanted decimals: 12.5 with none keeps 2
  // and gives 13. The sum may be negative for small values, which RoundDigits turns into zero.
  RoundDigits(d, d.point + fractionDigits);
}

// Digits of the integer part (empty for zero) and exactly `n` digits of the fraction.
std::string IntegerDigits(const Decimal& d) {
  if (d.point <= 0) return {};
  std::string s = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), static_cast<std::size_t>(d.point)));
  // Puts back the trailing zeros that Trim removed: "12" with point 4 is 1200.
  s.append(static_cast<std::size_t>(d.point) - s.size(), '0');
  return s;
}

// "-123", "0".
std::string SignedInteger(const Decimal& d) {
  std::string out;
  if (d.IsZero()) return out.assign(1, '0');
  if (d.negative) out += '-';
  out += IntegerDigits(d);
  return out;
}

std::string FractionDigits(const Decimal& d, int n) {
  std::string s;
  s.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // A negative index stands for a zero between the point and the first digit. 0.05 has point -1,
    // so three places read indexes -1, 0 and 1 and give "050".
    int index = d.point + i;
    s.push_back(index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)]
                                                                          : '0');
  }
  return s;
}

std::string Group(const std::string& integer) {
  std::string out;
  int n = static_cast<int>(integer.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes before each digit that has a multiple of three digits left, itself included:
    // 1234567 gets them at i = 1 and i = 4.
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(integer[static_cast<std::size_t>(i)]);
  }
  return out;
}

std::string Fixed(Decimal d, int fractionDigits, bool grouped) {
  RoundToFraction(d, fractionDigits);
  std::string integer = IntegerDigits(d);
  if (integer.empty()) integer.assign(1, '0');
  // The sign is chosen after rounding, so -0.001 with two decimals is "0.00" and not "-0.00".
  std::string out = d.negative && !d.IsZero() ? "-" : "";
  out += grouped ? Group(integer) : integer;
  if (fractionDigits > 0) {
    out += '.';
    out += FractionDigits(d, fractionDigits);
  }
  return out;
}

// General form with `precision` significant digits at most; fixed notation for exponents -5 < e < precision.
std::string General(Decimal d, int precision) {
  // Rounding comes first because it can raise the exponent: 999.9 at precision 3 becomes 1 with
  // exponent 3, which no longer fits fixed notation and is written "1E+03".
  RoundDigits(d, precision);
  if (d.IsZero()) return "0";
  std::string out = d.negative ? "-" : "";
  int exponent = d.point - 1;
  if (exponent > -5 && exponent < precision) {
    if (d.point <= 0) {
      // A point of -3 stands for three zeros after "0.", so "12" gives 0.00012.
      out += "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    } else {
      out += IntegerDigits(d);
      if (static_cast<int>(d.digits.size()) > d.point) {
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(d.point));
      }
    }
    return out;
  }
  out += d.digits.substr(0, 1);
  if (d.digits.size() > 1) {
    out += '.';
    out.append(d.digits, 1);
  }
  out += exponent < 0 ? "E-" : "E+";
  std::string e = std::to_string(std::abs(exponent));
  // The exponent has at least two digits, as in "1E-05".
  if (e.size() < 2) e.insert(e.begin(), '0');
  return out + e;
}

bool SpecialReal(double x, std::string& out) {
  if (std::isnan(x)) {
    out = "NaN";
    return true;
  }
  if (std::isinf(x)) {
    out = x < 0 ? "-Infinity" : "Infinity";
    return true;
  }
  return false;
}

// The fewest significant digits (at most `maxDigits`) that read back as the same value.
std::string Shortest(double x, bool single) {
  std::string special;
  if (SpecialReal(x, special)) return special;
  const int maxDigits = single ? 7 : 15;
  Decimal exact = FromReal(x);
  if (exact.IsZero()) return "0";
  for (int p = 1; p < maxDigits; ++p) {
    // Each try rounds the exact digits afresh; rounding an already rounded value again could give
    // another result. The comparison uses the absolute value, because General adds the sign.
    Decimal d = exact;
    RoundDigits(d, p);
    std::string s = "0." + d.digits + "e" + std::to_string(d.point);
    bool same = single ? std::strtof(s.c_str(), nullptr) == static_cast<float>(std::fabs(x))
                       : std::strtod(s.c_str(), nullptr) == std::fabs(x);
    if (same) return General(std::move(d), maxDigits);
  }
  // No shorter form read back, so the value is rounded to maxDigits without a further test. The
  // double sum 0.1 + 0.2 is therefore written as 0.3.
  return General(std::move(exact), maxDigits);
}

// Enums are not counted here, since ValueText deals with them before it reaches the numeric forms.
bool IsIntegral(const FormatArg& v) {
  return v.kind() == FormatArg::Kind::Int || v.kind() == FormatArg::Kind::UInt;
}


std::string Hex(uint64_t bits, int byteWidth, bool upper, int minDigits) {
  // Drops bits above the value's own width, so with byteWidth 4 a value of all ones gives
  // FFFFFFFF. Eight bytes are left alone, as shifting by 64 is undefined.
  if (byteWidth < 8) bits &= (uint64_t{1} << (byteWidth * 8)) - 1;
  std::string s;
  // The body runs at least once, so zero gives "0".
  do {
    int nibble = static_cast<int>(bits & 0xF);
    s.insert(s.begin(), static_cast<char>(nibble < 10 ? '0' + nibble : (upper ? 'A' : 'a') + nibble - 10));
    bits >>= 4;
  } while (bits != 0);
  if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<std::size_t>(minDigits) - s.size(), '0');
  return s;
}

// A standard numeric specifier is one letter with an optional precision of up to two digits.
bool ParseStandard(std::string_view spec, char& letter, int& precision) {
  // False means that the text is a custom format, not that it is wrong: "0.00" and "F100" both go
  // to Custom. A single unknown letter does pass here and is refused by Standard.
  if (spec.empty() || spec.size() > 3) return false;
  char c = spec[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  // -1 marks a missing precision, which each letter replaces with its own default.
  precision = -1;
  if (spec.size() > 1) {
    precision = 0;
    for (char p : spec.substr(1)) {
      if (p < '0' || p > '9') return false;
      precision = precision * 10 + (p - '0');
    }
  }
  letter = c;
  return true;
}

std::string Standard(const FormatArg& v, char letter, int precision) {
  bool integral = IsIntegral(v);
  char upper = static_cast<char>(letter >= 'a' ? letter - 'a' + 'A' : letter);
  switch (upper) {
    case 'D': {
      if (!integral) throw Failure{kBadSpecifier};
      Decimal d = FromInteger(v);
      std::string digits = d.IsZero() ? "0" : IntegerDigits(d);
      // Zeros are added before the sign, so the precision counts digits only: -5 with D3 is
      // "-005".
      if (precision > static_cast<int>(digits.size())) digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      if (d.negative) digits.insert(digits.begin(), '-');
      return digits;
    }
    case 'X':
      if (!integral) throw Failure{kBadSpecifier};
      return Hex(v.uintValue(), v.byteWidth(), letter == 'X', precision);
    case 'F':
    case 'N': {
      int n = precision < 0 ? 2 : precision;
      if (integral) return Fixed(FromInteger(v), n, upper == 'N');
      std::string special;
      if (SpecialReal(v.realValue(), special)) return special;
      return Fixed(FromReal(v.realValue()), n, upper == 'N');
    }
    case 'G': {
      if (integral) {
        Decimal d = FromInteger(v);
        // Without a positive precision an integer keeps all its digits; with one it may turn to
        // exponent form, as 1234567 with G3 gives "1.23E+06".
        if (precision > 0) return General(d, precision);
        return SignedInteger(d);
      }
      bool single = v.kind() == FormatArg::Kind::Float;
      if (precision <= 0) return Shortest(v.realValue(), single);
      std::string special;
      if (SpecialReal(v.realValue(), special)) return special;
      return General(FromReal(v.realValue()), precision);
    }
    default:
      throw Failure{kBadSpecifier};
  }
}

// Custom numeric format: '0' and '#' digit places, '.', ',' (grouping, or thousands scaling right before
// the point), '%', '\' escapes, quoted literals; everything else is written as it stands.
std::string Custom(const FormatArg& v, std::string_view spec) {
  // The format is first cut into tokens, then its digit places are counted, then the number is
  // scaled and rounded to fit, and a last pass over the tokens writes the text.
  struct Token {
    char kind;  // '0' digit place (zero or hash), '.', ',', '%', 'L' literal
    bool zero = false;
    std::string text;
  };
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < spec.size(); ++i) {
    char c = spec[i];
    if (c == '0' || c == '#') {
      tokens.push_back({'0', c == '0', {}});
    } else if (c == '.' || c == ',' || c == '%') {
      tokens.push_back({c, false, {}});
    } else if (c == '\\') {
      // The escaped character loses any special meaning; a backslash at the very end is dropped.
      if (i + 1 < spec.size()) tokens.push_back({'L', false, std::string(1, spec[++i])});
    } else if (c == '\'' || c == '"') {
      std::size_t end = spec.find(c, i + 1);
      if (end == std::string_view::npos) throw Failure{kBadFormat};
      tokens.push_back({'L', false, std::string(spec.substr(i + 1, end - i - 1))});
      i = end;
    } else {
      tokens.push_back({'L', false, std::string(1, c)});
    }
  }

  // Without a point this stays past the last token, so that all digit places count as integer
  // places.
  std::size_t pointAt = tokens.size();
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].kind == '.') {
      pointAt = i;
      break;
    }
  int intPlaces = 0, firstZero = -1, fracPlaces = 0, lastZero = -1, percents = 0, scale = 0;
  int lastIntPlace = -1;
  bool grouping = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind == '%') ++percents;
    if (t.kind != '0') continue;
    if (i < pointAt) {
      // Places from the first '0' onwards must show a digit. "#00" has three places and firstZero
      // 1, so at least two digits are written.
      if (t.zero && firstZero < 0) firstZero = intPlaces;
      ++intPlaces;
      lastIntPlace = static_cast<int>(i);
    } else {
      if (t.zero) lastZero = fracPlaces;
      ++fracPlaces;
    }
  }
  // Commas between integer places group; commas right after the last integer place scale by 1000.
  for (std::size_t i = 0; i < pointAt && i < tokens.size(); ++i) {
    if (tokens[i].kind != ',') continue;
    // In "#,##0" the comma stands between places and groups; in "0,," both commas follow the last
    // place and divide by a million.
    if (static_cast<int>(i) < lastIntPlace) {
      bool placeBefore = false;
      for (std::size_t j = 0; j < i; ++j) placeBefore |= tokens[j].kind == '0';
      grouping |= placeBefore;
    } else if (lastIntPlace >= 0) {
      bool onlyCommas = true;
      for (std::size_t j = static_cast<std::size_t>(lastIntPlace) + 1; j < i; ++j) onlyCommas &= tokens[j].kind == ',';
      if (onlyCommas) ++scale;
    }
  }

  Decimal d;
  if (IsIntegral(v)) {
    d = FromInteger(v);
  } else {
    std::string special;
    if (SpecialReal(v.realValue(), special)) return special;
    d = FromReal(v.realValue());
  }
  // Moves the point instead of multiplying, which stays exact. It must precede the rounding: 0.125
  // with "0%" becomes 12.5 and then "13%".
  if (!d.IsZero()) d.point += 2 * percents - 3 * scale;
  RoundToFraction(d, fracPlaces);

  int minInt = firstZero < 0 ? 0 : intPlaces - firstZero;
  std::string integer = IntegerDigits(d);
  if (static_cast<int>(integer.size()) < minInt) integer.insert(0, static_cast<std::size_t>(minInt) - integer.size(), '0');
  std::string fraction = FractionDigits(d, fracPlaces);
  // Zeros are dropped only after the last '0' place: 1.5 with "0.0#" has the fraction "50", of
  // which "5" remains.
  int minFrac = lastZero + 1;
  while (static_cast<int>(fraction.size()) > minFrac && fraction.back() == '0') fraction.pop_back();
  if (grouping) integer = Group(integer);

  std::string out = d.negative && !d.IsZero() ? "-" : "";
  int place = 0, fracPlace = 0;
  // Positive when the number has more digits than places, negative when it has fewer. Surplus
  // digits are written at the first place, so 1234 with "0-0" gives "123-4"; 5 with "##0" has
  // extra -2 and skips two places.
  int extra = static_cast<int>(integer.size()) - intPlaces;
  bool integerWritten = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind == 'L') {
      out += t.text;
    } else if (t.kind == '%') {
      out += '%';
    } else if (t.kind == '.') {
      // Only the first point counts; later ones write nothing.
      if (i != pointAt) continue;
      // A format such as ".00" has no place to write integer digits, so they go before the point:
      // 12.5 gives "12.50", while 0.5 gives ".50".
      if (intPlaces == 0 && !integerWritten) {
        out += integer;
        integerWritten = true;
      }
      // The point is left out when no fraction digit remains, so 3 with "0.#" is "3".
      if (!fraction.empty()) out += '.';
    } else if (t.kind == '0' && i < pointAt) {
      if (grouping) {
        // With grouping the first place writes the whole integer part, commas included, and the
        // later places write nothing.
        if (place == 0) out += integer;
      } else {
        if (place == 0 && extra > 0) out += integer.substr(0, static_cast<std::size_t>(extra));
        int index = extra + place;
        if (index >= 0) out += integer[static_cast<std::size_t>(index)];
      }
      integerWritten = true;
      ++place;
    } else if (t.kind == '0') {
      if (fracPlace < static_cast<int>(fraction.size())) out += fraction[static_cast<std::size_t>(fracPlace)];
      ++fracPlace;
    }
  }
  return out;
}

std::string EnumText(const FormatArg& v) {
  // An enum argument with empty text is written as its number.
  if (!v.text().empty()) return v.text();
  return v.enumIsUnsigned() ? std::to_string(v.uintValue()) : std::to_string(v.intValue());
}

// The specifier matters only for enums and numbers; the other kinds ignore it. An empty one cannot
// raise Failure, which FormatValue relies on for its fallback.
std::string ValueText(const FormatArg& v, std::string_view spec) {
  switch (v.kind()) {
    case FormatArg::Kind::Null:
      return {};
    case FormatArg::Kind::Bool:
      return v.intValue() ? "True" : "False";
    case FormatArg::Kind::Char:
      return std::string(1, static_cast<char>(v.intValue()));
    case FormatArg::Kind::Text:
      return v.text();
    case FormatArg::Kind::Enum: {
      if (spec.empty() || spec == "G" || spec == "g" || spec == "F" || spec == "f") return EnumText(v);
      if (spec == "D" || spec == "d") {
        Decimal d = FromInteger(v);
        return SignedInteger(d);
      }
      // Padded to two digits per byte, so 10 in a four-byte enum is "0000000A".
      if (spec == "X" || spec == "x") return Hex(v.uintValue(), v.byteWidth(), spec == "X", v.byteWidth() * 2);
      throw Failure{kBadSpecifier};
    }
    case FormatArg::Kind::Int:
    case FormatArg::Kind::UInt:
    case FormatArg::Kind::Float:
    case FormatArg::Kind::Double: {
      if (spec.empty()) {
        if (v.kind() == FormatArg::Kind::Int) return std::to_string(v.intValue());
        if (v.kind() == FormatArg::Kind::UInt) return std::to_string(v.uintValue());
        return Shortest(v.realValue(), v.kind() == FormatArg::Kind::Float);
      }
      char letter = 0;
      int precision = -1;
      if (ParseStandard(spec, letter, precision)) return Standard(v, letter, precision);
      return Custom(v, spec);
    }
  }
  return {};
}

void ReportFailure(const char* reason, std::string_view format) {
  eng::Log::Write(eng::LogType::Exception,
                  std::string("FormatException: ") + reason + " Format: \"" + std::string(format) + "\"");
}

std::string FormatOrThrow(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  const std::size_t n = format.size();
  std::size_t i = 0;
  while (i < n) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      throw Failure{kBadFormat};
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    if (i >= n || format[i] < '0' || format[i] > '9') throw Failure{kBadFormat};
    std::size_t index = 0;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      index = index * 10 + static_cast<std::size_t>(format[i] - '0');
      // The limit stops long digit runs before the index can overflow; the alignment below has the
      // same one.
      if (index >= 1000000) throw Failure{kBadFormat};
      ++i;
    }
    while (i < n && format[i] == ' ') ++i;
    int alignment = 0;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && format[i] == ' ') ++i;
      bool left = false;
      if (i < n && format[i] == '-') {
        left = true;
        ++i;
      }
      if (i >= n || format[i] < '0' || format[i] > '9') throw Failure{kBadFormat};
      while (i < n && format[i] >= '0' && format[i] <= '9') {
        alignment = alignment * 10 + (format[i] - '0');
        if (alignment >= 1000000) throw Failure{kBadFormat};
        ++i;
      }
      if (left) alignment = -alignment;
      while (i < n && format[i] == ' ') ++i;
    }
    std::string_view spec;
    if (i < n && format[i] == ':') {
      std::size_t start = ++i;
      while (i < n && format[i] != '}') {
        // A specifier ends at the first closing brace and may not contain an opening one.
        if (format[i] == '{') throw Failure{kBadFormat};
        ++i;
      }
      spec = format.substr(start, i - start);
    }
    if (i >= n || format[i] != '}') throw Failure{kBadFormat};
    ++i;
    // Checked only after the item has been read to its end, so a malformed item is reported as
    // such even if its index is also too large. Arguments that no item names are ignored.
    if (index >= args.size()) throw Failure{kBadIndex};
    std::string text = ValueText(args[index], spec);
    // Width is counted in UTF-16 units, not bytes, so accented or Chinese text pads by its
    // characters.
    std::size_t width = Utf16Length(text);
    std::size_t pad = static_cast<std::size_t>(std::abs(alignment));
    // A positive alignment pads on the left, a negative one on the right: 42 with {0,5} gets three
    // spaces before it. Longer text is never cut.
    if (pad > width && alignment > 0) out.append(pad - width, ' ');
    out += text;
    if (pad > width && alignment < 0) out.append(pad - width, ' ');
  }
  return out;
}

}  // namespace

std::string ToText(const FormatArg& value) { return ValueText(value, {}); }

std::string FormatValue(const FormatArg& value, std::string_view spec) {
  try {
    return ValueText(value, spec);
  } catch (const Failure& f) {
    ReportFailure(f.reason, spec);
    // The failure is logged, and the caller still gets the value in its plain form.
    return ToText(value);
  }
}

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args, std::string* error) {
  try {
    return FormatOrThrow(format, args);
  } catch (const Failure& f) {
    // Written only on failure; a null pointer means that the caller does not want the reason.
    if (error) *error = f.reason;
    return std::nullopt;
  }
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string reason;
  if (auto text = TryFormat(format, args, &reason)) return std::move(*text);
  ReportFailure(reason.c_str(), format);
  // After logging, a failed call returns the format string itself, with its items unfilled.
  return std::string(format);
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length; a byte that cannot lead counts as one unit and is
    // stepped over, so the loop always moves on.
    std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // Four-byte sequences lie beyond U+FFFF and need a surrogate pair, hence two units.
    units += len == 4 ? 2 : 1;
    i += len;
  }
  return units;
}

}  // namespace Korvet
