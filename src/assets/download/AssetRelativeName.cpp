/*
 * Checks stored names and joins the accepted ones to a folder or an address. IsValid is the gate:
 * Resolve and JoinUrl run it before they call Join. Resolve then tests the normalised path against
 * the root as well.
 */
#include "assets/download/AssetRelativeName.h"

#include <filesystem>

#include "platform/engine/assets/SafePath.h"

namespace Vantor::AssetRelativeName {

namespace {

bool Refuse(std::string* why, const char* text) {
  // The fixed false result lets a caller record the reason and fail in one statement; why may be
  // null.
  if (why) *why = text;
  return false;
}

bool Allowed(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' ||
         ch == '.';
}

}  // namespace

bool IsValid(std::string_view name, std::string* why) {
  // The shared rules first, so the reasons read the same everywhere; then the character set.
  if (!eng::IsSafeRelativePath(name, why)) return false;
  for (char ch : name)
    if (ch != '/' && !Allowed(ch)) return Refuse(why, "character not allowed in a file name");
  return true;
}

std::string Join(std::string_view first, std::string_view second) {
  // A rooted second part wins: "a" and "/b" give "/b", while "a" and "b" give "a/b", as do "a/"
  // and "b".
  if (!second.empty() && (second.front() == '/' || second.front() == '\\')) return std::string(second);
  if (first.empty()) return std::string(second);
  std::string out(first);
  if (out.back() != '/' && out.back() != '\\') out += '/';
  out += second;
  return out;
}

std::optional<std::string> Resolve(std::string_view root, std::string_view name, std::string* why) {
  if (!IsValid(name, why)) return std::nullopt;
  if (root.empty()) {
    Refuse(why, "no root folder");
    return std::nullopt;
  }
  // Brought to normal form before the root check, since root itself has not been through IsValid
  // and may contain dot segments.
  std::filesystem::path joined = std::filesystem::path(Join(root, name)).lexically_normal();
  if (!eng::IsInsideRoot(joined, std::filesystem::path(std::string(root)))) {
    Refuse(why, "the name leaves its root folder");
    return std::nullopt;
  }
  return joined.string();
}

std::optional<std::string> JoinUrl(std::string_view baseUrl, std::string_view name, std::string* why) {
  if (!IsValid(name, why)) return std::nullopt;
  return Join(baseUrl, name);
}

}  // namespace Vantor::AssetRelativeName
