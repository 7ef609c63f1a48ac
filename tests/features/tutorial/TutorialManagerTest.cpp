/*
 * Exercises the tutorial manager, its skip button and its step-reporting connection state against
 * a fake host and a fake web transport. Tests that need state build a fresh TutorialWorld, whose
 * constructor wires the managers to one vm and routes HTTP calls to a canned reply. They then set
 * the tutorial step, the current sequence or the cached battle, and trigger an action. Results are
 * read from the sequence change that stays reserved, from the manager's flags and queries, and
 * from the RPC params the fake transport recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "assets/PathUtility.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/app/SubscriptionManager.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerDataManager.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialSkipPresenter.h"
#include "features/tutorial/TutorialConnectionStates.h"
#include "data/connection/RPCParameter.h"
#include "net/Serializer.h"
#include "platform/engine/ui/Controls.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/Legibility.h"
#include "support/RpcCalls.h"
#include "support/SignedInHttp.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/dialog/DialogWorld.h"

namespace {

using namespace Vantor;

// Does nothing on update, so it serves only to give the sequence manager a current sequence of a
// chosen type.
class ManagerTestSequence : public SequenceBase {
 public:
  using SequenceBase::SequenceBase;
  void OnUpdateState() override {}
};

// Keeps its change requests without carrying them out.
class ManagerTestSequences : public SequenceManager {
 public:
  using SequenceManager::SequenceManager;
  // Left empty so that a reserved change stays in reserveChangeSequence(), where Requested() reads
  // it.
  void OnUpdateState() override {}
};

// The client's host and the fake route's pattern are both built from this one value; if they
// differed, requests would miss the route.
constexpr const char* kTutorialApi = "http://127.0.0.1:8080/";

struct TutorialWorld : dialog_test::DialogWorld {
  TutorialWorld() {
    Serializer::RegistResolver();
    ::CoroutineObject::Create();
    layouts::RegisterLoadingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    RegisterLoadingScreens();
    http = Testing::MakeSignedInHttp(*vm, auth, kTutorialApi);
    // Serialized once, then copied into the route's lambda, which outlives this constructor.
    const std::vector<uint8_t> reply = Serializer::Serialize(RPCParameter::ResponseData{});
    host.web().Route("*", std::string(kTutorialApi) + "*", [reply](const plat::web::FakeRequest&) {
      plat::web::FakeReply out = plat::web::FakeReply::Text(200, std::string(reply.begin(), reply.end()));
      // The app status travels in a header, beside the body. With this pair
      // TutorialUpdateStepState ends in IsSucceed().
      out.headers.Add("X-APP-STATUS", "10000");
      return out;
    });
    vm->cache = std::make_shared<CacheManager>();
    vm->subscription = std::make_shared<SubscriptionManager>();
    // The same node goes into the vm and into a handle of the derived type, so tests can reach the
    // reserved change directly.
    vm->sequence = sequences = MakeNode<ManagerTestSequences>(*vm, &vm->transform());
    vm->tutorialManager = manager = MakeNode<TutorialManager>(*vm, &vm->transform());
    RegisterTutorialSkipScreen();
    PlayerDataManager::Create();
    // Gives each world a starting step; the skip report that ends in "TutorialStep:Battle1" relies
    // on it.
    Step(TutorialStep::Battle1);
  }
  // Undoes what the constructor left in static state: the client factory, the host URL, the two
  // screen registrations and the player data. Tests that loop over cases build one world after
  // another, so leftovers would leak into the next case.
  ~TutorialWorld() {
    HttpManager::SetAuthClientFactory({});
    HttpManager::SetHostUrl(std::nullopt);
    for (UIType t : {UIType::TutorialSkip, UIType::NowLoading_Simple}) UIPresenterFactory::Unregister(t);
    PlayerDataManager::SetPlayerDataSet(nullptr);
  }

  // Replaces the whole player data set with one holding just a tutorial row. Calling it again in
  // mid-test moves the step and drops whatever the earlier set held.
  void Step(TutorialStep step) {
    auto players = std::make_shared<PlayerData::PlayerDataSet>();
    players->t_tutorial = std::make_shared<PlayerData::TTutorial>();
    players->t_tutorial->step = static_cast<int32_t>(step);
    PlayerDataManager::SetPlayerDataSet(players);
  }
  void In(SequenceType type) {
    NodeRef<ManagerTestSequence> s = MakeNode<ManagerTestSequence>(*sequences, &vm->transform());
    s->sequenceType = type;
    sequences->SetCurrentSequence(s);
  }
  // With nullopt the cache gets no tutorial battle entry, which is a different case from a battle
  // whose index is 0.
  void Battle(std::optional<int32_t> index) {
    if (!index) return;
    auto cache = std::make_shared<TutorialBattleCache>();
    cache->battleIndex = *index;
    vm->cache->Set(CacheKey::TutorialBattle, cache);
  }
  // Publishes the skip notice without pressing the button. Call it after
  // SetupTutorialSkipButton(), since the notice goes to subscribers.
  void Skip() {
    SubscriptionManager::NotifyAssetsDownloadInfo info;
    info.state = SubscriptionManager::NotifyAssetsDownloadInfo::State::TutorialSkip;
    vm->subscription->NotifyAssetsDownload(info);
  }
  std::optional<SequenceType> Requested() const {
    const auto& reserved = sequences->reserveChangeSequence();
    if (!reserved) return std::nullopt;
    return reserved->nextSequenceType;
  }

  // The params of each call of that method sent so far.
  std::vector<nlohmann::json> Calls(const std::string& method) {
    // Parsing runs with exceptions off, so malformed params become a discarded value that still
    // counts as a call instead of throwing.
    std::vector<nlohmann::json> out;
    for (const std::string& params : Testing::RpcParamsOf(host.web(), method))
      out.push_back(nlohmann::json::parse(params, nullptr, false));
    return out;
  }

  // Initialized here so that it exists before the constructor body hands it to MakeSignedInHttp.
  std::shared_ptr<Testing::ScriptedAuthClient::Shared> auth = std::make_shared<Testing::ScriptedAuthClient::Shared>();
  NodeRef<HttpManager> http;
  NodeRef<ManagerTestSequences> sequences;
  NodeRef<TutorialManager> manager;
};

TEST(TutorialManagerTest, ASkipLeavesOnlyATutorialBattleOrStoryForTheDownload) {
  struct Case {
    SequenceType current;
    bool changes;
  } cases[] = {{SequenceType::Home, false},
               {SequenceType::TutorialDownload, false},
               {SequenceType::TutorialBattle, true},
               {SequenceType::TutorialStory, true}};
  // Each case needs its own world, because a skip that is acted on ends the subscription and
  // leaves a reserved change behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.current));
    TutorialWorld w;
    w.In(c.current);
    w.manager->SetupTutorialSkipButton();
    w.Skip();
    if (!c.changes) {
      EXPECT_EQ(w.Requested(), std::nullopt);
      EXPECT_TRUE(w.manager->disposables().Contains(TutorialManager::kSkipSubscriptionKey)) << "still listening";
      continue;
    }
    // Asserted, not just expected, because the next lines dereference the reservation.
    ASSERT_EQ(w.Requested(), SequenceType::TutorialDownload);
    EXPECT_EQ(w.sequences->reserveChangeSequence()->screenEffectType, ScreenEffectType::Fader);
    EXPECT_TRUE(w.sequences->reserveChangeSequence()->force);
    EXPECT_FALSE(w.manager->disposables().Contains(TutorialManager::kSkipSubscriptionKey));
    EXPECT_NE(w.manager->skipPresenter(), nullptr) << "the download sequence removes the button";
  }
}

TEST(TutorialManagerTest, TheSkipButtonSitsOnTheSystemLayerAndItsPressSkips) {
  TutorialWorld w;
  w.texts->texts["Common_Skip"] = "スキップ";
  w.In(SequenceType::TutorialBattle);
  w.manager->SetupTutorialSkipButton();
  // Held as a NodeRef so that killed() can still be asked after the second setup replaces this
  // presenter.
  NodeRef<TutorialSkipPresenter> first = w.manager->skipPresenter();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->parent(), w.manager.get());
  w.manager->SetupTutorialSkipButton();
  EXPECT_TRUE(first.killed()) << "a second button replaces the first";
  TutorialSkipPresenter* skip = w.manager->skipPresenter();
  // The view is not there right after setup, so the host has to run until it appears.
  ASSERT_TRUE(w.host.RunUntil([&] { return skip->view() != nullptr; }, 30));
  EXPECT_TRUE(skip->view()->transform().IsChildOf(*w.system));
  // It says what it does, readable on its own art.
  Vantor::CommonButtonViewItem& button = *skip->view()->m_SkipButton;
  EXPECT_EQ(button.Label()->text(), "スキップ");
  EXPECT_EQ(legibility::Problems(*button.Label(), button.ButtonImage()->color()), "");
  // Goes through the real button instead of Skip(), so it covers both the reserved change and the
  // report sent to the server.
  skip->view()->m_SkipButton->Button()->onClick.Invoke();
  EXPECT_EQ(w.Requested(), SequenceType::TutorialDownload);
  // The report goes out only as the host runs. The assert also guards front() on the next line,
  // which needs at least one call.
  ASSERT_TRUE(w.host.RunUntil([&] { return !w.Calls("player/notify_action").empty(); }, 120));
  EXPECT_EQ(w.Calls("player/notify_action").front(),
            nlohmann::json::parse(R"({"action_type":8,"extra":"TutorialStep:Battle1"})"));

  w.manager->AbortBackGroundDownload();
  EXPECT_EQ(w.manager->skipPresenter(), nullptr);
}

// CanSpecial() is false only while running with battle 1 or 3 cached: {true, 1} blocks, but
// {false, 1} and {true, 4} do not, nor does an empty cache. IsFreeBattle() follows the battle
// alone, so battle 5 gives true whether running or not.
TEST(TutorialManagerTest, SpecialSkillsAndTheFreeBattleFollowTheCachedBattle) {
  struct Case {
    bool running;
    std::optional<int32_t> battle;
    bool canSpecial, free;
  } cases[] = {
      {false, 1, true, false}, {true, 1, false, false}, {true, 3, false, false}, {true, 4, true, false},
      {true, 5, true, true},   {true, std::nullopt, true, false}, {false, 5, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.running << " " << c.battle.value_or(-1));
    TutorialWorld w;
    w.manager->flag.SetFlag(TutorialManager::Flag::Running, c.running);
    w.Battle(c.battle);
    EXPECT_EQ(w.manager->CanSpecial(), c.canSpecial);
    EXPECT_EQ(w.manager->IsFreeBattle(), c.free);
  }
}

// Local asset mode needs the Running flag as well as a step that allows it: Battle4 does,
// BattleEnd4 does not.
TEST(TutorialManagerTest, LocalAssetModeAndTheDownloadQueriesWithoutADownload) {
  TutorialWorld w;
  EXPECT_FALSE(w.manager->IsLocalAssetMode()) << "not running";
  w.manager->flag.AddFlag(TutorialManager::Flag::Running);
  w.Step(TutorialStep::Battle4);
  EXPECT_TRUE(w.manager->IsLocalAssetMode());
  w.Step(TutorialStep::BattleEnd4);
  EXPECT_FALSE(w.manager->IsLocalAssetMode());

  // The flag by itself is not enough: with no download started, IsOnlyDownload() still answers
  // false.
  w.manager->flag.AddFlag(TutorialManager::Flag::OnlyDownload);
  EXPECT_FALSE(w.manager->IsBackGroundDownloadFailed());
  EXPECT_FALSE(w.manager->IsOnlyDownload());
  EXPECT_FALSE(w.manager->IsOnlyTutorial());
  EXPECT_FALSE(w.manager->IsBackGroundDownloadConfirmed());

  // The flag word: ToggleFlag assigns it whole.
  w.manager->flag.ToggleFlag(TutorialManager::Flag::OnlyDownload);
  // Running was set earlier in this test and is gone now, overwritten by the toggle.
  EXPECT_FALSE(w.manager->IsRunning());
  // OneTimeFlag reads the flag and clears it, so this check has to come before the HasFlag one.
  EXPECT_TRUE(w.manager->flag.OneTimeFlag(TutorialManager::Flag::OnlyDownload));
  EXPECT_FALSE(w.manager->flag.HasFlag(TutorialManager::Flag::OnlyDownload));
}

TEST(TutorialManagerTest, BackGroundDownloadSettings) {
  const DownloadAssetsSettings s = TutorialManager::BackGroundDownloadSettings();
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(s.chunks, (std::vector<int32_t>{1, 4, 9}));
  EXPECT_FALSE(s.hashCheckSkip);
  EXPECT_TRUE(s.autoRetry);
  EXPECT_EQ(s.confirmUIType, DownloadAssetsSettings::ConfirmUIType::Tutorial);
  EXPECT_EQ(s.progressUiType, DownloadAssetsSettings::ProgressUIType::Sub);
  EXPECT_EQ(s.installConcurrency, 6u);
  EXPECT_EQ(s.timeOutSec, 240u);
}

TEST(TutorialUpdateStepStateTest, SendsTheStepAndSucceeds) {
  TutorialWorld w;
  w.In(SequenceType::TutorialBattle);
  NodeRef<TutorialUpdateStepState> state = MakeNode<TutorialUpdateStepState>(*w.manager, TutorialStep::Battle2);
  // Waits for either outcome, so a failed call shows up in the next check instead of running to
  // the limit.
  ASSERT_TRUE(w.host.RunUntil([&] { return state->IsSucceed() || state->IsFailed(); }, 300));
  EXPECT_TRUE(state->IsSucceed());
  ASSERT_EQ(w.Calls("player/tutorial").size(), 1u);
  // Battle2 is sent as its number, 13, and not as its name.
  EXPECT_EQ(w.Calls("player/tutorial").front(), nlohmann::json::parse(R"({"step":13})"));
  // Added only after the call has finished, which works because GetErrorText looks the text up
  // when asked.
  w.texts->texts["Common_Connection_UndefinedFailed"] = "通信に失敗しました";
  EXPECT_EQ(state->GetErrorText(ResponseStatus::ERROR_UNHANDLE), "通信に失敗しました");
}

// Battle2, Battle3 and Battle4 each have an action type of their own and send an empty extra. The
// other steps tried share SkipTutorial, so the extra has to name the step: Prologue gives
// "TutorialStep:Prologue".
TEST(TutorialSkipPresenterTest, EachStepReportsItsSkip) {
  struct Case {
    TutorialStep step;
    PlayerActionType type;
    const char* extra;
  } cases[] = {
      {TutorialStep::Battle2, PlayerActionType::SecondTutorialSkip, ""},
      {TutorialStep::Battle3, PlayerActionType::ThirdTutorialSkip, ""},
      {TutorialStep::Battle4, PlayerActionType::FourthTutorialSkip, ""},
      {TutorialStep::Prologue, PlayerActionType::SkipTutorial, "TutorialStep:Prologue"},
      {TutorialStep::Battle1, PlayerActionType::SkipTutorial, "TutorialStep:Battle1"},
      {TutorialStep::BattleEnd4, PlayerActionType::SkipTutorial, "TutorialStep:BattleEnd4"},
  };
  for (const Case& c : cases) {
    const TutorialSkipPresenter::SkipReport report = TutorialSkipPresenter::ReportOf(c.step);
    EXPECT_EQ(report.actionType, c.type) << c.extra;
    EXPECT_EQ(report.extra, c.extra);
  }
}

}  // namespace
