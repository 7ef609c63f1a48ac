// The gallery's openers of the deck and card screens whose model their parent screen builds: the card's large
// face, its craft and break-up counts and the break-up warning, the recipe browser's filter, sort and share
// screens, the deck's contents, the card list's filter menu, a shared recipe's offer of its missing cards, and
// the deck list, a deck's detail, its editor and the editor's faction choice as the deck sequence opens them.
// Each model is built from the returning player's first deck and card the way the parent screen builds it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ConstDefines.h"

#include "assets/T.h"
#include "cards/CardDetailViewModel.h"
#include "cards/CardViewModel.h"
#include "data/player/DeckOrgData.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "debug/GalleryOpeners.h"
#include "features/deck/card/DeckCardFilterPresenter.h"
#include "features/deck/card/DeckCardFilterViewModel.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/deck/decks/DeckChangePickers.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/decks/DeckDetailPresenter.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/deck/editor/DeckEditModals.h"
#include "features/deck/editor/DeckEditPresenter.h"
#include "features/deck/detail/CardDisassembly.h"
#include "features/deck/detail/CardGenerate.h"
#include "features/deck/detail/CardScalingPresenter.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/deck/recipe/DeckRecipeCardGenerate.h"
#include "features/deck/recipe/DeckRecipeFilterPresenter.h"
#include "features/deck/recipe/DeckRecipeSearchData.h"
#include "features/deck/recipe/DeckRecipeSharePresenter.h"
#include "core/screen/IUIPresenter.h"

namespace Vantor {

namespace {

// The demo's first card (Scout), with the copies and dust the player holds, as the card detail shows it.
CardDetailViewModel FirstCard() {
  return CardDetailViewModel::Build(1, ConstDefines::CardDisplayType::Type_01, false);
}

std::shared_ptr<PlayerData::TDeck> FirstDeck() {
  auto set = PlayerDataManager::GetPlayerDataSet();
  return set && !set->GetDeckList().empty() ? set->GetDeckList().front() : nullptr;
}

// The first card's face as the card detail hands it to the large face.
CardViewModel FirstCardFace() {
  const CardDetailViewModel model = FirstCard();
  CardViewModel face;
  face.card = model.card;
  face.num = model.num;
  face.size = ConstDefines::CardDisplayType::Type_01;
  return face;
}

}  // namespace

const std::map<UIType, GalleryOpener>& GalleryDeckOpeners() {
  static const std::map<UIType, GalleryOpener> rows = {
      {UIType::Card_DetailScaling, SetupWithModel<CardScalingPresenter>(FirstCardFace)},
      {UIType::Card_GenerateConfirm, SetupWithModel<CardGenerateConfirmPresenter>([] {
         // As the craft button counts before and after one more copy.
         const CardDetailViewModel model = FirstCard();
         CardGenerateConfirmViewModel counts;
         counts.cardId = model.card ? model.card->GetId() : 0;
         counts.point = model.card ? model.card->GetBuyPoint() : 0;
         counts.beforeDustNum = model.dust;
         counts.afterDustNum = model.dust - counts.point;
         counts.beforeCardNum = model.num;
         counts.afterCardNum = model.num + 1;
         return counts;
       })},
      {UIType::Card_DisassemblyConfirm, SetupWithModel<CardDisassemblyConfirmPresenter>([] {
         // As the break-up button counts before and after one copy fewer.
         const CardDetailViewModel model = FirstCard();
         CardDisassemblyConfirmViewModel counts;
         counts.cardId = model.card ? model.card->GetId() : 0;
         counts.point = model.card ? model.card->GetSellPoint() : 0;
         counts.beforeDustNum = model.dust;
         counts.afterDustNum = model.dust + counts.point;
         counts.beforeCardNum = model.num;
         counts.afterCardNum = model.num - 1;
         return counts;
       })},
      {UIType::Card_DisassemblyAlert, SetupWithModel<CardDisassemblyAlertPresenter>([] {
         // The warning the break-up count shows for a card of a deck.
         CardDisassemblyAlertViewModel text;
         text.titleText = UI::T::_("Card_DisassemblyConfirm_Title");
         text.mainText = UI::T::_("Card_DisassemblyConfirm_InDeck");
         text.decideText = UI::T::_("Card_DisassemblyConfirm_ButtonDecide");
         return text;
       })},
      {UIType::Deck_RecipeFilter,
       SetupWithModel<DeckRecipeFilterPresenter>([] { return DeckRecipeSearchData::Build(DeckSortType::NEWEST); })},
      {UIType::Deck_RecipeSort,
       SetupWithModel<DeckRecipeSortPresenter>([] { return DeckRecipeSearchData::Build(DeckSortType::NEWEST); })},
      {UIType::Deck_RecipeShare, SetupWithModel<DeckRecipeSharePresenter>(FirstDeck)},
      {UIType::Deck_Contents,
       SetupWithModel<DeckContentsPresenter>([] { return DeckDetailViewModel::Build(FirstDeck()); })},
      {UIType::Card_Detail,
       [](IUIPresenter& p) {
         // As the card list opens a pressed card: the card and the list it pages through.
         auto model = std::make_shared<CardDetailViewModel>(FirstCard());
         if (auto* screen = dynamic_cast<CardDetailPresenter*>(&p))
           screen->Setup(ConstDefines::CardDetailPlace::CARD_LIST, model, {model});
       }},
      {UIType::Deck_Save_Confirm, SetupWithModel<DeckSaveComfirmPresenter>([] {
         const auto deck = FirstDeck();
         return DeckSaveComfirmViewModel{deck && deck->name ? *deck->name : std::string()};
       })},
      {UIType::Deck_ChangeAvatar, SetupWithModel<DeckChangeAvatarPresenter>([] {
         // As the deck detail opens its avatar picker over the first deck.
         const auto master = MasterDataManager::MasterDataSet();
         const auto player = PlayerDataManager::GetPlayerDataSet();
         const auto deck = FirstDeck();
         if (!master || !player || !deck) return std::shared_ptr<DeckChangeAvatarData>();
         return DeckChangeAvatarData::Build(deck, RowsOf(master->m_avatar_list), RowsOf(player->t_avatar_list),
                                            deck->avatar_id);
       })},
      {UIType::Deck_ChangeSleeve, SetupWithModel<DeckChangeSleevePresenter>([] {
         const auto master = MasterDataManager::MasterDataSet();
         const auto player = PlayerDataManager::GetPlayerDataSet();
         const auto deck = FirstDeck();
         if (!master || !player || !deck) return std::shared_ptr<DeckChangeSleeveData>();
         return DeckChangeSleeveData::Build(deck, RowsOf(master->m_sleeve_list), RowsOf(player->t_sleeve_list),
                                            deck->sleeve_id);
       })},
      {UIType::Deck_RecipeCardGenerate, SetupWithModel<DeckRecipeCardGeneratePresenter>([] {
         // As a shared recipe's copy offers its missing cards: one copy short of each of the first deck's first
         // three cards that can be crafted (one that cannot opens its warning over the offer, and that warning
         // would outlast the picture).
         DeckRecipeCardGenerateViewModel::Rows missing;
         auto set = PlayerDataManager::GetPlayerDataSet();
         const auto master = MasterDataManager::MasterDataSet();
         const auto deck = FirstDeck();
         if (!set || !deck || !master) return missing;
         for (const auto& card : set->GetDeckCardList(deck->id)) {
           if (!card || missing.size() == 3) continue;
           if (const auto mcard = master->GetCard(card->m_card_id); !mcard || !mcard->IsBuy()) continue;
           auto row = std::make_shared<PlayerData::TDeckCard>(*card);
           row->num = 1;
           missing.push_back(std::move(row));
         }
         return missing;
       })},
      {UIType::Deck_List,
       [](IUIPresenter& p) {
         // As the deck sequence opens it: the player's decks and their cards, in the deck edit place.
         const auto player = PlayerDataManager::GetPlayerDataSet();
         if (auto* screen = dynamic_cast<DeckListPresenter*>(&p); screen && player)
           screen->Setup(ConstDefines::DeckSelectPlace::DECK_EDIT, player->GetDeckList(),
                         player->t_deck_card_list ? *player->t_deck_card_list : DeckListPresenter::Cards{}, std::nullopt);
       }},
      {UIType::Deck_Detail,
       [](IUIPresenter& p) {
         // As the deck list opens a pressed deck: the first deck, paging through all of them.
         const auto player = PlayerDataManager::GetPlayerDataSet();
         auto* screen = dynamic_cast<DeckDetailPresenter*>(&p);
         if (!screen || !player || player->GetDeckList().empty()) return;
         std::vector<std::shared_ptr<DeckDetailViewModel>> models;
         for (const auto& deck : player->GetDeckList())
           models.push_back(DeckDetailViewModel::Build(deck, player->GetDeckCardList(deck->id)));
         const DeckListPlace shown = DeckListPlace::Of(ConstDefines::DeckSelectPlace::DECK_EDIT);
         screen->Setup(shown.detailPlace, models.front(), models, shown.isFinal);
       }},
      {UIType::Deck_Edit,
       [](IUIPresenter& p) {
         // As a deck's detail opens its edit: the editor on the first deck and its cards.
         const auto player = PlayerDataManager::GetPlayerDataSet();
         const auto deck = FirstDeck();
         if (auto* screen = dynamic_cast<DeckEditPresenter*>(&p); screen && player && deck)
           screen->Setup(ConstDefines::DeckEditMode::EDIT, DeckDetailViewModel::Build(deck, player->GetDeckCardList(deck->id)));
       }},
      {UIType::Deck_Select_Influence,
       [](IUIPresenter& p) {
         // As the editor opens its faction choice over the first deck: the deck and the factions it holds.
         const auto player = PlayerDataManager::GetPlayerDataSet();
         const auto deck = FirstDeck();
         if (auto* screen = dynamic_cast<DeckInfluenceSelectPresenter*>(&p); screen && player && deck)
           screen->Setup(ConstDefines::DeckEditMode::EDIT, DeckDetailViewModel::Build(deck, player->GetDeckCardList(deck->id)),
                         DeckOrgData(*deck));
       }},
      {UIType::Deck_CardFilter,
       SetupWithModel<DeckCardFilterPresenter>([] { return std::make_shared<DeckCardFilterViewModel>(); })},
  };
  return rows;
}

}  // namespace Vantor
