/*
 * Sends the battle, room, replay and challenge records over the loopback connection to a local API
 * peer and checks the decoded replies. The peer answers from a BattleApiState that the fixture
 * sets up and that Switch changes between calls. Call builds a record, sends it and casts the
 * reply, and ExpectMatching checks the results that lead into a battle. The order of calls counts
 * in the first test, because the peer's list of received calls is checked by index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ApiPeer.h"
#include "api/ApiLoopback.h"
#include "api/BattleFreeMatch.h"
#include "api/BattleInviteList.h"
#include "battle/flow/BattleReplyCheck.h"
#include "api/battle/BattleResult.h"
#include "api/battle/BattleRoomRecords.h"
#include "api/battle/BattleStartRecords.h"
#include "battle/flow/ReplayListRecords.h"
#include "api/battle/WeekEndChallengeRecords.h"
#include "battle/flow/BattleConnectionSettings.h"

namespace Vantor::ApiTests {
namespace {

using namespace ConnectionDatas;

// The peer hands this out as the battle endpoint, and ExpectMatching compares it as text. It is a
// plain ws address on loopback, the case the AllowPlainLoopback setting is switched on for.
const std::string kBattleBase = "ws://127.0.0.1:5555/";

// gtest builds a new fixture for each test, so the peer's state, the settings override and the set
// of seen tokens start afresh every time.
class BattleApiLoopbackTest : public ApiLoopbackFixture {
 protected:
  BattleApiLoopbackTest() {
    // Only the base URL differs from the default state; the answers expected by EveryMethodAnswers
    // come from the other defaults.
    api_peer::BattleApiState state;
    state.battleBaseUrl = kBattleBase;
    peer.SetBattleApiState(state);
    BattleConnectionSettings settings;
    settings.AllowPlainLoopback = true;
    BattleConnectionSettings::Override(settings);
  }
  // The override is static and would outlast this fixture, so it is dropped here for the tests
  // that follow.
  ~BattleApiLoopbackTest() override { BattleConnectionSettings::ResetOverride(); }

  // Reads the current state, changes it and writes it back, so fields the callback leaves alone
  // keep their values from an earlier Switch.
  void Switch(const std::function<void(api_peer::BattleApiState&)>& change) {
    api_peer::BattleApiState state = peer.battleApiState();
    change(state);
    peer.SetBattleApiState(state);
  }

  // Without params the record keeps whatever Request its constructor left, null or not. The
  // template keyword is needed before As because the type of the reply depends on Record.
  template <class Record>
  std::shared_ptr<typename Record::ResponseData> Call(std::shared_ptr<typename Record::RequestData> params = nullptr) {
    auto record = std::make_shared<Record>();
    if (params) record->Request = params;
    return Send(record)->reply.template As<typename Record::ResponseData>();
  }

  // The start and room results name the battle peer and a token of their own.
  template <class R>
  void ExpectMatching(const std::shared_ptr<R>& result) {
    // An ASSERT in a helper ends only the helper; the calling test goes on to its next line.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->endpoint, std::optional<std::string>(kBattleBase));
    ASSERT_TRUE(result->token);
    // insert reports false in second when the token is already in the set, so a token repeated by
    // any earlier reply of the same test fails here.
    EXPECT_TRUE(tokens.insert(*result->token).second) << "a token handed out twice";
    EXPECT_TRUE(CheckBattleReply(result));
  }

  // Tokens seen so far in this test. EveryMethodAnswers checks ten matching replies and so needs
  // ten different tokens.
  std::set<std::string> tokens;
};

// Sends each of the 21 methods once with the peer's default answers. A call added or moved also
// changes the count and the indexes checked at the end.
TEST_F(BattleApiLoopbackTest, EveryMethodAnswers) {
  auto deck = std::make_shared<BattleFreeMatch::RequestData>();
  deck->deck_id = 12;
  ExpectMatching(Call<BattleFreeMatch>(deck)->result);
  const auto rank = Call<BattleRankMatch>(std::make_shared<BattleRankMatch::RequestData>());
  ExpectMatching(rank->result);
  EXPECT_FALSE(rank->result->penalty_locked);
  ExpectMatching(Call<BattlePractice>(std::make_shared<BattlePractice::RequestData>())->result);
  ExpectMatching(Call<BattlePuzzle>(std::make_shared<BattlePuzzle::RequestData>())->result);
  ExpectMatching(Call<BattleStory>(std::make_shared<BattleStory::RequestData>())->result);
  ExpectMatching(Call<BattleWec>(std::make_shared<BattleWec::RequestData>())->result);
  ExpectMatching(Call<BattleTutorial>(std::make_shared<BattleTutorial::RequestData>())->result);

  const auto created = Call<BattleCreateRoom>(std::make_shared<BattleCreateRoom::RequestData>());
  ExpectMatching(created->result);
  EXPECT_EQ(created->result->room_id, 4321);
  const auto joined = Call<BattleJoinRoom>(std::make_shared<BattleJoinRoom::RequestData>());
  ExpectMatching(joined->result);
  EXPECT_FALSE(joined->result->not_found);
  const auto invited = Call<BattleJoinInvitedRoom>(std::make_shared<BattleJoinInvitedRoom::RequestData>());
  ExpectMatching(invited->result);
  // An invited room has two numbers: the short one for display, and the room's id, which is too
  // large for 32 bits.
  EXPECT_EQ(invited->result->display_room_id, 4321);
  EXPECT_EQ(invited->result->room_id, 900000000123);
  // The invite reply has no result of its own, so decoding at all is what is checked.
  EXPECT_TRUE(Call<BattleInviteFriend>(std::make_shared<BattleInviteFriend::RequestData>()));
  EXPECT_TRUE(Send(std::make_shared<BattleCancelInvite>())->reply.As<BattleCancelInvite::ResponseData>());
  const auto noInvites = Send(std::make_shared<BattleInviteList>())->reply.As<BattleInviteList::ResponseData>();
  // No invitations means a list that is present and empty, not a missing one.
  ASSERT_TRUE(noInvites && noInvites->result && noInvites->result->invite_list);
  EXPECT_TRUE(noInvites->result->invite_list->empty());

  const auto result = Call<BattleResult>(std::make_shared<BattleResult::RequestData>());
  ASSERT_TRUE(result && result->result);
  EXPECT_EQ(result->result->battle_mode, 1);
  ASSERT_TRUE(result->result->reward_item);
  EXPECT_EQ(result->result->reward_item->reward_num, 30);

  const auto mine = Send(std::make_shared<ReplayMyList>())->reply.As<ReplayMyList::ResponseData>();
  ASSERT_TRUE(mine && mine->result && mine->result->records);
  ASSERT_EQ(mine->result->records->size(), 2u);
  ASSERT_TRUE((*mine->result->records)[0]->m_PlayerData);
  EXPECT_EQ((*mine->result->records)[0]->m_PlayerData->m_Name, std::optional<std::string>("Aoi"));
  const auto others = Send(std::make_shared<ReplayOtherList>())->reply.As<ReplayOtherList::ResponseData>();
  ASSERT_TRUE(others && others->result && others->result->records);
  EXPECT_EQ(others->result->records->size(), 3u);
  const auto found = Send(std::make_shared<ReplaySearch>())->reply.As<ReplaySearch::ResponseData>();
  ASSERT_TRUE(found && found->result && found->result->records);
  EXPECT_EQ(found->result->records->size(), 1u);
  const auto battleRecord = Send(std::make_shared<BattleRecord>())->reply.As<BattleRecord::ResponseData>();
  ASSERT_TRUE(battleRecord && battleRecord->result);
  EXPECT_EQ(battleRecord->result->version, 1);

  const auto init = Call<WecInit>(std::make_shared<WecInit::RequestData>());
  ASSERT_TRUE(init && init->result);
  EXPECT_FALSE(init->result->out_of_term);
  // wec/init is one of the records that update the player data, so the status row is looked for in
  // the shared data set, not in the reply.
  const auto set = PlayerDataManager::GetPlayerDataSet();
  ASSERT_TRUE(set && set->t_wec_status_list && set->t_wec_status_list->size() == 1);
  const auto reset = Call<WecReset>(std::make_shared<WecReset::RequestData>());
  ASSERT_TRUE(reset && reset->result);
  const auto first = Call<PlayerFirstMatchInfo>(std::make_shared<PlayerFirstMatchInfo::RequestData>());
  ASSERT_TRUE(first && first->result);
  EXPECT_EQ(first->result->is_first_match, 1);
  EXPECT_EQ(first->result->count, 2);

  // Every call's params text is kept, as sent.
  const auto calls = peer.BattleCalls();
  ASSERT_EQ(calls.size(), 21u);
  EXPECT_EQ(calls[0].method, "battle/free_match");
  // The text is compared exactly as sent, indented by four spaces, with the deck_id of 12 set at
  // the top of the test. A call without params sends "{}", as index 11 shows.
  EXPECT_EQ(calls[0].params, "{\n    \"deck_id\": 12\n}");
  EXPECT_EQ(calls[11].method, "battle/cancel_invite");
  EXPECT_EQ(calls[11].params, "{}");
  // No token, session or record address reaches the log.
  for (const auto& line : host.log().lines()) {
    // This loop comes after the 21 calls, so it covers the lines they logged. Searching for the
    // prefix finds a token whatever follows it.
    EXPECT_EQ(line.message.find("battle-tok-"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("records.example.com"), std::string::npos) << line.message;
  }
}

// The calls here pass no params, since the peer's answers depend on the switches alone.
TEST_F(BattleApiLoopbackTest, TheSwitchesGiveTheFlaggedAnswers) {
  Switch([](api_peer::BattleApiState& s) {
    s.penaltyLocked = true;
    s.outOfTerm = true;
    s.notFound = true;
    s.invitations = true;
    s.replays = false;
    s.firstMatch = 0;
    s.resultForm = api_peer::BattleApiState::ResultForm::Room;
  });
  EXPECT_TRUE(Call<BattleRankMatch>()->result->penalty_locked);
  EXPECT_TRUE(Call<BattleStory>()->result->out_of_term);
  EXPECT_TRUE(Call<BattleWec>()->result->out_of_term);
  EXPECT_TRUE(Call<WecInit>()->result->out_of_term);
  EXPECT_TRUE(Call<WecReset>()->result->out_of_term);
  EXPECT_TRUE(Call<BattleJoinRoom>()->result->not_found);
  EXPECT_TRUE(Call<BattleJoinInvitedRoom>()->result->not_found);
  EXPECT_EQ(Call<PlayerFirstMatchInfo>()->result->is_first_match, 0);
  const auto invites = Send(std::make_shared<BattleInviteList>())->reply.As<BattleInviteList::ResponseData>();
  ASSERT_TRUE(invites && invites->result && invites->result->invite_list);
  ASSERT_EQ(invites->result->invite_list->size(), 2u);
  // The second invitation comes without player info, so code that lists invitations has to expect
  // a null here.
  EXPECT_EQ((*invites->result->invite_list)[1]->player_info, nullptr);
  const auto mine = Send(std::make_shared<ReplayMyList>())->reply.As<ReplayMyList::ResponseData>();
  ASSERT_TRUE(mine && mine->result && mine->result->records);
  // Switching the replays off empties the list but does not remove it.
  EXPECT_TRUE(mine->result->records->empty());

  const auto room = Call<BattleResult>();
  // The room form has a next_battle with an endpoint and token of its own, so it must pass the
  // same reply check as a start result.
  ASSERT_TRUE(room && room->result && room->result->next_battle);
  EXPECT_EQ(room->result->battle_mode, 2);
  EXPECT_EQ(room->result->next_battle->next_room_id, 4322);
  EXPECT_TRUE(CheckBattleReply(room->result->next_battle));

  // Only the result form changes; the flags from the first Switch stay on.
  Switch([](api_peer::BattleApiState& s) { s.resultForm = api_peer::BattleApiState::ResultForm::WeekEndChallenge; });
  const auto wec = Call<BattleResult>();
  ASSERT_TRUE(wec && wec->result && wec->result->wec_result);
  EXPECT_EQ(wec->result->battle_mode, 8);
  // The parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(wec->result->wec_result->match_results, (std::optional<std::vector<int32_t>>{{1, 2, 1}}));
}

TEST_F(BattleApiLoopbackTest, AStatusOtherThanSuccessReachesTheSendersCallback) {
  api_peer::Injection timeout;
  timeout.status = "98002";
  // The injection is bound to one method. The status travels as the text "98002" and has to reach
  // the sender's callback as ERROR_TIMEOUT, which Send is told to expect.
  peer.InjectFor("battle/create_room", timeout);
  auto record = std::make_shared<BattleCreateRoom>();
  record->Request = std::make_shared<BattleCreateRoom::RequestData>();
  EXPECT_EQ(Send(record, S::ERROR_TIMEOUT)->status, S::ERROR_TIMEOUT);
}

}  // namespace
}  // namespace Vantor::ApiTests
