/*
 * Translates between layer names and layer bits through a table of 32 strings, taken from the
 * current engine's LayerTable or, without an engine, from one shared default table. Each lookup
 * reads the table afresh, so a renamed layer is found by the next lookup while masks built earlier
 * keep their bits.
 */
#include "platform/engine/physics/LayerMask.h"

#include "platform/engine/core/Engine.h"

namespace eng::physics {

namespace {
const std::array<std::string, LayerMask::kLayerCount>& DefaultNames() {
  static const auto names = LayerTable::Defaults();
  return names;
}
const std::array<std::string, LayerMask::kLayerCount>& CurrentNames() {
  return Engine::HasCurrent() ? Engine::Current().Service<LayerTable>().names : DefaultNames();
}
}  // namespace

std::array<std::string, LayerMask::kLayerCount> LayerTable::Defaults() {
  std::array<std::string, LayerMask::kLayerCount> n{};
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  n[8] = "Background";
  n[9] = "Chara";
  n[10] = "Effect";
  return n;
}

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = CurrentNames();
  // Scans upwards, so the lowest index wins when two layers share a name.
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return CurrentNames()[static_cast<size_t>(layer)];
}

// With the default names, "Water" and "UI" give 1 << 4 | 1 << 5 = 48.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return;
  Engine::Current().Service<LayerTable>().names[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace eng::physics
