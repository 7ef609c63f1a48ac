#pragma once
// The deck detail and picker tests: the deck list world with copies per card up to a whole deck, three master
// sleeves and skins (the third of each not owned, sorted against their ids), their preview templates, the detail's
// texts, and drivers that open the detail on one of the player's decks and wait for its states.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/deck/decks/DeckChangePickers.h"
#include "features/deck/decks/DeckDetailPresenter.h"
#include "features/deck/decks/DeckListWorld.h"

namespace Vantor::DeckDetailTests {

using namespace DeckListTests;
using DetailPlace = ConstDefines::DeckDetailPlace;
using DetailState = DeckDetailPresenter::State;

// Sleeves {id, asset, sort}: 1 {7, 3} and 2 {42, 1} owned, 3 {6001, 2} not. Skins the same with assets 77, 78, 79.
inline constexpr int32_t kRedSleeve = 1, kBlueSleeve = 2, kGoldSleeve = 3;
inline constexpr int32_t kRedSkin = 1, kBlueSkin = 2, kGoldSkin = 3;

struct DetailWorld : DecksWorld {
  DetailWorld() {
    auto constants = std::make_shared<ServerConstDefine>();
    constants->max_deck_card = CardListTests::kDeckMax;
    constants->max_same_card = CardListTests::kDeckMax;
    constants->max_card_possessed = 9;
    constants->max_deck = kMaxDeck;
    vm->httpManager->SetServerConstDefine(constants);
    ChangeMaster([](MasterData::MasterDataSet& set) {
      const int32_t assets[] = {7, 42, 6001};
      const int32_t sorts[] = {3, 1, 2};
      const char* names[] = {"Red", "Blue", "Gold"};
      std::vector<std::shared_ptr<MasterData::MSleeve>> sleeves;
      std::vector<std::shared_ptr<MasterData::MAvatar>> skins;
      for (int i = 0; i < 3; ++i) {
        auto sleeve = std::make_shared<MasterData::MSleeve>();
        sleeve->id = i + 1;
        sleeve->asset_id = assets[i];
        sleeve->sort = sorts[i];
        sleeve->name = names[i];
        sleeves.push_back(sleeve);
        auto skin = std::make_shared<MasterData::MAvatar>();
        skin->id = i + 1;
        skin->asset_id = 77 + i;
        skin->sort = sorts[i];
        skin->name = std::string(names[i]) + " skin";
        skins.push_back(skin);
      }
      set.m_sleeve_list = sleeves;
      set.m_avatar_list = skins;
    });
    for (int32_t asset : {77, 78, 79}) AddTemplate(PathUtility::GetCharaStandPrefabPath(asset), "Stand");
    texts->texts.insert({{"DeckGraph_CardGraph_Total_DeckNumber", "{0}"},
                         {"DeckGraph_CardGraph_Total_DeckLimit", "/{0}"},
                         {"Common_Error", "Error"},
                         {"DeckSelect_BattleCardNum_Error", "needs {0}"},
                         {"WeekEndChallenge_HasBannedCardToastTitle", "Banned"},
                         {"WeekEndChallenge_HasBannedCardToastMessage", "has banned cards"},
                         {"Common_SettingUp", "in use"}});
  }

  // The player's decks, owning sleeves and skins 1 and 2.
  static void SetDecks(const std::vector<DeckRow>& rows) {
    DecksWorld::SetDecks(rows);
    auto set = PlayerDataManager::GetPlayerDataSet();
    set->t_sleeve_list.emplace();
    set->t_avatar_list.emplace();
    for (int32_t id : {kRedSleeve, kBlueSleeve}) {
      auto sleeve = std::make_shared<PlayerData::TSleeve>();
      sleeve->id = 100 + id;
      sleeve->m_sleeve_id = id;
      set->t_sleeve_list->push_back(sleeve);
      auto skin = std::make_shared<PlayerData::TAvatar>();
      skin->id = 200 + id;
      skin->m_avatar_id = id;
      set->t_avatar_list->push_back(skin);
    }
    set->Setup();
  }

  void UpdateDecks(const std::vector<DeckRow>& rows) {
    SetDecks(rows);
    vm->subscription->Notify(*PlayerDataManager::GetPlayerDataSet());
  }

  // The player's decks by sort, each a model of the player data.
  static std::vector<std::shared_ptr<DeckDetailViewModel>> Models() {
    auto decks = PlayerDataManager::GetPlayerDataSet()->GetDeckList();
    std::stable_sort(decks.begin(), decks.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
    std::vector<std::shared_ptr<DeckDetailViewModel>> models;
    for (const auto& deck : decks) models.push_back(DeckDetailViewModel::Build(deck));
    return models;
  }

  // The detail on the deck `shownId`, flicking through every deck unless `alone`, interactive.
  DeckDetailPresenter& OpenDetail(DetailPlace place, int64_t shownId, std::optional<std::vector<int32_t>> banned = std::nullopt,
                                  bool alone = false) {
    auto* made = dynamic_cast<DeckDetailPresenter*>(controller->Create(UIType::Deck_Detail, false));
    EXPECT_TRUE(made);
    detail = made;
    made->onClose().AddListener([this](const UIAnswerPtr& answer) {
      detailClosed = true;
      detailAnswer = answer;
    });
    auto shown = DeckDetailViewModel::Build(PlayerDataManager::GetPlayerDataSet()->GetDeck(shownId));
    shown->bannedCardIds = std::move(banned);
    made->Setup(place, shown, alone ? std::vector<std::shared_ptr<DeckDetailViewModel>>{} : Models(), false);
    EXPECT_TRUE(UntilDetail(DetailState::WaitSelect));
    return *made;
  }
  // The detail interactive, on top, in `state`.
  bool DetailIn(DetailState state) {
    SubState* s = detail ? detail->selectState() : nullptr;
    return detail && detail->uiState() == UIPresenterState::SELECT && s && s->IsState(static_cast<int>(state)) &&
           controller->GetFront() == detail.get();
  }
  bool UntilDetail(DetailState state) {
    return host.RunUntil([&] { return DetailIn(state); }, 300);
  }
  DeckDetailView& View() { return *detail->view(); }
  bool LeftShown() { return ShownIn(View().m_ArrowLeft.get()); }
  bool RightShown() { return ShownIn(View().m_ArrowRight.get()); }
  float ModalAlpha() { return View().m_ModalCanvasGroup->alpha; }

  NodeRef<DeckDetailPresenter> detail;
  bool detailClosed = false;
  UIAnswerPtr detailAnswer;
};

// One complete deck of kCard with the given look.
inline DeckRow LookDeck(int64_t id, int32_t sleeve, int32_t avatar) {
  DeckRow row{id, "Deck" + std::to_string(id), static_cast<int32_t>(id)};
  row.sleeve = sleeve;
  row.avatar = avatar;
  return row;
}

}  // namespace Vantor::DeckDetailTests
