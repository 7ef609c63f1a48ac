#pragma once
// The card detail's tests: the screen controller with the message screens, the card pool and size table, the card
// tests' master cards, a player data set, the change-notice hub, every deck screen registered, and empty templates for
// the covers; a minion skeleton with three motions under the built-in folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "cards/CardDetailViewModel.h"
#include "cards/CardPoolManager.h"
#include "cards/CardWorld.h"
#include "core/app/SubscriptionManager.h"
#include "data/master/MasterDataManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/DeckScreens.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/kits/skel/SkeletonData.h"
#include "support/PlayerCards.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor::DetailTests {

using Place = ConstDefines::CardDetailPlace;
using ModelPtr = std::shared_ptr<CardDetailViewModel>;

// The figure of card 10 (and its premium variants): idle, attack and special motions.
inline const char* kMinionSkeleton = R"({
  "skeleton": {"x": -50, "y": 0, "width": 100, "height": 200},
  "bones": [{"name": "root"}],
  "animations": {"01-idling": {"duration": 0.5}, "04-attack": {"duration": 0.2}, "07-special": {"duration": 0.2}}
})";

// The three toasts of the card calls, each with a colour the palette has.
inline const char* kCardToastRows = R"({"settings": [
  {"toastTypeStr": "CommonImpossible", "toastType": 3, "toastIconType": 1, "toastColorType": 0},
  {"toastTypeStr": "CommonSuccess", "toastType": 1, "toastIconType": 0, "toastColorType": 0},
  {"toastTypeStr": "CommonFailed", "toastType": 2, "toastIconType": 1, "toastColorType": 0}
]})";

struct DetailWorld : dialog_test::DialogWorld {
  explicit DetailWorld(const std::string& dialogRows = dialog_test::kDialogRows) : DialogWorld(dialogRows, kCardToastRows) {
    tw::settings().autoPlay = true;
    kit::skel::RegisterSkeletonReaders(host.engine());
    const std::filesystem::path skel = dir / PathUtility::GetMinionModelSkeletonDataAssetPath(CardTests::kMinion);
    std::filesystem::create_directories(skel.parent_path());
    std::ofstream(skel.string() + ".skel.json") << kMinionSkeleton;
    vm->cardSizeData = CardTests::SizeTable(12);
    vm->subscription = std::make_shared<SubscriptionManager>();
    eng::SceneObject& canvas = eng::CreateObject("PoolCanvas", nullptr, true);
    vm->cardPoolManager = MakeNode<CardPoolManager>(*vm, &canvas.transform());
    RegisterDeckScreens();
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(CardTests::CardWorld::BuildMaster());
    PlayerDataManager::Create();
    SetPlayer({}, 0);
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    for (Org org : {Org::ZUZADA, Org::REZA_ZUVAV, Org::RAZEVUR, Org::NEUTRAL}) {
      const std::string path = PathUtility::GetDeckDetailCoverPrefabPath(org);
      if (!registry.Contains(path)) registry.Add(path, [](eng::PrefabBuilder& b) { b.Root("Cover"); });
    }
  }
  ~DetailWorld() {
    PlayerDataManager::SetPlayerDataSet(nullptr);
    MasterDataManager::SetMasterDataSet(nullptr);
    for (UIType type : DeckScreenTypes()) UIPresenterFactory::Unregister(type);
  }

  // The player's copies per card, dust, and the cards a deck of theirs holds.
  static void SetPlayer(std::vector<std::pair<int32_t, int32_t>> cards, int32_t dust,
                        std::vector<int32_t> deckCards = {}) {
    auto set = Testing::PlayerSetWithCards(cards, dust);
    set->t_deck_card_list.emplace();
    int32_t row = 1;
    for (int32_t id : deckCards) {
      auto card = std::make_shared<PlayerData::TDeckCard>();
      card->id = row++;
      card->t_deck_id = 1;
      card->m_card_id = id;
      card->num = 1;
      set->t_deck_card_list->push_back(card);
    }
    set->Setup();
    PlayerDataManager::SetPlayerDataSet(set);
  }

  static ModelPtr Model(int32_t cardId, int32_t num, bool gray = false) {
    return std::make_shared<CardDetailViewModel>(
        CardDetailViewModel::Build(cardId, num, ConstDefines::CardDisplayType::Type_03, gray));
  }

  CardDetailPresenter& Open(Place place, ModelPtr model, std::vector<ModelPtr> models = {}) {
    auto* made = dynamic_cast<CardDetailPresenter*>(controller->Create(UIType::Card_Detail, false));
    EXPECT_TRUE(made);
    presenter = made;
    made->Setup(place, std::move(model), std::move(models));
    EXPECT_TRUE(UntilSelect(*made, 300));
    return *made;
  }
  CardDetailView& View() { return *presenter->view(); }
  static bool On(const eng::Component* c) { return c && c->sceneObject().activeInHierarchy(); }
  static bool On(const eng::SceneObject* o) { return o && o->activeInHierarchy(); }

  NodeRef<CardDetailPresenter> presenter;
};

}  // namespace Vantor::DetailTests
