#pragma once
// The premium frame shown under a premium card's tile, by the card's rarity.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class PrefabRegistry;
}
namespace MasterData {
struct MCard;
}

namespace Vantor {

class ITile;

struct TileExtension {
  static constexpr std::string_view kPremiumFrameFolder = "battle/field/hex/prefabs/";

  // "Frame_Premium_C", "_UC", "_R", "_LE" for rarities 1 to 4; none for any other.
  static std::optional<std::string_view> PremiumFrameName(int32_t rare);
  // Loads the rarity's frame into the tile's premium handle; any other rarity (or no card) gives the frame
  // back and clears the handle.
  static void SetupPremiumTileAsset(ITile& tile, const MasterData::MCard* card);
};

// Stand-in templates of the four premium frames.
void RegisterTileLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
