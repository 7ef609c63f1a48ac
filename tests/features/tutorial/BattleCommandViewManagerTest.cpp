/*
 * Checks how BattleCommandViewManager turns JSON command lists into tutorial steps and decides
 * which touches the player may make meanwhile. CreateCommand fills the queue, OpenCommandView
 * opens the next command, and IsCommandViewEnd tells when the battle may go on. A navigation step
 * stays pending until CanNavigationCommand is asked about the matching target; that question
 * itself fulfils the step, so the order of the checks matters. TutorialWorld holds the manager
 * without a battle, for the rules alone, while ScreenWorld puts it over the battle screen, for the
 * hand, popups, avatars and layout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldAvatarFacade.h"
#include "battle/rules/TargetCursor.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/screen/CardWorld.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/CoroutineObject.h"
#include "features/tutorial/BattleCommandViewManager.h"
#include "features/tutorial/BattleTutorialOverlays.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "support/Legibility.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"

namespace navigation_test {

using namespace Vantor;
using Json = nlohmann::json;
using CT = TutorialBattleCommandType;

// These helpers fill Build's arguments in the order type, id, x, y. Buttons, units and cards are
// named by id with the tile at 0, 0; a tile has id 0 and is named by its coordinates.
NavigationTarget Ui(int32_t id) { return NavigationTarget::Build(NavigationTargetType::UI, id, 0, 0); }
NavigationTarget Ui(NavigationTargetUIId id) { return Ui(static_cast<int32_t>(id)); }
NavigationTarget Unit(int32_t uid) { return NavigationTarget::Build(NavigationTargetType::Permanent, uid, 0, 0); }
NavigationTarget Card(int32_t uid) { return NavigationTarget::Build(NavigationTargetType::Card, uid, 0, 0); }
NavigationTarget Tile(int32_t x, int32_t y) { return NavigationTarget::Build(NavigationTargetType::Tile, 0, x, y); }

// The envelope of one command: the type as a plain integer and the payload under "resultData".
Json Command(CT type, Json data) { return Json{{"type", static_cast<int32_t>(type)}, {"resultData", std::move(data)}}; }
// The payload comes from the command class's own ToJsonTree, so the manager reads back the form
// that class writes.
Json Tap(const NavigationTarget& target, int32_t id = 0) {
  return Command(CT::Navigation, TutorialBattleNavigationCommand(NavigationType::Tap,
                                                                 std::make_shared<NavigationTarget>(target), id, "")
                                     .ToJsonTree());
}
// Differs from Tap in carrying a start and an end, so fulfilling it takes both the touched target
// and the place it is dragged to.
Json Move(const NavigationTarget& from, const NavigationTarget& to, int32_t id = 0) {
  return Command(CT::Navigation, TutorialBattleNavigationCommand(NavigationType::Move,
                                                                 std::make_shared<NavigationMove>(from, to), id, "")
                                     .ToJsonTree());
}
Json Message(const std::string& text) { return Command(CT::Message, TutorialBattleMessageCommand(text).ToJsonTree()); }
Json List(std::vector<Json> commands) { return Json{{"list", std::move(commands)}}; }

// The manager with a VM, a cache and a tutorial manager but no battle or screen behind it. Battle
// sets the tutorial's progress, and Open puts one command in front of the manager.
struct TutorialWorld {
  TutorialWorld() {
    vm = &eng::CreateObject("VM1").AddComponent<VM>();
    vm->SetVm(vm);
    vm->cache = std::make_shared<CacheManager>();
    tutorial = MakeNode<TutorialManager>(*vm, &vm->transform());
    vm->tutorialManager = tutorial;
    // Core is built on the VM only after the cache and the tutorial manager are in place.
    core = std::make_unique<Core>(*vm);
    RegisterBattleTutorialLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    views = MakeNode<BattleCommandViewManager>(*vm, &vm->transform());
  }
  ~TutorialWorld() {
    if (views) views->Kill();
    // The frame between Kill and the release of core lets the manager's teardown run while core
    // still exists.
    host.Frame();
    core.reset();
  }
  void Battle(std::optional<int32_t> index, bool running) {
    tutorial->flag.SetFlag(TutorialManager::Flag::Running, running);
    // Without an index the cache gets no entry at all, which is a case of its own and not the same
    // as battle 0.
    if (!index) return;
    auto cache = std::make_shared<TutorialBattleCache>();
    cache->battleIndex = *index;
    vm->cache->Set(CacheKey::TutorialBattle, cache);
  }
  // The one command opened as the battle flow opens it.
  void Open(Json command) {
    // CreateCommand empties the queue before filling it, so a second Open leaves nothing of the
    // first one's list.
    views->CreateCommand(List({std::move(command)}));
    views->OpenCommandView();
  }
  // Declared first, so the engine exists before the constructor body creates objects in it and is
  // destroyed after the other members.
  eng::testing::Host host;
  VM* vm = nullptr;
  NodeRef<TutorialManager> tutorial;
  std::unique_ptr<Core> core;
  NodeRef<BattleCommandViewManager> views;
};

TEST(BattleCommandViewManagerTest, WithoutANavigationOnlyTheFreeTutorialBattleOrNoTutorialAllows) {
  struct Case {
    const char* name;
    bool running;
    std::optional<int32_t> battle;
    // allowed is the answer for both touching a unit and dragging a card; special is the tutorial
    // manager's separate answer for the special.
    bool allowed, special;
  };
  // The two columns part in two rows: battle 4 and a running tutorial without a cache refuse
  // touches but allow the special. Battle 5 allows both although the tutorial is running.
  const Case cases[] = {
      {"no tutorial", false, std::nullopt, true, true}, {"battle 2", true, 2, false, false},
      {"battle 3", true, 3, false, false},              {"battle 4", true, 4, false, true},
      {"free battle", true, 5, true, true},             {"running, no cache", true, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialWorld w;
    w.Battle(c.battle, c.running);
    EXPECT_EQ(w.views->CanNavigationCommand(Unit(5), nullptr), c.allowed);
    EXPECT_EQ(w.views->CanDragNavigationCard(nullptr), c.allowed);
    EXPECT_EQ(w.tutorial->CanSpecial(), c.special);
  }
}

TEST(BattleCommandViewManagerTest, ATapOnTheTurnEndButtonLetsTheActiveSkillCancelThroughWithoutFulfilling) {
  TutorialWorld w;
  w.Battle(2, true);
  w.Open(Tap(Ui(NavigationTargetUIId::TurnEndButton)));
  // A set navigationCommand means the step is still pending; it becomes empty once the step is
  // fulfilled.
  ASSERT_TRUE(w.views->navigationCommand);
  EXPECT_FALSE(w.views->IsView()) << "a navigation leaves the battle playable";
  EXPECT_FALSE(w.views->IsCommandViewEnd());
  EXPECT_FALSE(w.views->CanNavigationCommand(Unit(5), nullptr));
  EXPECT_TRUE(w.views->CanNavigationCommand(Ui(NavigationTargetUIId::CancelActiveSkill), nullptr));
  EXPECT_TRUE(w.views->navigationCommand) << "the cancel does not fulfil";
  // The second argument is where a drag ends, and null means a plain touch. The right button with
  // a drag is therefore still refused.
  const NavigationTarget to = Tile(1, 1);
  EXPECT_FALSE(w.views->CanNavigationCommand(Ui(NavigationTargetUIId::TurnEndButton), &to)) << "a tap takes no drag";
  // This call both answers and fulfils. The refusals have to be checked before it, because
  // afterwards the step is gone and battle 2's own rule applies, which refuses the unit.
  EXPECT_TRUE(w.views->CanNavigationCommand(Ui(NavigationTargetUIId::TurnEndButton), nullptr));
  EXPECT_FALSE(w.views->navigationCommand) << "fulfilled";
  EXPECT_TRUE(w.views->IsCommandViewEnd());
  EXPECT_EQ(w.views->GetState(), BattleCommandViewManager::State::Wait);
  EXPECT_FALSE(w.views->CanNavigationCommand(Unit(5), nullptr)) << "back to the battle's rule";

  // The same cancel that passed during the button step is refused here, because this step points
  // at a unit.
  w.Open(Tap(Unit(7)));
  EXPECT_FALSE(w.views->CanNavigationCommand(Ui(NavigationTargetUIId::CancelActiveSkill), nullptr))
      << "the cancel passes only on button steps";
}

TEST(BattleCommandViewManagerTest, AMoveFromHandCardThreeIsFulfilledOnlyOnItsTile) {
  TutorialWorld w;
  w.Battle(1, true);
  w.Open(Move(Card(3), Tile(2, 4)));
  // While a move is pending, a unit with a real id may be touched, but id 0 may not. The button id
  // -1 passes as well.
  EXPECT_TRUE(w.views->CanNavigationCommand(Unit(9), nullptr)) << "units may be touched";
  EXPECT_FALSE(w.views->CanNavigationCommand(Unit(0), nullptr));
  EXPECT_TRUE(w.views->CanNavigationCommand(Ui(-1), nullptr));
  // The right card without a destination is refused, since a move needs its end.
  EXPECT_FALSE(w.views->CanNavigationCommand(Card(3), nullptr));
  // The wrong tile differs only in y, 5 instead of 4, so a comparison that looked at x alone would
  // be caught.
  const NavigationTarget wrong = Tile(2, 5), right = Tile(2, 4);
  EXPECT_FALSE(w.views->CanNavigationCommand(Card(3), &wrong));
  EXPECT_FALSE(w.views->CanNavigationCommand(Card(4), &right));
  // The refused attempts above must leave the step pending, or the right move below would have
  // nothing to fulfil.
  EXPECT_TRUE(w.views->navigationCommand);
  EXPECT_TRUE(w.views->CanNavigationCommand(Card(3), &right));
  EXPECT_FALSE(w.views->navigationCommand);
  EXPECT_FALSE(w.views->enableTargetCursor);

  // A move that starts at a button is refused whatever is dragged.
  w.Open(Move(Ui(1), Tile(2, 4)));
  const NavigationTarget end = Tile(2, 4);
  EXPECT_FALSE(w.views->CanNavigationCommand(Ui(1), &end));
}

TEST(BattleCommandViewManagerTest, ButtonPositionsAreKeptByIdTheLastOneWinning) {
  // Built without a VM or a node, as storing positions needs neither.
  BattleCommandViewManager views;
  views.AddUIPosition(NavigationTargetUIId::TurnEndButton, {1, 2, 3});
  views.AddUIPosition(NavigationTargetUIId::TurnEndButton, {4, 5, 6});
  views.AddUIPosition(NavigationTargetUIId::SpecialButton, {7, 8, 9});
  // Three calls with two ids leave two entries, and the turn end button keeps the x of its second
  // call, 4.
  ASSERT_EQ(views.uiPositions.size(), 2u);
  EXPECT_EQ(views.uiPositions[NavigationTargetUIId::TurnEndButton].x, 4);
}

TEST(BattleCommandViewManagerTest, ACommandListWithoutAnArrayOpensNothing) {
  // No "list" key, a null, a number, an object and a bare array. The fourth is an object because
  // nlohmann reads a braced list of pairs that start with a string as one, so {{"a", 1}} becomes
  // {"a": 1}.
  const Json lists[] = {Json::object(), Json{{"list", nullptr}}, Json{{"list", 3}}, Json{{"list", {{"a", 1}}}},
                        Json::array()};
  for (const Json& list : lists) {
    SCOPED_TRACE(list.dump());
    TutorialWorld w;
    // Queued first so that the bad list has something to clear; with an empty queue the check
    // below would prove nothing.
    w.views->CreateCommand(List({Message("old")}));
    w.views->CreateCommand(list);
    EXPECT_FALSE(w.views->IsExistCommand()) << "the queue is emptied first";
    w.views->OpenCommandView();
    EXPECT_TRUE(w.views->IsCommandViewEnd());
    EXPECT_FALSE(w.views->IsView());
  }
}

TEST(BattleCommandViewManagerTest, OutsideTheTutorialNoPointersAreLoaded) {
  for (bool running : {false, true}) {
    SCOPED_TRACE(running);
    TutorialWorld w;
    w.Battle(1, running);
    w.views->PreLoad(nullptr);
    w.host.RunUntil([&] { return w.views->IsLoadingDoneAll(); }, 10);
    // Both directions in one check: the view exists when the tutorial runs and is absent when it
    // does not.
    EXPECT_EQ(w.views->navigationViewOrNull() != nullptr, running);
    EXPECT_EQ(w.views->targetCursorOrNull() != nullptr, running);
    if (running) {
      EXPECT_FALSE(w.views->navigationViewOrNull()->sceneObject().activeSelf()) << "the hand waits hidden";
      EXPECT_FALSE(w.views->targetCursorOrNull()->sceneObject().activeSelf());
    }
  }
}

TEST(BattleCommandViewManagerTest, AFaceEnterOfAnUnknownTypeEndsAtOnceWithAnErrorLine) {
  // Made before the world, so it is already capturing when the command opens and outlives the
  // world.
  eng::testing::LogCapture log;
  TutorialWorld w;
  w.Open(Command(CT::FaceEnter, Json{{"type", 7}}));
  // An unknown type must not hold the battle, so the command counts as ended in the same call that
  // opened it.
  EXPECT_TRUE(w.views->IsCommandViewEnd());
  EXPECT_TRUE(log.Contains("FaceEnter of unknown type 7"));
}

// ---- over the battle screen

struct ScreenWorld : Tests::CardWorld {
  // The battle screen with the manager attached, the tutorial running at battle 2 and the pointers
  // loaded. PreLoad comes last because it loads no pointers while the tutorial is not running.
  ScreenWorld() {
    RegisterBattleTutorialScreens();
    // The coroutine object is reached through a static Instance, so one that is already there is
    // reused.
    if (!CoroutineObject::Instance()) CoroutineObject::Create();
    battle.playerPresenter = hud().playerPresenter;
    views = MakeNode<BattleCommandViewManager>(*vm, &vm->transform());
    // A plain pointer: the node is owned by views, which has to live as long as the battle uses
    // it.
    battle.commandViewManager = views.get();
    views->Setup(&battle);
    SetTutorialRunning(true);
    auto cache = std::make_shared<TutorialBattleCache>();
    cache->battleIndex = 2;
    vm->cache->Set(CacheKey::TutorialBattle, cache);
    views->PreLoad(battle.uiAnchor);
    host.RunUntil([this] { return views->IsLoadingDoneAll(); }, 10);
  }
  ~ScreenWorld() {
    if (views) views->Kill();
    host.Frame();
    // The factory's registrations are static and would outlast this world, so the tutorial screens
    // are taken out again.
    for (UIType t : {UIType::Battle_TutorialDescription, UIType::Battle_TutorialExplanation,
                     UIType::Battle_TutorialMessage, UIType::Battle_TutorialManual, UIType::Battle_TutorialManualMini,
                     UIType::Battle_TutorialCharacterSpeak, UIType::Menu_Guide_TutorialBattle})
      UIPresenterFactory::Unregister(t);
  }
  // Queues the whole list but opens once. Commands after the first wait for a further
  // OpenCommandView.
  void Open(std::vector<Json> commands) {
    views->CreateCommand(List(std::move(commands)));
    views->OpenCommandView();
  }
  // Dereferences without a check, so it may be used only when the pointers have been loaded.
  BattleTutorialNavigationView& hand() { return *views->navigationViewOrNull(); }
  NodeRef<BattleCommandViewManager> views;
};

TEST(BattleCommandViewManagerScreenTest, ATapOnACardDrawnLaterShowsTheHandPointTwoEightSecondsAfterItIsInHand) {
  ScreenWorld w;
  w.Open({Tap(Card(3))});
  ASSERT_NE(w.views->navigationViewOrNull(), nullptr);
  w.host.Frames(20);
  EXPECT_EQ(w.views->GetState(), BattleCommandViewManager::State::WaitLoadUI) << "the card is not drawn yet";
  BattleCard* card = w.Made(w.Request(3));
  ASSERT_NE(card, nullptr);
  w.Hand().Add(*card);
  w.host.Frame(0.05);  // the card is seen in the hand
  // 14 frames of 0.05 s make 0.7 s and the 4 below bring it to 0.9 s. The limit of 0.8 s lies
  // between them, so rounding in the summed times cannot tip the result.
  for (int i = 0; i < 14; ++i) w.host.Frame(0.05);
  EXPECT_FALSE(w.hand().sceneObject().activeSelf()) << "0.7 s after";
  for (int i = 0; i < 4; ++i) w.host.Frame(0.05);
  EXPECT_TRUE(w.hand().sceneObject().activeSelf()) << "0.9 s after";
  EXPECT_EQ(w.views->GetState(), BattleCommandViewManager::State::Wait);
  EXPECT_TRUE(w.views->navigationCommand) << "shown, not fulfilled";
}

TEST(BattleCommandViewManagerScreenTest, AButtonTapWaitsForTheButtonsPosition) {
  ScreenWorld w;
  // Forgets the positions the screen may have reported already, so the step has to wait.
  w.views->uiPositions.clear();
  w.Open({Tap(Ui(NavigationTargetUIId::SpecialExecButton))});
  w.host.Frames(5);
  EXPECT_EQ(w.views->GetState(), BattleCommandViewManager::State::WaitLoadUI);
  // The zero position counts as known: what ends the wait is the entry for the id, not its value.
  w.views->AddUIPosition(NavigationTargetUIId::SpecialExecButton, {0, 0, 0});
  w.host.Frames(2);
  EXPECT_EQ(w.views->GetState(), BattleCommandViewManager::State::Wait);
  EXPECT_TRUE(w.hand().sceneObject().activeSelf());
}

TEST(BattleCommandViewManagerScreenTest, AReactionDoesNotHoldTheMessageThatFollowsIt) {
  ScreenWorld w;
  // Set before the command opens, because the popup is given its position from here.
  w.views->reactionPosition = {12, 34, 0};
  w.Open({Command(CT::ReactionVoice, TutorialBattleReactionCommand("vo_1").ToJsonTree()), Message("Hello")});
  ASSERT_TRUE(w.views->reactionPresenter);
  // The popup holds the record read from the command, the command itself with it.
  auto* reaction = dynamic_cast<BattleTutorialReactionPresenter*>(w.views->reactionPresenter.get());
  ASSERT_NE(reaction, nullptr);
  ASSERT_TRUE(reaction->command);
  EXPECT_EQ(reaction->command->voice, "vo_1");
  EXPECT_EQ(reaction->command->command.type, CT::ReactionVoice);
  EXPECT_EQ(reaction->command->command.resultData, TutorialBattleReactionCommand("vo_1").ToJsonTree());
  EXPECT_EQ(reaction->position.x, 12);
  EXPECT_EQ(reaction->position.y, 34);
  // The reaction reports its command as ended while its popup is still up, which is what lets the
  // next command open. The message below behaves the other way and holds until it is pressed.
  EXPECT_TRUE(w.views->IsCommandViewEnd()) << "the reaction occupies no command";
  ASSERT_TRUE(w.views->IsExistCommand());
  w.host.Frame();
  // The message was still queued; this second call takes it, and the reaction's popup has to
  // survive that.
  w.views->OpenCommandView();
  ASSERT_TRUE(w.views->messagePresenter);
  EXPECT_TRUE(w.views->reactionPresenter) << "the reaction still plays";
  EXPECT_TRUE(w.views->IsView());
  EXPECT_FALSE(w.views->IsCommandViewEnd());
  auto* message = dynamic_cast<BattleTutorialMessagePresenter*>(w.views->messagePresenter.get());
  ASSERT_NE(message, nullptr);
  ASSERT_TRUE(w.UntilSelect(*message));
  EXPECT_EQ(message->view()->m_Message->text(), "Hello");
  message->view()->OnPressDecide();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.views->IsCommandViewEnd(); }, 60));
  EXPECT_FALSE(w.views->IsView());
}

TEST(BattleCommandViewManagerScreenTest, TheTurnEndCommandEndsTheTurnAsTheButtonDoes) {
  ScreenWorld w;
  w.Open({Command(CT::TurnEnd, Json::object())});
  EXPECT_TRUE(w.views->IsCommandViewEnd());
  const std::vector<MessageHandlerID> sent = w.SentIds();
  ASSERT_FALSE(sent.empty());
  // Only the last message matters here, as others may have been sent before it.
  EXPECT_EQ(sent.back(), MessageHandlerID::TurnEnd);
}

TEST(BattleCommandViewManagerScreenTest, BothAvatarsEnteringEndsOnlyOnceBothAreReady) {
  ScreenWorld w;
  ASSERT_TRUE(w.LoadField());
  BattleScene::Field* field = w.fieldManager->field();
  ASSERT_NE(field, nullptr);
  // The argument picks the side: false is the player's own avatar and true the rival's.
  FieldAvatarFacade* own = field->GetFieldAvatarFacade(false);
  FieldAvatarFacade* rival = field->GetFieldAvatarFacade(true);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(rival, nullptr);
  w.Open({Command(CT::FaceEnter, TutorialBattleAvatarEnterCommand(TutorialAvatarEnterType::Both).ToJsonTree())});
  bool ended = false;
  // Limits the wait to 600 frames of 1/30 s, which is 20 s of game time.
  for (int frame = 0; frame < 600 && !ended; ++frame) {
    // Readiness and the end are read in the same frame, before time moves on, and must agree each
    // time. An end after the first avatar fails, and so does one that lags behind the second.
    const bool bothReady = own->AvatarReady() && rival->AvatarReady();
    ended = w.views->IsCommandViewEnd();
    EXPECT_EQ(ended, bothReady) << "frame " << frame;
    w.host.Frame(1.0 / 30);
  }
  // Needed because the loop may also stop at its limit, where "not ended" and "not ready" would
  // have agreed throughout.
  EXPECT_TRUE(ended);
}

TEST(BattleCommandViewManagerScreenTest, ACardNavigationPointsWhereTheCardsFaceStands) {
  ScreenWorld w;
  BattleCard* card = w.Made(w.Request(3));
  ASSERT_NE(card, nullptr);
  w.Hand().Add(*card);
  w.host.Frames(3);
  ASSERT_NE(card->view(), nullptr);
  const NavigationTarget target = NavigationTarget::Build(NavigationTargetType::Card, 3, 0, 0);
  eng::Transform& face = card->view()->transform();
  // Only the face moves, from x -200 to 200, while the card's node stays put. A point taken from
  // the node would be equal both times.
  face.SetPosition({-200, 0, 0});
  const eng::Vector3 left = w.views->GetNavigationPosition(target);
  face.SetPosition({200, 0, 0});
  const eng::Vector3 right = w.views->GetNavigationPosition(target);
  // Asks for the direction and a margin of 1 rather than a difference of 400, so the scale of the
  // returned coordinates does not matter.
  EXPECT_GT(right.x, left.x + 1) << "the point follows the face, not the node's parent transform";
}

// The tutorial's line is read whole over the field: wrapped inside its box, the box inside the portrait
// canvas, light text on the dark box.
TEST(BattleCommandViewManagerScreenTest, TheMessageReadsWholeInsideTheCanvas) {
  ScreenWorld w;
  const std::string line = "Play the card from your hand onto the glowing tile, then end your turn.";
  w.Open({Message(line)});
  w.views->OpenCommandView();
  auto* message = dynamic_cast<BattleTutorialMessagePresenter*>(w.views->messagePresenter.get());
  ASSERT_NE(message, nullptr);
  ASSERT_TRUE(w.UntilSelect(*message));
  const eng::ui::Text& text = *message->view()->m_Message;
  EXPECT_EQ(text.text(), line);
  // The text's parent is the dark box, and its Image supplies the ground colour for the contrast
  // check.
  const eng::SceneObject& box = text.transform().parent()->sceneObject();
  const eng::ui::Image* ground = box.GetComponent<eng::ui::Image>();
  ASSERT_NE(ground, nullptr);
  // Problems returns a description, so comparing it with an empty string prints what is wrong when
  // the check fails.
  EXPECT_EQ(legibility::Problems(text, ground->color()), "");
  const eng::Rect canvas = legibility::WorldRect(*message->view()->sceneObject().rectTransform());
  // Pins the canvas to a width of 720 first; on another width the containment checks below would
  // say nothing about the portrait layout.
  ASSERT_FLOAT_EQ(canvas.width, 720);
  EXPECT_TRUE(legibility::Inside(legibility::WorldRect(*box.rectTransform()), canvas));
  // Together with the line before, this nests text in box and box in canvas, so the text cannot
  // leave the canvas either.
  EXPECT_TRUE(legibility::Inside(legibility::WorldRect(text.rectTransform()), legibility::WorldRect(*box.rectTransform())));
}

}  // namespace navigation_test
