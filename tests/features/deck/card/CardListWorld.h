#pragma once
// The card list screens' tests: the card detail's world (screen controller, card pool, deck screens) over the
// card list master data, sleeve and rarity templates, the list texts, and a holder node for bare lists.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "cards/CardWorld.h"
#include "data/master/MasterDataManager.h"
#include "net/ServerConstDefine.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "net/HttpManager.h"
#include "support/PlayerCards.h"
#include "ui/screens/UIPresenterFactory.h"
#include "features/deck/card/CardListMaster.h"
#include "features/deck/detail/CardDetailWorld.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"

namespace Vantor::CardListTests {

inline constexpr int32_t kDeckMax = 10;

struct ListWorld : DetailTests::DetailWorld {
  explicit ListWorld(const std::string& dialogRows = dialog_test::kDialogRows) : DetailWorld(dialogRows) {
    MasterDataManager::SetMasterDataSet(BuildListMaster());
    for (int32_t asset : {7, 42, 6001}) AddTemplate(PathUtility::GetUIPrefabSleevePath(asset), "Sleeve");
    texts->texts["CardList_CardNum"] = "{0} cards";
    texts->texts["Common_Close"] = "Close";
    texts->texts["WorldStage_BannedCardSub"] = "Banned groups";
    if (!vm->httpManager)
      vm->httpManager = MakeNode<HttpManager>(*vm, &vm->transform(), Korvet::nsLanguageType::JAPANESE);
    auto constants = std::make_shared<ServerConstDefine>();
    constants->max_deck_card = kDeckMax;
    constants->max_same_card = 3;
    constants->max_card_possessed = 9;
    vm->httpManager->SetServerConstDefine(constants);
    RegisterSubTutorialScreen();
    holder = &eng::CreateObject("ListHolder", nullptr, true);
    owner = MakeNode<CardTests::CardOwner>(*vm, &holder->transform());
  }

  ~ListWorld() { UIPresenterFactory::Unregister(UIType::SubTutorial); }

  // The player's copies, with the card list's help page read or not.
  static void Own(const std::vector<std::pair<int32_t, int32_t>>& cards, bool helpRead = true) {
    auto set = Testing::PlayerSetWithCards(cards, 1000);
    set->t_sub_tutorial_list.emplace();
    if (helpRead) {
      auto row = std::make_shared<PlayerData::TSubTutorial>();
      row->id = 1;
      row->m_sub_tutorial_id = 7;
      set->t_sub_tutorial_list->push_back(row);
    }
    set->Setup();
    PlayerDataManager::SetPlayerDataSet(set);
  }

  static eng::PrefabRegistry& registry() { return eng::Engine::Current().Service<eng::PrefabRegistry>(); }
  static void AddTemplate(const std::string& path, std::string name) {
    if (!registry().Contains(path))
      registry().Add(path, [name](eng::PrefabBuilder& b) { b.Root(name).Rect(eng::Anchor::StretchAll); });
  }
  // A bare view from a template built by `build` on a 1000 x 1200 root, under the holder.
  template <class V, class Build>
  V& Make(const std::string& path, Build build) {
    if (!registry().Contains(path))
      registry().Add(path, [build](eng::PrefabBuilder& b) {
        eng::PrefabNode root = b.Root("Root");
        root.Rect(eng::Anchor::TopLeft, {0, 0}, {1000, 1200});
        build(root);
      });
    eng::SceneObject& made = eng::Instantiate(*registry().Get(path), &holder->transform());
    return *made.GetComponentInChildren<V>();
  }
  // The name of the first child of `anchor`, empty without one.
  static std::string FirstChild(const eng::Transform* anchor) {
    if (!anchor || anchor->childCount() == 0) return "";
    return anchor->GetChild(0).sceneObject().name();
  }

  eng::SceneObject* holder = nullptr;
  NodeRef<CardTests::CardOwner> owner;
};

inline std::shared_ptr<MasterData::MCard> MasterCard(int32_t id) { return MasterDataManager::MasterDataSet()->GetCard(id); }

}  // namespace Vantor::CardListTests
