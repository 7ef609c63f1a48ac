// The parameters of a bundle's story template entry, any JSON: each story builder either refuses them with a
// reason or makes a template whose copy can be placed and destroyed; what it reads back is clamped.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "features/story/scene/StorySceneLayouts.h"
#include "features/story/scene/StorySceneObjects.h"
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
  Vantor::RegisterStorySceneLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  nlohmann::json params = nlohmann::json::parse(data, data + size, nullptr, false);
  if (params.is_discarded() || !params.is_object()) return 0;
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  for (std::string_view builder : {Vantor::kStoryBackGroundBuilder, Vantor::kStoryBgStageBuilder,
                                   Vantor::kStoryCharacterBuilder, Vantor::kStoryTalkEffectBuilder,
                                   Vantor::kStoryBubbleBuilder}) {
    std::string error;
    auto made = registry.Build(builder, params, "fuzz", &error);
    if (!made) {
      if (error.empty()) std::abort();
      continue;
    }
    eng::SceneObject& copy = eng::Instantiate(*made);
    if (auto* effect = copy.GetComponent<Vantor::StoryTalkEffect>())
      if (!(effect->duration() >= 0)) std::abort();
    host->Frame();
    eng::Destroy(copy);
    made->Release();
  }
  host->Frame();
  return 0;
}
