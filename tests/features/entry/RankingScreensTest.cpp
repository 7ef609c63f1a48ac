/*
 * Tests two screens built on the rank table: the season ranking with its reward milestones, and
 * the list of ranks by grade. The season ranking sequence fetches "mission/list", joins the
 * returned mission ids with the master data and fills its rows, so its tests wait for the fetch
 * before looking at the view. The rank list is handed its table, rank and rating directly and
 * makes no fetch of its own here. RankingWorld supplies the master data, the player, the pictures
 * and a fake server whose reply and status can be changed until the request arrives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/MissionListGet.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/CoroutineObject.h"
#include "core/app/SubscriptionManager.h"
#include "sequence/SequenceBaseWorld.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/entry/RankPresenter.h"
#include "features/entry/RankingScreens.h"
#include "features/entry/SeasonRankingPresenter.h"
#include "features/entry/SeasonRankingSequence.h"
#include "net/HttpManager.h"
#include "net/ResponseStatus.h"
#include "net/Serializer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Assets.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/LogCapture.h"
#include "support/ScriptedAuthClient.h"
#include "support/SignedInHttp.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/loading/LoadingScreens.h"

namespace {

using plat::web::FakeReply;
using plat::web::FakeRequest;
using Vantor::NodeRef;
using Vantor::ResponseStatus;
using Vantor::UIType;
using Vantor::ConnectionDatas::MissionListGet;

// A row holds only the upper end of its rating range. The lower end is derived from the rank
// before it: after a range_max of 99 the next rank starts at 100.
std::shared_ptr<MasterData::MRank> Rank(int32_t id, int32_t grade, int32_t rangeMax, int32_t asset) {
  auto row = std::make_shared<MasterData::MRank>();
  row->id = id;
  row->grade = grade;
  row->name = "Rank" + std::to_string(id);
  row->range_max = rangeMax;
  row->asset_id = asset;
  return row;
}

// num holds the rank that earns the reward, which is what ties a mission to a row of the rank
// table.
std::shared_ptr<MasterData::MMission> RankMission(int32_t id, int32_t rank, int32_t rewardType, int32_t rewardId,
                                                  int32_t rewardNum) {
  auto row = std::make_shared<MasterData::MMission>();
  row->id = id;
  row->num = rank;
  row->reward1_type = rewardType;
  row->reward1_id = rewardId;
  row->reward1_num = rewardNum;
  return row;
}

// Ranks 1 to 5 in two grades, every rank 100 wide; milestones for ranks 1 (item), 3 (title) and 5 (item).
std::shared_ptr<MasterData::MasterDataSet> Master() {
  // The pieces are linked by id: mission 402 gives title 21, whose asset 8 leads to the
  // "itemtitlename8" prefab registered by the world. Ranks 2 and 4 have no milestone on purpose,
  // so a player's rank can be missing from the ranking rows.
  auto set = std::make_shared<MasterData::MasterDataSet>();
  set->m_rank_list = std::vector<std::shared_ptr<MasterData::MRank>>{
      Rank(1, 1, 99, 11), Rank(2, 1, 199, 12), Rank(3, 2, 299, 13), Rank(4, 2, 399, 14), Rank(5, 2, 499, 15)};
  set->m_mission_list = std::vector<std::shared_ptr<MasterData::MMission>>{
      RankMission(401, 1, 1, 1001, 300), RankMission(402, 3, 6, 21, 1), RankMission(403, 5, 1, 7, 2)};
  auto title = std::make_shared<MasterData::MTitle>();
  title->id = 21;
  title->asset_id = 8;
  set->m_title_list = std::vector<std::shared_ptr<MasterData::MTitle>>{title};
  // Setup() comes after all lists are filled, since it prepares the set for use.
  set->Setup();
  return set;
}

// Packs a reply that carries rank missions by id only; rewards and ranks must come from the master
// data. An id the master data lacks can be passed to test how it is skipped.
std::vector<uint8_t> MissionReply(const std::vector<int32_t>& rankMissionIds) {
  MissionListGet::ResponseData reply;
  reply.result = std::make_shared<MissionListGet::Result>();
  reply.result->rank_missions.emplace();
  for (int32_t id : rankMissionIds) {
    auto entry = std::make_shared<MissionListGet::MissionData>();
    entry->id = id;
    reply.result->rank_missions->push_back(entry);
  }
  return Vantor::Serializer::Serialize(reply);
}

// The two screens over their templates, a fake API server answering "mission/list", real system dialogs
// and a sequence manager that only records the changes asked for.
struct RankingWorld : dialog_test::DialogWorld {
  RankingWorld() {
    Vantor::Serializer::RegistResolver();
    reply = MissionReply({401, 402, 403});
    ::CoroutineObject::Create();
    // Tweens have to run by themselves, as the scroll and gauge animations are checked after a
    // given time.
    tw::settings().autoPlay = true;
    vm->subscription = std::make_shared<Vantor::SubscriptionManager>();
    vm->cache = std::make_shared<Vantor::CacheManager>();
    http = Vantor::Testing::MakeSignedInHttp(*vm, auth, std::string(seqbase_test::kBase));
    vm->sequence = manager = Vantor::MakeNode<seqbase_test::ProbeManager>(*vm, &vm->transform());
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    Vantor::layouts::RegisterLoadingLayouts(registry);
    Vantor::RegisterLoadingScreens();
    Vantor::RegisterRankingScreens();
    texts->texts["Download_GetMissionListFailed"] = "ミッション取得失敗";
    // The upper end is argument 0 and the lower end argument 1, so the template turns them round:
    // 199 and 100 become "100～199".
    texts->texts["Ranking_Range"] = "{1}～{0}";

    Vantor::MasterDataManager::Create();
    Vantor::MasterDataManager::SetMasterDataSet(Master());
    Vantor::PlayerDataManager::Create();
    // Rank 3 spans 200 to 299, so a rating of 250 lies inside it; 320 is the separate player
    // point.
    SetPlayer(3, 250, 320);
    // The numbers match the asset ids of the five ranks, so each rank image can be loaded. The
    // picture itself does not matter, and the tests only ask whether a sprite is set.
    for (int asset : {11, 12, 13, 14, 15})
      host.AddTestAsset("interface/textures/item_icon_rank_" + std::to_string(asset),
                        eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2)));
    registry.Add("interface/prefab/itemtitlename8", [](eng::PrefabBuilder& b) { b.Root("Title8"); });

    // The handler reads reply and status when a request comes in, not when the route is set up.
    // That is why tests may change both after the world is built.
    host.web().Route("*", std::string(seqbase_test::kBase) + "*", [this](const FakeRequest& request) {
      std::string method;
      for (const auto& [name, value] : request.FormFields())
        if (name == "method") method = value;
      calls.push_back(method);
      FakeReply out = FakeReply::Text(200, std::string(reply.begin(), reply.end()));
      // The HTTP code stays 200 even for failures; the outcome of a call travels in this header.
      out.headers.Add("X-APP-STATUS", std::to_string(static_cast<int>(status)));
      return out;
    });
  }
  // The data sets, the HTTP settings and the presenter registrations are static and outlive the
  // world, so they are undone here to keep them out of the next test.
  ~RankingWorld() {
    Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
    Vantor::MasterDataManager::SetMasterDataSet(nullptr);
    Vantor::HttpManager::SetAuthClientFactory({});
    Vantor::HttpManager::SetHostUrl(std::nullopt);
    Vantor::UIPresenterFactory::Unregister(UIType::NowLoading_Simple);
    Vantor::UIPresenterFactory::Unregister(UIType::SeasonRanking);
    Vantor::UIPresenterFactory::Unregister(UIType::Info_Rank);
  }

  // Publishes a new data set instead of changing the old one, so it must be called before the
  // sequence starts for the screen to show these values.
  void SetPlayer(int32_t rank, int32_t rating, int32_t playerPoint) {
    auto set = std::make_shared<PlayerData::PlayerDataSet>();
    set->t_player = std::make_shared<PlayerData::TPlayer>();
    set->t_player->m_rank_id = rank;
    set->t_player->rating_point = rating;
    set->t_player->player_point = playerPoint;
    Vantor::PlayerDataManager::SetPlayerDataSet(set);
  }

  // The season ranking sequence, current, as the manager would make it.
  Vantor::SeasonRankingSequence& StartSequence() {
    sequence = Vantor::MakeNode<Vantor::SeasonRankingSequence>(*manager, manager->refTransform());
    sequence->sequenceType = Vantor::SequenceType::SeasonRanking;
    // Ready is set by hand, because the probe manager only records requests and does not prepare
    // the sequence itself.
    sequence->AddSequenceFlag(Vantor::SequenceFlag::Ready);
    manager->SetCurrentSequence(sequence);
    http->SetErrorHandler(sequence.get());
    return *sequence;
  }

  // Lists open presenters of one type in the controller's order. Killed and closing ones are left
  // out, so a screen counts as gone as soon as it begins to close.
  std::vector<Vantor::IUIPresenter*> Open(UIType type) const {
    std::vector<Vantor::IUIPresenter*> out;
    for (const Vantor::UIPresenterRef& p : controller->presenters())
      if (p && !p.killed() && !p->IsClosing() && p->uiType() == type) out.push_back(p.get());
    return out;
  }
  Vantor::SeasonRankingPresenter* Ranking() const {
    auto open = Open(UIType::SeasonRanking);
    return open.empty() ? nullptr : dynamic_cast<Vantor::SeasonRankingPresenter*>(open.back());
  }
  Vantor::SeasonRankingView* RankingView() const {
    Vantor::SeasonRankingPresenter* p = Ranking();
    return p ? p->view() : nullptr;
  }
  // Until the screen has its rows (the fetch answered and the view set up again).
  bool UntilRows(size_t count) {
    // Zero rows is also the state before the fetch has answered, so this cannot be used to wait
    // for an empty list.
    return host.RunUntil([&] { return RankingView() && RankingView()->rows().size() == count; }, 300);
  }
  Vantor::SystemDialogPresenter* Dialog() const {
    auto open = Open(UIType::SystemDialog);
    return open.empty() ? nullptr : dynamic_cast<Vantor::SystemDialogPresenter*>(open.back());
  }

  std::shared_ptr<Vantor::Testing::ScriptedAuthClient::Shared> auth =
      std::make_shared<Vantor::Testing::ScriptedAuthClient::Shared>();
  NodeRef<Vantor::HttpManager> http;
  NodeRef<seqbase_test::ProbeManager> manager;
  NodeRef<Vantor::SeasonRankingSequence> sequence;
  std::vector<uint8_t> reply;
  // Sent with each reply; an error value here makes the fetch fail although a body is still
  // delivered.
  ResponseStatus status = ResponseStatus::SUCCESS;
  std::vector<std::string> calls;
};

// Reads the rank back from the plate's sprite name: "ui_rank_lbl_" has 12 characters, so
// "ui_rank_lbl_05" leaves "05", which is 5. A missing row gives -1 and breaks the comparison
// instead of crashing.
std::vector<int32_t> RowRanks(const Vantor::SeasonRankingView& view) {
  std::vector<int32_t> out;
  for (const auto& row : view.rows()) out.push_back(row ? std::stoi(row->m_RankImageName.spriteName().substr(12)) : -1);
  return out;
}

TEST(SeasonRankingScreen, MilestonesStandHighestFirstWithTheirRatingsAndRewards) {
  RankingWorld w;
  // Mission 499 is not in the master data and stands between valid ones, so skipping it must not
  // cost the missions after it.
  w.reply = MissionReply({401, 499, 402, 403});
  eng::testing::LogCapture log;
  w.StartSequence();
  ASSERT_TRUE(w.UntilRows(3));
  w.host.Frames(3);
  Vantor::SeasonRankingView& view = *w.RankingView();
  EXPECT_EQ(w.calls, (std::vector<std::string>{"mission/list"}));

  // The unknown mission is left out with the lookup's one line.
  EXPECT_EQ(log.Count("499"), 1u);
  EXPECT_EQ(RowRanks(view), (std::vector<int32_t>{5, 3, 1}));
  EXPECT_EQ(view.m_ScrollViewRoot->sizeDelta().y, 720);
  for (const auto& row : view.rows()) {
    EXPECT_TRUE(row->sceneObject().activeSelf());
    EXPECT_EQ(row->transform().localScale().x, 1);
    EXPECT_EQ(&row->transform().parent()->sceneObject(), &view.m_ScrollViewRoot->sceneObject());
  }
  // The rows are made from this template, which has to stay hidden or it would show as an extra
  // row.
  EXPECT_FALSE(view.m_PrefabScrollViewItem->sceneObject().activeSelf());

  struct Row {
    const char* rankPoint;
    bool title;
    const char* count;
    const char* icon;
    const char* reached;
  };
  // The point shown is where the rank begins: rank 5 follows a range_max of 399 and shows 400,
  // rank 3 follows 199 and shows 200. The player is rank 3, so the rows for ranks 3 and 1 are
  // marked as reached and the one for rank 5 is not. Item 7 is padded to two digits in its icon
  // name, while 1001 is used as it is.
  const std::vector<Row> expected = {
      {"400", false, "X\u00A02", "item_icon_07", ""},
      {"200", true, "", "", "已达成"},
      {"1", false, "X\u00A0300", "item_icon_1001", "已达成"},  // the lowest rank starts at 1
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const Vantor::SeasonRankingScrollViewItem& row = *view.rows()[i];
    EXPECT_EQ(row.m_RankPoint->text(), expected[i].rankPoint);
    EXPECT_EQ(row.m_TitleAnchor->activeSelf(), expected[i].title);
    EXPECT_EQ(row.m_RewardAnchor->activeSelf(), !expected[i].title);
    // A title reward is an object placed under its anchor, so the child count tells whether the
    // title prefab was created; item rows must have none.
    EXPECT_EQ(row.m_TitleAnchor->transform().childCount(), expected[i].title ? 1 : 0);
    if (!expected[i].title) {
      EXPECT_EQ(row.m_RewardCount->text(), expected[i].count);
      EXPECT_EQ(row.m_RewardIcon.spriteName(), expected[i].icon);
      EXPECT_EQ(row.m_RewardIcon.atlasPath(), "Atlas/UIPartsItem/UIPartsItem");
    }
    EXPECT_EQ(row.m_RewardTitle->text(), expected[i].reached);
    EXPECT_NE(row.m_RankImage.m_Image->sprite(), nullptr);
  }

  // The standing: rank 3, its image and plate, the gauge within [range_max of rank 2, range_max of rank 3].
  EXPECT_TRUE(view.m_MyRankingArea->activeSelf());
  EXPECT_EQ(view.m_playerPointText->text(), "320");
  EXPECT_EQ(view.m_ratingPointText->text(), "250");
  EXPECT_EQ(view.m_RankName.spriteName(), "ui_rank_lbl_03");
  EXPECT_NE(view.m_RankImage.m_Image->sprite(), nullptr);
  // The gauge begins at 199, one below the 200 shown in the row for the same rank, because it uses
  // the previous range_max as it stands.
  EXPECT_EQ(view.m_rankingGuageSlider->GetMinValue(), 199);
  EXPECT_EQ(view.m_rankingGuageSlider->GetMaxValue(), 299);
  EXPECT_EQ(view.m_rankingGuageSlider->GetValue(), 250);
  ASSERT_EQ(view.m_MenuScrollView->ItemsSource().size(), 1u);
  EXPECT_EQ(view.m_MenuScrollView->ItemsSource()[0].rankingType, Vantor::RankingType::RankPoint);
  EXPECT_EQ(view.state(), Vantor::SeasonRankingView::State::Wait);
}

TEST(SeasonRankingScreen, MyRankingScrollsToThePlayersRowFromTheBottom) {
  struct Case {
    const char* name;
    int32_t rank;
    int32_t index;
    float position;
  };
  // The index counts from the bottom, where rank 1 is 0, rank 3 is 1 and rank 5 is 2. The position
  // is the index divided by the number of rows, so the top row gives 2/3 and not 1. A rank without
  // a milestone gives -1, which is treated as the bottom.
  const std::vector<Case> cases = {
      {"rank 3: the middle of three rows", 3, 1, 1.0f / 3},
      {"rank 5: the top row", 5, 2, 2.0f / 3},
      {"rank 2 has no milestone: the bottom", 2, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RankingWorld w;
    w.SetPlayer(c.rank, 10, 0);
    w.StartSequence();
    ASSERT_TRUE(w.UntilRows(3));
    Vantor::SeasonRankingPresenter& screen = *w.Ranking();
    EXPECT_EQ(screen.model->GetMyRankingIndex(), c.index);
    Vantor::SeasonRankingView& view = *screen.view();
    // Starting from the top leaves a distance to travel in all three cases, so an unmoved list
    // cannot pass.
    view.m_RankPointScrollView->SetVerticalNormalizedPosition(1);
    eng::testing::LogCapture log;
    view.OnPressMyRanking();
    EXPECT_TRUE(log.Contains("自分のランキング"));
    w.host.Seconds(0.5);
    // Out-circular: well past half-way at half the time.
    const float half = view.m_RankPointScrollView->verticalNormalizedPosition();
    // For a target of 1/3 the way is 2/3, so less than about 0.167 may be left at this point. An
    // out-circular curve has about 13% left at half time, here roughly 0.09; a linear scroll would
    // have half left and fail.
    EXPECT_LT(half - c.position, (1 - c.position) * 0.25f);
    // The target must not be reached yet, which rules out a jump.
    EXPECT_GT(half, c.position);
    w.host.Seconds(0.6);
    EXPECT_NEAR(view.m_RankPointScrollView->verticalNormalizedPosition(), c.position, 1e-3);
  }
}

TEST(SeasonRankingScreen, BeforeTheRowsMyRankingGoesToTheBottom) {
  RankingWorld w;
  w.status = ResponseStatus::ERROR_TIMEOUT;  // the fetch never brings rows; its dialog waits
  w.StartSequence();
  // Waits for the error dialog as well as the view, so the fetch is known to have failed and no
  // rows can arrive later in the test.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.RankingView() && w.Dialog(); }, 300));
  Vantor::SeasonRankingView& view = *w.RankingView();
  EXPECT_TRUE(view.rows().empty());
  EXPECT_EQ(w.Ranking()->model->GetMyRankingIndex(), -1);
  view.m_RankPointScrollView->SetVerticalNormalizedPosition(1);
  view.OnPressMyRanking();
  w.host.Seconds(1.1);
  EXPECT_EQ(view.m_RankPointScrollView->verticalNormalizedPosition(), 0);
}

TEST(SeasonRankingScreen, AFailedFetchClosesTheScreenAndGoesHome) {
  RankingWorld w;
  w.status = ResponseStatus::ERROR_TIMEOUT;
  w.StartSequence();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Dialog() != nullptr; }, 300));
  EXPECT_EQ(w.Dialog()->model->messageLabel, "ミッション取得失敗");
  // Going home is tied to the answer; while the dialog is open no change may be requested.
  EXPECT_FALSE(w.manager->reserveChangeSequence());
  auto answer = std::make_shared<Vantor::UIAnswer::SystemDialog>();
  answer->answerType = Vantor::UIAnswer::SystemDialog::AnswerType::OK;
  w.Dialog()->Close(answer, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.manager->reserveChangeSequence().has_value(); }, 300));
  const auto change = *w.manager->reserveChangeSequence();
  EXPECT_EQ(change.nextSequenceType, Vantor::SequenceType::Home);
  EXPECT_EQ(change.screenEffectType, Vantor::ScreenEffectType::None);
  EXPECT_FALSE(change.force);
  // The ranking screen has to be closed by then too. Open() already ignores closing screens, so it
  // need not be destroyed yet.
  EXPECT_EQ(w.Ranking(), nullptr);
}

TEST(SeasonRankingScreen, TheCloseButtonGoesHome) {
  RankingWorld w;
  w.StartSequence();
  ASSERT_TRUE(w.UntilRows(3));
  // The rows are awaited first, so this covers closing a finished screen and not one whose fetch
  // is still running.
  w.RankingView()->OnPressClose();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.manager->reserveChangeSequence().has_value(); }, 300));
  EXPECT_EQ(w.manager->reserveChangeSequence()->nextSequenceType, Vantor::SequenceType::Home);
}

TEST(SeasonRankingScreen, TheMissionFetchFillsEveryMissingList) {
  RankingWorld w;
  MissionListGet::ResponseData only;
  only.result = std::make_shared<MissionListGet::Result>();
  // This builds a list holding one entry, as the arguments are a count and a value. The other
  // lists stay unset in the reply, which is the case the fetch must repair.
  only.result->daily_missions.emplace(1, std::make_shared<MissionListGet::MissionData>());
  w.reply = Vantor::Serializer::Serialize(only);
  // The fetch runs as a node of its own under the view model, without the sequence, so its data
  // can be checked directly.
  NodeRef<Vantor::FetchMissionData> fetch = Vantor::MakeNode<Vantor::FetchMissionData>(*w.vm);
  ASSERT_TRUE(w.host.RunUntil([&] { return fetch->IsSucceed() || fetch->IsFailed(); }, 300));
  ASSERT_TRUE(fetch->IsSucceed() && fetch->data);
  EXPECT_EQ(fetch->data->daily_missions->size(), 1u);
  // The lists absent from the reply must come out present and empty, so readers can go through
  // them without testing for a value first.
  for (const auto* list : {&fetch->data->total_missions, &fetch->data->event_missions, &fetch->data->rank_missions})
    EXPECT_TRUE(list->has_value() && (*list)->empty());
  fetch->Kill();

  // Without rank missions the screen has no rows and my-ranking goes to the bottom.
  w.reply = Vantor::Serializer::Serialize(only);
  w.StartSequence();
  // Waits on the model's item data, because an empty view looks the same before and after the
  // fetch.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Ranking() && w.Ranking()->model && w.Ranking()->model->itemDatas; }, 300));
  Vantor::SeasonRankingView& view = *w.RankingView();
  EXPECT_TRUE(view.rows().empty());
  view.m_RankPointScrollView->SetVerticalNormalizedPosition(1);
  view.OnPressMyRanking();
  w.host.Seconds(1.1);
  EXPECT_EQ(view.m_RankPointScrollView->verticalNormalizedPosition(), 0);
}

// ---- the rank list

struct RankListWorld : RankingWorld {
  // Creates the rank list, hands it its data before its view is loaded, then runs until the view
  // is there. It hides the base class's Open(UIType), so that one is not callable by its plain
  // name on this world.
  Vantor::RankPresenter& Open(int32_t rank, int32_t rating) {
    auto* made = dynamic_cast<Vantor::RankPresenter*>(controller->Create(UIType::Info_Rank, false));
    made->Setup(*Vantor::MasterDataManager::MasterDataSet()->m_rank_list, rank, rating);
    presenter = made;
    host.RunUntil([this] { return presenter && presenter->view(); }, 300);
    return *made;
  }
  // Grades count from 1 while the list counts from 0. at() throws for a grade the layout has no
  // block for.
  Vantor::RankGradeView& Grade(int32_t grade) { return *presenter->view()->m_GradeList.at(grade - 1); }
  static std::vector<std::string> Ranges(Vantor::RankGradeView& block) {
    std::vector<std::string> out;
    eng::Transform& content = *block.m_Content;
    for (int i = 0; i < content.childCount(); ++i) {
      auto* row = content.GetChild(i).sceneObject().GetComponent<Vantor::RankViewItem>();
      // The hidden template sits among the real rows and is passed over, as are children that are
      // no rank rows. The result keeps the order of the children, so comparing it checks the
      // sorting too.
      if (row && row != block.m_RankViewItemPrefab.get())
        out.push_back(row->m_RankName.spriteName() + " " + row->m_Range->text());
    }
    return out;
  }
  NodeRef<Vantor::RankPresenter> presenter;
};

TEST(RankListScreen, GradesListTheirRanksHighestFirstWithTheirRanges) {
  RankListWorld w;
  Vantor::RankPresenter& screen = w.Open(2, 150);
  ASSERT_NE(screen.view(), nullptr);
  ASSERT_TRUE(screen.model.rank);
  EXPECT_EQ(screen.model.rank->data->id, 2);
  // Rank 1 ends at 99, so rank 2 starts at 100.
  EXPECT_EQ(screen.model.rank->rangeMin, 100);
  EXPECT_EQ(w.Ranges(w.Grade(1)), (std::vector<std::string>{"ui_rank_lbl_02 100～199", "ui_rank_lbl_01 0～99"}));
  EXPECT_EQ(w.Ranges(w.Grade(2)),
            (std::vector<std::string>{"ui_rank_lbl_05 400～499", "ui_rank_lbl_04 300～399", "ui_rank_lbl_03 200～299"}));
  for (int grade : {1, 2}) EXPECT_FALSE(w.Grade(grade).m_RankViewItemPrefab->sceneObject().activeSelf());
  // A grade without ranks is left as the layout has it.
  Vantor::RankGradeView& empty = w.Grade(3);
  EXPECT_TRUE(empty.m_RankViewItemPrefab->sceneObject().activeSelf());
  EXPECT_TRUE(empty.m_Icon.m_Image->sceneObject().activeSelf());
  // The single child is the template row, which shows that nothing was added.
  EXPECT_EQ(empty.m_Content->childCount(), 1);
}

TEST(RankListScreen, TheBarRunsFromTheRanksStartToTheClampedRating) {
  struct Case {
    const char* name;
    int32_t rank, rating;
    float shown;
  };
  // The bar's value is held between the rank's two ends: 5000 in rank 2 stops at its range_max of
  // 199, and 12 in rank 4 is raised to its start of 300. Rank 1 has no rank before it and starts
  // at 0, though its milestone on the season ranking shows 1.
  const std::vector<Case> cases = {
      {"inside the range", 3, 250, 250},
      {"above range_max: full", 2, 5000, 199},
      {"below the start: empty", 4, 12, 300},
      {"the first rank starts at 0", 1, 40, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RankListWorld w;
    Vantor::RankPresenter& screen = w.Open(c.rank, c.rating);
    Vantor::RankView& view = *screen.view();
    Korvet::nsGuageSlider& bar = *view.m_Slider;
    EXPECT_EQ(view.m_Point->text(), std::to_string(c.rating));  // the number is not clamped
    EXPECT_EQ(bar.GetMinValue(), screen.model.rank->rangeMin);
    EXPECT_EQ(bar.GetMaxValue(), screen.model.rank->data->range_max);
    EXPECT_EQ(view.m_RankName.spriteName(), "ui_rank_lbl_0" + std::to_string(c.rank));
    // The bar moves to its value over time, so the slider is read only after the animation has had
    // time to finish.
    w.host.Seconds(0.6);
    EXPECT_NEAR(bar.slider->value(), c.shown, 1e-3);
    EXPECT_NE(view.m_RankIcon.m_Image->sprite(), nullptr);
  }
}

TEST(RankListScreen, ARankTheTableLacksShowsNoIconPlateOrBar) {
  RankListWorld w;
  // Rank 9 is not in the table, so the lookup gives null and the view has to do without a range,
  // an icon and a plate. The rating is still shown because it does not depend on the rank row.
  Vantor::RankPresenter& screen = w.Open(9, 700);
  Vantor::RankView& view = *screen.view();
  EXPECT_EQ(screen.model.rank, nullptr);
  EXPECT_FALSE(view.m_RankIcon.m_Image->sceneObject().activeSelf());
  EXPECT_FALSE(view.m_RankName.m_Image->sceneObject().activeSelf());
  EXPECT_EQ(view.m_Slider->GetValue(), 0);
  EXPECT_EQ(view.m_Point->text(), "700");
  // The grades are listed all the same.
  EXPECT_EQ(w.Ranges(w.Grade(1)).size(), 2u);
  view.OnPressClose();
  // The reference turns empty once the presenter is destroyed, so this waits for the end of the
  // screen and not only for the start of its closing.
  EXPECT_TRUE(w.host.RunUntil([&] { return !w.presenter; }, 300));
}

}  // namespace
