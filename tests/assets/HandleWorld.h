#pragma once
// A host with a resource manager over an asset bundle manager, a VM that holds both, an owner node
// whose reference transform is "Holder", and helpers that register test templates and sprites.

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/ResourceManager.h"
#include "core/app/VM.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Assets.h"
#include "platform/testing/Host.h"

namespace handle_test {

class Owner : public Vantor::NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;
};

// A face template's component, so that the typed handle finds its entity.
class Marker : public eng::ComponentT<Marker, eng::Behaviour> {};

struct HandleWorld {
  explicit HandleWorld(eng::testing::HostOptions options = {}) : host(options) {
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->SetVm(vm);
    vm->assetBundles = Vantor::MakeNode<Vantor::AssetBundleManager>(*vm);
    vm->resources = Vantor::MakeNode<Vantor::ResourceManager>(*vm, &vm->transform());
    vm->resources->Setup(vm->assetBundles.get());
    holder = &eng::CreateObject("Holder");
    owner = Vantor::MakeNode<Owner>(*vm, &holder->transform());
  }

  Vantor::ResourceManager& resources() { return *vm->resources; }

  // A template whose root is named after the path's last part and carries a Marker.
  void AddPrefab(const std::string& path, eng::Vector3 localPosition = {0, 0, 0}) {
    eng::Engine::Current().Service<eng::PrefabRegistry>().Add(path, [path, localPosition](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root(path.substr(path.rfind('/') + 1));
      root.LocalPosition(localPosition);
      root.object().AddComponent<Marker>();
    });
  }
  std::shared_ptr<eng::Sprite> AddSprite(const std::string& path, const std::string& name) {
    auto sprite = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4));
    sprite->SetName(name);
    host.AddTestAsset(path, sprite);
    return sprite;
  }
  void AddAtlas(const std::string& path, const std::vector<std::string>& names) {
    auto texture = std::make_shared<eng::Texture2D>(4, 4);
    std::vector<std::shared_ptr<eng::Sprite>> sprites;
    for (const std::string& name : names) {
      auto sprite = eng::Sprite::Create(texture);
      sprite->SetName(name);
      sprites.push_back(sprite);
    }
    host.AddTestAsset(path, std::make_shared<eng::SpriteAtlas>(path, texture, sprites));
  }
  std::shared_ptr<Vantor::Resource> Cached(const std::string& path) {
    if (auto r = resources().cache().GetCache(path)) return r;
    return resources().cache().GetLoadingCache(path);
  }
  int ChildCount() const { return holder->transform().childCount(); }

  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  eng::SceneObject* holder = nullptr;
  Vantor::NodeRef<Owner> owner;
};

}  // namespace handle_test
