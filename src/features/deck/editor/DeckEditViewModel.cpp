/*
 * Builds the editor's display model from the deck copy and the player's collection, decides
 * whether one more copy may go in, and carries out adds and removes. CreateDeckEditViewModel makes
 * the deck side first because the card list reads its same-card totals from there, then filters,
 * sorts and pages the list. An add or remove changes the deck copy, adjusts the items of the
 * current model and then rebuilds through RebuildKeeping, which takes page and filter from the old
 * model before replacing it. AddSelectedCard does not call CheckForAddCard itself, so the check
 * has to come before it. Items are shared objects, so a selected item can outlive the model it
 * came from.
 */
#include "features/deck/editor/DeckEditViewModel.h"

#include <algorithm>

#include "assets/T.h"
#include "cards/ICardExtension.h"
#include "core/korvet/Debug.h"
#include "data/master/MCardSkill.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/TItem.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

using EditPlace = ConstDefines::CardDetailPlace;
using EditDisplay = ConstDefines::CardDisplayType;
using EditItemState = DeckEditCardViewItemData::State;

int32_t EditBasicIdOf(const DeckEditViewModel::Item& item) { return item && item->card ? item->card->GetBasicCardId() : 0; }

// Linear scan for the first match. A null result means the card is not in the deck or, for the
// card list, that it may just be filtered out.
DeckEditViewModel::Item EditFirstWithId(const DeckEditViewModel::Items& items, int32_t cardId) {
  for (const auto& item : items)
    if (item && item->card && item->card->GetId() == cardId) return item;
  return nullptr;
}

bool EditIsBannedId(const std::vector<int32_t>& banned, int32_t cardId) {
  return std::find(banned.begin(), banned.end(), cardId) != banned.end();
}

// The card list items sharing the basic card of `item` count one copy more or less in the deck.
void EditShiftSameCardNum(DeckEditViewModel::Items& list, const DeckEditViewModel::Item& item, int32_t by) {
  // Variants share a basic card, so a change to one shows on all of them. If cards 101 and 102
  // both have basic card 100, adding 101 raises sameCardNum on both, while the caller raises
  // settingNum on 101 alone.
  const int32_t basic = EditBasicIdOf(item);
  for (auto& other : list)
    if (EditBasicIdOf(other) == basic) other->sameCardNum += by;
}

}  // namespace

// ---- model ----------------------------------------------------------------------------------------------------

DeckEditViewModel::Item DeckEditViewModel::GetDeckCard(int32_t cardId) const { return EditFirstWithId(deckListItems, cardId); }

DeckEditViewModel::Item DeckEditViewModel::GetListCard(int32_t cardId) const { return EditFirstWithId(cardListItems, cardId); }

DeckEditViewModel::Items DeckEditViewModel::GetCurrenPageCardList(int32_t page, int32_t displayMax) const {
  Items out;
  // Has to come before the casts: a page of 0 would make page - 1 negative, which turns into a
  // huge size_t.
  if (page < 1 || displayMax < 1) return out;
  const size_t from = static_cast<size_t>(page - 1) * static_cast<size_t>(displayMax);
  // The end is clipped to the list. With 11 items and 8 to a page, page 2 runs from 8 to 11 and
  // gives 3 items; page 3 starts at 16, past the clipped end, so the loop does not run.
  const size_t to = std::min(static_cast<size_t>(page) * static_cast<size_t>(displayMax), cardListItems.size());
  for (size_t i = from; i < to; ++i) out.push_back(cardListItems[i]);
  return out;
}

int32_t DeckEditViewModel::GetSameCardNum(int32_t basic_m_card_id) const {
  int32_t sum = 0;
  // Sums over the deck side, not the card list, so the current filter and search text have no
  // effect on the result.
  for (const auto& item : deckListItems)
    if (EditBasicIdOf(item) == basic_m_card_id) sum += item->num;
  return sum;
}

int32_t DeckEditViewModel::GetDeckSettingCardNum(int32_t cardId) const {
  const Item item = GetListCard(cardId);
  return item ? item->settingNum : 0;
}

int32_t DeckEditViewModel::GetDataIndex(int32_t cardId) const {
  // The zero-based position in the filtered and sorted list, or -1 when the card is not there.
  // Index 8 is the first item of page 2 at 8 to a page.
  for (size_t i = 0; i < cardListItems.size(); ++i)
    if (cardListItems[i] && cardListItems[i]->card && cardListItems[i]->card->GetId() == cardId)
      return static_cast<int32_t>(i);
  return -1;
}

DeckEditViewModel::ErrorCode DeckEditViewModel::CheckForAddCard(int32_t cardId, const DeckOrgData& deckOrgData) const {
  // The order of the checks picks the message the player sees: with a full deck, a card that is
  // not owned still reports LimitOver and not DoNotHave.
  if (cardNum >= ServerConst::MAX_DECK_BUILD_CARD()) return ErrorCode::LimitOver;
  const Item item = GetListCard(cardId);
  // Only a card list card can be added; one the list does not hold counts as not owned.
  if (!item || !item->card || item->num < 1) return ErrorCode::DoNotHave;
  // The question is about one more copy, so equality already refuses: with 2 owned and 2 in the
  // deck there is none left to add.
  if (GetDeckSettingCardNum(cardId) >= item->num) return ErrorCode::LimitOverCard;
  // Counts across variants. Under a limit of 3, two copies of one variant and one of another
  // already block a further copy of either.
  if (GetSameCardNum(item->card->GetBasicCardId()) >= ServerConst::MAX_SAME_CARD()) return ErrorCode::LimitOverSameCard;
  const Org org = static_cast<Org>(item->card->GetOrg());
  // Neutral cards fit any factions. Others are checked against the factions passed in, which for
  // CanAddDeckCard are the session's, not the deck copy's.
  if (org == Org::NEUTRAL || deckOrgData.HasOrg(org)) return ErrorCode::None;
  return ErrorCode::OutOfInfluence;
}

std::shared_ptr<DeckEditCardDetailViewItemModel> DeckEditCardDetailViewItemModel::Build(
    std::shared_ptr<DeckCardViewModel> card, int32_t num, ConstDefines::CardDetailPlace place) {
  auto model = std::make_shared<DeckEditCardDetailViewItemModel>();
  model->cardDisplayType = EditDisplay::Type_03;
  model->num = num;
  model->place = place;
  const auto master = MasterDataManager::MasterDataSet();
  if (card && master)
    for (const int32_t id : ICardExtension::GetSkills(*card))
      if (auto skill = master->GetCardSkill(id); skill && !skill->hidden) model->cardSkillList.push_back(std::move(skill));
  // Moved only after the skill loop has read the card; moving it earlier would leave the pointer
  // null there.
  model->card = std::move(card);
  const auto player = PlayerDataManager::GetPlayerDataSet();
  const auto dust = player ? player->GetItem(static_cast<int32_t>(ItemID::MATERIAL)) : nullptr;
  // Without player data or without the item the amount shows as 0.
  model->dust = dust ? dust->num : 0;
  return model;
}

// ---- editor state -----------------------------------------------------------------------------------------------

std::shared_ptr<DeckEditViewModel> DeckEditSession::CreateDeckEditViewModel(
    MainFilterType mainFilter, const DeckDetailViewModel& deck, const DeckCardFilterViewModel& filter) const {
  auto model = std::make_shared<DeckEditViewModel>();
  model->deckName = deckName;
  model->cardNum = deck.cardNum;
  model->minionNum = deck.minionNum;
  model->spellNum = deck.spellNum;
  model->relicNum = deck.relicNum;
  model->costGraf = deck.costGraf;
  model->useExpansions = deck.useExpansions;
  model->mainFilter = mainFilter;
  // Carried over from the model being replaced, since a new model starts with false and each add
  // or remove would otherwise reset the setting.
  model->dispOriginCost = deckEditViewModel ? deckEditViewModel->dispOriginCost : false;

  const auto master = MasterDataManager::MasterDataSet();
  const auto player = PlayerDataManager::GetPlayerDataSet();
  const int32_t sleeveId = deck.deck ? deck.deck->sleeve_id : 0;

  for (const auto& row : deck.deckCards) {
    // A row whose count has dropped to 0 gets no deck item, so a card disappears from the deck
    // side with its last copy.
    if (!row || row->num <= 0) continue;
    auto mcard = master ? master->GetCard(row->m_card_id) : nullptr;
    if (!mcard) continue;  // the deck model already warned about it
    auto card = DeckCardViewModel::Build(mcard, deck.deckOrg, false);
    // On the deck side both counts are the row's number of copies. The 0 for the same-card count
    // is filled in further down, once all items exist.
    model->deckListItems.push_back(std::make_shared<DeckEditCardViewItemData>(
        EditDisplay::Type_05, EditPlace::DECK_EDIT_INDECK, EditItemState::SelectOff, row->num, row->num, 0, std::move(card), sleeveId,
        EditIsBannedId(bannedCardIds, row->m_card_id), !deck.deckOrg.HasOrg(static_cast<Org>(mcard->org))));
  }
  // Cheapest first, then by sort id; stable, so full ties keep the order of the deck's rows.
  std::stable_sort(model->deckListItems.begin(), model->deckListItems.end(), [](const auto& a, const auto& b) {
    if (a->card->GetCost() != b->card->GetCost()) return a->card->GetCost() < b->card->GetCost();
    return a->card->GetSortId() < b->card->GetSortId();
  });
  // Needs the complete deck side. Two variants with 2 and 1 copies both end up with 3; done inside
  // the loop above, the first would have seen only its own 2.
  for (auto& item : model->deckListItems) item->sameCardNum = model->GetSameCardNum(item->card->GetBasicCardId());

  DeckEditViewModel::Items entries;
  if (master)
    for (const auto& mcard : master->GetCardList()) {
      if (!mcard) continue;
      int32_t inDeck = 0;
      // Adds up all rows of the card, so a card spread over rows of 1 and 2 copies counts as 3.
      for (const auto& row : deck.deckCards)
        if (row && row->m_card_id == mcard->id && row->num > 0) inDeck += row->num;
      int32_t same = 0;
      for (const auto& item : model->deckListItems)
        if (item->card->GetBasicCardId() == mcard->basic_m_card_id) {
          // The first variant found is enough, since each one already carries the total for the
          // basic card. With no variant in the deck it stays 0.
          same = item->sameCardNum;
          break;
        }
      // Here the first count is the number owned, not the number in the deck. Cards the player
      // lacks are entered with 0 too, and the filter decides what is shown.
      entries.push_back(std::make_shared<DeckEditCardViewItemData>(
          EditDisplay::Type_04, EditPlace::DECK_EDIT_CARDLIST, EditItemState::SelectOff, player ? player->HasCardNum(mcard->id) : 0,
          inDeck, same, DeckCardViewModel::Build(mcard, deckOrgData, false), sleeveId, EditIsBannedId(bannedCardIds, mcard->id),
          !deck.deckOrg.HasOrg(static_cast<Org>(mcard->org))));
    }
  model->cardListItems = filter.FilterCardList(entries, mainFilter, searchText);
  if (model->dispOriginCost)
    for (auto& item : model->cardListItems) item->card->dispOriginCost = true;
  std::stable_sort(model->cardListItems.begin(), model->cardListItems.end(),
                   [](const auto& a, const auto& b) { return a->card->GetSortId() < b->card->GetSortId(); });

  // The items are new objects, so the selection is found again by card id. The same card can be on
  // both sides, and cardDetailPlace tells which one to mark.
  if (selectItem && selectItem->card) {
    const auto& side = cardDetailPlace == EditPlace::DECK_EDIT_INDECK ? model->deckListItems : model->cardListItems;
    if (auto same = EditFirstWithId(side, selectItem->card->GetId())) same->state = EditItemState::SelectOn;
  }

  // A fresh model opens on page 1; RebuildKeeping puts the earlier page back afterwards.
  model->currentPage = 1;
  const auto n = static_cast<int32_t>(model->cardListItems.size());
  // Rounds up: 16 items give 23 / 8 = 2 pages, 17 give 24 / 8 = 3. An empty list still has one
  // page, which keeps the range 1 to pageMax valid for the clamp in RebuildKeeping.
  model->pageMax = n == 0 ? 1 : (n + DeckEditViewModel::kPageSize - 1) / DeckEditViewModel::kPageSize;
  return model;
}

bool DeckEditSession::CanAddDeckCard(int32_t cardId) const {
  const auto code = deckEditViewModel ? deckEditViewModel->CheckForAddCard(cardId, deckOrgData)
                                      : DeckEditViewModel::ErrorCode::DoNotHave;
  if (code == DeckEditViewModel::ErrorCode::None) return true;
  Debug::Log(Korvet::Format("Deck Drag Error={0}", code));
  return false;
}

void DeckEditSession::RebuildKeeping(const DeckDetailViewModel& deck, const DeckCardFilterViewModel& filter,
                                   const DeckEditViewModel::Item& keep) {
  // Page and filter must be read before the assignment below replaces the model that holds them.
  const int32_t page = deckEditViewModel ? deckEditViewModel->currentPage : 1;
  const MainFilterType mainFilter = deckEditViewModel ? deckEditViewModel->mainFilter : MainFilterType::HasCard;
  deckEditViewModel = CreateDeckEditViewModel(mainFilter, deck, filter);
  // The list keeps its length on an add or remove; the clamp only guards a page that vanished.
  deckEditViewModel->currentPage = std::clamp(page, 1, deckEditViewModel->pageMax);
  // Brings the played state and the adjusted count over to the new item. After the last copy is
  // removed the new deck side has no such item, and nothing is carried over.
  if (keep && keep->card)
    if (auto item = deckEditViewModel->GetDeckCard(keep->card->GetId())) item->Setup(*keep);
}

void DeckEditSession::AddSelectedCard(DeckDetailViewModel& deck, const DeckCardFilterViewModel& filter) {
  if (!deckEditViewModel || !selectItem || !selectItem->card) return;
  const int32_t cardId = selectItem->card->GetId();
  const auto addCard = deckEditViewModel->GetListCard(cardId);
  // Null when this is the card's first copy. There is then no item to play the card-in state, and
  // the rebuild creates the deck item from the new row.
  const auto deckItem = deckEditViewModel->GetDeckCard(cardId);
  deck.AddDeckCard(cardId, 1);
  if (addCard) {
    addCard->settingNum += 1;
    EditShiftSameCardNum(deckEditViewModel->cardListItems, addCard, 1);
  }
  if (deckItem) {
    deckItem->state = EditItemState::CardIn;
    // Needed although the rebuild counts again, because this item is laid over the rebuilt one:
    // going from 2 to 3 copies, the cell would otherwise fall back to 2.
    deckItem->num += 1;
  }
  RebuildKeeping(deck, filter, deckItem);
}

bool DeckEditSession::RemoveSelectedCard(DeckDetailViewModel& deck, const DeckCardFilterViewModel& filter) {
  if (!deckEditViewModel || !selectItem || !selectItem->card) return false;
  const int32_t cardId = selectItem->card->GetId();
  deck.RemoveDeckCard(cardId, 1);
  bool closePanel = false;
  if (const auto removeCard = deckEditViewModel->GetListCard(cardId)) {
    removeCard->settingNum -= 1;
    EditShiftSameCardNum(deckEditViewModel->cardListItems, removeCard, -1);
    // Judged after the decrease: going from 1 copy to 0 closes the panel, from 2 to 1 leaves it
    // open.
    closePanel = removeCard->settingNum < 1;
  }
  // The selected item is itself the deck item here, so it is changed directly and then passed on
  // as the one to keep; its count has to match the reduced row for the same reason as in
  // AddSelectedCard.
  selectItem->num -= 1;
  selectItem->state = EditItemState::CardOut;
  RebuildKeeping(deck, filter, selectItem);
  return closePanel;
}

std::pair<std::string, std::string> DeckEditSession::AddCardErrorTexts(DeckEditViewModel::ErrorCode code) {
  using E = DeckEditViewModel::ErrorCode;
  switch (code) {
    case E::LimitOver:
      // The number in the text comes from the same constant CheckForAddCard compares with, so
      // message and rule cannot drift apart.
      return {UI::T::_("DeckEdit_AddCard_Error_LimitOver"),
              UI::T::_("DeckEdit_AddCard_Error_LimitOverDescription", {ServerConst::MAX_DECK_BUILD_CARD()})};
    case E::LimitOverSameCard:
      return {UI::T::_("DeckEdit_AddCard_Error_LimitOverSameCard"),
              UI::T::_("DeckEdit_AddCard_Error_LimitOverSameCardDescription", {ServerConst::MAX_SAME_CARD()})};
    case E::LimitOverCard:
      return {UI::T::_("DeckEdit_AddCard_Error_LimitOverCard"), UI::T::_("DeckEdit_AddCard_Error_LimitOverCardDescription")};
    case E::DoNotHave:
      return {UI::T::_("DeckEdit_AddCard_Error_DoNotHave"), UI::T::_("DeckEdit_AddCard_Error_DoNotHaveDescription")};
    case E::OutOfInfluence:
      return {UI::T::_("DeckEdit_AddCard_Error_OutOfInfluence"),
              UI::T::_("DeckEdit_AddCard_Error_OutOfInfluenceDescription")};
    case E::None: break;
  }
  return {};
}

void DeckEditSession::ShowAddCardError(VM& vm, DeckEditViewModel::ErrorCode code) {
  // None has no texts, and going on would present a toast with empty ones.
  if (code == DeckEditViewModel::ErrorCode::None) return;
  auto [title, sub] = AddCardErrorTexts(code);
  ToastData::Build(ToastType::CommonFailed, "", "")->TitleText(std::move(title))->SubText(std::move(sub))->Presenter(vm);
}

}  // namespace Vantor
