/*
 * Drives whole story stages through StorySequence against a local API peer and checks which calls
 * are made, which screen shows and where the player is sent next. StoryPeerWorld sets up the
 * services, and its Start stores a StoryCache and creates the sequence from it. The tests then
 * pump frames in real time until a condition holds, and read the outcome from the peer's requests,
 * the front presenter, the recorded sound calls and the change reserved on the manager. Reply
 * fixtures, injected failures and scripts are set before Start, since the sequence can act on them
 * from then on.
 */
#include <gtest/gtest.h>

// Master rows are built with designated initialisers naming only the fields a case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "battle/flow/BattleMatchCache.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/CoroutineObject.h"
#include "sequence/SequenceBaseWorld.h"
#include "data/master/StoryRecords.h"
#include "data/master/EventStoryRecords.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/entry/BattleResultPresenter.h"
#include "features/entry/InviteManager.h"
#include "features/story/StorySequence.h"
#include "features/story/map/WorldCache.h"
#include "features/story/orn/OrnInterpreter.h"
#include "features/story/scene/StoryCache.h"
#include "features/story/scene/StorySceneLayouts.h"
#include "features/story/scene/StoryScreens.h"
#include "features/story/scene/StorySceneObjects.h"
#include "net/HttpManager.h"
#include "net/Serializer.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "platform/testing/LogCapture.h"
#include "support/RealTime.h"
#include "support/ScriptedAuthClient.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/PendingPresenter.h"

namespace story_sequence_test {
namespace {

using Vantor::CacheKey;
using Vantor::NodeRef;
using Vantor::SequenceType;
using Vantor::StoryCache;
using Vantor::StorySequence;
using Vantor::UIType;

inline const char* kDialogs = R"({"settings": [
  {"systemDialogTypeStr": "SubmitOK", "systemDialogType": 1, "selectSprite": "ok"},
  {"systemDialogTypeStr": "YesNoNegative", "systemDialogType": 4, "selectSprite": "yes", "cancelSprite": "no"}
]})";

// The scene of every stage: it sets its music and plays to its end by itself.
const char* kScene = R"(
function EffectNameToId(name) return "1" end
function CharacterNameToAssetName(name) return "hero" end
return function()
  player:PlayBGM("story_bgm", 0)
  player:PlaySE("door")
end)";

// A scene whose narration waits for the player's taps.
const char* kWaitingScene = R"(return function() player:Narration("昔々", false) player:PlaySE("b") end)";

// The story screens and the result screen over a headless screen controller, the HTTP facade over the real
// transport to the local API peer, and a sequence manager that only records changes.
struct StoryPeerWorld : dialog_test::DialogWorld {
  // Order matters in this body: the peer starts before its BaseUrl is read, and the transport and
  // auth factory are in place before the HttpManager node is made. The members api and auth can be
  // used here because member initialisers run before the body.
  StoryPeerWorld() : DialogWorld(kDialogs) {
    api.Start();
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    auth->authData = Vantor::AuthData("uuid-1", "pw-1");
    auth->token = "tok-1";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    auth->autoToken = "tok";
    Vantor::HttpManager::SetAuthClientFactory(Vantor::Testing::ScriptedAuthClient::Factory(auth));
    Vantor::Serializer::RegistResolver();
    Vantor::HttpManager::SetHostUrl(api.BaseUrl());
    ::CoroutineObject::Create();
    eng::Transform* own = &vm->transform();
    vm->httpManager = http = Vantor::MakeNode<Vantor::HttpManager>(*vm, own, Korvet::nsLanguageType::JAPANESE);
    // Written again once the HttpManager exists, so the session starts from these values whatever
    // creating the node left in the shared auth state.
    auth->authData = Vantor::AuthData("uuid-1", "pw-1");
    auth->token = "tok-1";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    vm->inviteManager = Vantor::MakeNode<Vantor::InviteManager>(*vm, own);
    // Held twice on purpose: the fixture's own reference keeps the ProbeManager type, which Start
    // and Change use directly.
    vm->sequence = manager = Vantor::MakeNode<seqbase_test::ProbeManager>(*vm, own);
    vm->assetBundles = Vantor::MakeNode<seqbase_test::ScriptedBundles>(*vm);
    vm->cache = std::make_shared<Vantor::CacheManager>();
    texts->currentLanguage = Korvet::nsLanguageType::JAPANESE;
    // The tests compare labels with these texts: the result screen's next label, the title and
    // message of the out-of-term dialog, and the message shown after a failed call.
    texts->texts["Common_Next"] = "次へ";
    texts->texts["Event_Title"] = "イベント";
    texts->texts["Event_OutOfTerm"] = "期間外";
    texts->texts["Download_GetStoryDataFailed"] = "取得失敗";
    Vantor::RegisterStoryScreens();
    Vantor::RegisterStorySceneLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::RegisterBattleResultScreens();
    Vantor::RegisterLoadingScreens();
    Vantor::layouts::RegisterLoadingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::RegisterPendingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::PlayerDataManager::Create();
    auto set = std::make_shared<PlayerData::PlayerDataSet>();
    // A default tutorial row, so that code reading it from the player data finds an object and not
    // null.
    set->t_tutorial = std::make_shared<PlayerData::TTutorial>();
    Vantor::PlayerDataManager::SetPlayerDataSet(set);
    // Registered under the name that Stage puts in asset_path, so a stage plays this scene unless
    // a test points it elsewhere.
    Script("scene", kScene);
  }
  // The sequence is killed first and gets two frames to wind down while the peer and the HTTP
  // facade still exist. The static registrations and hooks are then undone, because the next
  // world, including the next pass of a looping test, would otherwise inherit them.
  ~StoryPeerWorld() {
    if (sequence) sequence->Kill();
    host.Frames(2);
    Vantor::UIPresenterFactory::Unregister(UIType::Battle_Result);
    Vantor::UIPresenterFactory::Unregister(UIType::NowLoading_Simple);
    Vantor::SequenceBaseUtility::findEventFirstStage = nullptr;
    Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
    Vantor::HttpManager::SetHostUrl(std::nullopt);
    Vantor::HttpManager::SetAuthClientFactory({});
    api.Stop();
  }

  // The name is given without its folder: "waiting" is stored as "story/script/waiting", while
  // asset_path holds just "waiting".
  void Script(const std::string& name, const std::string& text) {
    host.AddTestAsset("story/script/" + name, std::make_shared<eng::TextAsset>(name, text));
  }

  // Stage 31 of area 12 (index 2) in world 4, its scenario "scene", stand 77.
  static std::shared_ptr<StoryCache> Stage(int32_t eventId = 0) {
    auto cache = std::make_shared<StoryCache>();
    cache->eventId = eventId;
    // Exactly one of the two scenario rows is filled. Stage(2) gets an event scenario with
    // m_event_id 2 and a null scenario; Stage() gets scenario 5 and a null eventScenario. Both
    // play the same script.
    if (eventId >= 1) {
      cache->eventScenario = std::make_shared<MasterData::MEventScenario>(
          MasterData::MEventScenario{.id = 8, .m_event_id = eventId, .asset_path = "scene"});
    } else {
      cache->scenario = std::make_shared<MasterData::MScenario>(MasterData::MScenario{.id = 5, .asset_path = "scene"});
    }
    // The stand, world, area and stage values all differ from one another, so an id swapped with
    // an index, such as 12 with 2, fails the comparison in ExpectMapReturn.
    cache->playerStandId = 77;
    cache->worldId = 4;
    cache->areaIndex = 2;
    cache->areaId = 12;
    cache->stageIndex = 3;
    cache->stageId = 31;
    return cache;
  }
  static std::shared_ptr<StoryCache> Battle(bool withScenario) {
    // Both branches start from Stage() with event 0, so eventScenario is null as well, and
    // clearing scenario leaves a stage with nothing to play.
    auto cache = withScenario ? Stage() : std::make_shared<StoryCache>(*Stage());
    if (!withScenario) cache->scenario.reset();
    cache->isBattle = true;
    cache->stageBattleId = 901;
    // Above 2,147,483,647, so a deck id squeezed through a signed 32-bit integer on its way to
    // BattleMatchCache would no longer match.
    cache->useDeckId = 3'000'000'000;
    return cache;
  }

  // The sequence as the manager makes it: created, current and the facade's status handler.
  StorySequence& Start(std::shared_ptr<StoryCache> cache) {
    // Stored before OnCreate, so the stage is already in the cache when the sequence is created.
    vm->cache->Set(CacheKey::Story, cache);
    sequence = Vantor::MakeNode<StorySequence>(*manager, manager->refTransform());
    sequence->sequenceType = SequenceType::Story;
    // Set beforehand so that its removal can be observed: a test finds Ready gone as soon as Start
    // returns, and back once a screen or a change is due.
    sequence->AddSequenceFlag(Vantor::SequenceFlag::Ready);
    sequence->OnCreate();
    manager->SetCurrentSequence(sequence);
    http->SetErrorHandler(sequence.get());
    return *sequence;
  }

  // Replies travel over a real transport, so the number of frames needed is not fixed. Callers
  // assert the returned value, which ends the test if the condition was not met in time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    return Vantor::testkit::RunReal(host, done, seconds);
  }
  bool UntilChange() { return RunUntil([&] { return Change().has_value(); }); }
  // Empty until the sequence reserves a change. Tests check has_value, directly or through
  // UntilChange, before they dereference it.
  const std::optional<Vantor::SequenceManager::SequenceChangeInfo>& Change() const {
    return manager->reserveChangeSequence();
  }
  bool Ready() const { return sequence && sequence->HasSequenceFlag(Vantor::SequenceFlag::Ready); }

  std::vector<std::string> StoryCalls() const {
    std::vector<std::string> out;
    // Keeps the peer's order and drops calls outside the story group; rfind with position 0
    // matches a prefix only.
    for (const auto& r : api.Requests())
      if (r.method.rfind("story/", 0) == 0) out.push_back(r.method);
    return out;
  }
  // Reads the first request of that method. If there is none, the result is JSON null, which
  // equals neither an object nor a number, so the caller's comparison fails without an exception.
  nlohmann::json Params(const std::string& method) const {
    for (const auto& r : api.Requests())
      if (r.method == method)
        for (const auto& [key, value] : r.form)
          if (key == "params") return nlohmann::json::parse(value);
    return nullptr;
  }

  // Null when the front presenter is of another type, which lets tests poll it until the dialog
  // comes up. Result works the same way for the result screen.
  Vantor::SystemDialogPresenter* Dialog() const {
    return dynamic_cast<Vantor::SystemDialogPresenter*>(controller->GetFront());
  }
  // Answers the front system dialog once it takes input.
  void Answer(Vantor::UIAnswer::SystemDialog::AnswerType type) {
    // A failed ASSERT returns from this helper only. The calling test goes on and then fails at
    // its own wait, as the dialog was never answered.
    Vantor::SystemDialogPresenter* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RunUntil([&] { return dialog->uiState() == Vantor::UIPresenterState::SELECT; }));
    auto answer = std::make_shared<Vantor::UIAnswer::SystemDialog>();
    answer->answerType = type;
    dialog->Close(answer, false);
  }
  Vantor::BattleResultPresenter* Result() const {
    return dynamic_cast<Vantor::BattleResultPresenter*>(controller->GetFront());
  }
  // Matches a whole recorded entry, arguments included, as in "PlayBgm:story_bgm:False:0".
  bool Requested(const std::string& call) const {
    const auto& r = sound->requests;
    return std::find(r.begin(), r.end(), call) != r.end();
  }

  // Destroyed in reverse order: the node references are released before the shared auth state and
  // the peer.
  api_peer::ApiPeer api;
  std::shared_ptr<Vantor::Testing::ScriptedAuthClient::Shared> auth =
      std::make_shared<Vantor::Testing::ScriptedAuthClient::Shared>();
  NodeRef<Vantor::HttpManager> http;
  NodeRef<seqbase_test::ProbeManager> manager;
  NodeRef<StorySequence> sequence;
};

// Holds for caches built by Stage or Battle, whose place values are repeated here. Besides the
// forced change, the sequence must have written that place to the World cache and be Ready again.
void ExpectMapReturn(StoryPeerWorld& w, SequenceType type) {
  ASSERT_TRUE(w.Change());
  EXPECT_EQ(w.Change()->nextSequenceType, type);
  EXPECT_TRUE(w.Change()->force);
  auto place = w.vm->cache->Get<Vantor::WorldCache>(CacheKey::World);
  ASSERT_TRUE(place);
  EXPECT_EQ(*place, (Vantor::WorldCache{.worldId = 4, .areaIndex = 2, .areaId = 12, .stageIndex = 3, .stageId = 31}));
  EXPECT_TRUE(w.Ready());
}

bool StoppedBgm(const StoryPeerWorld& w) { return w.Requested("StopBgm"); }

TEST(StorySequence, AScenarioWithARewardShowsTheResultScreenOverTheBareBackground) {
  StoryPeerWorld w;
  // Created before Start so that it also catches what is logged while the first request goes out.
  eng::testing::LogCapture log;
  StorySequence& s = w.Start(StoryPeerWorld::Stage());
  EXPECT_FALSE(w.Ready()) << "the change effect stays up";
  ASSERT_TRUE(w.RunUntil([&] { return w.Result() != nullptr; }));
  EXPECT_EQ(w.StoryCalls(), (std::vector<std::string>{"story/start", "story/end"}));
  EXPECT_EQ(w.Params("story/start"), nlohmann::json::parse(R"({"stage_id": 31, "m_event_id": 0})"));
  EXPECT_EQ(w.Params("story/end"), nlohmann::json::parse(R"({"stage_id": 31, "m_event_id": 0})"));
  EXPECT_TRUE(log.Contains("RequestStageId:31 EventId:0"));
  EXPECT_TRUE(log.Contains("報酬:2 ID:100 NUM:1"));

  // The battle result screen also serves a stage without a battle: m_IsScenario marks that case,
  // the battle type is Story, and the avatar is the cache's playerStandId, 77. The reward fields
  // repeat the values in the logged reward line.
  const auto& model = w.Result()->model;
  ASSERT_TRUE(model);
  EXPECT_TRUE(model->m_IsScenario);
  EXPECT_EQ(model->m_NextStr, "次へ");
  EXPECT_EQ(model->m_BattleType, Vantor::BattleConstDefines::BattleType::Story);
  EXPECT_EQ(model->m_AvatarId, 77);
  EXPECT_EQ(model->m_RewardType, 2);
  EXPECT_EQ(model->m_RewardId, 100);
  EXPECT_EQ(model->m_RewardNum, 1);
  ASSERT_TRUE(s.interpreter);
  Vantor::StoryBgView* bg = s.interpreter->storyBgView();
  ASSERT_NE(bg, nullptr);
  EXPECT_FALSE(bg->m_CharacterAnchor->sceneObject().activeSelf()) << "the result shows over the bare background";
  EXPECT_TRUE(w.Ready());
  EXPECT_TRUE(w.Requested("PlayBgm:story_bgm:False:0")) << "the scene's own music";
  // Extra frames give a mistaken change the time to appear; checking at once would prove little.
  w.host.Frames(5);
  EXPECT_FALSE(w.Change()) << "the result screen leaves the sequence";
  EXPECT_TRUE(w.vm->cache->ContainsKey(CacheKey::Story)) << "kept for the result screen";

  // Closed without its next step (the stand-in screen): the sequence takes the way back itself.
  w.Result()->Close(Vantor::UIAnswer::closeOneSelf, false);
  ASSERT_TRUE(w.UntilChange());
  ExpectMapReturn(w, SequenceType::World);
}

struct ReturnCase {
  const char* name;
  int32_t eventId;
  SequenceType map;
};

TEST(StorySequence, NoRewardStopsTheMusicAndReturnsToTheStagesMapAtOnce) {
  // The event id decides the map: 0 leads to World, 2 to EventWorld. Each pass builds a new world,
  // so no fixture or cache entry carries over.
  for (const ReturnCase& c : {ReturnCase{"main story", 0, SequenceType::World},
                              ReturnCase{"event 2", 2, SequenceType::EventWorld}}) {
    SCOPED_TRACE(c.name);
    StoryPeerWorld w;
    w.api.UseFixture("story/end", "no_reward");
    w.Start(StoryPeerWorld::Stage(c.eventId));
    ASSERT_TRUE(w.UntilChange());
    ExpectMapReturn(w, c.map);
    EXPECT_EQ(w.Params("story/end")["m_event_id"], c.eventId);
    EXPECT_EQ(w.Result(), nullptr) << "no result screen";
    EXPECT_TRUE(StoppedBgm(w));
  }
}

TEST(StorySequence, AnEndReplyWithoutAResultCountsAsNoReward) {
  StoryPeerWorld w;
  // This reply must not be taken for a failure: no dialog is answered here, yet the sequence still
  // reaches the map.
  w.api.UseFixture("story/end", "nil");
  w.Start(StoryPeerWorld::Stage());
  ASSERT_TRUE(w.UntilChange());
  ExpectMapReturn(w, SequenceType::World);
  EXPECT_TRUE(StoppedBgm(w));
}

TEST(StorySequence, ABattleStagePlaysItsScenarioThenEntersTheStoryBattleWithoutAResult) {
  StoryPeerWorld w;
  w.Start(StoryPeerWorld::Battle(true));  // "story/end" answers a reward all the same
  ASSERT_TRUE(w.UntilChange());
  EXPECT_EQ(w.StoryCalls(), (std::vector<std::string>{"story/start", "story/end"}));
  EXPECT_EQ(w.Result(), nullptr);
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::BattleMatch);
  // Unlike the way back to a map, entering the battle is not forced, and it brings the screen
  // effect chosen for a Story battle.
  EXPECT_FALSE(w.Change()->force);
  EXPECT_EQ(w.Change()->screenEffectType,
            Vantor::BattleConstDefines::ToChangeScreenEffectType(Vantor::BattleConstDefines::BattleType::Story));
  auto match = w.vm->cache->Get<Vantor::BattleMatchCache>(CacheKey::BattleMatch);
  ASSERT_TRUE(match);
  // Fields not named here keep their defaults in the expected value.
  Vantor::BattleMatchCache expected;
  expected.battleType = Vantor::BattleConstDefines::BattleType::Story;
  expected.deckId = 3'000'000'000;
  expected.stageBattleId = 901;
  EXPECT_EQ(*match, expected);
  EXPECT_FALSE(StoppedBgm(w)) << "the battle sets its own music";
  EXPECT_TRUE(w.Ready());
}

TEST(StorySequence, WithoutAScenarioNothingIsAskedAndTheStageLeavesAtOnce) {
  for (bool battle : {true, false}) {
    SCOPED_TRACE(battle ? "battle" : "scenario stage without its scenario");
    StoryPeerWorld w;
    auto story = battle ? StoryPeerWorld::Battle(false) : StoryPeerWorld::Stage();
    story->scenario.reset();
    w.Start(story);
    // One frame has to be enough, as there is no reply to wait for. The three frames further down
    // would reveal a request sent late.
    w.host.Frames(1);
    if (battle) {
      ASSERT_TRUE(w.Change());
      EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::BattleMatch);
      EXPECT_TRUE(w.Ready());
      EXPECT_FALSE(StoppedBgm(w));
    } else {
      ExpectMapReturn(w, SequenceType::World);
      EXPECT_TRUE(StoppedBgm(w));
    }
    w.host.Frames(3);
    EXPECT_TRUE(w.StoryCalls().empty());
  }
}

struct FailureCase {
  const char* name;
  const char* method;
  // Every story call expected by the end of the case: a failed start must keep story/end from
  // being sent.
  std::vector<std::string> calls;
};

TEST(StorySequence, AFailedCallShowsItsDialogThenReturnsToTheMap) {
  for (const FailureCase& c : {FailureCase{"start", "story/start", {"story/start"}},
                               FailureCase{"end", "story/end", {"story/start", "story/end"}}}) {
    SCOPED_TRACE(c.name);
    StoryPeerWorld w;
    api_peer::Injection failure;
    failure.status = "-1";
    w.api.InjectFor(c.method, failure);
    // A battle stage makes the check sharper: had the failure been ignored, the sequence would
    // head for BattleMatch and not the map.
    w.Start(StoryPeerWorld::Battle(true));
    ASSERT_TRUE(w.RunUntil([&] { return w.Dialog() != nullptr; }));
    EXPECT_EQ(w.Dialog()->model->messageLabel, "取得失敗");
    EXPECT_FALSE(w.Change());
    w.Answer(Vantor::UIAnswer::SystemDialog::AnswerType::Select01);
    ASSERT_TRUE(w.UntilChange());
    ExpectMapReturn(w, SequenceType::World);
    EXPECT_EQ(w.StoryCalls(), c.calls);
    EXPECT_FALSE(w.vm->cache->ContainsKey(CacheKey::BattleMatch)) << "no battle after a failure";
  }
}

TEST(StorySequence, AnEventOutOfTermTellsThePlayerAndGoesHome) {
  StoryPeerWorld w;
  // The call itself succeeds and its reply reports the closed event, so the texts differ from
  // those of a failed call and the way out is Home, not the event map.
  w.api.UseFixture("story/start", "out_of_term");
  StorySequence& s = w.Start(StoryPeerWorld::Stage(2));
  ASSERT_TRUE(w.RunUntil([&] { return w.Dialog() != nullptr; }));
  EXPECT_EQ(w.Dialog()->model->titleLabel, "イベント");
  EXPECT_EQ(w.Dialog()->model->messageLabel, "期間外");
  EXPECT_TRUE(w.Ready()) << "the change effect closes for the dialog";
  EXPECT_FALSE(s.interpreter) << "the scene does not run";
  EXPECT_FALSE(w.Change());
  w.Answer(Vantor::UIAnswer::SystemDialog::AnswerType::Select01);
  ASSERT_TRUE(w.UntilChange());
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::Home);
  EXPECT_TRUE(w.Change()->force);
  EXPECT_EQ(w.StoryCalls(), (std::vector<std::string>{"story/start"}));
}

TEST(StorySequence, ASkippedSceneStillReportsItsEndAndShowsTheReward) {
  StoryPeerWorld w;
  w.Script("waiting", kWaitingScene);
  auto story = StoryPeerWorld::Stage();
  // Stage makes a new scenario row on each call, so changing it here does not affect other tests.
  story->scenario->asset_path = "waiting";
  StorySequence& s = w.Start(story);
  ASSERT_TRUE(w.RunUntil([&] { return s.interpreter && s.interpreter->state().IsState(4) && w.Ready(); }));
  w.host.Frames(3);
  EXPECT_EQ(w.StoryCalls(), (std::vector<std::string>{"story/start"})) << "the scene waits";
  // Skipping does not end the scene at once: it raises a dialog, and only after Select01 does this
  // test expect the result screen and story/end.
  s.interpreter->Skip();
  ASSERT_TRUE(w.RunUntil([&] { return w.Dialog() != nullptr; }));
  w.Answer(Vantor::UIAnswer::SystemDialog::AnswerType::Select01);
  ASSERT_TRUE(w.RunUntil([&] { return w.Result() != nullptr; }));
  EXPECT_EQ(w.StoryCalls(), (std::vector<std::string>{"story/start", "story/end"}));
  EXPECT_EQ(w.Result()->model->m_RewardId, 100);
}

}  // namespace
}  // namespace story_sequence_test
