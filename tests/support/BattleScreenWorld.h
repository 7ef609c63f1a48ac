#pragma once
// The battle screen's test world, shared by the battle-screen tests: the screen controller with texts and
// toasts (on the host's manual clock), a battle controller holding the real data mirror of two sides (own
// player 10, opponent 20) and the real battle event hub, a state machine whose answers the test sets, a
// tutorial navigation check the test scripts, and a battle message manager without a server whose queued
// requests the test reads back as (handler id, decoded body).
//
// A test makes the world, opens the HUD with OpenHud() (or makes its own screens), then drives frames
// through `host`. LoadField() adds the real field manager with its map on the stand-in field scene (own
// avatar at (2, 0), the opponent's at (2, 6)); without it the controller has no field.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleStateController.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/direction/effects/FieldEffectLayouts.h"
#include "battle/flow/MapData.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/FieldLayouts.h"
#include "battle/screen/BattleUIPresenter.h"
#include "core/app/SubscriptionManager.h"
#include "core/korvet/CacheManager.h"
#include "data/master/ProfileRecords.h"
#include "features/tutorial/BattleCommandViewManager.h"
#include "features/tutorial/TutorialManager.h"
#include "net/Serializer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor::Testing {

// Takes the rows RegisterBattleScreens() fills out of the screen factory again (the table is process-wide).
inline void UnregisterBattleScreens() {
  for (UIType t : {UIType::Battle_UI, UIType::Battle_Log, UIType::Battle_Menu, UIType::Battle_Cemetery,
                   UIType::Battle_Field, UIType::Battle_Hand, UIType::Battle_ActiveSkill, UIType::Battle_CardDetailSimple,
                   UIType::Battle_SpecialSelect, UIType::Battle_SpecialActiveConfirm, UIType::Battle_Damage, UIType::Battle_Help,
                   UIType::WeekEndChallenge_Rule, UIType::ReplayController, UIType::ReplayControllToast,
                   UIType::Battle_VS, UIType::Battle_TurnChange, UIType::Battle_DeckOut, UIType::Battle_Special,
                   UIType::Battle_WinLose, UIType::Battle_Reversion, UIType::Battle_TutorialReaction,
                   UIType::Battle_WaitOpponent, UIType::Battle_SelectCard, UIType::Battle_Mulligan,
                   UIType::Battle_PickFromDeck, UIType::Battle_PickFromHand, UIType::Battle_SelectTarget,
                   UIType::Battle_SelectCounter, UIType::Puzzle_Mission})
    UIPresenterFactory::Unregister(t);
}

// The battle state machine as far as the screen asks it.
class ScriptedBattleFlow : public BattleStateController {
 public:
  ScriptedBattleFlow(IBehaviour* parent, BattleController* controller) : BattleStateController(parent, controller) {}
  bool IsMain() const override { return main; }
  bool IsPlayable() const override { return playable; }
  bool IsMainPlayingAction() const override { return playingAction; }
  bool main = true;
  bool playable = true;
  bool playingAction = false;
};

// Answers every navigation question with `allow` and writes the questions down; with `useRules` it asks
// the real check (its open `navigation` step and the tutorial flag) instead.
class ScriptedNavigation : public BattleCommandViewManager {
 public:
  bool CanNavigationCommand(const NavigationTarget& source, const NavigationTarget* target) override {
    asked.push_back(source);
    return useRules ? BattleCommandViewManager::CanNavigationCommand(source, target) : allow;
  }
  void PlayNavigationVoice(const std::string& voice) override { voices.push_back(voice); }
  bool allow = true;
  bool useRules = false;
  std::vector<NavigationTarget> asked;
  std::vector<std::string> voices;
};

struct BattleScreenWorld : dialog_test::DialogWorld {
  static constexpr int32_t kOwnId = 10;
  static constexpr int32_t kOpponentId = 20;

  // The failure toast of the battle screen with its shipped look.
  static constexpr const char* kToastRows = R"({"settings": [
    {"toastTypeStr": "CommonFailed", "toastType": 2, "toastIconType": 1, "toastColorType": "Warning"}
  ]})";

  BattleScreenWorld() : DialogWorld(dialog_test::kDialogRows, kToastRows) {
    Serializer::RegistResolver();
    RegisterBattleScreens();
    vm->cache = std::make_shared<CacheManager>();
    if (!vm->subscription) vm->subscription = std::make_shared<SubscriptionManager>();
    tutorial = MakeNode<TutorialManager>(*vm, &vm->transform());
    vm->tutorialManager = tutorial;
    messages = MakeNode<BattleMessageManager>(*vm);
    vm->SetBattleMessageManager(messages);

    data.SetTPlayerId(kOwnId);
    auto avatar = std::make_shared<MasterData::MAvatar>();
    avatar->asset_id = 3;
    for (auto [side, id] : {std::pair{&data.playerBattleData, kOwnId}, std::pair{&data.opponentBattleData, kOpponentId}}) {
      side->Initialize(avatar);
      PlayerBase base;
      base.Id = id;
      base.Active = id == kOwnId;
      side->UpdatePlayerBase(base);
      Player room;
      room.PlayerId = id;
      room.Name = id == kOwnId ? "Own" : "Rival";
      side->UpdateRoomPlayer(room);
    }
    data.SetTurnCount(1);
    battle.battleDataManager = &data;
    battle.subscription = &hub;
    battle.commandViewManager = &navigation;
    navigation.Setup(&battle);
    MakeFlow();
  }
  ~BattleScreenWorld() {
    vm->SetBattleMessageManager(nullptr);
    if (fieldManager) fieldManager->Kill();
    if (hudNode) hudNode->Kill();
    if (flowNode) flowNode->Kill();
    host.Frame();
    UnregisterBattleScreens();
  }

  // The cached battle request of that type (a new state machine reads it).
  void SetBattleType(BattleConstDefines::BattleType type, int32_t wecId = 0) {
    auto match = std::make_shared<BattleMatchCache>();
    match->battleType = type;
    match->mWecId = wecId;
    vm->cache->Set(CacheKey::BattleMatch, match);
    MakeFlow();
  }
  void SetTutorialRunning(bool running) {
    tutorial->flag.SetFlag(TutorialManager::Flag::Running, running);
  }

  // The HUD from the screen factory, set up with the controller and run until its view and panels are in.
  BattleUIPresenter* OpenHud() {
    auto* made = dynamic_cast<BattleUIPresenter*>(controller->Create(UIType::Battle_UI));
    if (!made) return nullptr;
    hudNode = made;
    battle.uiPresenter = made;
    made->Setup(&battle);
    NodeRef<BattleUIPresenter> held(made);
    if (!host.RunUntil([held] {
          return held && held->view() && held->uiState() == UIPresenterState::SELECT && held->IsLoadingDonePresenterAll();
        }, 60))
      return nullptr;
    return made;
  }
  BattleUIPresenter& hud() { return *hudNode; }

  // The field manager and its map, set up for the controller (after OpenHud, so that the avatars find the
  // panels), with the relic positions given; true once the field is ready. `Manager` may stand in for the
  // field manager (a BattleFieldManager made from (parent, transform)).
  template <class Manager = BattleFieldManager>
  bool LoadField(std::vector<std::vector<int32_t>> relicPositions = {}) {
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    RegisterFieldLayouts(registry);
    RegisterFieldEffectLayouts(registry);
    MapData map;
    map.PlayerPositions = std::vector<std::optional<std::vector<int32_t>>>{std::vector<int32_t>{2, 0},
                                                                          std::vector<int32_t>{2, 6}};
    if (!relicPositions.empty()) {
      map.RelicPositions.emplace();
      for (auto& p : relicPositions) map.RelicPositions->emplace_back(std::move(p));
    }
    data.SetupMapData(map);
    if (hudNode) {
      battle.playerPresenter = hudNode->playerPresenter;
      battle.opponentPresenter = hudNode->opponentPresenter;
    }
    fieldRoot = &eng::CreateObject("FieldRoot");
    battle.m_FieldRoot = &fieldRoot->transform();
    fieldManager = MakeNode<Manager>(*vm, &fieldRoot->transform());
    battle.battleFieldManager = fieldManager.get();
    fieldManager->Setup(&battle, 5);
    NodeRef<BattleFieldManager> field = fieldManager;
    return host.RunUntil([field] { return field && field->IsReady(); }, 200);
  }

  // Frames until the presenter is interactive.
  template <class T>
  bool UntilOpen(const NodeRef<T>& presenter, int maxFrames = 60) {
    return host.RunUntil([&presenter] { return presenter && presenter->uiState() == UIPresenterState::SELECT; },
                         maxFrames);
  }

  // The queued battle requests, in order, as handler ids.
  std::vector<MessageHandlerID> SentIds() const {
    std::vector<MessageHandlerID> ids;
    for (const RequestMessage& r : messages->requestMessageQueue) ids.push_back(static_cast<MessageHandlerID>(r.HandlerID));
    return ids;
  }
  // The body of the i-th queued request, decoded as T.
  template <class T>
  T SentBody(size_t i) const {
    const std::optional<std::vector<uint8_t>>& body = messages->requestMessageQueue.at(i).Body;
    return Serializer::Deserialize<T>(body ? std::span<const uint8_t>(*body) : std::span<const uint8_t>());
  }

  BattleController battle;
  BattleDataManager data;
  BattleEventSubscription hub;
  ScriptedNavigation navigation;
  NodeRef<ScriptedBattleFlow> flowNode;
  ScriptedBattleFlow& flow() { return *flowNode; }
  NodeRef<TutorialManager> tutorial;
  NodeRef<BattleMessageManager> messages;
  NodeRef<BattleUIPresenter> hudNode;
  NodeRef<BattleFieldManager> fieldManager;
  eng::SceneObject* fieldRoot = nullptr;

 private:
  void MakeFlow() {
    if (flowNode) flowNode->Kill();
    flowNode = MakeNode<ScriptedBattleFlow>(*vm, &battle);
    battle.stateController = flowNode.get();
  }
};

}  // namespace Vantor::Testing
