/*
 * Puts the shared relative-name check behind the sound code, so that a refused name logs its
 * reason and gives the caller an empty or false result.
 */
#include "assets/sound/SoundPath.h"

#include <filesystem>
#include <system_error>

#include "assets/download/AssetRelativeName.h"
#include "core/korvet/Debug.h"
#include "platform/engine/assets/Resources.h"

namespace Vantor {

std::optional<std::string> SoundPath::Join(const std::string& folder, std::string_view relative) {
  // An empty name skips the check, so it leaves no error line.
  if (relative.empty()) return std::nullopt;
  std::string why;
  std::optional<std::string> path = AssetRelativeName::Resolve(folder, relative, &why);
  if (!path) Debug::LogError("[Sound] refused the file name " + eng::Printable(relative) + ": " + why);
  return path;
}

bool SoundPath::IsValid(std::string_view relative) {
  std::string why;
  if (AssetRelativeName::IsValid(relative, &why)) return true;
  Debug::LogError("[Sound] refused the file name " + eng::Printable(relative) + ": " + why);
  return false;
}

bool SoundPath::Exists(const std::string& path) {
  std::error_code ec;
  // The error_code form turns a failed file query into false instead of an exception.
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace Vantor
