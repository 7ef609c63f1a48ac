/*
 * Turns master records and player data into the tree the deck-build screens read: a store model
 * holds the open expansions, an expansion its products, a product its payment options, cards and
 * other rewards. The three Build functions nest in that order and return a non-null model even
 * when the record or the master data is missing, so callers test the contents and not the pointer.
 * The results are snapshots: isPurchased is read once and does not follow later changes of the
 * player data. The free functions at the end take a finished product to preview its deck or copy
 * its code.
 */
#include "features/shop/deckbuild/DeckBuildModel.h"

#include <algorithm>

#include "assets/T.h"
#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/RewardType.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "platform/services/device/Device.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

std::shared_ptr<DeckBuildModel> DeckBuildModel::Build(const std::shared_ptr<MasterData::MDeckBuild>& record) {
  auto model = std::make_shared<DeckBuildModel>();
  model->mdeckBuild = record;
  if (!record) return model;
  model->id = record->id;
  auto players = PlayerDataManager::PlayerDataSet();
  // Read before the master data check, so a product keeps its bought state even when there are no
  // options or rewards to list.
  model->isPurchased = players && players->GetDeckBuild(record->id) != nullptr;
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return model;
  // The row order has to be kept, because FirstConsumption returns the front entry.
  for (const auto& row : master->GetDeckBuildConsumptionList(record->id))
    if (row) model->consumptionDict.push_back({row->id, row->consumption_id, row->consumption_num});
  for (const auto& row : master->GetDeckBuildRewardList(record->id)) {
    if (!row) continue;
    // A card row is kept even when no card record is found; mcard is then null while num still
    // counts, so readers of cardList have to test mcard.
    if (row->GetRewardType() == RewardType::CARD)
      model->cardList.push_back({master->GetCard(row->reward_id), row->reward_num});
    else
      model->rewardList.push_back(row);
  }
  return model;
}

std::string DeckBuildModel::GetDeckCode() const {
  // A deck_id of "123" gives "M123"; with no record or no deck_id only the "M" is left.
  return Korvet::Format(buildDeckCodeFormat, mdeckBuild && mdeckBuild->deck_id ? *mdeckBuild->deck_id : std::string());
}

int32_t DeckBuildModel::GetCardCount() const {
  int32_t count = 0;
  // Two entries with 3 and 1 copies give 4. Entries without a card record are counted too.
  for (const DeckBuildCard& card : cardList) count += card.num;
  return count;
}

// The result points into consumptionDict, so it is valid only while this model lives and the
// vector is left unchanged.
const DeckBuildModel::Consumption* DeckBuildModel::FindConsumption(int32_t consumptionId) const {
  for (const Consumption& option : consumptionDict)
    if (option.id == consumptionId) return &option;
  return nullptr;
}

std::shared_ptr<ExpansionDeckBuild> ExpansionDeckBuild::Build(
    const std::shared_ptr<MasterData::MDeckBuildExpansion>& expansion) {
  auto model = std::make_shared<ExpansionDeckBuild>();
  model->mdeckBuildExpansion = expansion;
  if (!expansion) return model;
  model->id = expansion->id;
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return model;
  auto products = master->GetDeckBuildList(expansion->id);
  // Null rows must go before the sort, since the comparator dereferences both sides.
  products.erase(std::remove(products.begin(), products.end(), nullptr), products.end());
  std::stable_sort(products.begin(), products.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  for (const auto& product : products) model->deckBuilds.push_back(DeckBuildModel::Build(product));
  return model;
}

std::shared_ptr<DeckBuildModel> ExpansionDeckBuild::Find(int32_t deckBuildId) const {
  for (const auto& product : deckBuilds)
    if (product && product->id == deckBuildId) return product;
  return nullptr;
}

std::shared_ptr<ShopDeckBuildStoreViewModel> ShopDeckBuildStoreViewModel::Build() {
  auto model = std::make_shared<ShopDeckBuildStoreViewModel>();
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return model;
  // The time is taken once per Build, so an expansion that opens or ends later shows up only in a
  // newly built model.
  auto open = master->GetDeckBuildExpansionList(TimeData::CreateTimeDataFromNow());
  open.erase(std::remove(open.begin(), open.end(), nullptr), open.end());
  std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  for (const auto& expansion : open) model->expansions.push_back(ExpansionDeckBuild::Build(expansion));
  return model;
}

std::shared_ptr<ExpansionDeckBuild> ShopDeckBuildStoreViewModel::Find(int32_t expansionId) const {
  for (const auto& expansion : expansions)
    if (expansion && expansion->id == expansionId) return expansion;
  return nullptr;
}

IUIPresenter* OpenDeckBuildPreview(CloseWatch& watch, const IBehaviour& owner, const DeckBuildModel& product) {
  const MasterData::MDeckBuild* record = product.mdeckBuild.get();
  // The contents screen takes player deck data, so a temporary TDeck is filled from the master
  // record; the player data itself is not touched.
  auto deck = std::make_shared<PlayerData::TDeck>();
  deck->name = record && record->name ? *record->name : std::string();
  deck->description = std::string();
  if (record) {
    deck->org1 = record->org1;
    deck->org2 = record->org2;
    deck->org3 = record->org3;
  }
  DeckDetailViewModel::Rows cards;
  for (const DeckBuildModel::DeckBuildCard& card : product.cardList) {
    auto row = std::make_shared<PlayerData::TDeckCard>();
    // A card without a record becomes id 0 and keeps its row, so the number of copies matches
    // GetCardCount.
    row->m_card_id = card.mcard ? card.mcard->id : 0;
    row->num = card.num;
    cards.push_back(row);
  }
  IUIPresenter* screen = watch.Open(owner, UIType::Deck_Contents);
  // With no screen, or one of another type, the cast gives null and Setup is skipped, but the
  // caller still gets what Open returned.
  if (auto* contents = dynamic_cast<DeckContentsPresenter*>(screen))
    contents->Setup(DeckDetailViewModel::Build(deck, cards));
  return screen;
}

bool PollDeckBuildPreview(CloseWatch& watch, const IBehaviour& owner, bool entered, const DeckBuildModel* product) {
  if (entered) {
    if (product)
      OpenDeckBuildPreview(watch, owner, *product);
    else
      watch.Watch(nullptr);
  }
  // Asked on the entering update as well, right after the open.
  return watch.TakeClosed();
}

void CopyDeckBuildCode(UIPresenterBase& owner, const DeckBuildModel& product) {
  plat::device::Clipboard::SetText(product.GetDeckCode());
  owner.StartSubState(ToastData::Build(ToastType::CommonSuccess, "", UI::T::_("Common_Copyed"))->SubState(owner));
}

}  // namespace Vantor
