/*
 * Chooses a premium frame by card rarity for a tile to load, and registers a prefab for each
 * frame. Both sides take names from kPremiumFrames and paths from PremiumFramePath, so the
 * requested path matches the registered one.
 */
#include "battle/rules/TileExtension.h"

#include <array>

#include "battle/rules/FieldLayouts.h"
#include "battle/rules/ITile.h"
#include "data/master/MCard.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/assets/Prefab.h"

namespace Vantor {

namespace {

struct PremiumFrame {
  std::string_view name;
  eng::Color tint;
};

// The position is the rarity minus one: rarity 3 reads index 2, Frame_Premium_R. Reordering the
// rows changes which frame a card gets.
constexpr std::array<PremiumFrame, 4> kPremiumFrames{{
    {"Frame_Premium_C", {0.75f, 0.75f, 0.75f, 1}},
    {"Frame_Premium_UC", {0.55f, 0.8f, 1, 1}},
    {"Frame_Premium_R", {1, 0.85f, 0.3f, 1}},
    {"Frame_Premium_LE", {0.85f, 0.5f, 1, 1}},
}};

std::string PremiumFramePath(std::string_view name) {
  return std::string(TileExtension::kPremiumFrameFolder) + std::string(name);
}

}  // namespace

std::optional<std::string_view> TileExtension::PremiumFrameName(int32_t rare) {
  // The upper bound follows the table's size. The returned view points into static data, so it
  // stays valid.
  if (rare < 1 || rare > static_cast<int32_t>(kPremiumFrames.size())) return std::nullopt;
  return kPremiumFrames[static_cast<std::size_t>(rare - 1)].name;
}

void TileExtension::SetupPremiumTileAsset(ITile& tile, const MasterData::MCard* card) {
  const std::optional<std::string_view> frame = card ? PremiumFrameName(card->rare) : std::nullopt;
  // No card and an unknown rarity share this path.
  if (!frame) {
    tile.SetPremiumTileAsset(nullptr);
    return;
  }
  tile.premiumTileAsset().LoadAsync(tile.premiumTileOwner(), PremiumFramePath(*frame), {});
}

void RegisterTileLayouts(eng::PrefabRegistry& registry) {
  for (const PremiumFrame& frame : kPremiumFrames) {
    const std::string name(frame.name);
    const eng::Color tint = frame.tint;
    registry.Add(PremiumFramePath(frame.name), [name, tint](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root(name);
      root.Child("Frame").Add<eng::anim::SpriteRenderer>().color = tint;
      PutOnFieldLayer(root.object());
    });
  }
}

}  // namespace Vantor
