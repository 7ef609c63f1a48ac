/*
 * Plays hand cards on a small test field and checks the outcome: a request to the server, a return
 * to the hand or the opening of a target choice. PlayWorld supplies the master data, the field and
 * the cards, and drags are fed touch by touch into the gesture of the card's view. On release the
 * card decides by its type and by what lies under it, and a play goes through the field manager
 * into a message queue without a server. The queue drains as frames run, so sent requests are read
 * right after the release. PlayCancel is called by hand where the server would refuse. The later
 * tests cover cost changes, gesture takeover, mulligan areas, hand slots and the box drop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleRequests.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldTileGrid.h"
#include "battle/screen/BattleCardSelectTarget.h"
#include "battle/screen/CardWorld.h"
#include "battle/screen/RericTile.h"
#include "cards/CardView.h"
#include "data/MasterDataSetFixture.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/testing/Host.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "platform/testing/LogCapture.h"

namespace cardplay_test {
namespace {

using namespace Vantor;
using Tests::FakeFieldObject;
using Tests::Json;
using Tests::LoadMiniMaster;
using Tests::ReadySet;
// The opponent's player id, expected as TargetPlayerID when a spell is dropped on the opponent's
// avatar.
constexpr int32_t kRival = Testing::BattleScreenWorld::kOpponentId;
using Play = BattleCard::PlayResult;

// The first child node of the card of that type, or none.
template <class T>
T* CardChildOf(const BattleCard& card) {
  // Walks the direct children in sibling order and does not go deeper. The dynamic_cast also
  // accepts classes derived from T.
  for (IBehaviour* node = card.child(); node; node = node->next())
    if (auto* found = dynamic_cast<T*>(node)) return found;
  return nullptr;
}

// These ids tie the tests to the card list that PlayWorld writes. The three spells differ in the
// skill they refer to, and kOddCard has a type value that the client does not handle.
constexpr int32_t kMinion = 60, kRelic = 61, kAreaSpell = 62, kSingleSpell = 63, kPlayerSpell = 64, kOddCard = 65;

// The field manager sends into the world's battle message manager, which has no server and keeps the
// requests queued.
class QueuedFieldManager : public BattleFieldManager {
 public:
  using BattleFieldManager::BattleFieldManager;
  // Records the notification and then passes it on, so the normal behaviour stays and repeated
  // notifications can be counted.
  void ShowNotification(NotificationType type) override {
    notified.push_back(type);
    BattleFieldManager::ShowNotification(type);
  }
  std::vector<NotificationType> notified;

 protected:
  // Looks the manager up on each call and gives null while there is no owner, instead of reading
  // through a null pointer.
  BattleMessageManager* Connection() const override {
    VM* owner = vm();
    return owner ? owner->battleMessageManager().get() : nullptr;
  }
};

// The field of the test: own avatar at (2, 0), the opponent's at (2, 6), own relic positions (1, 1) and
// (3, 1); cards of each type whose spells have one skill each (single: any avatar or unit).
struct PlayWorld : Tests::CardWorld {
  // The master data is put in place before the field is loaded and before a card is made from it.
  PlayWorld() {
    // Starts from the small common set and replaces just the four lists below, so the other tables
    // stay as loaded.
    Json doc = LoadMiniMaster();
    doc["m_card_list"] = Json::array({
        Json{{"i", kMinion}, {"n", "Scout"}, {"c", 1}, {"co", 2}},
        Json{{"i", kRelic}, {"n", "Totem"}, {"c", 3}, {"co", 2}},
        Json{{"i", kAreaSpell}, {"n", "Storm"}, {"c", 2}, {"co", 2}, {"s1", 702}},
        Json{{"i", kSingleSpell}, {"n", "Bolt"}, {"c", 2}, {"co", 2}, {"s1", 703}},
        Json{{"i", kPlayerSpell}, {"n", "Draw"}, {"c", 2}, {"co", 2}, {"s1", 704}},
        Json{{"i", kOddCard}, {"n", "Odd"}, {"c", 0}, {"co", 2}},
    });
    // Cards, skills, effects and targets are linked by id. Bolt (63) names skill 703, which names
    // effect 801, which names target 901. Draw's skill 704 names no effect. Changing an id in one
    // list means changing it in the list that refers to it.
    doc["m_card_skill_list"] = Json::array({
        Json{{"i", 702}, {"s", 1}, {"t", 2}, {"e1", 801}},
        Json{{"i", 703}, {"s", 1}, {"t", 1}, {"e1", 801}},
        Json{{"i", 704}, {"s", 1}, {"t", 0}},
    });
    doc["m_target_list"] = Json::array({Json{{"i", 901}, {"tl", 3}, {"tt", 8}, {"e", true}}});
    doc["m_effect_list"] = Json::array({Json{{"i", 801}, {"to", 901}, {"et", 1}}});
    MasterDataManager::SetMasterDataSet(ReadySet(doc));
    // A constructor cannot use the fatal assertions of GoogleTest, so the result of the load is
    // kept for the tests to assert before they use the field.
    ready = LoadField<QueuedFieldManager>({{1, 1}, {3, 1}});
    fieldManager->OnCanCardDrag();
  }

  // Makes an own card from a hand record, adds it to the own hand and waits 0.3 s for its slide
  // into the slot. It returns null when the card could not be made, so callers check the result
  // first.
  BattleCard* HandCard(int32_t uid, int32_t cardId) {
    HandCardData record;
    record.UID = uid;
    record.PlayerId = kOwnId;
    record.CardId = cardId;
    record.Cost = 2;
    record.CanUse = 1;
    BattleCardCreateRequest request;
    request.battleCardData = data.CreateBattleCardDataByHandCard(record);
    request.cardViewModel.card = request.battleCardData;
    request.cardViewModel.size = BattleCardSettings::Size::handCard;
    BattleCard* card = Made(request);
    if (!card) return nullptr;
    Hand().Add(*card);
    host.Seconds(0.3);
    return card;
  }
  BattleTile* Tile(int32_t x, int32_t y) { return fieldManager->GetTile(x, y); }
  BattleTile* RivalAvatarTile() {
    // The tile is found through the avatar's own coordinates, so callers need not know where the
    // avatar stands.
    IFieldObject* avatar = fieldManager->GetFieldAvatar(true);
    return avatar ? fieldManager->GetTile(avatar->GetTileX(), avatar->GetTileY()) : nullptr;
  }
  void FillOwnRericTiles(IFieldObject* unit) {
    // Puts the same unit on each own relic tile, so that none is free. The opponent's tiles stay
    // as they are, and empty entries are skipped.
    for (const auto& tile : fieldManager->GetTileGrid()->rericTiles())
      if (tile && !tile->m_IsOpponent) tile->SetFieldObject(unit);
  }
  eng::Vector2 ScreenOf(BattleTile& tile) {
    return eng::Vector2(fieldManager->field()->GetCamera()->WorldToScreenPoint(tile.transform().position()));
  }
  // A point of the screen below the board, where the hand lies.
  eng::Vector2 BelowBoard() { return ScreenOf(*Tile(2, 2)) + eng::Vector2(0, -400); }
  void DragOnto(BattleCard& card, int32_t x, int32_t y) { DragFace(card, BelowBoard(), ScreenOf(*Tile(x, y))); }
  // A drag of the card's face from `from` through `to`, released there; the release's requests are still
  // queued when it returns (the connection sends one a frame).
  void DragFace(BattleCard& card, eng::Vector2 from, eng::Vector2 to) {
    auto* drag = card.view()->GetComponent<kit::gesture::TransformGesture>();
    // A fatal assertion needs a function returning void, and it leaves only this helper: the
    // calling test goes on.
    ASSERT_NE(drag, nullptr);
    eng::Touch touch;
    touch.position = from;
    touch.pressPosition = from;
    drag->PointerPressed(touch, 0.0);
    // Moves in three equal steps with a frame after each. At step 3 the factor is 3/3, so the
    // pointer is exactly on `to` before the release.
    for (int step = 1; step <= 3; ++step) {
      touch.position = from + (to - from) * (static_cast<float>(step) / 3.0f);
      touch.phase = eng::TouchPhase::Moved;
      drag->PointerMoved(touch, 0.01 * step);
      host.Frame();
    }
    touch.phase = eng::TouchPhase::Ended;
    drag->PointerReleased(touch, false, 0.1);
  }

  // The cast holds because the constructor loads the field with this manager type.
  QueuedFieldManager& rules() { return static_cast<QueuedFieldManager&>(*fieldManager); }

  bool ready = false;
  // An opponent's minion that tests put on tiles, either to occupy them or to be a spell's target.
  FakeFieldObject unit{FieldType::Minion, true, kOpponentId};
};

// One own hand card of the world, held by `card`.
class BattleCardDragTest : public ::testing::Test, public PlayWorld {
 protected:
  // Its assertions end only this function, so tests call it inside ASSERT_NO_FATAL_FAILURE;
  // otherwise they would go on with a null card. The uid 101 is the one expected in the requests.
  void Hold(int32_t cardId) {
    ASSERT_TRUE(ready);
    card = HandCard(101, cardId);
    ASSERT_NE(card, nullptr);
  }
  // Lets the fixture's tests name the world `w`, like the tests that build their own.
  PlayWorld& w = *this;
  BattleCard* card = nullptr;
};

// Calls PlayCard directly, without a drag. `arrange` sets up the state a drag would leave behind:
// the tile under the card, or the flag for the spell area.
TEST(BattleCardPlayTest, EachCardTypeDecidesItsDropByTheBoard) {
  struct Case {
    const char* name;
    int32_t cardId;
    std::function<void(PlayWorld&, BattleCard&)> arrange;
    Play result;
    // The values stand in the order UID, TargetObjUID, TargetPlayerID, XPos, YPos. An XPos of -1
    // means that the position is taken from the drop tile when the case runs.
    RequesetCardPlay request;
  };
  // Builds an arrange step that sets the drop tile and nothing else.
  auto on = [](int32_t x, int32_t y) {
    return [x, y](PlayWorld& w, BattleCard& c) { c.dropBattleTile = w.Tile(x, y); };
  };
  // Being inside the spell area is enough for the player spell, while the minion and the area
  // spell are cancelled without a tile. The single spell is played at once on an avatar or a unit
  // and asks for a target on an empty tile.
  const std::vector<Case> cases = {
      {"relic on a free relic position", kRelic, on(1, 1), Play::Use, {101, 0, 0, 1, 1}},
      {"relic off the relic positions", kRelic, on(2, 2), Play::Cancel, {}},
      {"relic without a free relic tile", kRelic,
       [](PlayWorld& w, BattleCard& c) {
         w.FillOwnRericTiles(&w.unit);
         c.dropBattleTile = w.Tile(1, 1);
       },
       Play::Cancel, {}},
      {"minion over the spell area only", kMinion,
       [](PlayWorld&, BattleCard& c) { c.flags.AddFlag(BattleCard::Flag::InsideSpellArea); }, Play::Cancel, {}},
      {"minion on an occupied tile", kMinion,
       [](PlayWorld& w, BattleCard& c) {
         w.Tile(2, 2)->SetFieldObject(&w.unit);
         c.dropBattleTile = w.Tile(2, 2);
       },
       Play::Cancel, {}},
      {"minion on a free tile", kMinion, on(2, 4), Play::Use, {101, 0, 0, 2, 4}},
      {"area spell over the spell area only", kAreaSpell,
       [](PlayWorld&, BattleCard& c) { c.flags.AddFlag(BattleCard::Flag::InsideSpellArea); }, Play::Cancel, {}},
      {"area spell on a tile", kAreaSpell, on(1, 3), Play::Use, {101, 0, 0, 1, 3}},
      {"single spell on an empty tile", kSingleSpell, on(1, 3), Play::SelectTarget, {}},
      {"single spell on the opponent's avatar", kSingleSpell,
       [](PlayWorld& w, BattleCard& c) { c.dropBattleTile = w.RivalAvatarTile(); }, Play::Use, {101, 0, kRival, -1, -1}},
      {"single spell on a unit", kSingleSpell,
       [](PlayWorld& w, BattleCard& c) {
         w.Tile(3, 3)->SetFieldObject(&w.unit);
         c.dropBattleTile = w.Tile(3, 3);
       },
       Play::Use, {101, 0, 0, 3, 3}},
      {"player spell over the spell area", kPlayerSpell,
       [](PlayWorld&, BattleCard& c) { c.flags.AddFlag(BattleCard::Flag::InsideSpellArea); }, Play::Use, {101, 0, 0, 0, 0}},
      {"while an action plays", kMinion,
       [](PlayWorld& w, BattleCard& c) {
         // The drop on (2, 4) is the one that succeeds in the free tile case above, so the cancel
         // can come only from the running action. The replay case uses the same tile for the same
         // reason.
         w.flow().playingAction = true;
         c.dropBattleTile = w.Tile(2, 4);
       },
       Play::Cancel, {}},
      {"in a replay", kMinion,
       [](PlayWorld& w, BattleCard& c) {
         w.SetBattleType(BattleConstDefines::BattleType::Replay);
         c.dropBattleTile = w.Tile(2, 4);
       },
       Play::Cancel, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    PlayWorld w;
    ASSERT_TRUE(w.ready);
    BattleCard* card = w.HandCard(101, test.cardId);
    ASSERT_NE(card, nullptr);
    // No drag runs in this test, so the skill target is made here.
    card->skillTarget = card->CreateSkillTarget(*card->GetBattleCardData(), false);
    test.arrange(w, *card);
    // The sevens show whether PlayCard resets the request: after Cancel and SelectTarget it must
    // equal a default request, with nothing left from the caller.
    RequesetCardPlay request{7, 7, 7, 7, 7};
    EXPECT_EQ(card->PlayCard(request), test.result);
    RequesetCardPlay expected = test.request;
    if (expected.XPos < 0 && card->dropBattleTile) {
      expected.XPos = card->dropBattleTile->x();
      expected.YPos = card->dropBattleTile->y();
    }
    // Each case has a world with its own unit, so the unit's uid cannot be written in the table
    // and is filled in here.
    if (test.result == Play::Use && test.name == std::string("single spell on a unit")) expected.TargetObjUID = w.unit.GetUID();
    EXPECT_EQ(request.UID, expected.UID);
    EXPECT_EQ(request.TargetObjUID, expected.TargetObjUID);
    EXPECT_EQ(request.TargetPlayerID, expected.TargetPlayerID);
    EXPECT_EQ(request.XPos, expected.XPos);
    EXPECT_EQ(request.YPos, expected.YPos);
  }
}

TEST_F(BattleCardDragTest, AMinionDraggedOntoAFreeTileIsSentAndAwaitsTheServer) {
  ASSERT_NO_FATAL_FAILURE(Hold(kMinion));
  w.DragOnto(*card, 2, 2);
  // Must be read before another frame runs, since the connection would take the request out of the
  // queue.
  ASSERT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::ActiveTurn});
  const auto sent = w.SentBody<RequesetCardPlay>(0);
  EXPECT_EQ(sent.UID, 101);
  EXPECT_EQ(sent.XPos, 2);
  EXPECT_EQ(sent.YPos, 2);
  // The card stays in this state until an answer comes. PlayCancel then starts the slide back, and
  // InHand is checked after the 0.3 s that the slide is given.
  EXPECT_EQ(card->cardState(), BattleCard::State::WaitConnection);
  // The server refuses: the card slides back to its slot.
  card->PlayCancel();
  w.host.Seconds(0.3);
  EXPECT_TRUE(card->InHand());
}

// The first play leaves (2, 2) as the card's drop tile. If that tile survived the refusal, a later
// flick with no move over the board would play the card there again.
TEST_F(BattleCardDragTest, AFlickAfterARefusedPlaySendsNothingOnTheOldTile) {
  ASSERT_NO_FATAL_FAILURE(Hold(kMinion));
  w.DragOnto(*card, 2, 2);
  ASSERT_EQ(w.SentIds().size(), 1u);
  // The server refuses; the card is back in its slot.
  card->PlayCancel();
  w.host.Seconds(0.3);
  ASSERT_TRUE(card->InHand());
  // The queue must be empty at this point, or the later check for an empty queue would find the
  // first play instead of judging the flick.
  ASSERT_TRUE(w.SentIds().empty()) << "the refused play has gone out";
  // A short flick: the drag starts with its first move past the threshold and ends with no move between.
  auto* drag = card->view()->GetComponent<kit::gesture::TransformGesture>();
  ASSERT_NE(drag, nullptr);
  eng::Touch touch;
  touch.position = touch.pressPosition = w.BelowBoard();
  drag->PointerPressed(touch, 1.0);
  touch.position = w.BelowBoard() + eng::Vector2(0, 15);
  touch.phase = eng::TouchPhase::Moved;
  drag->PointerMoved(touch, 1.01);
  // The first move past the threshold changes the state at once, before a frame has run.
  ASSERT_EQ(card->cardState(), BattleCard::State::RemoteByUser);
  w.host.Frame();
  touch.phase = eng::TouchPhase::Ended;
  drag->PointerReleased(touch, false, 1.02);
  EXPECT_TRUE(w.SentIds().empty()) << "the flick plays nothing on the old tile";
  EXPECT_EQ(card->cardState(), BattleCard::State::InHand);
  // The old tile must be gone, not just left unused.
  EXPECT_EQ(card->dropBattleTile.get(), nullptr);
}

TEST_F(BattleCardDragTest, AReleaseOffTheBoardOrAnOpponentCardSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(Hold(kMinion));
  // The release lies 2000 pixels to the left of the hand, away from the board.
  w.DragFace(*card, w.BelowBoard(), w.BelowBoard() + eng::Vector2(-2000, 0));
  EXPECT_TRUE(w.SentIds().empty());
  EXPECT_EQ(card->cardState(), BattleCard::State::InHand);
  w.host.Seconds(0.3);
  EXPECT_TRUE(card->InHand());

  BattleCardCreateRequest request = w.Request(201, true);
  request.isOpponent = true;
  BattleCard* theirs = w.Made(request);
  ASSERT_NE(theirs, nullptr);
  w.Hand(true).Add(*theirs);
  w.host.Seconds(0.3);
  // Tile (2, 2) is free and the own minion can be played there, so nothing being sent here is due
  // to whose card it is.
  w.DragOnto(*theirs, 2, 2);
  EXPECT_TRUE(w.SentIds().empty());
  EXPECT_EQ(theirs->cardState(), BattleCard::State::InHand);
  eng::testing::LogCapture log;
  theirs->OnPressed(nullptr);
  // An own card logs its name, as in Press:Scout, while the opponent's card is logged without it.
  EXPECT_TRUE(log.Contains("Press:UnknownCard"));
}

TEST_F(BattleCardDragTest, ASpellDraggedOverTheBoardOffItsTilesIsPlayedOnTheSpellArea) {
  ASSERT_NO_FATAL_FAILURE(Hold(kPlayerSpell));
  // Past the last column's tiles, still over the board.
  const eng::Vector2 offTiles(w.fieldManager->field()->GetCamera()->WorldToScreenPoint(eng::Vector3(5.8f, 0.0f, 0.0f)));
  eng::testing::LogCapture log;
  w.DragFace(*card, w.BelowBoard(), offTiles);
  // The log shows that the ray met the spell area and not a tile, so the play below does not rest
  // on a tile being hit by chance.
  EXPECT_TRUE(log.Contains("RaycastHit name=SpellUseArea"));
  ASSERT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::ActiveTurn});
  const auto sent = w.SentBody<RequesetCardPlay>(0);
  EXPECT_EQ(sent.UID, 101);
  // A play on the spell area has no tile, so both coordinates stay 0.
  EXPECT_EQ(sent.XPos, 0);
  EXPECT_EQ(sent.YPos, 0);
  EXPECT_EQ(card->cardState(), BattleCard::State::WaitConnection);
  // Released off the board, it is not played.
  card->PlayCancel();
  w.host.Seconds(0.3);
  // The waiting time has drained the first play, so an empty queue after the next drag speaks for
  // that drag alone.
  ASSERT_TRUE(w.SentIds().empty());
  w.DragFace(*card, w.BelowBoard(), w.BelowBoard() + eng::Vector2(-2000, 0));
  EXPECT_TRUE(w.SentIds().empty());
  EXPECT_EQ(card->cardState(), BattleCard::State::InHand);
}

TEST_F(BattleCardDragTest, ASingleSpellOnAnEmptyTileOpensItsTargetChoice) {
  ASSERT_NO_FATAL_FAILURE(Hold(kSingleSpell));
  w.DragOnto(*card, 1, 3);
  EXPECT_TRUE(w.SentIds().empty());
  // The game now holds the card while the target is chosen. The choice is a child node of the
  // card, the card's own skill target is gone, and nothing is sent yet.
  EXPECT_EQ(card->cardState(), BattleCard::State::RemoteByGame);
  EXPECT_NE(CardChildOf<BattleCardSelectTarget>(*card), nullptr);
  EXPECT_EQ(card->skillTarget, nullptr);
}

TEST_F(BattleCardDragTest, OnlyAFallingCostOnAShownFacePlaysTheLowCostEffect) {
  ASSERT_NO_FATAL_FAILURE(Hold(kMinion));
  // The stand-in face has no mana mark of its own.
  CardView* face = card->view()->cardView();
  ASSERT_NE(face, nullptr);
  eng::SceneObject& mark = eng::CreateObject("ManaMark");
  // Passing false keeps the mark's local placement under the face instead of its place in the
  // world.
  mark.transform().SetParent(&face->transform(), false);
  face->m_manaImage = &mark.AddComponent<eng::ui::Image>();
  // The card starts at cost 2. Raising it to 3 first makes the next change a fall, from 3 to 2,
  // and happens before the log is captured.
  card->UpdateHandCardCost(3);
  eng::testing::LogCapture log;
  card->UpdateHandCardCost(2);
  EXPECT_TRUE(log.Contains("Update card cost:3→2"));
  EXPECT_EQ(card->GetCost(), 2);
  FieldEffectPlayer* effect = CardChildOf<FieldEffectPlayer>(*card);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->refTransform(), &card->view()->cardView()->m_manaImage->transform());
  // The first effect is removed and a frame is run, so finding none at the end shows that the rise
  // from 2 to 3 made no new one.
  effect->Kill();
  w.host.Frame();
  card->UpdateHandCardCost(3);
  EXPECT_EQ(card->GetCost(), 3);
  EXPECT_EQ(CardChildOf<FieldEffectPlayer>(*card), nullptr);
}

TEST_F(BattleCardDragTest, TheFaceBringsItsOwnManaMarkForTheLowCostEffect) {
  ASSERT_NO_FATAL_FAILURE(Hold(kMinion));
  CardView* face = card->view()->cardView();
  ASSERT_NE(face, nullptr);
  ASSERT_NE(face->m_manaImage.get(), nullptr);
  // HandCard gives cost 2, so 1 is a fall. This time the effect must sit on the mark that came
  // with the face.
  card->UpdateHandCardCost(1);
  FieldEffectPlayer* effect = CardChildOf<FieldEffectPlayer>(*card);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->refTransform(), &face->m_manaImage->transform());
}

TEST(BattleCardPlayTest, RefusedOrUnknownReleasesReturnTheCardAndCloseTheChoice) {
  struct Case {
    const char* name;
    int32_t cardId;
    std::function<void(PlayWorld&)> arrange;
    const char* logged;
  };
  // The minion is dropped on a tile where it could normally be played, so only the navigation
  // refuses it. The second case gets past the navigation and fails on its card type. The log texts
  // tell the two reasons apart, since the end state is the same.
  const std::vector<Case> cases = {
      {"a move the tutorial does not lead to", kMinion, [](PlayWorld& w) { w.navigation.allow = false; },
       "<color='red'>ナビゲーションと違うカードPlay uid=101</color>"},
      {"a card type the client does not handle", kOddCard, [](PlayWorld&) {}, "未対応のカードタイプ"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    PlayWorld w;
    ASSERT_TRUE(w.ready);
    BattleCard* card = w.HandCard(101, test.cardId);
    ASSERT_NE(card, nullptr);
    test.arrange(w);
    eng::testing::LogCapture log;
    w.DragOnto(*card, 2, 2);
    EXPECT_TRUE(log.Contains(test.logged));
    EXPECT_TRUE(w.SentIds().empty());
    EXPECT_EQ(card->cardState(), BattleCard::State::InHand);
    EXPECT_EQ(card->skillTarget, nullptr);
  }
}

TEST_F(BattleCardDragTest, TheDragEndsInTheHandWhenPlayStopsMidway) {
  ASSERT_NO_FATAL_FAILURE(Hold(kMinion));
  auto* drag = card->view()->GetComponent<kit::gesture::TransformGesture>();
  eng::Touch touch;
  touch.position = touch.pressPosition = w.BelowBoard();
  drag->PointerPressed(touch, 0.0);
  touch.position = w.ScreenOf(*w.Tile(2, 2));
  touch.phase = eng::TouchPhase::Moved;
  drag->PointerMoved(touch, 0.01);
  w.host.Frame();
  ASSERT_EQ(card->cardState(), BattleCard::State::RemoteByUser);
  // From here the flow no longer allows play. The next move must end the drag by itself, without
  // waiting for a frame or for the release.
  w.flow().playable = false;
  touch.position = w.ScreenOf(*w.Tile(2, 4));
  drag->PointerMoved(touch, 0.02);
  EXPECT_EQ(card->cardState(), BattleCard::State::InHand);
  touch.phase = eng::TouchPhase::Ended;
  // The finger still lifts after the drag has ended, and this late release must not play the card
  // on the tile below it.
  drag->PointerReleased(touch, false, 0.03);
  EXPECT_TRUE(w.SentIds().empty());
}

TEST_F(BattleCardDragTest, ARelicLimitIsToastedOnceOnReleaseNotWhileDragging) {
  ASSERT_NO_FATAL_FAILURE(Hold(kRelic));
  w.FillOwnRericTiles(&w.unit);
  w.DragOnto(*card, 1, 1);
  // The drag passes over the board in several moves, each followed by a frame. A notification
  // raised while dragging would add more entries, so exactly one means that it came from the
  // release.
  EXPECT_EQ(w.rules().notified, std::vector<BattleFieldManager::NotificationType>{BattleFieldManager::NotificationType::RericLimit});
  EXPECT_EQ(card->cardState(), BattleCard::State::InHand);
}

TEST_F(BattleCardDragTest, ATapRaisesTheCardAndATakenOverGestureReachesOnlyTheNewEvent) {
  ASSERT_NO_FATAL_FAILURE(Hold(kMinion));
  std::vector<int32_t> tapped;
  // Records the uid of the tapped card, or 0 when the event carries no card data.
  auto subscription = w.hub.OnSelectCardAsObservable().Subscribe(
      [&tapped](const std::shared_ptr<BattleCardData>& data) { tapped.push_back(data ? data->uid() : 0); });
  eng::testing::LogCapture log;
  card->view()->OnPress(nullptr);
  EXPECT_TRUE(log.Contains("Press:Scout"));
  EXPECT_TRUE(log.Contains("CardFlick"));
  EXPECT_EQ(tapped, std::vector<int32_t>{101});

  std::vector<BattleCard::CardGestureEventType> routed;
  {
    // While the event is overwritten, gestures go to the returned event and the card's own
    // handlers stay silent: the tap count stays at 1, and a started transform does not take the
    // card out of the hand.
    std::shared_ptr<BattleCard::OnCardGestureEvent> taken = card->OverwriteGestureEvent();
    taken->AddListener([&routed](BattleCard::CardGestureEventType type, kit::gesture::Gesture*) { routed.push_back(type); });
    card->view()->OnPress(nullptr);
    card->view()->OnTransformStart(nullptr);
    card->view()->OnTransformComplete(nullptr);
    EXPECT_EQ(tapped.size(), 1u) << "the card's own tap no longer runs";
    EXPECT_EQ(card->cardState(), BattleCard::State::InHand);
  }
  using T = BattleCard::CardGestureEventType;
  EXPECT_EQ(routed, (std::vector<T>{T::OnTap, T::OnTransformStart, T::OnTransformComplete}));
  // Puts the card's own handling back. The next tap raises `tapped` to 2, and `routed` stays at 3.
  card->ResetGestureEvent();
  card->view()->OnPress(nullptr);
  EXPECT_EQ(tapped.size(), 2u);
  EXPECT_EQ(routed.size(), 3u);
}

TEST_F(BattleCardDragTest, TheMulliganAreasMarkTheCardWhileItsCollisionIsOn) {
  ASSERT_NO_FATAL_FAILURE(Hold(kMinion));
  using F = BattleCard::Flag;
  BattleCardFacade& face = *card->view();
  // The marks follow the areas only while this is on. The events are raised by hand, so neither
  // physics nor a real move is involved.
  card->SetupCollision(true);
  EXPECT_TRUE(face.collider()->enabled());
  face.onDropEvent().Invoke("Keep", DragAndDropState::Enter);
  face.onDropEvent().Invoke("Change", DragAndDropState::Enter);
  // An identifier other than Keep and Change has no mark, and must not disturb those two.
  face.onDropEvent().Invoke("Other", DragAndDropState::Enter);
  EXPECT_TRUE(card->flags.HasFlag(F::InsideKeepArea));
  EXPECT_TRUE(card->flags.HasFlag(F::InsideChangeArea));
  face.onDropEvent().Invoke("Keep", DragAndDropState::Exit);
  // The value 2 is neither Enter nor Exit, so the mark for Change must stay as it was.
  face.onDropEvent().Invoke("Change", static_cast<DragAndDropState>(2));
  EXPECT_FALSE(card->flags.HasFlag(F::InsideKeepArea));
  EXPECT_TRUE(card->flags.HasFlag(F::InsideChangeArea));
  // Turns the collider off and makes the card deaf to the areas. Marks already set are not cleared
  // by this, so InsideChangeArea remains.
  card->SetupCollision(false);
  EXPECT_FALSE(face.collider()->enabled());
  face.onDropEvent().Invoke("Change", DragAndDropState::Exit);
  EXPECT_TRUE(card->flags.HasFlag(F::InsideChangeArea)) << "an inactive card ignores the areas";
}

TEST(BattleCardPlayTest, HandCardsAimAtTheirEllipseSlotAndReAimWhenTheirIndexChangesMidSlide) {
  Tests::CardWorld w;
  for (bool opponent : {false, true}) {
    SCOPED_TRACE(opponent ? "opponent" : "own");
    BattleHandPresenter& hand = w.Hand(opponent);
    std::vector<BattleCard*> cards;
    for (int32_t uid : {1, 2, 3}) {
      // Both hands live in the same world, so the opponent's uids are moved to 11, 12 and 13 to
      // keep them apart from the own 1, 2 and 3.
      BattleCardCreateRequest request = w.Request(uid + (opponent ? 10 : 0));
      request.isOpponent = opponent;
      cards.push_back(w.Made(request));
      ASSERT_NE(cards.back(), nullptr);
      hand.Add(*cards.back());
    }
    w.host.Seconds(0.3);
    const BattleHandView& fan = *hand.view();
    // The step between neighbouring cards depends on the number of cards. The index is held to the
    // last entry in case the table is shorter than that.
    const float delta = fan.deltaDegs()[std::min<size_t>(3, fan.deltaDegs().size() - 1)];
    for (int i = 0; i < 3; ++i) {
      // The own fan is centred on 90 degrees and the opponent's on 270. With a step of 10 the own
      // cards would lie at 100, 90 and 80, the opponent's at 260, 270 and 280, so index 0 is the
      // leftmost card in both hands.
      const float theta = (opponent ? 270.0f - delta + i * delta : 90.0f + delta - i * delta) * eng::Mathf::Deg2Rad;
      // The point on the ellipse with half axes a and b, reduced to a direction of length 1, which
      // is what cardAngle holds.
      const eng::Vector2 expected = eng::Vector2(fan.a() * std::cos(theta), fan.b() * std::sin(theta)).normalized();
      EXPECT_NEAR(cards[i]->cardAngle.x, expected.x, 1e-4f) << i;
      EXPECT_NEAR(cards[i]->cardAngle.y, expected.y, 1e-4f) << i;
    }
    // The last card starts for slot 1 of 2, and on its way becomes the only card.
    hand.Remove(cards[0]->GetUID());
    // Shorter than the 0.3 s given to a full slide, so the second removal changes the card's index
    // while it is still moving.
    w.host.Seconds(0.1);
    EXPECT_EQ(cards[2]->handIndex, 1);
    hand.Remove(cards[1]->GetUID());
    w.host.Seconds(0.3);
    EXPECT_EQ(cards[2]->handIndex, 0);
    EXPECT_EQ(cards[2]->handNum, 1);
    // The card must come to rest in the slot of a single card. Had it kept its first aim, it would
    // stop at slot 1 of 2.
    const eng::Vector3 rest = fan.GetSlot(0, 1, opponent).position;
    const eng::Vector3 at = cards[2]->view()->transform().localPosition();
    EXPECT_NEAR(at.x, rest.x, 0.01f);
    EXPECT_NEAR(at.y, rest.y, 0.01f);
    EXPECT_TRUE(cards[2]->InHand());
  }
}

TEST(BattleCardPlayTest, ABoxDropCoversItsRectangleAsATrigger) {
  eng::testing::Host host;
  eng::SceneObject& object = eng::CreateObject("Drop");
  eng::RectTransform& rect = object.ConvertToRectTransform();
  rect.SetSizeDelta({120, 80});
  object.tag = "Battle/Drop";
  auto& box = object.AddComponent<eng::physics::BoxCollider2D>();
  auto& drop = object.AddComponent<BattleBoxDrop>();
  // The collider is assigned before Initialize, which makes it a trigger and gives it the
  // rectangle's size of 120 by 80.
  drop.m_Collider2D = &box;
  drop.Initialize();
  EXPECT_TRUE(box.isTrigger);
  EXPECT_EQ(box.size, eng::Vector2(120, 80));
  EXPECT_TRUE(drop.IsTag("Battle/Drop"));
  EXPECT_FALSE(drop.IsTag("Battle/Field"));
  drop.SetEnableCollider(false);
  EXPECT_FALSE(box.enabled());
  // DropEnabled and SetEnableCollider act on the same switch, so either can undo the other.
  drop.DropEnabled(true);
  EXPECT_TRUE(box.enabled());
}

}  // namespace
}  // namespace cardplay_test
