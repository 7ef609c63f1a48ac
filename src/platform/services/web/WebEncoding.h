#pragma once
// URL rules, header checks and body encoders shared by the transports, the fakes and the servers in tests.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/web/WebTypes.h"

namespace plat::web {

struct UrlParts {
  std::string scheme;  // lower case
  std::string host;    // lower case, without the brackets of an IPv6 literal
  int port = 0;        // the scheme's default when absent
  std::string target;  // path and query, "/" when empty
};

std::optional<UrlParts> ParseUrl(std::string_view url);

// "localhost", 127.0.0.0/8 and ::1 (also as ::ffff:127.x.x.x).
bool IsLoopbackHost(std::string_view host);

// Empty when the URL may be used: the secure scheme to any host, the plain scheme only to loopback
// hosts. Otherwise the error text.
std::string CheckUrl(std::string_view url, std::string_view secureScheme, std::string_view plainScheme);

// CR, LF or NUL anywhere.
bool HasLineBreakOrNul(std::string_view text);

// The one percent-encoding of a value the client puts into a URL, so that the value cannot add path levels,
// fields or a fragment. Component (a path segment or a query value, RFC 3986): letters, digits and "-._~" as
// they are, every other byte as %XX. Form (application/x-www-form-urlencoded): letters, digits and "-_.*" as
// they are, a space as "+", every other byte as %XX.
enum class Escaping { Component, Form };
std::string PercentEncode(std::string_view text, Escaping style = Escaping::Component);
// One form value: PercentEncode in the form style.
std::string FormUrlEscape(std::string_view text);
// application/x-www-form-urlencoded, fields in the given order; empty values kept ("a=").
std::string FormUrlEncode(const std::vector<std::pair<std::string, std::string>>& fields);
std::vector<std::pair<std::string, std::string>> FormUrlDecode(std::string_view body);

// A fresh random boundary of 40 characters.
std::string MakeBoundary();
Bytes EncodeMultipart(const std::vector<MultipartSection>& sections, std::string_view boundary);
std::string MultipartContentType(std::string_view boundary);
// Reads a body made by EncodeMultipart (or a browser); empty on malformed input.
std::vector<MultipartSection> ParseMultipart(const Bytes& body, std::string_view contentType);

}  // namespace plat::web
