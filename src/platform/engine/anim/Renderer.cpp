/*
 * Keeps the sorting-layer names and the editable state of materials and line points. SetLayers
 * writes the names both to an engine service, which layers and IsValid read, and to the UI table,
 * which supplies the numeric values.
 */
#include "platform/engine/anim/Renderer.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Raycaster.h"

namespace eng::anim {

namespace {
// The names as last set here; ui::SortingLayers holds the values canvases read.
struct SortingLayerNames {
  // Starting with "Default" makes that name valid before SetLayers is called.
  std::vector<std::string> names{"Default"};
};
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
  // "Default" is put in front only when it is missing; a list that has it keeps its order.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  // This copy comes first because the next line moves the list away.
  Engine::Current().Service<SortingLayerNames>().names = names;
  ui::SortingLayers::current().Set(std::move(names));
}

const std::vector<std::string>& SortingLayer::layers() {
  return Engine::Current().Service<SortingLayerNames>().names;
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
  // Without a current engine there is no table to ask, so the value is 0.
  return Engine::HasCurrent() ? ui::SortingLayers::current().Value(name) : 0;
}

bool SortingLayer::IsValid(const std::string& name) {
  const auto& n = layers();
  return std::find(n.begin(), n.end(), name) != n.end();
}

// The first call replaces the shared material with a copy, or with a new "Sprites/Default" one
// when there is none. Later calls return that same material.
Material& Renderer::material() {
  if (!*ownMaterial_ || !sharedMaterial) {
    sharedMaterial = sharedMaterial ? sharedMaterial->Copy() : Material::Create("Sprites/Default");
    ownMaterial_ = true;
  }
  return *sharedMaterial;
}

// A negative count empties the line; points below the new count keep their positions.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index >= 0 && index < positionCount()) return positions_[static_cast<size_t>(index)];
  return {};
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

}  // namespace eng::anim
