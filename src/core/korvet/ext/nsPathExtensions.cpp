/*
 * Cuts directory parts out of path texts and lists files by wildcard. The cuts look only at the
 * characters and accept both slash kinds as separators, while GetFiles reads the file system and
 * filters bare file names through Match.
 */
#include "core/korvet/ext/nsPathExtensions.h"

#include <algorithm>
#include <filesystem>

namespace Korvet {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

size_t LastSeparator(std::string_view p) {
  // i stays one above the index being tested, because an unsigned index counting down past 0 would
  // wrap.
  for (size_t i = p.size(); i > 0; --i)
    if (IsSeparator(p[i - 1])) return i - 1;
  return std::string_view::npos;
}

// Wildcard match: '*' any run, '?' one byte.
bool Match(std::string_view name, std::string_view pattern) {
  size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the latest star takes one more byte and matching resumes after it. With
      // "*.txt" and "a.b.txt" the star grows until it covers "a.b".
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Anything but stars left in the pattern means the name ended too early.
  return p == pattern.size();
}

}  // namespace

std::string nsPathExtensions::GetDirectoryName(std::string_view _path) {
  const size_t at = LastSeparator(_path);
  if (at == std::string_view::npos) return {};
  // A run of separators counts as one ("a//b" gives "a"), but a root keeps its separator.
  size_t end = at;
  while (end > 0 && IsSeparator(_path[end - 1])) --end;
  // Only separators precede the name here, so "/a" gives "/".
  if (end == 0) return std::string(_path.substr(0, 1));
  return std::string(_path.substr(0, end));
}

std::string nsPathExtensions::GetDirectoryPath(std::string_view _path) {
  const size_t at = LastSeparator(_path);
  if (at == std::string_view::npos) return {};
  return std::string(_path.substr(0, at + 1));
}

std::vector<std::string> nsPathExtensions::GetFiles(std::string_view _dirPath, std::string_view _pattern,
                                                    SearchOption _option) {
  namespace fs = std::filesystem;
  const fs::path dir{std::string(_dirPath)};
  std::vector<std::string> out;
  auto take = [&](const fs::directory_entry& e) {
    if (!e.is_regular_file()) return;
    if (!Match(e.path().filename().string(), _pattern)) return;
    std::string p = e.path().string();
    std::replace(p.begin(), p.end(), '\\', '/');
    out.push_back(std::move(p));
  };
  if (_option == SearchOption::AllDirectories) {
    for (const auto& e : fs::recursive_directory_iterator(dir)) take(e);
  } else {
    for (const auto& e : fs::directory_iterator(dir)) take(e);
  }
  // Directory iteration order is unspecified, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace Korvet
