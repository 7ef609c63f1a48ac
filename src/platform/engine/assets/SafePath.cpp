/*
 * Checks relative paths purely as text, joins them to a root, and compares full paths once both
 * are normalised. ResolveUnder runs the text check first and then only joins, without looking at
 * the disk; IsInsideRoot is the one that consults the file system, through Canonical. A refusal is
 * reported by the return value, with a reason where the caller passed a string for it, and no
 * state is kept between calls.
 */
#include "platform/engine/assets/SafePath.h"

#include <system_error>

namespace eng {

namespace {
bool Refuse(std::string* why, const char* text) {
  if (why) *why = text;
  return false;
}

// Errors are not thrown but lead to a weaker form: the purely lexical one when a file system step
// fails.
std::filesystem::path Canonical(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::absolute(p, ec);
  if (ec) return p.lexically_normal();
  std::filesystem::path c = std::filesystem::weakly_canonical(abs, ec);
  return ec ? abs.lexically_normal() : c.lexically_normal();
}
}  // namespace

bool IsSafeRelativePath(std::string_view path, std::string* why) {
  if (path.empty()) return Refuse(why, "empty path");
  if (path.find('\0') != std::string_view::npos) return Refuse(why, "NUL in path");
  if (path.find('\\') != std::string_view::npos) return Refuse(why, "backslash in path");
  if (path.front() == '/') return Refuse(why, "absolute path");
  if (path.size() >= 2 && path[1] == ':') return Refuse(why, "absolute path");
  size_t start = 0;
  // The <= lets a trailing slash be seen: for "a/" the second round starts at 2, the size, and
  // finds an empty segment, which is refused.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view seg = path.substr(start, end - start);
    if (seg.empty()) return Refuse(why, "empty path segment");
    if (seg == "..") return Refuse(why, "\"..\" in path");
    if (seg == ".") return Refuse(why, "\".\" in path");
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view relative,
                                                  std::string* why) {
  if (!IsSafeRelativePath(relative, why)) return std::nullopt;
  if (root.empty()) {
    if (why) *why = "no root folder";
    return std::nullopt;
  }
  return root / std::filesystem::path(std::string(relative));
}

bool IsInsideRoot(const std::filesystem::path& path, const std::filesystem::path& root) {
  if (root.empty() || path.empty()) return false;
  const std::string& raw = path.native();
  if (raw.find('\0') != std::string::npos) return false;
  // Tested on the path as given, since Canonical would resolve ".." away.
  for (const auto& part : path)
    if (part == "..") return false;
  std::string p = Canonical(path).string(), r = Canonical(root).string();
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  if (p == r) return true;
  // The character after the prefix must be a separator: with root /data/a, the path /data/ab
  // shares the prefix but has 'b' at index 7. The root "/" already ends in one.
  return p.size() > r.size() && p.compare(0, r.size(), r) == 0 && (r == "/" || p[r.size()] == '/');
}

}  // namespace eng
