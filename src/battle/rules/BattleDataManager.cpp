/*
 * Holds the client's picture of a battle and builds card objects and display models from it. Room
 * records come first, because InitializeBattleData takes each side's avatar id from them. Later
 * updates are routed to a side by player id and replace whole records; UpdatePlayerBase also
 * refreshes a panel on screen. Hand records are joined with master cards and skills on request,
 * and a card that is neither the player's own nor opened stays hidden. Searches return copies, so
 * callers cannot change the stored state through them.
 */
#include "battle/rules/BattleDataManager.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleStateController.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "cards/ICardExtension.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {

// Fills five fields and leaves the rest at their defaults. It gives a side a non-null avatar even
// without master data.
std::shared_ptr<MasterData::MAvatar> MirrorFallbackAvatar(int32_t id, int32_t assetId, const char* description,
                                                    int32_t voiceId, const char* name) {
  auto avatar = std::make_shared<MasterData::MAvatar>();
  avatar->id = id;
  avatar->asset_id = assetId;
  avatar->description = description;
  avatar->voice_id = voiceId;
  avatar->name = name;
  return avatar;
}

// Null means either that no avatar list is loaded or that the id is not in it; the caller treats
// both alike.
std::shared_ptr<MasterData::MAvatar> FindMirrorAvatar(const std::shared_ptr<MasterData::MasterDataSet>& master,
                                                int32_t avatarId) {
  if (!master || !master->m_avatar_list) return nullptr;
  for (const auto& avatar : *master->m_avatar_list) {
    if (avatar && avatar->id == avatarId) return avatar;
  }
  return nullptr;
}

// A decimal number, truncated towards zero; none for anything else or a value outside 32 bits.
std::optional<int32_t> ParseTruncatedDecimal(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  // The fixed format takes no exponent: "1e3" stops after the 1, and the check on end then rejects
  // it.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // The end check refuses trailing text such as "12abc"; the finite check is needed because
  // from_chars also reads "inf" and "nan".
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  // Truncating before the range test lets 2147483647.9 through as 2147483647, and turns -3.7 into
  // -3. The test has to come before the cast, which is undefined for a double outside the target
  // range.
  const double truncated = std::trunc(value);
  if (truncated < std::numeric_limits<int32_t>::min() || truncated > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(truncated);
}

}  // namespace

// The id decides whose hand cards are shown face up in CreateBattleCardDataByHandCard.
void BattleDataManager::SetTPlayerId(int32_t playerId, bool isReplayMode) {
  m_TPlayerId = playerId;
  m_IsReplayMode = isReplayMode;
}

void BattleDataManager::SetRoomPlayer(const Player& player) { GetPlayerByID(player.PlayerId).UpdateRoomPlayer(player); }

void BattleDataManager::UpdateRoom(const Room& room) {
  m_RoomId = room.RoomId;
  // Without a player list only the room id changes and the sides keep their records.
  if (!room.Players) return;
  for (const auto& player : *room.Players) {
    if (player) SetRoomPlayer(*player);
  }
}

std::optional<Player> BattleDataManager::GetRoomPlayer() const {
  // The record object exists from the start, so only the flag tells an empty one from one that has
  // arrived.
  if (!playerBattleData.hasRoomPlayer()) return std::nullopt;
  return playerBattleData.roomPlayer();
}

std::optional<Player> BattleDataManager::GetRoomOpponentPlayer() const {
  if (!opponentBattleData.hasRoomPlayer()) return std::nullopt;
  return opponentBattleData.roomPlayer();
}

void BattleDataManager::InitializeBattleData(NodeRef<BattleController> battleController) {
  // Kept for UpdatePlayerBase, which reaches the panels through it.
  m_Controller = std::move(battleController);
  const auto master = MasterDataManager::MasterDataSet();
  // Before the room record has arrived this id is only the record's default, so the right avatar
  // depends on SetRoomPlayer or UpdateRoom having run.
  auto own = FindMirrorAvatar(master, playerBattleData.roomPlayer().AvatarId);
  if (!own) own = MirrorFallbackAvatar(0, 100140, "FallBackPlayer", 101007, "あなた");
  auto opponent = FindMirrorAvatar(master, opponentBattleData.roomPlayer().AvatarId);
  if (!opponent) opponent = MirrorFallbackAvatar(1, 100133, "FallBackOpponent", 101042, "対戦相手");
  playerBattleData.Initialize(std::move(own));
  opponentBattleData.Initialize(std::move(opponent));
}

// A message may lack the update or either of its lists; whatever is absent leaves the stored
// records alone.
void BattleDataManager::SetupBattleStart(const BattleMessageData& message) {
  if (!message.Updated) return;
  if (const auto& players = message.Updated->Players) {
    for (const auto& p : *players) {
      if (p) UpdatePlayerBase(*p);
    }
  }
  if (const auto& statuses = message.Updated->PlayerStatues) {
    for (const auto& s : *statuses) {
      if (s) UpdatePlayerStatus(*s);
    }
  }
}

void BattleDataManager::SetDeckCost(const DeckCostData& data) {
  (IsPlayer(data.m_PlayerId) ? playerDeckCostData : opponentDeckCostData) = data;
}

void BattleDataManager::SetDeckMainOrgCost(const DeckCostData& data) {
  (IsPlayer(data.m_PlayerId) ? playerDeckMainOrgCostData : opponentDeckMainOrgCostData) = data;
}

// Fills one side only; GetCardTypeNumModel gives zeros until both sides have been set.
void BattleDataManager::SetCardTypeNum(const CardTypeNum& data) {
  (IsPlayer(data.m_PlayerID) ? playerCardTypeNum : opponentCardTypeNum) = data;
}

void BattleDataManager::SetStageEventData(int32_t stageBattleEventId) {
  const auto master = MasterDataManager::MasterDataSet();
  // Without master data the previous event is cleared, not kept.
  stageBattleEvent = master ? master->GetStageBattleEvent(stageBattleEventId) : nullptr;
}

void BattleDataManager::UpdatePlayerBase(const PlayerBase& playerBase) {
  BattleData& side = GetPlayerByID(playerBase.Id);
  // Stored before the panel is told, because the panel is handed this same side and must find the
  // new values in it.
  side.UpdatePlayerBase(playerBase);
  // The side's panel gauge follows, in the battle's main state only.
  BattleController* controller = m_Controller.get();
  // Without a controller, as before InitializeBattleData, the data is still updated and only the
  // panel refresh is left out.
  if (!controller) return;
  BattlePlayerPresenter* panel = IsPlayer(playerBase.Id) ? controller->playerPresenter : controller->opponentPresenter;
  if (panel && panel->IsLoadingDone() && controller->stateController && controller->stateController->IsMain())
    panel->OnSpecialChanged(side);
}

void BattleDataManager::UpdatePlayerStatus(const PlayerStatus& playerStatus) {
  GetPlayerByID(playerStatus.PlayerId).UpdatePlayerStatus(playerStatus);
}

void BattleDataManager::UpdatePlayerActive(int32_t activeID) {
  // One comparison sets both flags, so exactly one side is active afterwards. With own id 7,
  // activeID 7 makes the own side active and any other value the opponent. The own id comes from
  // the player base, which must have been stored before.
  const bool own = activeID == playerBattleData.GetPlayerID();
  playerBattleData.UpdatePlayerActive(own);
  opponentBattleData.UpdatePlayerActive(!own);
}

namespace {

// Dereferences the incoming list unchecked, so callers test it first. Null records are dropped,
// which can make the copy shorter than the source.
template <class R>
void CopyMirrorRecords(const BattleRecordArray<R>& from, std::vector<R>& to) {
  to.clear();
  for (const auto& r : *from) {
    if (r) to.push_back(*r);
  }
}

}  // namespace

void BattleDataManager::UpdateHandCardData(const BattleRecordArray<HandCardData>& cards) {
  // A missing list means no change, while an empty one clears the hand.
  if (cards) CopyMirrorRecords(cards, handCardDataList);
}

void BattleDataManager::UpdateCemeteryCardData(const BattleRecordArray<CemeteryCardData>& cards) {
  if (cards) CopyMirrorRecords(cards, cemeteryCardDataList);
}

void BattleDataManager::UpdateMinionAttackTarget(const BattleRecordArray<MinionAttackTarget>& targets) {
  if (!targets) return;
  // Collected in a local vector because the member is optional: it stays empty until a first list
  // arrives, and an empty list still counts as arrived.
  std::vector<MinionAttackTarget> list;
  CopyMirrorRecords(targets, list);
  minionAttackTargetList = std::move(list);
}

void BattleDataManager::IncSkillUseCount(int32_t skillId, bool isOpponent) {
  // The index operator creates a missing entry at 0, so the first use of a skill counts as 1.
  ++(isOpponent ? opponentSkillUseCount : playerSkillUseCount)[skillId];
}

std::optional<HandCardData> BattleDataManager::FindHandCardDataByUID(int32_t uid) const {
  for (const auto& card : handCardDataList) {
    if (card.UID == uid) return card;
  }
  return std::nullopt;
}

// One playable card is enough; a player with no cards in the list gets false.
bool BattleDataManager::HasUsableCard(int32_t playerId) const {
  for (const auto& card : handCardDataList) {
    if (card.PlayerId == playerId && card.CanUse == static_cast<int32_t>(CardCanUse::Use)) return true;
  }
  return false;
}

// Reads the flat list set by UpdateCemeteryCardData, not the cemeteries kept in the two sides,
// which FindCemeteryCardDataByUID searches.
std::optional<CemeteryCardData> BattleDataManager::FindCemeteryCardData(int32_t playerId, int32_t uid) const {
  for (const auto& card : cemeteryCardDataList) {
    if (card.PlayerId == playerId && card.UID == uid) return card;
  }
  return std::nullopt;
}

std::optional<CemeteryCardData> BattleDataManager::FindCemeteryCardDataByUID(int32_t uid) const {
  // The own side is asked first and wins if both hold the uid.
  if (auto own = playerBattleData.FindCemetery(uid)) return own;
  return opponentBattleData.FindCemetery(uid);
}

std::optional<MinionAttackTarget> BattleDataManager::GetMinionAttackTarget(int32_t uid) const {
  if (!minionAttackTargetList) return std::nullopt;
  for (const auto& target : *minionAttackTargetList) {
    if (target.Uid == uid) return target;
  }
  return std::nullopt;
}

int32_t BattleDataManager::GetSkillUseCount(int32_t skillId, bool isOpponent) const {
  const auto& counts = isOpponent ? opponentSkillUseCount : playerSkillUseCount;
  // Uses find so that asking about an unused skill adds no entry to the map.
  const auto it = counts.find(skillId);
  return it != counts.end() ? it->second : 0;
}

PlayerParam BattleDataManager::CreatePlayerParam(bool isPlayer) const {
  const PlayerStatus& status = Side(!isPlayer).PlayerStatus();
  PlayerParam param;
  param.IsPlayer = isPlayer;
  // The id comes from the status record, so it is meaningful only after a first UpdatePlayerStatus
  // for that side.
  param.PlayerID = status.PlayerId;
  param.HP = status.Hp;
  param.Mana = status.Mana;
  param.MaxMana = status.MaxMana;
  return param;
}

DeckDetailCostGaugeModel BattleDataManager::CreateDeckDetailCostGaugeModel(bool isOpponent) const {
  return isOpponent ? DeckDetailCostGaugeModel::Build(opponentDeckCostData, opponentDeckMainOrgCostData)
                    : DeckDetailCostGaugeModel::Build(playerDeckCostData, playerDeckMainOrgCostData);
}

DeckCardTypeNumModel BattleDataManager::GetCardTypeNumModel(int32_t playerId) const {
  // Needs both sides even though one is asked for, so that neither optional is dereferenced while
  // empty.
  if (!playerCardTypeNum || !opponentCardTypeNum) return DeckCardTypeNumModel::Build(0, 0, 0);
  const CardTypeNum& num = IsPlayer(playerId) ? *playerCardTypeNum : *opponentCardTypeNum;
  return DeckCardTypeNumModel::Build(num.minionNum(), num.spellNum(), num.relicNum());
}

// The id is stored as text: "12.9" gives 12, while a missing resource, a missing id or "abc" logs
// a warning and gives the fallback.
int32_t BattleDataManager::GetBackgroundId() const {
  const std::string text = battleResource && battleResource->resource_id ? *battleResource->resource_id : "";
  if (const auto id = ParseTruncatedDecimal(text)) return *id;
  Debug::LogWarningFormat("[BattleDataManager] the battle resource's resource_id \"{0}\" is no number; background {1}",
                          text, kFallbackBackgroundId);
  return kFallbackBackgroundId;
}

std::optional<std::string> BattleDataManager::GetBgm() const {
  return battleResource ? battleResource->bgm : std::nullopt;
}

BattleCardData::MasterSkills BattleDataManager::FindAllSkill(const MasterData::MCard& card) const {
  BattleCardData::MasterSkills skills;
  const auto master = MasterDataManager::MasterDataSet();
  if (!master) return skills;
  // Keeps the order of the card's skill ids, which matters because BattleCardData takes the last
  // active skill. Ids the master data does not know are left out.
  for (const int32_t id : ICardExtension::GetSkills(card)) {
    if (auto skill = master->GetCardSkill(id)) skills.push_back(std::move(skill));
  }
  return skills;
}

std::shared_ptr<BattleCardData> BattleDataManager::CreateBattleCardData(const std::shared_ptr<MasterData::MCard>& card,
                                                                        int32_t cardUID) const {
  // The master cost stands in for a cost in hand; a null card gets 0.
  return CreateBattleCardData(card, cardUID, card ? card->cost : 0);
}

std::shared_ptr<BattleCardData> BattleDataManager::CreateBattleCardData(const std::shared_ptr<MasterData::MCard>& card,
                                                                        int32_t cardUID, int32_t cost) const {
  // Only the uid and cost are set; the owner, card id and play state keep their defaults.
  HandCardData hand;
  hand.UID = cardUID;
  hand.Cost = cost;
  // Even without a master card the result is an object, a hidden card that still carries the given
  // uid and cost.
  if (!card) return std::make_shared<BattleCardData>(hand);
  return std::make_shared<BattleCardData>(card, hand, FindAllSkill(*card));
}

// Null means only that no hand record has this uid. A record whose card may not be shown still
// yields a hidden card.
std::shared_ptr<BattleCardData> BattleDataManager::CreateBattleCardDataByHandCardUID(int32_t cardUID) const {
  const auto hand = FindHandCardDataByUID(cardUID);
  if (!hand) {
    Debug::NsLogFormat("<color=red>BattleDataManager handCardData is null cardUID={0}</color>", cardUID);
    return nullptr;
  }
  return CreateBattleCardDataByHandCard(*hand);
}

std::shared_ptr<BattleCardData> BattleDataManager::CreateBattleCardDataByHandCard(const HandCardData& card) const {
  // An opponent's card gets its master data only once it is opened; otherwise nothing but the hand
  // record goes into the result.
  if (card.PlayerId == m_TPlayerId || card.IsOpened) {
    const auto master = MasterDataManager::MasterDataSet();
    // A card the master data lacks (the lookup logs it) stays hidden.
    if (auto mcard = master ? master->GetCard(card.CardId) : nullptr) {
      return std::make_shared<BattleCardData>(mcard, card, FindAllSkill(*mcard));
    }
  }
  return std::make_shared<BattleCardData>(card);
}

std::shared_ptr<BattleCardData> BattleDataManager::CreateTempBattleCardData(int32_t cardId) const {
  const auto master = MasterDataManager::MasterDataSet();
  auto card = master ? master->GetCard(cardId) : nullptr;
  HandCardData hand;
  hand.UID = -1;
  // Kept in the hand record so that the id can still be read there when the master card is missing
  // and GetId gives 0.
  hand.CardId = cardId;
  // GetCost reads the hand record, so the master cost has to be copied into it.
  hand.Cost = card ? card->cost : 0;
  if (!card) return std::make_shared<BattleCardData>(hand);
  return std::make_shared<BattleCardData>(card, hand, FindAllSkill(*card));
}

}  // namespace Vantor
