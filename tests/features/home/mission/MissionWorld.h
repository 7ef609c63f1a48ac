/*
 * Builds the data the mission tests share. The constructor extends a copy of the base master set
 * with items, a card, an icon and mission rows, then publishes it and an empty card holding
 * through static data managers, so whatever is published last is what the code under test sees.
 * Record and NewbieResult make server replies by hand, without a request. The waiting helpers run
 * host frames until a condition holds and report a miss as null or nullopt, which leaves the
 * assertion to the test.
 */
#pragma once
// The home world with mission master rows, reward records, the possession limit of 3 and the mission texts.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/master/ServerConst.h"
#include "features/home/HomeWorld.h"
#include "features/home/mission/IMissionModel.h"
#include "features/home/mission/NewbieMissionViewModel.h"
#include "support/PlayerCards.h"

namespace mission_test {

// A "mission/newbie_list" result.
inline std::shared_ptr<Vantor::NewbieMissionViewModel::Result> NewbieResult(
    std::optional<std::vector<int32_t>> received, std::optional<std::vector<int32_t>> cleared, int32_t completed,
    std::optional<std::vector<int32_t>> completeSheets) {
  // Each list is passed on as given, so nullopt (no list) stays distinct from an empty list.
  auto result = std::make_shared<Vantor::NewbieMissionViewModel::Result>();
  result->recieved_ids = std::move(received);
  result->cleared_ids = std::move(cleared);
  result->completed_sheet_no = completed;
  result->complete_sheet_no_list = std::move(completeSheets);
  return result;
}

constexpr int32_t kCardId = 10;      // sell point 30
constexpr int32_t kIconId = 20;
constexpr int32_t kLimit = 3;

// is_cleared follows can_receive; for a record that is cleared with nothing to receive, set the
// field afterwards.
inline std::shared_ptr<Vantor::MissionListGet::MissionData> Record(int32_t id, bool canReceive = false,
                                                                   bool isNew = false) {
  auto r = std::make_shared<Vantor::MissionListGet::MissionData>();
  r->id = id;
  r->can_receive = canReceive;
  r->is_cleared = canReceive;
  r->is_new = isNew;
  return r;
}

struct MissionWorld : home_test::HomeWorld {
  MissionWorld() {
    auto constants = std::make_shared<Vantor::ServerConstDefine>();
    constants->max_card_possessed = kLimit;
    http->SetServerConstDefine(constants);
    // This assignment replaces the whole table, so texts added by a derived world have to come
    // after this constructor.
    texts->texts = {{"Mission_ItemName", "{0}×{1}"}, {"Common_ItemIcon", "アイコン"}, {"Common_ItemCard", "カード"},
                    {"Common_ItemTitle", "称号"}};
    // Working on a copy leaves the base world's set as it was. Setup() runs once all the lists are
    // filled.
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    set->m_item_list = std::vector<std::shared_ptr<MasterData::MItem>>{
        Item(1001, "ルビー", 1), Item(2001, "ゴールド", 2), Item(3001, "ダスト", 3), Item(4001, "チケット", 4),
        Item(5001, "記念品", 9)};
    auto card = std::make_shared<MasterData::MCard>();
    card->id = kCardId;
    card->name = "剣士";
    card->sell_point = 30;
    set->m_card_list = std::vector<std::shared_ptr<MasterData::MCard>>{card};
    auto icon = std::make_shared<MasterData::MIcon>();
    icon->id = kIconId;
    icon->name = "盾";
    set->m_icon_list = std::vector<std::shared_ptr<MasterData::MIcon>>{icon};
    // Daily 201 (card x1, to Deck), 202 (dust x50); achievement 101 (icon); event 301 ending at 5000.
    set->m_daily_mission_list = std::vector<std::shared_ptr<MasterData::MDailyMission>>{
        Row<MasterData::MDailyMission>(201, 2, kCardId, 1), Row<MasterData::MDailyMission>(202, 1, 3001, 50),
        Row<MasterData::MDailyMission>(203, 2, kCardId, 1)};
    set->m_mission_list = std::vector<std::shared_ptr<MasterData::MMission>>{Row<MasterData::MMission>(101, 3, kIconId, 1)};
    auto event = Row<MasterData::MEventMission>(301, 1, 1001, 5);
    event->end_at_unix = 5000;
    set->m_event_mission_list = std::vector<std::shared_ptr<MasterData::MEventMission>>{event};
    set->Setup();
    // The member and the static manager share this set; a test that needs more rows copies
    // *master, runs Setup() and publishes the copy.
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
    // Publishes a player set without cards, so that no player data from an earlier test is left in
    // the static manager.
    SetCards({});
  }

  static std::shared_ptr<MasterData::MItem> Item(int32_t id, const char* name, int32_t type) {
    auto item = std::make_shared<MasterData::MItem>();
    item->id = id;
    item->name = name;
    item->item_type = type;
    return item;
  }
  // Serves the daily, achievement and event row types alike. In the rows above, reward type 1 goes
  // with an item id, 2 with a card id and 3 with an icon id. sort is the last digit of the id:
  // 201, 202 and 203 give 1, 2 and 3, while 101 and 301 both give 1.
  template <class M>
  static std::shared_ptr<M> Row(int32_t id, int32_t rewardType, int32_t rewardId, int32_t rewardNum) {
    auto row = std::make_shared<M>();
    row->id = id;
    row->description = "desc" + std::to_string(id);
    row->sort = id % 10;
    row->num = 5;
    row->reward1_type = rewardType;
    row->reward1_id = rewardId;
    row->reward1_num = rewardNum;
    row->sequence_id = static_cast<int32_t>(Vantor::SequenceType::Deck);
    return row;
  }
  // The player's copies of cards (and no dust).
  void SetCards(const std::vector<std::pair<int32_t, int32_t>>& cards) {
    // Each pair is a card id and a number of copies. A new set replaces the old one, so {{kCardId,
    // 2}} means two copies in total, and player data a test published earlier has to be set again.
    auto set = Vantor::Testing::PlayerSetWithCards(cards, 0);
    set->Setup();
    Vantor::PlayerDataManager::SetPlayerDataSet(set);
  }
  // The screen in its select state; null when it did not get there.
  template <class P>
  P* UntilSelect(const Vantor::NodeRef<P>& p) {
    // The reference is read anew on each pass, since the presenter may go away during the wait.
    if (!host.RunUntil([&] {
          return p.get() && p->uiState() == Vantor::UIPresenterState::SELECT && p->selectState();
        }))
      return nullptr;
    return p.get();
  }
  // Presses a button of a confirmation and gives the dialog answer it closed with; none when it did not close
  // with one.
  template <class P>
  std::optional<Vantor::UIAnswer::SystemDialog::AnswerType> PressedAnswer(P& dialog,
                                                                          const std::function<void()>& press) {
    Vantor::UIAnswerPtr got;
    // Added before the press, so that a close from within press() is caught as well.
    dialog.onClose().AddListener([&](const Vantor::UIAnswerPtr& answer) { got = answer; });
    press();
    // A dialog that closes with a null answer leaves got empty and is reported like one that never
    // closed.
    if (!host.RunUntil([&] { return got != nullptr; })) return std::nullopt;
    auto* reply = dynamic_cast<Vantor::UIAnswer::SystemDialog*>(got.get());
    if (!reply) return std::nullopt;
    return reply->answerType;
  }
  // A reward as a mission builds it.
  static std::shared_ptr<Vantor::MissionRewardData> Reward(int32_t type, int32_t id, int32_t num) {
    return std::make_shared<Vantor::MissionRewardData>(Vantor::MissionRewardData::BuildReward(type, id, num));
  }
};

}  // namespace mission_test
