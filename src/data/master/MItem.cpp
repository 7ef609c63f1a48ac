#include "data/master/MItem.h"

#include <string_view>

#include "assets/PathUtility.h"

namespace MasterData {

namespace {

// Length of the white-space character at the front of `s` (the managed runtime's set: the ASCII controls
// 9 to 13, the space and the Unicode separators), or 0 when it is none.
size_t WhiteSpaceAt(std::string_view s) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  if (s.empty()) return 0;
  if (b(0) == 0x20 || (b(0) >= 0x09 && b(0) <= 0x0d)) return 1;
  if (s.size() >= 2 && b(0) == 0xc2 && (b(1) == 0x85 || b(1) == 0xa0)) return 2;  // U+0085, U+00A0
  if (s.size() < 3) return 0;
  const uint32_t cp = ((b(0) & 0x0fu) << 12) | ((b(1) & 0x3fu) << 6) | (b(2) & 0x3fu);
  if ((b(0) & 0xf0) != 0xe0 || (b(1) & 0xc0) != 0x80 || (b(2) & 0xc0) != 0x80) return 0;
  const bool space = cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200a) || cp == 0x2028 || cp == 0x2029 ||
                     cp == 0x202f || cp == 0x205f || cp == 0x3000;
  return space ? 3 : 0;
}

bool IsNullOrWhiteSpace(const std::optional<std::string>& text) {
  if (!text) return true;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const size_t n = WhiteSpaceAt(rest);
    if (n == 0) return false;
    rest.remove_prefix(n);
  }
  return true;
}

// A relative name inside the asset catalogue: letters, digits, ' ', '_', '-', '.' and '/' between non-empty parts,
// with no ".." part. Downloaded data must not reach files outside the catalogue.
bool IsCataloguePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  size_t partStart = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      const std::string_view part = path.substr(partStart, i - partStart);
      if (part.empty() || part == "." || part == "..") return false;
      partStart = i + 1;
      continue;
    }
    const char c = path[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.' || c == ' ';
    if (!ok) return false;
  }
  return path.find("..") == std::string_view::npos;
}

}  // namespace

std::string MItem::GetAtlasPath() const {
  if (IsNullOrWhiteSpace(atlas_path) || !IsCataloguePath(*atlas_path)) return Vantor::PathUtility::UIAtlasPartsItemPath;
  return *atlas_path;
}

std::string MItem::ToString() const {
  return Korvet::Format("ID:[{0}] name:[{1}] description:[{2}]", id, name, description);
}

}  // namespace MasterData
