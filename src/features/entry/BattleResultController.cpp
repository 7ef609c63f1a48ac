/*
 * Turns one finished battle into an open result screen in two states. Fetch creates the view model
 * and the request, and a successful reply goes through Fill, which writes the model by battle
 * mode; Open then creates the screen and hands it that model. FillRoom treats a room battle apart
 * and also prepares the lobby request for a rematch. A failed fetch is repeated once with the same
 * model, and m_Retried remembers that.
 */
#include "features/entry/BattleResultController.h"

#include <utility>

#include "battle/flow/BattleReplyCheck.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/entry/BattleResultPresenter.h"
#include "features/entry/LobbyCache.h"
#include "features/entry/RoomFetchStates.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

namespace {

using ResultBattleType = BattleConstDefines::BattleType;

// A null reward leaves the model's reward fields as they were, so callers can pass an absent
// reward item straight through.
void CopyResultReward(BattleResultViewModel& model, const BattleResult::RewardItem* reward) {
  if (!reward) return;
  model.m_RewardType = reward->reward_type;
  model.m_RewardId = reward->reward_id;
  model.m_RewardNum = reward->reward_num;
}

// Uses m_BattleType and m_IsWin as they stand at the call. Fill therefore sets both before it asks
// for the labels; set later, they would no longer affect the texts.
void CopyResultLabels(BattleResultViewModel& model) {
  const BattleTypeSetting& setting = BattleTypeSettingUtility::GetSetting(model.m_BattleType);
  model.m_ContinueStr = model.m_IsWin ? setting.nextText : setting.rematchText;
  model.m_NextStr = setting.homeBackText;
}

}  // namespace

BattleResultController::BattleResultController(IBehaviour* parent, std::shared_ptr<MasterData::MAvatar> resultAvatar,
                                               int32_t id)
    : NUIBehaviour(parent, parent ? parent->refTransform() : nullptr), avatar(std::move(resultAvatar)), roomId(id) {}

void BattleResultController::OnUpdateState() {
  SubState& s = state();
  if (s.IsState(static_cast<int>(State::Fetch))) {
    if (s.IsOnEnter()) {
      // The model has to exist before a reply can arrive, since Fill dereferences it. It is made
      // on entry alone: the second try replaces fetchResult but keeps this model and its avatar
      // data.
      viewModel = std::make_shared<BattleResultViewModel>();
      viewModel->m_Avatar = avatar;
      viewModel->m_AvatarId = avatar ? avatar->asset_id : 0;
      viewModel->m_VoiceId = avatar ? avatar->voice_id : 0;
      fetchResult = MakeNode<FetchBattleResult>(*this, roomId);
    }
    bool filled = false;
    TakeOutcome(
        fetchResult,
        [&](FetchBattleResult& fetch) {
          Fill(*fetch.data);
          filled = true;
        },
        [this] { OnFetchFailed(); });
    // The callback just records success; the state changes here, after TakeOutcome has returned
    // and the model is complete, so Open finds a filled model on entry.
    if (filled) s.SetState(static_cast<int>(State::Open), true);
    return;
  }
  if (s.IsState(static_cast<int>(State::Open)) && s.IsOnEnter()) {
    Debug::Log(Korvet::Format("バトルリザルト:\n{0}", viewModel->ToString()));
    resultPresenter = CreateScreen(vm(), UIType::Battle_Result);
    if (auto* presenter = dynamic_cast<BattleResultPresenter*>(resultPresenter.get())) presenter->Setup(viewModel);
  }
}

void BattleResultController::OnFetchFailed() {
  // One more try after the dialog; a second failure leaves the battle screen for Home rather than waiting
  // on a screen with nothing more to do.
  if (!m_Retried) {
    m_Retried = true;
    fetchResult = MakeNode<FetchBattleResult>(*this, roomId);
    return;
  }
  state().Term();
  ChangeSequenceWithItsEffect(vm(), SequenceType::Home, false);
}

void BattleResultController::Fill(const BattleResult::Result& result) {
  BattleResultViewModel& model = *viewModel;
  model.m_BattleType = static_cast<ResultBattleType>(result.battle_mode);
  // A room result leaves here, so none of the point, rank or streak fields below are written for
  // it.
  if (model.m_BattleType == ResultBattleType::Room) return FillRoom(result);
  const bool weekEnd = model.m_BattleType == ResultBattleType::WeekEndChallenge;
  const auto player = PlayerDataManager::PlayerDataSet();
  const auto tPlayer = player ? player->t_player : nullptr;
  model.m_IsWin = result.result == 1;
  // The points after the battle are the reply's own: its points before it and its change. Only a reply
  // without them leaves the player record's, which holds the points once the reply's changes are merged.
  model.m_PlayerPoint = result.before_player_point ? *result.before_player_point + result.player_point
                                                   : (tPlayer ? tPlayer->player_point : 0);
  model.m_PlayerPointDelta = result.player_point;
  model.m_RatingPoint = result.before_rating_point ? *result.before_rating_point + result.rating_point
                                                   : (tPlayer ? tPlayer->rating_point : 0);
  model.m_RatingPointDelta = result.rating_point;
  model.m_CurrentRank = result.before_m_rank_id;
  model.m_Rank = result.after_m_rank_id;
  CopyResultLabels(model);
  // The weekend challenge carries its reward in wec_result, the other modes in the result itself.
  // Without a wec_result the reward fields keep their values.
  if (weekEnd) {
    if (result.wec_result) {
      CopyResultReward(model, result.wec_result->reward_item.get());
      model.m_IsNewScore = result.wec_result->is_new_record;
    }
  } else {
    CopyResultReward(model, result.reward_item.get());
  }
  // An absent or empty colour list leaves m_RewardColors without a value, so the optional holds at
  // least one colour whenever it is set. The result screen takes its last entry as this battle's
  // stamp.
  if (result.reward_colors && !result.reward_colors->empty()) {
    model.m_RewardColors.emplace();
    for (int32_t c : *result.reward_colors) model.m_RewardColors->push_back(static_cast<BattleResultViewModel::BattleRewardColor>(c));
  }
  model.canTodayRecieveNum = result.total_reward_num_today;
  model.m_PreRewardGrade = static_cast<BattleResultViewModel::BattleRewardGrade>(result.before_reward_grade);
  model.m_RewardGrade = static_cast<BattleResultViewModel::BattleRewardGrade>(result.reward_grade);
  if (weekEnd) {
    if (const auto& wec = result.wec_result) {
      model.m_BattleCount = wec->battle_count;
      model.m_WinStreakCount = wec->win_count;
      model.m_MaxWinCount = wec->max_win_count;
      model.m_MatchResult = wec->match_results;
    }
  } else {
    model.m_BattleCount = result.battle_count;
    model.m_WinStreakCount = result.win_streak_count;
  }
  // These two are the ends of the rank gauge's run. With 1000 rating points before and a change of
  // 25, m_RatingPoint is 1025, so the gauge starts at 1000 and stops at 1025.
  model.m_CurrentRatingPoint = model.m_RatingPoint - model.m_RatingPointDelta;
  model.m_TargetRatingPoint = model.m_RatingPoint;
}

void BattleResultController::FillRoom(const BattleResult::Result& result) {
  BattleResultViewModel& model = *viewModel;
  CopyResultLabels(model);
  CopyResultReward(model, result.reward_item.get());
  VM* owner = vm();
  const auto lobby = owner && owner->cache ? owner->cache->GetOnce<LobbyCache>(CacheKey::LobbyEnter) : nullptr;
  // A resumed room battle holds no lobby request, and a rematch room that cannot be connected with must
  // not become one: the lobby then starts from the room menu.
  if (!lobby) {
    Debug::LogWarning("battle/result: no lobby request held, no rematch");
    return;
  }
  const ConnectionDatas::BattleReplyCheck check = ConnectionDatas::CheckBattleReply(result.next_battle);
  if (!check) {
    Debug::LogWarning("battle/result: rematch room not usable: " + check.reason);
    return;
  }
  // next_battle is dereferenced from here on, so the reply check has to come first. An absent
  // endpoint or token becomes an empty string.
  lobby->endpoint = result.next_battle->endpoint.value_or("");
  lobby->token = result.next_battle->token.value_or("");
  lobby->reMatch = true;
  lobby->roomId = result.next_battle->next_room_id;
  // The request is stored back once its rematch fields are complete; both early returns above skip
  // this.
  owner->cache->Set(CacheKey::LobbyEnter, lobby);
}

}  // namespace Vantor
