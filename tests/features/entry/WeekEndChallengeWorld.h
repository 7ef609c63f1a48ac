/*
 * Builds a closed world in which the weekend challenge screens run on canned data. The constructor
 * wires cache, sequence manager, HTTP client, constants, layouts, clock and texts, then routes
 * requests under the test's base address to one handler that answers from `replies`. A test
 * installs master data with SetEvents and player data with SetPlayer, opens screens on the
 * inherited controller, and reads the outcome from CallsOf, Toast and Requested. Master data,
 * player data, server time and the presenter registry are reached through static calls, so they
 * outlive one world; the destructor takes back the clock, the HTTP settings and the registered
 * screens.
 */
#pragma once
// The weekend challenge screens over their code-built templates: the card list world (screen controller,
// deck screens, list master cards) with the challenge screens and the loading screen registered, a fake API
// server answering "wec/init" and "wec/reset" (every call written down), a fixed server clock and device
// zone, and a sequence manager that keeps the change asked for.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/battle/WeekEndChallengeRecords.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/TimeData.h"
#include "sequence/SequenceBaseWorld.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "net/ServerConstDefine.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/card/CardListWorld.h"
#include "features/entry/WeekEndChallengeScreens.h"
#include "features/entry/WeekEndChallengeViewModel.h"
#include "net/HttpManager.h"
#include "net/ResponseStatus.h"
#include "net/Serializer.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/ScriptedAuthClient.h"
#include "support/SignedInHttp.h"
#include "ui/loading/LoadingScreens.h"
#include "support/FrontScreens.h"
#include "ui/toast/ToastPresenter.h"

namespace wec_test {

using namespace Vantor;
namespace listcards = Vantor::CardListTests;
using plat::web::FakeReply;
using plat::web::FakeRequest;

// The event periods are written as offsets from this time in seconds, so whether a challenge is
// open does not depend on the date of the machine running the test.
inline constexpr int64_t kNow = 1800000000;
// Default challenge of OpenEvent, Reward and Status, so rows built without an id belong together.
inline constexpr int32_t kWecId = 7;
inline constexpr int32_t kRestartItem = 5001;
inline constexpr int64_t kDeck = 5;
// Ten cards, the deck size of the card list world.
inline const std::vector<std::pair<int32_t, int32_t>> kFullDeck = {
    {listcards::kDrake, 3}, {listcards::kWall, 3}, {listcards::kGiant, 4}};

// Keeps the change asked for: nothing is torn down, so the test reads the request.
class WecHoldingManager : public SequenceManager {
 public:
  using SequenceManager::SequenceManager;
  void OnUpdateState() override {}
};

// Event `id`, playable over [start, end] and shown over [showStart, showEnd]; three battles a set, restarts
// cost two of kRestartItem.
inline std::shared_ptr<MasterData::MWec> Event(int32_t id, int64_t start, int64_t end, int64_t showStart,
                                               int64_t showEnd) {
  auto row = std::make_shared<MasterData::MWec>();
  row->id = id;
  // A set is used up at three battles; the result tests rely on this when a model with
  // m_BattleCount 3 may not go on.
  row->battle_num = 3;
  row->consumption_id = kRestartItem;
  row->consumption_num = 2;
  row->start_at = start;
  row->end_at = end;
  row->show_start_at = showStart;
  row->show_end_at = showEnd;
  return row;
}
// Open now, shown a day either side.
inline std::shared_ptr<MasterData::MWec> OpenEvent(int32_t id = kWecId) {
  // Playable from 1799996400 to 1800007200, that is one hour before kNow to two hours after it.
  return Event(id, kNow - 3600, kNow + 7200, kNow - 86400, kNow + 86400);
}

// Five plain integers in the order win count, reward type, reward id, amount, challenge: a swapped
// pair still compiles, so check the order at the call.
inline std::shared_ptr<MasterData::MWecReward> Reward(int32_t winCount, int32_t type, int32_t id, int32_t num,
                                                      int32_t wecId = kWecId) {
  auto row = std::make_shared<MasterData::MWecReward>();
  row->m_wec_id = wecId;
  row->win_count = winCount;
  row->m_reward_type = type;
  row->m_reward_id = id;
  row->m_reward_num = num;
  return row;
}

// Without `results` the match_results field stays absent, which is a different state from an empty
// list.
inline std::shared_ptr<PlayerData::TWecStatus> Status(int32_t battles, int32_t wins, int32_t maxWins, int32_t sets,
                                                      std::optional<std::vector<int32_t>> results = std::nullopt,
                                                      int32_t wecId = kWecId) {
  auto row = std::make_shared<PlayerData::TWecStatus>();
  // Derived from the challenge so that rows of different challenges get different ids: challenge 7
  // gives row 907.
  row->id = 900 + wecId;
  row->m_wec_id = wecId;
  row->battle_count = battles;
  row->win_count = wins;
  row->max_win_count = maxWins;
  row->set_count = sets;
  // Ten above the wins of the set, so the two counts differ in every row: 3 wins give a total of
  // 13.
  row->total_win_count = wins + 10;
  row->match_results = std::move(results);
  return row;
}

// What the player holds for a challenge: statuses, decks ({id, cards}), the restart items, the chosen deck.
struct PlayerSetup {
  std::vector<std::shared_ptr<PlayerData::TWecStatus>> statuses;
  // One complete deck under the id that selectedDeck also starts with; a test for a player without
  // a deck has to clear both.
  Testing::DeckRowsById decks = {{kDeck, kFullDeck}};
  // Zero gives the player no item row at all, not a row that counts zero.
  int32_t restartItems = 0;
  int64_t selectedDeck = kDeck;
  // True adds the sub-tutorial row 12 in SetPlayer; false leaves that list present but empty.
  bool helpRead = true;
};

struct WecWorld : listcards::ListWorld {
  WecWorld() {
    Serializer::RegistResolver();
    ::CoroutineObject::Create();
    // Screens hand requests to one another through this cache, for example the held match under
    // CacheKey::BattleMatch in the result tests.
    vm->cache = std::make_shared<CacheManager>();
    // One node held under two types: the code under test asks for a change through vm->sequence,
    // and Requested() reads the same object through `manager`.
    vm->sequence = manager = MakeNode<WecHoldingManager>(*vm, &vm->transform());
    // kBase is also the prefix of the route at the end of this constructor. The two have to agree,
    // or requests would miss the handler.
    http = Testing::MakeSignedInHttp(*vm, auth, std::string(seqbase_test::kBase));
    auto constants = std::make_shared<ServerConstDefine>();
    constants->max_deck_card = listcards::kDeckMax;
    constants->max_same_card = 3;
    constants->max_card_possessed = 9;
    http->SetServerConstDefine(constants);
    layouts::RegisterLoadingLayouts(registry());
    RegisterLoadingScreens();
    RegisterWeekEndChallengeScreens();
    // A test may set another zone after construction, as the result tests do with UTC-5; the
    // server time set on the next line is a separate value.
    host.clock().SetUtcOffset(std::chrono::hours(9));
    TimeData::SetTimestamp(kNow);
    // Each of these keys maps to itself, so a test compares a shown text with its key and does not
    // depend on any wording.
    for (const char* key :
         {"WeekEndChallenge_OutDateTile", "WeekEndChallenge_OutDateMessage", "WeekEndChallenge_NothingDeckToastTitle",
          "WeekEndChallenge_HasBannedCardToastTitle", "WeekEndChallenge_RestartToastTitle",
          "WeekEndChallenge_RestartToastMessage", "WeekEndChallenge_RestartToastErrorMessage",
          "WeekEndChallenge_ReadyMessage", "WeekEndChallenge_RestartMessage", "WeekEndChallengeRestart_FirstBattle",
          "WeekEndChallenge_RewardParticipationReward", "WorldStage_BannedCardNothingTitle",
          "WeekEndChallenge_BeforeResultTitle", "WeekEndChallengeTop_AfterPeriod", "BattleRoom_DeckNotSelectTitle",
          "Common_ItemCard"})
      texts->texts[key] = key;
    // These texts keep their placeholders so that the filled-in values can be checked: an argument
    // of 2 turns this one into "need 2".
    texts->texts["WeekEndChallengeRestart_NoItem"] = "need {0}";
    texts->texts["WeekEndChallenge_Stamina"] = "left {0}";
    texts->texts["WeekEndChallengeTop_BattleNum"] = "battle {0}";
    texts->texts["WeekEndChallengeTop_Record_WinNum"] = "best {0}";
    texts->texts["WeekEndChallengeTop_Total_WinNum"] = "total {0}";
    texts->texts["WeekEndChallengeTop_Period"] = "until {0}/{1} {2}:{3}";
    texts->texts["WeekEndChallengeTop_BeforePeriod"] = "from {0}/{1} {2}:{3}";
    texts->texts["WeekEndChallengeReward_Period"] = "{0}/{1}-{2}/{3} {4}:{5}";
    texts->texts["WeekEndChallenge_RewardCondition"] = "{0} wins";
    texts->texts["WeekEndChallenge_RewardDescription"] = "{0} x{1}";
    // The default for both methods is a challenge still in its term with no player row sent back.
    // A test overwrites the entry before the screen makes its call.
    replies["wec/init"] = TermReply(false);
    replies["wec/reset"] = TermReply(false);
    // The handler captures `this` and looks at `replies` and `stall` when a request arrives, so
    // changes made after construction count for the next call.
    host.web().Route("*", std::string(seqbase_test::kBase) + "*", [this](const FakeRequest& request) {
      std::string method, params;
      for (const auto& [name, value] : request.FormFields()) {
        if (name == "method") method = value;
        if (name == "params") params = value;
      }
      // Blanks and line breaks go, also those inside values, so that a recorded call is one
      // compact string whatever the layout of the parameters.
      std::erase_if(params, [](char ch) { return ch == ' ' || ch == '\n'; });
      // Recorded before the stall check, so a call that gets no answer still shows up in CallsOf.
      calls.push_back(method + " " + params);
      const auto it = replies.find(method);
      // A method without an entry stalls like every method does while `stall` is set, so a
      // forgotten reply shows as a wait that runs out and not as an error dialog.
      if (it == replies.end() || stall) return FakeReply::Stall();
      FakeReply out = FakeReply::Text(200, it->second);
      // The application's own status travels in this header, apart from the HTTP status 200.
      out.headers.Add("X-APP-STATUS", std::to_string(static_cast<int>(ResponseStatus::SUCCESS)));
      return out;
    });
  }
  ~WecWorld() {
    // One last frame while the fixed clock, the host address and the screens are still in place;
    // the resets have to come after it.
    host.Frame();
    TimeData::ResetClock();
    HttpManager::SetAuthClientFactory({});
    HttpManager::SetHostUrl(std::nullopt);
    // The presenter factory is static, so types left registered would reach the next world.
    // Derived worlds take back the ones they add themselves.
    for (UIType t : {UIType::WeekEndChallenge_Top, UIType::WeekEndChallenge_Reward, UIType::WeekEndChallenge_Restart,
                     UIType::WeekEndChallenge_Rule, UIType::Lobby_YourDeck, UIType::NowLoading_Simple})
      UIPresenterFactory::Unregister(t);
  }

  // A "wec/init" or "wec/reset" reply; `status` comes back as the player's new row.
  static std::string TermReply(bool outOfTerm, std::shared_ptr<PlayerData::TWecStatus> status = nullptr) {
    // The same response type serves "wec/init" and "wec/reset". Without `status` the `updated` set
    // stays null, so the reply carries no player data.
    WecInit::ResponseData reply;
    reply.result = std::make_shared<WecInit::Result>();
    reply.result->out_of_term = outOfTerm;
    if (status) {
      reply.result->updated = std::make_shared<PlayerData::PlayerDataSet>();
      reply.result->updated->t_wec_status_list->push_back(std::move(status));
    }
    const std::vector<uint8_t> bytes = Serializer::Serialize(reply);
    return std::string(bytes.begin(), bytes.end());
  }

  // The events, rules, rewards and banned cards on top of the list master; a restart item named "Ticket".
  static void SetEvents(std::vector<std::shared_ptr<MasterData::MWec>> events,
                        std::vector<std::shared_ptr<MasterData::MWecReward>> rewards = {},
                        std::optional<std::vector<int32_t>> banned = std::vector<int32_t>{}) {
    // Starts from a copy of the installed set, so cards and other lists stay as they were. A set
    // must already be installed, since it is dereferenced here.
    auto set = std::make_shared<MasterData::MasterDataSet>(*MasterDataManager::MasterDataSet());
    set->m_wec_list = std::move(events);
    set->m_wec_reward_list = std::move(rewards);
    std::vector<std::shared_ptr<MasterData::MWecRule>> rules;
    // One rule per event under the event's own id, so event 7 gets the text "Rule7".
    for (const auto& e : *set->m_wec_list) {
      auto rule = std::make_shared<MasterData::MWecRule>();
      rule->id = e->id;
      rule->description = "Rule" + std::to_string(e->id);
      rules.push_back(rule);
    }
    set->m_wec_rule_list = rules;
    // A given list makes one row per card and event with running ids: two cards and two events
    // make rows 1 to 4. The default is an empty list, while std::nullopt takes the list away
    // altogether.
    if (banned) {
      std::vector<std::shared_ptr<MasterData::MWecBannedCard>> rows;
      int32_t n = 1;
      for (int32_t card : *banned)
        for (const auto& e : *set->m_wec_list) {
          auto row = std::make_shared<MasterData::MWecBannedCard>();
          row->id = n++;
          row->m_wec_id = e->id;
          row->m_card_id = card;
          rows.push_back(row);
        }
      set->m_wec_banned_card_list = rows;
    } else {
      set->m_wec_banned_card_list.reset();
    }
    auto item = std::make_shared<MasterData::MItem>();
    item->id = kRestartItem;
    item->name = "Ticket";
    std::vector<std::shared_ptr<MasterData::MItem>> items;
    // An earlier row with the restart item's id is left out, so calling SetEvents twice still
    // yields a single "Ticket".
    if (set->m_item_list)
      for (const auto& row : *set->m_item_list)
        if (row && row->id != kRestartItem) items.push_back(row);
    items.push_back(item);
    set->m_item_list = items;
    // Runs after the last list is replaced and before the set is installed, so nobody gets a set
    // that has not been through Setup.
    set->Setup();
    MasterDataManager::SetMasterDataSet(set);
  }

  // Installs a new player set and does not edit the current one. Changes a test made to the old
  // set are gone, so they belong after this call.
  static void SetPlayer(const PlayerSetup& setup) {
    // The first three entries cover kFullDeck exactly with 3, 3 and 4 copies; the three kImp are
    // owned but in no deck.
    std::vector<std::pair<int32_t, int32_t>> owned = {
        {listcards::kDrake, 3}, {listcards::kWall, 3}, {listcards::kGiant, 4}, {listcards::kImp, 3}};
    auto set = Testing::PlayerSetWithCards(owned, 0);
    auto item = std::make_shared<PlayerData::TItem>();
    item->m_item_id = kRestartItem;
    item->num = setup.restartItems;
    if (setup.restartItems > 0) set->t_item_list->push_back(item);
    // The optional lists are made present before rows are appended, since appending through an
    // absent one is undefined. With no rows they stay empty but present.
    set->t_wec_status_list.emplace();
    for (const auto& s : setup.statuses) set->t_wec_status_list->push_back(s);
    set->t_deck_list.emplace();
    set->t_deck_card_list.emplace();
    Testing::AddDecks(*set, setup.decks);
    set->t_sub_tutorial_list.emplace();
    if (setup.helpRead) {
      auto row = std::make_shared<PlayerData::TSubTutorial>();
      row->id = 1;
      row->m_sub_tutorial_id = 12;
      set->t_sub_tutorial_list->push_back(row);
    }
    // Not checked against the decks; the result tests use 0 together with an empty deck map for a
    // player without a deck.
    set->sel_t_deck_id = setup.selectedDeck;
    set->Setup();
    PlayerDataManager::SetPlayerDataSet(set);
  }

  std::vector<std::string> CallsOf(const std::string& method) const {
    std::vector<std::string> out;
    // The blank after the method name is part of the match, so "wec/init" does not pick up a
    // longer method that begins the same way.
    for (const auto& c : calls)
      if (c.rfind(method + " ", 0) == 0) out.push_back(c);
    return out;
  }

  template <class T = IUIPresenter>
  T* Front(UIType type) const {
    return Testing::FrontScreen<T>(*controller, type);
  }
  bool UntilOpen(UIType type) { return Testing::UntilScreenSelect(host, *controller, type, 300); }
  bool UntilGone(UIType type) { return Testing::UntilScreenGone(host, *controller, type, 300); }
  // The toast shown now, if any.
  std::shared_ptr<ToastData> Toast() {
    // Null both when no toast screen is in front and when that screen holds no data, so UntilToast
    // waits for the data itself.
    auto* toast = Front<ToastPresenter>(UIType::Toast);
    return toast ? toast->data : nullptr;
  }
  bool UntilToast() {
    return host.RunUntil([&] { return Toast() != nullptr; }, 300);
  }
  // Refers to the manager's own field and is no snapshot: it is empty until a change is asked for.
  const std::optional<SequenceManager::SequenceChangeInfo>& Requested() const {
    return manager->reserveChangeSequence();
  }

  std::shared_ptr<Testing::ScriptedAuthClient::Shared> auth = std::make_shared<Testing::ScriptedAuthClient::Shared>();
  NodeRef<HttpManager> http;
  NodeRef<WecHoldingManager> manager;
  std::map<std::string, std::string> replies;
  std::vector<std::string> calls;
  bool stall = false;
};

}  // namespace wec_test
