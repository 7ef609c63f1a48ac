/*
 * Sets up everything the bars need to run in a test and gives helpers to create them, supply their
 * assets, step frames and find presenters on the controller. The constructor works in dependency
 * order: the VM, the managers hung on it, the display and Core, the registrations, and last the
 * master and player data. The Make methods rely on all of that being in place. Part of the state
 * is static rather than held by this world, so the destructor withdraws registrations and data
 * sets before the host goes away.
 */
#pragma once
// The three bars over a VM and Core with the event hub, a sequence manager, a text table, a stand-in
// invitation manager, a small master data set and a player data set.

#include <memory>
#include <string>
#include <vector>

#include "assets/SoundManager.h"
#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/TimeData.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Assets.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"
#include "support/BarFakes.h"
#include "support/KeyTexts.h"
#include "support/SingleDisplay.h"
#include "ui/bars/BarPresenters.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/bars/HeaderItemPresenter.h"
#include "ui/bars/HeaderPresenter.h"
#include "ui/dialog/MessageScreens.h"
#include "ui/layouts/BarLayouts.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/screens/UIController.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/screens/UISettingDataAsset.h"
#include "ui/widgets/ViewItemData.h"

namespace bars_test {

// A fixed clock value: the constructor gives it to TimeData and BuildMaster centres the action
// limit on it, so results don't depend on the real time.
inline constexpr int64_t kNow = 1700000000;

// Takes the row by value, so a named local passed in is copied and later edits to it don't reach
// the shared row.
template <class R>
std::shared_ptr<R> Row(R r) {
  return std::make_shared<R>(std::move(r));
}

inline std::shared_ptr<PlayerData::TItem> Item(int32_t id, int32_t num) {
  PlayerData::TItem item;
  item.m_item_id = id;
  item.num = num;
  return Row(item);
}

// The ids have to match rows from BuildMaster for an avatar and emblem to be found, as icon 30 and
// rank 80 do.
inline std::shared_ptr<PlayerData::TPlayer> Player(int32_t iconId, int32_t rankId, const std::string& name = "ハル",
                                                   int32_t points = 0) {
  PlayerData::TPlayer player;
  player.name = name;
  player.m_icon_id = iconId;
  player.m_rank_id = rankId;
  player.player_point = points;
  return Row(player);
}

struct BarsWorld {
  BarsWorld() {
    tw::settings().autoPlay = false;
    Vantor::TimeData::SetTimestamp(kNow);
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    // The VM is the root of the nodes made below, so it is given itself as its VM.
    vm->SetVm(vm);
    sound = Vantor::MakeNode<Vantor::SoundManager>(*vm, &vm->transform());
    vm->soundManager = sound;
    texts = Vantor::MakeNode<Vantor::testkit::TextTable>(*vm, &vm->transform());
    texts->texts = {{"Header_SoulCount", "{0} dust"},        {"Header_GoldCount", "{0} G"},
                    {"Header_CrystalCount", "{0} crystals"}, {"ActionLimit_ShopCrystal", "休止中"},
                    {"Footer_ButtonHome", "ホーム"},          {"Footer_ButtonSingle", "シングル"},
                    {"Footer_ButtonBattle", "バトル"},        {"Footer_ButtonDeck", "デッキ"},
                    {"Footer_ButtonShop", "ショップ"},        {"Footer_ButtonMenu", "メニュー"}};
    // Voices play only in Japanese, from the sound object Initialize makes.
    texts->currentLanguage = Korvet::nsLanguageType::JAPANESE;
    vm->localizeManager = texts;
    sound->Initialize();
    // Drops whatever was recorded during set-up, so a test sees just the requests it causes.
    sound->requests.clear();
    vm->subscription = std::make_shared<Vantor::SubscriptionManager>();
    invites = Vantor::MakeNode<test_support::FakeInviteManager>(*vm, &vm->transform());
    vm->inviteManager = invites;
    sequence = Vantor::MakeNode<Vantor::SequenceManager>(*vm, &vm->transform());
    vm->sequence = sequence;

    const Vantor::testkit::SingleDisplay display = Vantor::testkit::MakeSingleDisplay(*vm);
    ui = display.ui;
    system = display.system;
    effects = display.effects;
    controller = display.controller;
    // Built after the managers and display are in place, and held by pointer so that the
    // destructor can choose when it ends.
    core = std::make_unique<Vantor::Core>(*vm);

    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    Vantor::layouts::RegisterBarLayouts(registry);
    Vantor::layouts::RegisterDialogLayouts(registry);
    Vantor::RegisterBarPresenters();
    Vantor::RegisterMessageScreens();
    Vantor::UIPresenterFactory::Register<test_support::FakeMenuProfilePresenter>(Vantor::UIType::Menu_Profile);
    Vantor::UIPresenterFactory::Register<test_support::WaitingScreen>(Vantor::UIType::Shop_CrystalStore);

    BuildMaster();
    Vantor::PlayerDataManager::Create();
    data = std::make_shared<PlayerData::PlayerDataSet>();
    // Icon 30 leads to avatar 12 and rank 80 to emblem 9 in the master set, which is why
    // BuildMaster runs first.
    data->t_player = Player(30, 80);
    Vantor::PlayerDataManager::SetPlayerDataSet(data);
  }

  // The factory, the player data set and the item master are reached through static calls, so
  // entries left behind would show up in the next world. Core ends here explicitly, while the VM
  // it was built on still exists, because the host is destroyed after this body.
  ~BarsWorld() {
    for (auto t : {Vantor::UIType::Header, Vantor::UIType::Footer, Vantor::UIType::HeaderItem, Vantor::UIType::Menu_Profile,
                   Vantor::UIType::Shop_CrystalStore, Vantor::UIType::SystemDialog, Vantor::UIType::Toast})
      Vantor::UIPresenterFactory::Unregister(t);
    Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
    Vantor::ViewItemData::SetMaster(nullptr);
    core.reset();
  }

  // Icons 30 and 32 have avatars 12 and 13, icon 31 shows none; rank 80 has emblem 9. The crystal shop
  // is closed for 100 s around kNow.
  void BuildMaster() {
    auto set = std::make_shared<MasterData::MasterDataSet>();
    MasterData::MIcon icon;
    icon.id = 30;
    icon.icon_id = 12;
    // Copying the first icon keeps the rows alike except for the two ids set next.
    MasterData::MIcon other = icon;
    other.id = 32;
    other.icon_id = 13;
    MasterData::MIcon blank = icon;
    blank.id = 31;
    blank.icon_id = 0;
    set->m_icon_list = {{Row(icon), Row(other), Row(blank)}};
    MasterData::MRank rank;
    rank.id = 80;
    rank.asset_id = 9;
    set->m_rank_list = {{Row(rank)}};
    MasterData::MActionLimit limit;
    limit.id = 1;
    limit.ui_type = 4;
    limit.toast_text = "メンテナンス中です";
    // The window runs from 1699999900 to 1700000100 with the test clock in the middle; moving the
    // timestamp by more than 100 either way leaves it.
    limit.start_at = kNow - 100;
    limit.end_at = kNow + 100;
    set->m_action_limit_list = {{Row(limit)}};
    // Runs once all three lists are filled, so anything it derives from them covers every row;
    // only then is the set handed out.
    set->Setup();
    master = set;
    Vantor::ViewItemData::SetMaster(set);
  }

  // Registers a bare prefab: 12 gives the path ending in "usericon12" with a root named
  // "Avatar12". The number is an icon_id such as 12, not the id 30 of the master row. The lambda
  // copies it because the builder may run after this method has returned.
  void AddAvatar(int32_t iconId) {
    eng::Engine::Current().Service<eng::PrefabRegistry>().Add(
        "character/icon/prefab/usericon" + std::to_string(iconId),
        [iconId](eng::PrefabBuilder& b) { b.Root("Avatar" + std::to_string(iconId)); });
  }
  // Takes a rank's asset_id, so 9 serves rank 80 under "item_icon_rank_9". A blank 2x2 texture is
  // enough, since what matters is that a sprite exists at that path.
  void AddRankImage(int32_t assetId) {
    host.AddTestAsset("interface/textures/item_icon_rank_" + std::to_string(assetId),
                      eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2)));
  }

  // Setup comes before SetHeader, so the controller is handed a header that already has its
  // player. The two methods below keep the same order. A null player is allowed here and is simply
  // passed on.
  Vantor::HeaderPresenter* MakeHeader(std::shared_ptr<PlayerData::TPlayer> player) {
    Vantor::HeaderPresenter* header = controller->CreateHeader();
    header->Setup(std::move(player));
    controller->SetHeader(header);
    return header;
  }
  Vantor::HeaderItemPresenter* MakeHeaderItem(const std::vector<std::shared_ptr<PlayerData::TItem>>& items,
                                              std::shared_ptr<PlayerData::TStoryStatus> status) {
    Vantor::HeaderItemPresenter* item = controller->CreateHeaderItem();
    item->Setup(items, std::move(status));
    controller->SetHeaderItem(item);
    return item;
  }
  Vantor::FooterPresenter* MakeFooter(Vantor::FooterSelectType select) {
    Vantor::FooterPresenter* footer = controller->CreateFooter();
    footer->Setup(Vantor::FooterFlag{}, select);
    controller->SetFooter(footer);
    return footer;
  }

  // Steps frames until the presenter is interactive.
  bool UntilSelect(Vantor::UIPresenterBase& presenter, int maxFrames = 30) {
    // The lambda holds a NodeRef and tests it on each step, so a presenter that goes away while
    // frames run gives false after maxFrames instead of being dereferenced.
    Vantor::NodeRef<Vantor::UIPresenterBase> p(&presenter);
    return host.RunUntil([p] { return p && p->uiState() == Vantor::UIPresenterState::SELECT; }, maxFrames);
  }

  // Skips empty entries and ones already killed but still in the list, so a presenter on its way
  // out doesn't count.
  int Count(Vantor::UIType type) const {
    int n = 0;
    for (const auto& entry : controller->presenters())
      if (entry && !entry.killed() && entry->uiType() == type) ++n;
    return n;
  }
  template <class T>
  T* Front(Vantor::UIType type) const {
    // Searches from the back, so the latest live entry of the type wins. The search stops there:
    // if that entry is not a T the result is null, even when an older one would match.
    for (auto it = controller->presenters().rbegin(); it != controller->presenters().rend(); ++it)
      if (*it && !it->killed() && (*it)->uiType() == type) return dynamic_cast<T*>(it->get());
    return nullptr;
  }

  // Declared first so that the engine exists before the constructor body creates objects, and so
  // that it is destroyed after the other members.
  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  Vantor::NodeRef<Vantor::SoundManager> sound;
  Vantor::NodeRef<Vantor::testkit::TextTable> texts;
  Vantor::NodeRef<test_support::FakeInviteManager> invites;
  Vantor::NodeRef<Vantor::SequenceManager> sequence;
  eng::Transform* ui = nullptr;
  eng::Transform* system = nullptr;
  eng::Transform* effects = nullptr;
  Vantor::UIController* controller = nullptr;
  std::unique_ptr<Vantor::Core> core;
  std::shared_ptr<MasterData::MasterDataSet> master;
  std::shared_ptr<PlayerData::PlayerDataSet> data;
};

}  // namespace bars_test
