/*
 * Builds the snapshot that the weekend challenge screens read. Create picks one event from the
 * master data by the current time, then uses its id to gather the player's status, the rule, the
 * rewards and the banned cards, and finally works out the reward reached and the deck to show.
 * DeckHasBannedCard later checks that deck against the banned ids.
 */
#include "features/entry/WeekEndChallengeViewModel.h"

#include <algorithm>
#include <utility>

#include "core/korvet/UnixTime.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/model/DeckDetailViewModel.h"

namespace Vantor {

namespace {

// end_at on the device's calendar; the timestamp stays the server's.
TimeData LocalEndTime(int64_t endAt) {
  TimeData out;
  out.Timestamp = endAt;
  // When the conversion gives nothing, the calendar fields keep their defaults and only Timestamp
  // is filled.
  if (const auto fields = Korvet::UnixTime::DeviceLocalFields(endAt)) {
    out.Year = fields->year;
    out.Month = fields->month;
    out.Day = fields->day;
    out.Hour = fields->hour;
    out.Min = fields->minute;
    out.Sec = fields->second;
  }
  return out;
}

// Uses the deck selected for the challenge, or the current deck when the selection is 0. A deck
// that is missing or has no cards is replaced by a blank one with no rows, so the two never
// disagree.
std::shared_ptr<DeckDetailViewModel> ChallengeDeck(const PlayerData::PlayerDataSet* player) {
  int64_t deckId = player ? player->sel_t_deck_id : 0;
  if (deckId == 0 && player) deckId = player->GetCurrentDeckID();
  std::shared_ptr<PlayerData::TDeck> deck = player ? player->GetDeck(deckId) : nullptr;
  DeckDetailViewModel::Rows cards = deck && player ? player->GetDeckCardList(deckId) : DeckDetailViewModel::Rows{};
  if (!deck || cards.empty()) {
    deck = std::make_shared<PlayerData::TDeck>();
    cards.clear();
  }
  return DeckDetailViewModel::BuildHaveCards(std::move(deck), cards, false);
}

}  // namespace

std::shared_ptr<WeekEndChallengeViewModel> WeekEndChallengeViewModel::Create() {
  auto model = std::make_shared<WeekEndChallengeViewModel>();
  const auto master = MasterDataManager::MasterDataSet();
  const auto player = PlayerDataManager::PlayerDataSet();
  const TimeData now = TimeData::CreateTimeDataFromNow();
  if (master) {
    if ((model->mWec = master->GetOpenMWec(now))) {
    } else if ((model->mWec = master->GetOpenShowMWec(now))) {
      model->isPreOpen = true;
    } else if ((model->mWec = master->GetBeforeMWec(now))) {
      model->isBeforeDetail = true;
    }
  }
  // mWec can only come from master, so past this return master is known to be set.
  if (!model->mWec) return model;
  const int32_t id = model->mWec->id;
  model->tWec = player ? player->GetTWecStatus(id) : nullptr;
  // The reward lookup below dereferences the status, so a player without a row gets a default one.
  if (!model->tWec) model->tWec = std::make_shared<PlayerData::TWecStatus>();
  model->rule = master->GetMWecRule(id);
  model->rewards = master->GetMWecRewards(id);
  model->bannedCards = master->GetMWecBannedCard(id);
  model->bannedCardIds = master->GetMWecBannedCardIds(id);
  const PlayerData::TWecStatus& status = *model->tWec;
  // In the first set with no battle played, nowReward stays none even if a zero-win reward row
  // exists. With set_count 2, battle_count 0 and max_win_count 3, the row whose win_count is 3 is
  // taken; among duplicates the last one wins.
  if (status.set_count > 1 || status.battle_count >= 1)
    for (const auto& reward : model->rewards)
      if (reward && reward->win_count == status.max_win_count) model->nowReward = reward;
  model->endTImeData = LocalEndTime(model->mWec->end_at);
  model->deckDetailViewModel = ChallengeDeck(player.get());
  if (model->deckDetailViewModel) model->deckDetailViewModel->bannedCardIds = model->bannedCardIds;
  return model;
}

bool WeekEndChallengeViewModel::DeckHasBannedCard() const {
  const DeckDetailViewModel* deck = deckDetailViewModel.get();
  // A deck id of 0 counts as no deck, and without a banned list nothing is banned.
  if (!deck || deck->deckId == 0 || !bannedCardIds) return false;
  return std::any_of(deck->deckCards.begin(), deck->deckCards.end(), [&](const auto& row) {
    return row && std::find(bannedCardIds->begin(), bannedCardIds->end(), row->m_card_id) != bannedCardIds->end();
  });
}

}  // namespace Vantor
