#pragma once
// The project's 32 named layers (SceneObject::layer is the index) and masks over them. The table is per
// engine, so tests start from the defaults; without an engine the defaults are read.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng::physics {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kEverything = -1;
  // Every layer but "Ignore Raycast": what a query reads when no mask is given.
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}  // NOLINT(google-explicit-constructor)
  constexpr operator int() const { return value; }  // NOLINT(google-explicit-constructor)

  // The layer's bit is set; layers outside 0..31 are in no mask.
  static constexpr bool Contains(int mask, int layer) {
    return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
  }
  // -1 for an unknown or empty name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or an index outside 0..31.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names a layer of the current engine's table (an index outside 0..31 is ignored).
  static void SetLayerName(int layer, std::string name);
};

// The per-engine table (Engine::Service).
struct LayerTable {
  std::array<std::string, LayerMask::kLayerCount> names = Defaults();
  static std::array<std::string, LayerMask::kLayerCount> Defaults();
};

}  // namespace eng::physics
