#pragma once
// The battle screen's world with card objects: the HUD with its two hands, the card manager of the battle,
// a master with the card 50 "Totem" and the sleeves 1 (asset 1) and 5 (asset 7), whose sleeve assets are
// small stand-ins.

#include <cstdint>
#include <memory>

#include "battle/rules/BattleCard.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "data/MasterDataSetFixture.h"
#include "data/master/MasterDataManager.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "support/BattleScreenWorld.h"

namespace Vantor::Tests {

constexpr int32_t kTotemId = 50;

struct CardWorld : Vantor::Testing::BattleScreenWorld {
  CardWorld() {
    Json doc = LoadMiniMaster();
    doc["m_card_list"].push_back({{"i", kTotemId}, {"n", "Totem"}, {"c", 3}, {"co", 2}});
    doc["m_sleeve_list"] = Json::array({Json{{"i", 1}, {"a", 1}}, Json{{"i", 5}, {"a", 7}}});
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(ReadySet(doc));
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    for (const char* path : {"interface/prefab/itemsleeve0001", "interface/prefab/itemsleeve0007"}) {
      const std::string name = path;
      if (!registry.Contains(name))
        registry.Add(name, [name](eng::PrefabBuilder& b) { b.Root(name.substr(name.rfind('/') + 1)).Rect(eng::Anchor::StretchAll); });
    }
    EXPECT_NE(OpenHud(), nullptr);
    manager = MakeNode<BattleCardManager>(*vm, &vm->transform());
    manager->Setup(&battle);
    battle.cardManager = manager.get();
  }
  ~CardWorld() {
    if (manager) manager->Kill();
  }

  // A hand record of the card 50; `usable` marks it playable.
  std::shared_ptr<BattleCardData> Data(int32_t uid, bool usable = false, bool opened = false) {
    HandCardData record;
    record.UID = uid;
    record.PlayerId = kOwnId;
    record.CardId = kTotemId;
    record.Cost = 3;
    record.CanUse = usable ? 1 : 0;
    record.IsOpened = opened;
    return data.CreateBattleCardDataByHandCard(record);
  }
  BattleCardCreateRequest Request(int32_t uid, bool usable = false) {
    BattleCardCreateRequest request;
    request.battleCardData = Data(uid, usable);
    request.cardViewModel.card = request.battleCardData;
    request.cardViewModel.size = BattleCardSettings::Size::handCard;
    return request;
  }
  // A card object under the battle UI anchor, run until it is set up (none when it never is).
  BattleCard* Made(const BattleCardCreateRequest& request) {
    BattleCard* card = manager->Create(request, hud().uiAnchor);
    NodeRef<BattleCard> held(card);
    return host.RunUntil([held] { return held && held->IsSetupDone(); }, 30) ? card : nullptr;
  }
  BattleHandPresenter& Hand(bool opponent = false) {
    return *(opponent ? hud().opponentPresenter : hud().playerPresenter)->handPresenter;
  }

  NodeRef<BattleCardManager> manager;
};

}  // namespace Vantor::Tests
