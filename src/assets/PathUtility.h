#pragma once

#include <string>

namespace Vantor {

// The names under which the client asks for assets.
class PathUtility {
 public:
  // The common item icon atlas.
  static inline const std::string UIAtlasPartsItemPath = "atlas/uipartsitem/uipartsitem";

  // The asset variant of card and UI paths, "hd" or "sd"; the system settings choose it.
  static inline std::string definition = "sd";
};

}  // namespace Vantor
