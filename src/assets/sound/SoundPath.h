#pragma once
// File names in sound settings and the bank names callers pass are joined onto a sound folder only when
// they are plain relative names that stay inside it.

#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

struct SoundPath {
  // folder / relative; none for an empty name, and none with an error line for one that is not plain
  // or leaves the folder.
  static std::optional<std::string> Join(const std::string& folder, std::string_view relative);
  // A plain relative name; an error line for one that is not.
  static bool IsValid(std::string_view relative);
  // Whether a regular file exists at the path.
  static bool Exists(const std::string& path);
};

}  // namespace Vantor
