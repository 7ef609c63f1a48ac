#pragma once

#include <string>

namespace Vantor {

// Fixed names and folders of the sound data.
class SoundWareFileSetting {
 public:
  static inline const std::string seCueSheet = "SE";
  static inline const std::string battleCueSheet = "BATTLE";
  static inline const std::string specialCueSheet = "SPECIAL";
  static inline const std::string storyCueSheet = "STORY";
  static inline const std::string resourcesPath = "Local/Sound";
  static inline const std::string versionFileName = "SoundDataAsset";
  // The shipped sound folder: the streaming assets path joined with "assets" and "sounds".
  static std::string localAssetPath();
  // The downloaded sound folder: the downloaded asset root joined with "sounds".
  static std::string downloadAssetPath();
};

}  // namespace Vantor
