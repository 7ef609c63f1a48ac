#pragma once
// The weekend challenge event and the player's status in it, as every weekend challenge screen reads it:
// the event open now, else the one announced now, else the last one ended; none when no event qualifies.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/korvet/TimeData.h"
#include "data/master/WecRecords.h"
#include "data/player/ProgressRecords.h"

namespace Vantor {

class DeckDetailViewModel;

class WeekEndChallengeViewModel {
 public:
  // From the master data, the player data and the server clock's now. Never fails.
  static std::shared_ptr<WeekEndChallengeViewModel> Create();

  // Neither announced-only nor ended: battles, deck choice and restarts are allowed.
  bool IsOpen() const { return mWec && !isPreOpen && !isBeforeDetail; }
  // The set's battles are all played.
  bool IsSetComplete() const { return mWec && tWec && tWec->battle_count >= mWec->battle_num; }
  // The deck model has an id and a card row among the banned ids.
  bool DeckHasBannedCard() const;

  std::shared_ptr<MasterData::MWec> mWec;
  // Never none once mWec is set: a missing row reads as an all-zero status.
  std::shared_ptr<PlayerData::TWecStatus> tWec;
  std::shared_ptr<MasterData::MWecRule> rule;
  std::vector<std::shared_ptr<MasterData::MWecReward>> rewards;
  std::shared_ptr<MasterData::MWecReward> nowReward;
  std::vector<std::shared_ptr<MasterData::MWecBannedCard>> bannedCards;
  // The master card ids banned in the event; none when the banned-card table is absent.
  std::optional<std::vector<int32_t>> bannedCardIds;
  // end_at on the device's local calendar (Timestamp keeps end_at itself).
  TimeData endTImeData;
  std::shared_ptr<DeckDetailViewModel> deckDetailViewModel;
  bool isPreOpen = false;
  bool isBeforeDetail = false;
};

}  // namespace Vantor
