// The parameters of a bundle's story map or world selector entry, any JSON: the builder makes a template
// whose copy can be placed, searched for pins and destroyed; lists are read up to their bound.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "features/story/map/MapLayouts.h"
#include "features/story/map/MapView.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace {

eng::testing::Host* host = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  host = new eng::testing::Host();
  Vantor::layouts::RegisterMapLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8192) return 0;
  nlohmann::json params = nlohmann::json::parse(data, data + size, nullptr, false);
  if (params.is_discarded()) return 0;
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  for (std::string_view builder : {"StoryMap", "WorldSelector"}) {
    std::string error;
    auto made = registry.Build(builder, params, "fuzz", &error);
    if (!made) continue;
    eng::SceneObject& copy = eng::Instantiate(*made);
    if (auto* map = copy.GetComponent<Vantor::Story::MapView>()) {
      map->Init();
      for (auto* world : copy.GetComponentsInChildren<Vantor::Story::WorldView>())
        for (auto* area : world->GetComponentsInChildren<Vantor::Story::AreaView>())
          if (map->FindPinViews(world->data().worldId(), area->data().areaIndex()).size() > 64) std::abort();
    }
    host->Frame();
    eng::Destroy(copy);
    made->Release();
  }
  host->Frame();
  return 0;
}
