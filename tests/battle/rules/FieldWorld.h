#pragma once
// The field scene on the manual clock: a VM with its resources and sound, the stand-in field, status and
// effect templates, and a field node loaded from a template path.

#include <string>

#include "assets/sound/SoundWorld.h"
#include "battle/direction/effects/FieldEffectLayouts.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldLayouts.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace Vantor::Tests {

// Declared last in a fixture: kills the field nodes while the fixture's other members still stand.
struct FieldNodesFirst;

struct FieldWorld {
  FieldWorld() {
    w.StartWithDefaults();
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    RegisterFieldLayouts(registry);
    RegisterFieldEffectLayouts(registry);
    anchor = &eng::CreateObject("FieldRoot");
    root = MakeNode<NUIBehaviour>(*w.vm, &anchor->transform());
    w.host.Frame();
  }
  ~FieldWorld() {
    if (root) root->Kill();
    w.host.Frame();
  }

  // A field node set up from `path`; true once it is ready.
  bool Load(const std::string& path = StandardFieldPath(), BattleEventSubscription* subscription = nullptr) {
    field = MakeNode<BattleScene::Field>(*root, &anchor->transform());
    FieldInfo info;
    info.bgPath = path;
    field->Setup(info, subscription ? subscription : &hub);
    return w.host.RunUntil([&] { return field->IsReady(); }, 60);
  }

  sound_test::SoundWorld w;
  BattleEventSubscription hub;
  eng::SceneObject* anchor = nullptr;
  NodeRef<NUIBehaviour> root;
  NodeRef<BattleScene::Field> field;
};

struct FieldNodesFirst {
  FieldWorld& world;
  ~FieldNodesFirst() {
    if (world.root) world.root->Kill();
    world.w.host.Frame();
  }
};

}  // namespace Vantor::Tests
