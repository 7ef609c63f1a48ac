#pragma once
// Paths that come from data (asset paths, bundle names, ids) may only name files below a known root.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A relative path of '/'-separated segments: not empty, no NUL, no backslash, not absolute (no leading '/',
// no drive letter), no "." or ".." segment and no empty segment. On refusal `why` says what is wrong.
bool IsSafeRelativePath(std::string_view path, std::string* why = nullptr);

// root / relative when the relative path is safe; nullopt otherwise.
std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view relative,
                                                  std::string* why = nullptr);

// True when `path` (with no ".." segment and no NUL) lies inside `root` once both are made absolute and
// normal; symbolic links are followed for the parts that exist.
bool IsInsideRoot(const std::filesystem::path& path, const std::filesystem::path& root);

}  // namespace eng
