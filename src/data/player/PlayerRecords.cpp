/*
 * Turns player records into one-line texts, and holds the two record methods that do other work:
 * the login time span and the copying of a deck's organisations. The texts are built from numbered
 * placeholders filled by position, so a format string and its argument list have to be changed
 * together.
 */
#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "data/player/AccountRecords.h"
#include "data/player/CollectionRecords.h"
#include "data/player/DeckOrgData.h"
#include "data/player/ProgressRecords.h"
#include "data/player/ShopRecords.h"
#include "data/player/TPlayer.h"

namespace PlayerData {

using Korvet::Format;

std::string TPlayer::ToString() const {
  // {0} to {8} take the nine arguments in order; a field inserted in the middle shifts the number
  // of each one after it.
  return Format("PlayerId:{0} DisplayId:{1} Name:{2} RatingPoint:{3} PlayerPoint:{4} Rank:{5} Avatar:{6} Title:{7} "
                "CreatedAt:{8}",
                id, display_id, name, rating_point, player_point, m_rank_id, m_icon_id, m_title_id, created_at_unix);
}

std::string TPlayerStatus::ToString() const {
  return Format(
      "id:{0} PlayerId:{1} LastUsedDeckId:{2} LastUpdatedDeckId:{3} SharedDeckNum:{4} SharedDeckMax:{5} "
      "ChangeUserNameCost:{6} RankMatchLockTimeAtUnix:{7}",
      id, t_player_id, last_used_deck_id, last_updated_deck_id, shared_deck_num, shared_deck_max,
      change_user_name_cost, rank_match_lock_time_at_unix);
}

Korvet::TimeSpan PlayerInfo::GetLoginSpan() const {
  // Nothing is cached: the present time is taken anew on each call, so a caller that needs one
  // consistent span should ask once and keep the result.
  const Vantor::TimeData login = Vantor::TimeData::CreateTimeData(static_cast<int64_t>(logined_at_unix));
  return login.SubTimeSpan(Vantor::TimeData::CreateTimeDataFromNow());
}

std::string TTutorial::ToString() const { return Format("PlayerId:{0} Name:{1} Step: {2}", t_player_id, name, step); }

std::string TSubTutorial::ToString() const {
  return Format("ID:[{0}] m_sub_tutorial_id:[{1}]", id, m_sub_tutorial_id);
}

// Shows only whether each value is set, never the value itself: with id set and pw not, the text
// is "id:*** pw:". Keep it so, or the values end up wherever this text is written.
std::string TakeOverInfo::ToString() const { return Format("id:{0} pw:{1}", id ? "***" : "", pw ? "***" : ""); }

std::string TItem::ToString() const { return Format("m_item_id:[{0}] num:[{1}]", m_item_id, num); }

void TDeck::SetOrg(const Vantor::DeckOrgData& deckOrgData) {
  // All three slots are overwritten together with the plain numbers of the enum values, so nothing
  // of the former choice remains; the deck's other fields stay as they were.
  org1 = static_cast<int32_t>(deckOrgData.main);
  org2 = static_cast<int32_t>(deckOrgData.sub);
  org3 = static_cast<int32_t>(deckOrgData.sub2);
}

std::string TDeck::ToString() const {
  return Format("id:{0} name:{1} description:{2} sort:{3} org1:{4} org2:{5} org3:{6} avatar:{7}", id, name,
                description, sort, org1, org2, org3, avatar_id);
}

std::string TDeckCard::ToString() const {
  return Format("id:{0} deckId:{1} cardId:{2} num:{3}", id, t_deck_id, m_card_id, num);
}

std::string TStoryStatus::ToString() const {
  // The labels read stamina, restored stamina and time of last recovery; recovered_at is passed on
  // as stored, not turned into a date here.
  return Format("スタミナ:{0} 回復させたスタミナ:{1} 最終回復日時:{2}", stamina_point, boosted_stamina_point, recovered_at);
}

std::string TStoryProgress::ToString() const {
  // The labels read world, chapter and stage, so area_progress appears as the chapter: world 2,
  // area 3, stage 5 gives "ワールド:2 章:3 ステージ:5" after the id.
  return Format("id:{0} ワールド:{1} 章:{2} ステージ:{3}", id, m_world_id, area_progress, stage_progress);
}

std::string TOneTimeShop::ToString() const {
  return Format("ID:[{0}] m_one_time_shop_id:[{1}] start_at_unix:[{2}] purchased:[{3}]", id, m_one_time_shop_id,
                start_at_unix, purchased);
}

std::string TPassport::ToString() const {
  return Format("ID:[{0}] m_passport_shop_id:[{1}] period:[{2}]", id, m_passport_shop_id, period);
}

}  // namespace PlayerData
