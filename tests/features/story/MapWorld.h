#pragma once
// The story map over its code-built template: one world with two areas of pins, a model with stage names
// and enemy cards, an enemy model template, and a VM with the event hub and a map controller under it.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/app/SubscriptionManager.h"
#include "ui/effects/MapImageEffectGaussianController.h"
#include "features/story/MapControllData.h"
#include "features/story/map/MapController.h"
#include "features/story/map/MapLayouts.h"
#include "features/story/map/MapViewModel.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "ui/dialog/DialogWorld.h"

namespace map_test {

using Vantor::MapControllData;
using Vantor::NodeRef;
using Vantor::Story::MapController;
using Vantor::Story::PinView;
using Event = MapControllData::Event;

// World 1: area 1 with pin 1 (stages 1 and 2, at (2, 0), size 3) and pin 2 (stage 3, at (5, 1), size 4);
// area 2 with pin 1 (stage 1, at (-3, 2)). The whole map: (0, 0), size 10.
inline nlohmann::json MapParams() {
  return nlohmann::json::parse(R"({
    "camera": {"x": 0, "y": 0, "size": 10},
    "worlds": [{"id": 1, "name": "Zuzada", "areas": [
      {"index": 1, "pins": [{"stages": [1, 2], "x": 2, "y": 0, "size": 3, "delay": 0.5},
                            {"stages": [3], "x": 5, "y": 1, "size": 4}]},
      {"index": 2, "pins": [{"stages": [1], "x": -3, "y": 2, "size": 2}]}]}]})");
}

inline std::shared_ptr<Vantor::UI::StageViewModel> StageModel(int32_t index, const std::string& name, int32_t enemyImage) {
  auto stage = std::make_shared<Vantor::UI::StageViewModel>();
  stage->stageIndex = index;
  stage->stageName = name;
  stage->navi = std::make_shared<Vantor::UI::StageNaviCharacterViewModel>();
  if (enemyImage) {
    stage->navi->enemyCard = std::make_shared<MasterData::MCard>();
    stage->navi->enemyCard->image_id = enemyImage;
  }
  return stage;
}

// Stage 3 of area 1 has no opponent.
inline std::shared_ptr<Vantor::UI::MapViewModel> MapModel() {
  auto model = std::make_shared<Vantor::UI::MapViewModel>();
  auto world = std::make_shared<Vantor::UI::WorldViewModel>();
  world->worldId = 1;
  for (int32_t a = 1; a <= 2; ++a) {
    auto area = std::make_shared<Vantor::UI::AreaViewModel>();
    area->areaIndex = a;
    area->parent = world;
    for (int32_t s = 1; s <= 3; ++s)
      area->stageViewModels.Add(s, StageModel(s, "Stage " + std::to_string(a) + "-" + std::to_string(s),
                                              s == 3 ? 0 : 7000 + a * 10 + s));
    world->areaViewModels.Add(a, area);
  }
  model->worldViewModels().Add(1, world);
  return model;
}

struct MapWorld : dialog_test::DialogWorld {
  MapWorld() {
    vm->subscription = std::make_shared<Vantor::SubscriptionManager>();
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    registry.Add("map/view/prefabs/map", [](eng::PrefabBuilder& b) { Vantor::layouts::BuildStoryMap(b, MapParams()); });
    for (int a = 1; a <= 2; ++a)
      for (int s = 1; s <= 2; ++s) {
        const std::string id = std::to_string(7000 + a * 10 + s);
        // Stage 2's opponents are skeletal figures with an idle animation.
        registry.Add("skelconvert/" + id + "/skel" + id, [id, s](eng::PrefabBuilder& b) {
          eng::PrefabNode root = b.Root("Enemy" + id);
          root.Add<eng::anim::MeshRenderer>().sortingLayerName = "Chara";
          if (s != 2) return;
          auto data = std::make_shared<kit::skel::SkeletonData>("enemy");
          data->animations.push_back({"00-wait", 1.0f});
          data->animations.push_back({"01-idling", 1.0f});
          root.Add<kit::skel::SkeletonAnimation>().skeletonDataAsset = data;
        });
      }
  }

  MapController& MakeController() {
    mapController = Vantor::MakeNode<MapController>(*vm, &vm->transform());
    mapController->Setup(MapModel());
    return *mapController;
  }
  // Until the map has loaded and shows the whole map.
  bool UntilWorldView() {
    return host.RunUntil([this] { return mapController && State() == MapController::State::WorldView; }, 60);
  }
  MapController::State State() const { return static_cast<MapController::State>(mapController->state().GetState()); }
  void Send(Event event, int32_t world, int32_t area, int32_t stage) {
    vm->subscription->Notify(std::make_shared<MapControllData>(MapControllData{event, world, area, stage}));
  }
  eng::Camera& Camera() const { return *mapController->mapView()->camera(); }
  float Deviation() const {
    return Camera().GetComponent<Vantor::MapImageEffectGaussianController>()->deviation();
  }
  std::vector<PinView*> Pins(int32_t area) const { return mapController->mapView()->FindPinViews(1, area); }
  static bool Pending(PinView& pin, const std::string& trigger) {
    return pin.pinAnimation()->animator()->GetBool(trigger);
  }

  NodeRef<MapController> mapController;
};

}  // namespace map_test
