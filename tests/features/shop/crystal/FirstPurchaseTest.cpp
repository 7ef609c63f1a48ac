/*
 * Runs the first purchase offer screen end to end in a simulated game world, with faked server
 * answers and master data rows. Each screen test builds its own `OfferWorld`, which holds two
 * campaigns, then opens the presenter and compares the texts, toggles and reward cells on its
 * view. Rows, answers, delays and statuses have to be set before the step that reads them, and
 * changed rows need another `Apply()`. Time moves only when the host runs frames, so the tests
 * wait on presenter states instead of assuming an immediate result. The model's reward parser is
 * tested directly, without a screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CrystalWorld.h"
#include "core/korvet/CacheManager.h"
#include "features/home/HomeBannerCache.h"
#include "features/shop/crystal/FirstPurchase.h"
#include "features/shop/crystal/ShopCrystalStore.h"

namespace {

using crystal_test::CrystalWorld;
using home_test::HomeUIController;
using Vantor::FirstPurchaseModel;
using Vantor::FirstPurchasePresenter;
using Vantor::FirstPurchaseRewardData;
using Vantor::UIType;
using OfferState = FirstPurchasePresenter::State;

// Both entries use item ids that `OfferWorld` names, so cells built from this list can be compared
// by text: id 1001 with 300 shows as 水晶x300.
constexpr const char* kTwoItems =
    R"([{"reward_type":1,"reward_id":1001,"reward_num":300},{"reward_type":1,"reward_id":2001,"reward_num":5000}])";

std::shared_ptr<MasterData::MFirstPurchase> Campaign(int32_t id, int32_t receiveType, std::string first,
                                                     std::string remain = "[]") {
  // `remain` defaults to an empty but valid list, which differs from a broken one: it parses as
  // whole with no rewards.
  auto row = std::make_shared<MasterData::MFirstPurchase>();
  row->id = id;
  row->name = "campaign" + std::to_string(id);
  row->receive_type = receiveType;
  row->first_rewards = std::move(first);
  row->remain_rewards = std::move(remain);
  return row;
}

// The names put on items 1001 and 2001 are what the expected row texts are made of. Campaign 1 has
// receive type 1 and further rewards, campaign 2 has type 0 and a single list, so the two tabs
// cover both layouts of the screen.
struct OfferWorld : CrystalWorld {
  OfferWorld() {
    std::vector<std::shared_ptr<MasterData::MItem>> items;
    for (auto [id, name] : {std::pair{1001, "水晶"}, std::pair{2001, "金币"}}) {
      auto item = std::make_shared<MasterData::MItem>();
      item->id = id;
      item->name = name;
      items.push_back(item);
    }
    master->m_item_list = items;
    firstPurchases = {Campaign(1, 1, kTwoItems, R"([{"reward_type":1,"reward_id":1001,"reward_num":50}])"),
                      Campaign(2, 0, R"([{"reward_type":1,"reward_id":2001,"reward_num":100}])")};
    // Comes after the items and campaigns are set. A test that replaces `firstPurchases` later has
    // to call it again, as the parser test does.
    Apply();
  }

  // A given banner is put in the cache before the presenter is created, so that its setup finds
  // it. The wait for `Main` is not asserted here; a test that depends on it checks the state
  // itself.
  FirstPurchasePresenter* Open(std::optional<std::string> banner = std::nullopt) {
    if (banner) {
      auto hint = std::make_shared<Vantor::HomeBannerCache>();
      hint->subParam = *banner;
      vm->cache->Set(Vantor::CacheKey::HomeBanner, hint);
    }
    offer = dynamic_cast<FirstPurchasePresenter*>(ui->Create(UIType::FirstPurchase, false));
    offer->onClose().AddListener([this](const Vantor::UIAnswerPtr&) { closed = true; });
    offer->Setup();
    host.RunUntil([&] { return In(OfferState::Main); });
    return offer;
  }
  // False while the presenter or its state machine does not exist yet, so it can be polled from
  // the moment of creation.
  bool In(OfferState s) const { return offer && offer->selectState() && offer->selectState()->IsState(static_cast<int>(s)); }
  Vantor::FirstPurchaseView& v() const { return *offer->view(); }
  // The reward items of a row shown now, with their "got" marks.
  std::vector<std::string> Row(const eng::Ref<eng::Transform>& anchor) const {
    std::vector<std::string> out;
    for (int i = 0; i < anchor->childCount(); ++i) {
      eng::SceneObject& child = anchor->GetChild(i).sceneObject();
      // Hidden children are skipped so that the result is what a player sees. After a switch from
      // campaign 1 to campaign 2 the row must read as one reward, not two.
      if (!child.activeSelf()) continue;
      auto* item = child.GetComponent<Vantor::FirstPurchaseViewRewardItem>();
      out.push_back(item->m_Name->text() + (item->m_Reward->m_GotObject->activeSelf() ? " got" : ""));
    }
    return out;
  }

  FirstPurchasePresenter* offer = nullptr;
  bool closed = false;
};

TEST(FirstPurchaseModel, RewardsAreReadUpToTheFirstThatIsNotOne) {
  OfferWorld w;
  struct Case {
    const char* what;
    std::string json;
    size_t rewards;
    bool whole;
  };
  // The size counts what was kept and the flag tells whether the list could be read. In the text
  // case the first entry is kept, the second stops the reading and the valid third is not reached:
  // size 1, false. 4294967296 is 2^32, one more than 32 bits can hold. The unknown kind 99 ends
  // the list without a reward but still returns true.
  const std::vector<Case> cases = {
      {"two items", kTwoItems, 2, true},
      {"none", "[]", 0, true},
      {"not JSON", "[{", 0, false},
      {"not a list", R"({"reward_type":1})", 0, false},
      {"a text where a number belongs", R"([{"reward_type":1,"reward_id":1001,"reward_num":1},{"reward_type":"1"},
                                           {"reward_type":1,"reward_id":2001,"reward_num":1}])", 1, false},
      {"a number beyond 32 bits", R"([{"reward_type":1,"reward_id":1001,"reward_num":4294967296}])", 0, false},
      {"a kind no reward has", R"([{"reward_type":99,"reward_id":1,"reward_num":1}])", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<FirstPurchaseRewardData> out;
    EXPECT_EQ(FirstPurchaseModel::ParseRewards(c.json, out), c.whole);
    EXPECT_EQ(out.size(), c.rewards);
  }
  // A broken first list keeps the remaining rewards unread.
  w.firstPurchases = {Campaign(1, 1, "[{", kTwoItems)};
  w.Apply();
  auto entry = std::make_shared<Vantor::FirstPurchaseGet::FirstPurchaseData>();
  entry->id = 1;
  // The entry carries just the id here; the rewards come from the master row with the same id.
  // `kTwoItems` as the remaining list is valid, so its absence can only come from the broken first
  // list.
  FirstPurchaseModel model(entry);
  EXPECT_TRUE(model.firstRewardDatas.empty());
  EXPECT_TRUE(model.remainRewardDatas.empty());
  // A campaign the master data lacks is logged.
  entry->id = 7;
  FirstPurchaseModel missing(entry);
  EXPECT_TRUE(w.host.log().Contains("未找到首充数据:7", eng::LogType::Error));
}

TEST(FirstPurchase, TheBannersHintPicksTheTab) {
  struct Case {
    std::optional<std::string> banner;
    int tab;
  };
  // "abc" is no number and falls back to the first tab, like a missing hint. "5" is beyond the two
  // tabs and ends on the second.
  for (const Case& c : std::vector<Case>{{"1", 1}, {"0", 0}, {"abc", 0}, {std::nullopt, 0}, {"5", 1}}) {
    SCOPED_TRACE(c.banner.value_or("none"));
    OfferWorld w;
    w.Open(c.banner);
    ASSERT_TRUE(w.In(OfferState::Main));
    // Toggles and backgrounds are checked in pairs, since a wrong switch could leave both on or
    // both off.
    EXPECT_EQ(w.v().m_FirstToggle->m_Toggle->isOn(), c.tab == 0);
    EXPECT_EQ(w.v().m_SecondToggle->m_Toggle->isOn(), c.tab == 1);
    EXPECT_EQ(w.v().m_Bgs[0]->sceneObject().activeSelf(), c.tab == 0);
    EXPECT_EQ(w.v().m_Bgs[1]->sceneObject().activeSelf(), c.tab == 1);
    // Taken once.
    EXPECT_FALSE(w.vm->cache->ContainsKey(Vantor::CacheKey::HomeBanner));
  }
}

TEST(FirstPurchase, EachTabShowsItsCampaign) {
  OfferWorld w;
  w.Open();
  // The fixture: campaign 1 received, campaign 2 not.
  EXPECT_EQ(w.v().m_FirstToggle->m_Label->text(), "campaign1");
  EXPECT_EQ(w.v().m_SecondToggle->m_Label->text(), "campaign2");
  EXPECT_EQ(w.v().m_GoPurchase->Label()->text(), "已领取");
  EXPECT_FALSE(w.v().m_GoPurchase->Button()->interactable());
  EXPECT_EQ(w.Row(w.v().m_RewardAnchor1), (std::vector<std::string>{"水晶x300 got", "金币x5000 got"}));
  EXPECT_TRUE(w.v().m_RewardAnchor2->sceneObject().activeSelf());
  // The received state marks the first rewards alone: the x50 reward of the same campaign has no
  // "got".
  EXPECT_EQ(w.Row(w.v().m_RewardAnchor2), std::vector<std::string>{"水晶x50"});
  EXPECT_TRUE(w.v().m_RewardDesc1->sceneObject().activeSelf());
  EXPECT_EQ(w.v().m_RewardDesc2->text(), "后续每日会通过邮件发放");
  EXPECT_TRUE(w.v().m_Plus->sceneObject().activeSelf());

  // Switching tabs fetches again before the view changes.
  w.delays["player/first_purchase"] = 10;
  w.v().m_SecondToggle->m_Toggle->SetIsOn(true);
  // Three frames are too few for the delayed answer. The second request is already counted, yet
  // the button still has the text of campaign 1.
  w.host.Frames(3);
  EXPECT_EQ(w.Count("player/first_purchase"), 2);
  EXPECT_EQ(w.v().m_GoPurchase->Label()->text(), "已领取");
  ASSERT_TRUE(w.host.RunUntil([&] { return w.In(OfferState::Main); }));
  EXPECT_EQ(w.v().m_GoPurchase->Label()->text(), "前往充值");
  EXPECT_TRUE(w.v().m_GoPurchase->Button()->interactable());
  EXPECT_EQ(w.Row(w.v().m_RewardAnchor1), std::vector<std::string>{"金币x100"});
  // Campaign 2 has an empty remaining list, so the second anchor, its description and the plus
  // sign go away, and the other description changes to the text for a single mail.
  EXPECT_FALSE(w.v().m_RewardAnchor2->sceneObject().activeSelf());
  EXPECT_FALSE(w.v().m_RewardDesc1->sceneObject().activeSelf());
  EXPECT_EQ(w.v().m_RewardDesc2->text(), "奖励通过邮件发送至邮箱");
  EXPECT_FALSE(w.v().m_Plus->sceneObject().activeSelf());
}

TEST(FirstPurchase, ATabWithoutACampaignIsHidden) {
  OfferWorld w;
  // The single campaign has id 2 but lands on the first tab, because tabs follow the position in
  // the answer and not the id. The hint "1" then points at a hidden tab and the first one is
  // chosen instead.
  w.results["player/first_purchase"] =
      nlohmann::json::parse(R"({"first_purchase": [{"id": 2, "received": false, "num": 0, "created_at_unix": 0}]})");
  w.Open("1");
  EXPECT_TRUE(w.v().m_FirstToggle->sceneObject().activeSelf());
  EXPECT_FALSE(w.v().m_SecondToggle->sceneObject().activeSelf());
  EXPECT_TRUE(w.v().m_FirstToggle->m_Toggle->isOn());
  EXPECT_EQ(w.Row(w.v().m_RewardAnchor1), std::vector<std::string>{"金币x100"});
}

TEST(FirstPurchase, WithoutAnyCampaignNothingLeadsToTheStore) {
  OfferWorld none;
  // An answer without the `first_purchase` field counts as an empty list, not as a failed fetch.
  none.results["player/first_purchase"] = nlohmann::json::object();
  none.Open();
  EXPECT_FALSE(none.v().m_FirstToggle->sceneObject().activeSelf());
  EXPECT_FALSE(none.v().m_GoPurchase->Button()->interactable());
}

TEST(FirstPurchase, ReturningFromTheCrystalStoreFetchesAgain) {
  OfferWorld w;
  w.Open("1");
  w.v().OnPressGoPurchase();
  // The store's presenter exists before its view does, and the close press below needs the view.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Store() != nullptr && w.Store()->view() != nullptr; }));
  EXPECT_TRUE(w.In(OfferState::CrystalShop));
  EXPECT_EQ(w.Count("player/first_purchase"), 1);
  w.Store()->view()->OnPressClose();
  // Both conditions are needed: the count proves that a new request went out, the state that the
  // offer came back from the store.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Count("player/first_purchase") == 2 && w.In(OfferState::Main); }));
}

TEST(FirstPurchase, AFailedFetchClosesAfterItsDialog) {
  OfferWorld w;
  w.statuses["player/first_purchase"] = "-1";
  // Built by hand because `Open` waits for `Main`, while this run is expected to stop at the
  // dialog.
  auto* offer = dynamic_cast<FirstPurchasePresenter*>(w.ui->Create(UIType::FirstPurchase, false));
  offer->onClose().AddListener([&](const Vantor::UIAnswerPtr&) { w.closed = true; });
  offer->Setup();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Dialog() != nullptr; }));
  EXPECT_EQ(w.Dialog()->model->messageLabel, "Download_GetFirstPurchaseFailed");
  // The close has to wait for the answer, or the player would lose the screen before reading why.
  EXPECT_FALSE(w.closed);
  w.AnswerDialog();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.closed; }));
}

}  // namespace
