#pragma once
// Units with buff owners on the manual clock: a VM with its resources and sound, the 1.5 s global timer
// under a fixed-step root, the stand-in buff and cursor templates, and units that sit where a test puts
// them and record how they were turned.

#include <memory>
#include <string>
#include <vector>

#include "assets/sound/SoundWorld.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldBuffLayouts.h"
#include "battle/rules/FieldBuffOwner.h"
#include "core/app/GlobalTimer.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

namespace Vantor::Tests {

// A unit whose positions a test sets, which records the directions it was given.
class PlacedUnit : public FakeFieldObject {
 public:
  using FakeFieldObject::FakeFieldObject;
  eng::Vector3 GetActorPosition() const override { return actor; }
  eng::Vector3 GetCollisitionCenter() const override { return centre; }
  void SetDir(ActorDirection dir) override { turns.push_back(dir == ActorDirection::Left ? "Left" : "Right"); }
  void ResetDir() override { turns.push_back("Reset"); }
  eng::Transform* GetCanvas() const override { return canvas; }

  eng::Vector3 actor{1, 0, 2};
  eng::Vector3 centre{1, 1, 2};
  std::vector<std::string> turns;
  eng::Transform* canvas = nullptr;
};

struct BuffWorld {
  BuffWorld() {
    w.StartWithDefaults();
    RegisterFieldBuffLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    auto& fixed = eng::CreateObject("FixedUpdater").AddComponent<UIRootFixedBehaviour>();
    fixed.SetVm(w.vm);
    w.vm->globalTimer = MakeNode<GlobalTimer>(fixed);
    anchor = &eng::CreateObject("CharacterLayout");
    w.host.Frame();
  }

  // A unit node under the VM with its owner.
  struct Unit {
    std::unique_ptr<PlacedUnit> unit;
    NodeRef<NUIBehaviour> node;
    NodeRef<FieldBuffOwner> owner;
  };
  Unit MakeUnit(FieldType type = FieldType::Minion, bool opponent = false, int32_t playerId = 10) {
    Unit u;
    u.unit = std::make_unique<PlacedUnit>(type, opponent, playerId, MasterCard(900001, "Knight"), 2, 4);
    u.node = MakeNode<NUIBehaviour>(*w.vm, &anchor->transform());
    u.owner = MakeNode<FieldBuffOwner>(*u.node, u.unit.get());
    return u;
  }
  // Frames until every buff of the owner has its effect.
  bool Loaded(FieldBuffOwner& owner) {
    return w.host.RunUntil(
        [&] {
          for (const auto& [uid, buff] : owner.buffList)
            if (!buff || !buff->particle()) return false;
          return true;
        },
        120);
  }

  sound_test::SoundWorld w;
  eng::SceneObject* anchor = nullptr;
};

}  // namespace Vantor::Tests
