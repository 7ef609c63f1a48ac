/*
 * Builds in one constructor what item widget tests read through shared state: tween settings, a
 * fixed clock, a VM with texts, a Core and a master data set. The steps depend on each other: the
 * text table and Core are made from the VM, and the owner node needs the VM and the holder object.
 * BuildMaster comes last and publishes its rows through a static setter, which the destructor
 * clears again. Tests then add atlases and prefabs by path as they need them.
 */
#pragma once
// A headless setting for the common view items: a VM with a text table, a small master data set installed
// for the items, the server clock at a fixed instant, and test assets for atlases and icons.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/LocalizeManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/TimeData.h"
#include "core/tree/NUIBehaviour.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Assets.h"
#include "platform/testing/Host.h"
#include "support/KeyTexts.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/ViewItemData.h"

namespace items_test {

using TextTable = Vantor::testkit::TextTable;

class OwnerNode : public Vantor::NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;
};

// Taking the record by value means Row(item) stores a copy, and the caller's own record stays
// intact.
template <class R>
std::shared_ptr<R> Row(R r) {
  return std::make_shared<R>(std::move(r));
}

// The action limit rows are offsets from this value, so whether one is open never depends on the
// machine's clock.
inline constexpr int64_t kNow = 1700000000;

struct ItemWorld {
  ItemWorld() {
    tw::settings().autoPlay = false;
    Vantor::TimeData::SetTimestamp(kNow);
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->SetVm(vm);
    texts = Vantor::MakeNode<TextTable>(*vm, &vm->transform());
    vm->localizeManager = texts;
    core = std::make_unique<Vantor::Core>(*vm);
    holder = &eng::CreateObject("Holder", nullptr, true);
    owner = Vantor::MakeNode<OwnerNode>(*vm, &holder->transform());
    BuildMaster();
  }
  // The static master pointer outlives this struct, so it is cleared for the next test. Core is
  // reset by hand because member order would release the master set and the owner node before it.
  ~ItemWorld() {
    Vantor::ViewItemData::SetMaster(nullptr);
    core.reset();
  }

  void BuildMaster() {
    auto set = std::make_shared<MasterData::MasterDataSet>();
    MasterData::MItem item;
    item.id = 2001;
    item.name = "Gold";
    MasterData::MItem shop = item;
    shop.id = 1001;
    shop.name = "Crystal";
    shop.atlas_path = "atlas/uishop/uishop";
    MasterData::MItem escape = item;
    escape.id = 3001;
    escape.name = "Dust";
    // Steps out of its folder with "..", unlike the shop row's plain relative path.
    escape.atlas_path = "../x";
    set->m_item_list = {{Row(item), Row(shop), Row(escape)}};
    MasterData::MCard card;
    card.id = 7;
    card.name = "Scout";
    set->m_card_list = {{Row(card)}};
    MasterData::MIcon icon;
    icon.id = 30;
    icon.name = "Fox";
    icon.icon_id = 12;
    // Copies row 30, name included, so the two icons differ just in id and in icon_id being 0.
    MasterData::MIcon blank = icon;
    blank.id = 31;
    blank.icon_id = 0;
    set->m_icon_list = {{Row(icon), Row(blank)}};
    MasterData::MSleeve sleeve;
    sleeve.id = 40;
    sleeve.name = "Blue";
    sleeve.asset_id = 5;
    set->m_sleeve_list = {{Row(sleeve)}};
    MasterData::MSpecial special;
    special.id = 50;
    special.name = "Burst";
    special.asset_id = 8;
    set->m_special_list = {{Row(special)}};
    MasterData::MTitle title;
    title.id = 60;
    title.name = "Hero";
    title.asset_id = 3;
    set->m_title_list = {{Row(title)}};
    MasterData::MAvatar avatar;
    avatar.id = 70;
    avatar.name = "Kai";
    avatar.asset_id = 4;
    set->m_avatar_list = {{Row(avatar)}};
    MasterData::MRank rank;
    rank.id = 80;
    rank.name = "Gold III";
    rank.asset_id = 9;
    set->m_rank_list = {{Row(rank)}};
    MasterData::MActionLimit open;
    open.id = 1;
    open.ui_type = 4;
    open.ui_text = "休止中";
    // The window reaches 100 either side of the clock. The copy below keeps this start but ends at
    // kNow - 1, so it has just run out.
    open.start_at = kNow - 100;
    open.end_at = kNow + 100;
    MasterData::MActionLimit ended = open;
    ended.id = 2;
    ended.ui_type = 9;
    ended.end_at = kNow - 1;
    set->m_action_limit_list = {{Row(open), Row(ended)}};
    set->Setup();
    master = set;
    // The world keeps its own reference in master too, so the rows stay alive after the static
    // pointer is cleared.
    Vantor::ViewItemData::SetMaster(set);
  }

  // An atlas with the given sprite names under `path`.
  void AddAtlas(const std::string& path, std::initializer_list<const char*> names) {
    // One small texture serves all the sprites, so tests tell them apart by name.
    auto texture = std::make_shared<eng::Texture2D>(4, 4);
    std::vector<std::shared_ptr<eng::Sprite>> sprites;
    for (const char* name : names) {
      auto sprite = eng::Sprite::Create(texture);
      sprite->SetName(name);
      sprites.push_back(sprite);
    }
    host.AddTestAsset(path, std::make_shared<eng::SpriteAtlas>(path, texture, sprites));
  }

  // An empty object template under `path`.
  void AddPrefab(const std::string& path) {
    // The root is called "Asset" whatever the path, so an instance's name does not show which path
    // was loaded.
    eng::Engine::Current().Service<eng::PrefabRegistry>().Add(path, [](eng::PrefabBuilder& b) { b.Root("Asset"); });
  }

  // Declared first, so it exists before the constructor body creates scene objects and is
  // destroyed after the other members.
  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  Vantor::NodeRef<TextTable> texts;
  std::unique_ptr<Vantor::Core> core;
  eng::SceneObject* holder = nullptr;
  Vantor::NodeRef<OwnerNode> owner;
  std::shared_ptr<MasterData::MasterDataSet> master;
};

}  // namespace items_test
