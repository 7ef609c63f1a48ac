/*
 * Maps a faction crest to its asset path by using the enum value as an index.
 */
#include "features/story/orn/OrnEnums.h"

#include <array>

namespace Vantor::Orn {

namespace {
// By Emblem value.
constexpr std::array<const char*, 5> emblemAssetPathList = {
    "",
    "story/title/prefabs/zuzadaemblem",
    "story/title/prefabs/viduvaemblem",
    "story/title/prefabs/rezazuvavemblem",
    "story/title/prefabs/neutralemblem",
};
}  // namespace

std::string SettingsExtension::GetAssetPath(Emblem emblem) {
  const auto index = static_cast<int32_t>(emblem);
  // The negative test has to come before the cast to size_t, which would turn -1 into a huge
  // index. Neutral, 4, is the last valid value; 5 gives an empty string.
  if (index < 0 || index >= static_cast<int32_t>(emblemAssetPathList.size())) return {};
  return emblemAssetPathList[static_cast<size_t>(index)];
}

}  // namespace Vantor::Orn
