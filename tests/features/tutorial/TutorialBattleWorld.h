#pragma once
// The tutorial battle sequence over the battle match world: the tutorial manager, the battle scene's template,
// the reconnection notice, a player/tutorial reply, the dialogs' texts and a stand-in local server that answers Ready with the room and
// the battle start.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/PlayerTutorialUpdateStep.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/SvCall.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/screen/BattleReversionPresenter.h"
#include "core/app/GameLocalSettings.h"
#include "features/entry/BattleMatchWorld.h"
#include "features/tutorial/TutorialBattleScenario.h"
#include "features/tutorial/TutorialBattleSequence.h"
#include "features/tutorial/TutorialBattleServer.h"
#include "features/tutorial/TutorialBattleServerConnection.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/testing/LogCapture.h"
#include "ui/loading/LoadingScreens.h"

namespace tutorialbattle_test {

using namespace Vantor;
using battlematch_test::kPlayerId;
using battlematch_test::MatchWorld;
using Seq = TutorialBattleSequence;

inline ResponseMessage Response(MessageHandlerID id, std::vector<uint8_t> body) {
  ResponseMessage m;
  m.HandlerID = static_cast<int32_t>(id);
  m.Body = std::move(body);
  return m;
}

inline ResponseMessage ReadyAnswer() {
  Room room = battletest::RoomWith(static_cast<int32_t>(kPlayerId), std::nullopt);
  room.RoomId = 31;
  room.BattleResourcesID = 5;
  return Response(MessageHandlerID::Ready, Serializer::Serialize(room));
}

inline ResponseMessage BattleStartAnswer(int32_t seq) {
  BattleMessageData data;
  data.MessageSeq = seq;
  data.SvCall.emplace();
  data.SvCall->CallID = static_cast<int32_t>(SvCallID::BattleStart);
  return Response(MessageHandlerID::BattleStart, Serializer::Serialize(data));
}

// The local server as the battles need it: a Ready is answered by the room and the battle start.
struct StandInServer : ITutorialBattleServer {
  void OnRequest(const RequestMessage& request, Respond respond) override {
    received.push_back(request.HandlerID);
    if (request.HandlerID != static_cast<int32_t>(MessageHandlerID::Ready)) return;
    respond(ReadyAnswer());
    respond(BattleStartAnswer(1));
  }
  std::vector<int32_t> received;
};

struct TutorialWorld : MatchWorld {
  TutorialWorld() {
    tutorial = MakeNode<TutorialManager>(*vm, &vm->transform());
    vm->tutorialManager = tutorial;
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    BattleController::RegisterTemplate(registry);
    layouts::RegisterLoadingLayouts(registry);
    RegisterLoadingScreens();
    UIPresenterFactory::Register<BattleReversionPresenter>(UIType::Battle_Reversion);
    const std::vector<uint8_t> stepReply = Serializer::Serialize(PlayerTutorialUpdateStep::ResponseData{});
    replies["player/tutorial"] = std::string(stepReply.begin(), stepReply.end());
    for (const char* key : {"Battle_ConnectionError_Title", "Battle_ConnectionError_Main", "Battle_ConnectionError_Yes",
                            "BattleMatch_TimeoutTitle", "BattleMatch_TimeoutDescription", "BattleMatch_TimeoutOk",
                            "Common_Connection_UndefinedFailed"})
      texts->texts[key] = key;
    SetTutorialRow(TutorialStep::BattleEnd1, kPlayerId);
  }
  virtual ~TutorialWorld() {
    if (Seq* s = tutorialSequence.get()) s->Kill();
    host.Frame();
    UIPresenterFactory::Unregister(UIType::NowLoading_Simple);
    UIPresenterFactory::Unregister(UIType::Battle_Reversion);
  }

  void SetTutorialRow(TutorialStep step, int64_t tutorialPlayerId) {
    auto player = PlayerDataManager::PlayerDataSet();
    player->t_tutorial = std::make_shared<PlayerData::TTutorial>();
    player->t_tutorial->step = static_cast<int32_t>(step);
    player->t_tutorial->t_player_id = tutorialPlayerId;
  }
  void Cache(int32_t index, bool guide) {
    auto cache = std::make_shared<TutorialBattleCache>();
    cache->battleIndex = index;
    cache->isGuide = guide;
    vm->cache->Set(CacheKey::TutorialBattle, cache);
    tutorial->flag.SetFlag(TutorialManager::Flag::Running, true);
  }

  Seq& Begin(bool standIn = true) {
    tutorialSequence = MakeNode<Seq>(*manager, manager->refTransform());
    tutorialSequence->sequenceType = SequenceType::TutorialBattle;
    if (standIn) tutorialSequence->localServer = server;
    tutorialSequence->serverBuilder = builder;
    tutorialSequence->OnCreate();
    manager->SetCurrentSequence(tutorialSequence);
    http->SetErrorHandler(tutorialSequence.get());
    return *tutorialSequence;
  }
  int State() const { return tutorialSequence->state().GetChild().GetState(); }
  BattleController* Scene() const { return tutorialSequence->battleController(); }
  // Frames until done or the world's limit (a world over real sockets lets wall time pass between them).
  virtual bool FramesUntil(const std::function<bool()>& done) { return StepUntil(done); }
  // Frames until the battle scene is in and the sequence waits for its set-up; then set-up and game end.
  void PlayToReady() {
    ASSERT_TRUE(FramesUntil([&] { return Scene() != nullptr; })) << "the battle scene loads after the battle start";
    ASSERT_NE(Scene()->subscription, nullptr);
    Step();
    Scene()->subscription->Notify(BattleEventType::OnSetupReady);
    ASSERT_TRUE(FramesUntil([&] { return tutorialSequence->HasSequenceFlag(SequenceFlag::Ready); }));
  }
  void PlayToTheEnd() {
    PlayToReady();
    if (!Scene()) return;
    Scene()->subscription->Notify(BattleEventType::OnGameEnd);
    StepUntil([&] { return changed.has_value(); });
  }
  // The requests of the method, by their params.
  std::vector<nlohmann::json> Params(const std::string& method) const {
    std::vector<nlohmann::json> out;
    for (const auto& c : Calls(method)) out.push_back(nlohmann::json::parse(c.params));
    return out;
  }
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.method);
    return out;
  }

  NodeRef<TutorialManager> tutorial;
  std::shared_ptr<StandInServer> server = std::make_shared<StandInServer>();
  NodeRef<Seq> tutorialSequence;
};

// The free tutorial battle: its start reply, the guide cache of battle 5, three reconnection attempts.
struct FreeBattleWorld : TutorialWorld {
  FreeBattleWorld() {
    replies["battle/tutorial"] = battlematch_test::StartReply<ConnectionDatas::BattleTutorial>();
    Cache(5, true);
    GameLocalSettings local;
    local.m_BattleRecconectionCount = 3;
    local.m_BattleRecconectionTimeOut = 5.0f;
    vm->localSettings = std::make_shared<eng::Settings<GameLocalSettings>>("GameLocalSettings", local);
  }
  // Until the connection has been opened with the reply's endpoint and token.
  void Connect() {
    Begin();
    ASSERT_TRUE(StepUntil([&] { return socket() && !socket()->connects.empty(); }));
  }
};

}  // namespace tutorialbattle_test
