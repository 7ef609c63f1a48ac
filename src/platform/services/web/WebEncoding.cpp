/*
 * Splits and vets URLs, escapes text for URLs and form bodies, and writes and reads multipart
 * bodies. The functions keep no state between calls, so they need no set order. CheckUrl builds on
 * ParseUrl and lets the plain scheme through only when IsLoopbackHost accepts the parsed host.
 * Form fields go out through PercentEncode and come back through FormDecodeComponent, while
 * EncodeMultipart and ParseMultipart agree on the same boundary framing.
 */
#include "platform/services/web/WebEncoding.h"

#include <arpa/inet.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace plat::web {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

int DefaultPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  // An unknown scheme gives 0, which ParseUrl then reports as the port when the URL names none.
  return 0;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string FormDecodeComponent(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A '%' counts as an escape only with two hex digits after it, so "%4" and "%zz" pass through
    // unchanged. "%2B" gives 2 * 16 + 11 = 43, a literal '+', while a bare '+' means a space.
    char c = s[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 &&
               HexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// Quotes a name for Content-Disposition the way browsers do.
std::string QuoteDispositionValue(std::string_view s) {
  // A raw quote would end the quoted value and a raw CR or LF the header line, so these three are
  // written as escapes.
  std::string out;
  for (char c : s) {
    if (c == '"') out += "%22";
    else if (c == '\r') out += "%0D";
    else if (c == '\n') out += "%0A";
    else out += c;
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The value of param="..." or param=... inside a header value.
std::string HeaderParam(std::string_view value, std::string_view param) {
  // The search runs on a lower-case copy of the same length, so its positions also fit the
  // original value. The result is cut from the original because a boundary is case-sensitive.
  std::string lower = Lower(value);
  std::string key = Lower(param) + "=";
  std::size_t pos = 0;
  while ((pos = lower.find(key, pos)) != std::string::npos) {
    // The match must start a parameter: looking for "name=" also hits the end of "filename=", but
    // the 'e' before it makes the search go on.
    if (pos == 0 || lower[pos - 1] == ';' || lower[pos - 1] == ' ') break;
    pos += key.size();
  }
  if (pos == std::string::npos) return {};
  std::string_view rest = value.substr(pos + key.size());
  if (!rest.empty() && rest.front() == '"') {
    rest.remove_prefix(1);
    // Without a closing quote find gives npos, and the rest of the value is taken.
    return std::string(rest.substr(0, rest.find('"')));
  }
  return std::string(Trim(rest.substr(0, rest.find(';'))));
}

}  // namespace

std::optional<UrlParts> ParseUrl(std::string_view url) {
  std::size_t sep = url.find("://");
  if (sep == std::string_view::npos || sep == 0) return std::nullopt;
  UrlParts parts;
  parts.scheme = Lower(url.substr(0, sep));
  for (char c : parts.scheme)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
  std::string_view rest = url.substr(sep + 3);
  std::size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  parts.target = end == std::string_view::npos ? "/" : std::string(rest.substr(end));
  if (!parts.target.empty() && parts.target.front() != '/') parts.target = "/" + parts.target;
  if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view portText;
  // An IPv6 literal holds colons itself, so its port is looked for only behind the bracket:
  // "[::1]:8080" gives host "::1" and port 8080.
  if (!authority.empty() && authority.front() == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    parts.host = Lower(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      portText = after.substr(1);
    }
  } else {
    std::size_t colon = authority.rfind(':');
    parts.host = Lower(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (parts.host.empty()) return std::nullopt;
  parts.port = DefaultPort(parts.scheme);
  if (!portText.empty()) {
    int port = 0;
    for (char c : portText) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      port = port * 10 + (c - '0');
      // Checked after each digit, so the value never passes 65535 * 10 + 9 and a long digit string
      // cannot overflow the int.
      if (port > 65535) return std::nullopt;
    }
    parts.port = port;
  }
  return parts;
}

bool IsLoopbackHost(std::string_view host) {
  std::string h = Lower(host);
  if (h == "localhost") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) {
    if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
    // In a mapped address bytes 12 to 15 hold the IPv4 address, so byte 12 is its first octet.
    if (IN6_IS_ADDR_V4MAPPED(&v6)) return v6.s6_addr[12] == 127;
  }
  return false;
}

std::string CheckUrl(std::string_view url, std::string_view secureScheme, std::string_view plainScheme) {
  auto parts = ParseUrl(url);
  if (!parts) return "Malformed URL";
  if (parts->scheme == secureScheme) return {};
  if (parts->scheme == plainScheme) {
    if (IsLoopbackHost(parts->host)) return {};
    return "Plain " + std::string(plainScheme) + " is only allowed to loopback hosts";
  }
  return "Unsupported URL scheme";
}

bool HasLineBreakOrNul(std::string_view text) {
  // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
  // would stop before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string PercentEncode(std::string_view text, Escaping style) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const bool form = style == Escaping::Form;
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Unsigned, because a negative char would shift to a negative index into kHex. Each byte is
    // escaped by itself, so the UTF-8 pair C3 A9 becomes "%C3%A9".
    const auto c = static_cast<unsigned char>(ch);
    const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (alnum || c == '-' || c == '_' || c == '.' || c == (form ? '*' : '~')) {
      out += ch;
    } else if (form && c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string FormUrlEscape(std::string_view text) { return PercentEncode(text, Escaping::Form); }

std::string FormUrlEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out += '&';
    out += FormUrlEscape(fields[i].first);
    out += '=';
    out += FormUrlEscape(fields[i].second);
  }
  return out;
}

// An item without '=' becomes a name with an empty value, and an empty item between two '&' is
// kept as an empty pair. "a=1&&b" gives (a, 1), ("", "") and (b, ""); a trailing '&' adds nothing.
std::vector<std::pair<std::string, std::string>> FormUrlDecode(std::string_view body) {
  std::vector<std::pair<std::string, std::string>> out;
  while (!body.empty()) {
    std::size_t amp = body.find('&');
    std::string_view item = body.substr(0, amp);
    std::size_t eq = item.find('=');
    out.emplace_back(FormDecodeComponent(item.substr(0, eq)),
                     eq == std::string_view::npos ? std::string() : FormDecodeComponent(item.substr(eq + 1)));
    if (amp == std::string_view::npos) break;
    body.remove_prefix(amp + 1);
  }
  return out;
}

std::string MakeBoundary() {
  static const char* chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  unsigned char raw[40];
  if (RAND_bytes(raw, sizeof raw) != 1) {
    for (std::size_t i = 0; i < sizeof raw; ++i) raw[i] = static_cast<unsigned char>(i * 37 + 11);
  }
  std::string out;
  for (unsigned char c : raw) out += chars[c % 62];
  return out;
}

std::string MultipartContentType(std::string_view boundary) {
  return "multipart/form-data; boundary=" + std::string(boundary);
}

Bytes EncodeMultipart(const std::vector<MultipartSection>& sections, std::string_view boundary) {
  Bytes out;
  auto put = [&out](std::string_view s) { out.insert(out.end(), s.begin(), s.end()); };
  for (const MultipartSection& s : sections) {
    put("--");
    put(boundary);
    put("\r\nContent-Disposition: form-data; name=\"");
    put(QuoteDispositionValue(s.name));
    put("\"");
    if (s.kind == MultipartSection::Kind::File) {
      put("; filename=\"");
      put(QuoteDispositionValue(s.fileName));
      put("\"");
    }
    std::string type = s.contentType;
    // A type with a line break would add header lines of its own, so it is replaced by the kind's
    // default just like an empty one.
    if (type.empty() || HasLineBreakOrNul(type))
      type = s.kind == MultipartSection::Kind::Text ? "text/plain; charset=utf-8" : "application/octet-stream";
    put("\r\nContent-Type: ");
    put(type);
    put("\r\n\r\n");
    out.insert(out.end(), s.data.begin(), s.data.end());
    // This CRLF belongs to the next delimiter, not to the data; ParseMultipart searches for the
    // two together and leaves it out of the section.
    put("\r\n");
  }
  put("--");
  put(boundary);
  put("--\r\n");
  return out;
}

std::vector<MultipartSection> ParseMultipart(const Bytes& body, std::string_view contentType) {
  std::vector<MultipartSection> out;
  std::string boundary = HeaderParam(contentType, "boundary");
  if (boundary.empty()) return out;
  std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
  std::string delimiter = "--" + boundary;
  // Anything before the first delimiter is skipped.
  std::size_t pos = text.find(delimiter);
  if (pos == std::string_view::npos) return {};
  for (;;) {
    pos += delimiter.size();
    // Two dashes right after a delimiter mark the end of the body. This is the one way to return
    // sections; a body cut off earlier gives an empty list, even when some sections were already
    // read.
    if (text.substr(pos, 2) == "--") return out;
    if (text.substr(pos, 2) != "\r\n") return {};
    pos += 2;
    std::size_t headEnd = text.find("\r\n\r\n", pos);
    if (headEnd == std::string_view::npos) return {};
    std::string_view head = text.substr(pos, headEnd - pos);
    // The search starts right behind the blank line, so a section without data is found as well,
    // with next equal to headEnd + 4.
    std::size_t next = text.find("\r\n" + delimiter, headEnd + 4);
    if (next == std::string_view::npos) return {};
    MultipartSection section;
    std::string disposition;
    while (!head.empty()) {
      std::size_t eol = head.find("\r\n");
      std::string_view line = head.substr(0, eol);
      std::size_t colon = line.find(':');
      if (colon != std::string_view::npos) {
        std::string name = Lower(Trim(line.substr(0, colon)));
        std::string value(Trim(line.substr(colon + 1)));
        if (name == "content-disposition") disposition = value;
        if (name == "content-type") section.contentType = value;
      }
      if (eol == std::string_view::npos) break;
      head.remove_prefix(eol + 2);
    }
    // Names come back as written in the header: a quote sent as %22 stays %22.
    section.name = HeaderParam(disposition, "name");
    bool isFile = Lower(disposition).find("filename=") != std::string::npos;
    section.fileName = isFile ? HeaderParam(disposition, "filename") : std::string();
    // A file name decides first, even an empty one. Otherwise a "text/" type or no type at all
    // makes it Text, and any other type Data.
    section.kind = isFile ? MultipartSection::Kind::File
                   : Lower(section.contentType).rfind("text/", 0) == 0 || section.contentType.empty()
                       ? MultipartSection::Kind::Text
                       : MultipartSection::Kind::Data;
    const char* begin = text.data() + headEnd + 4;
    section.data.assign(begin, text.data() + next);
    out.push_back(std::move(section));
    // Skipping only the CRLF leaves pos on the delimiter's dashes, where the top of the loop
    // expects it.
    pos = next + 2;
  }
}

}  // namespace plat::web
