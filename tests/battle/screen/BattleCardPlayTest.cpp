#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleRequests.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "battle/rules/BattleTile.h"
#include "features/deck/card/CardView.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldTileGrid.h"
#include "battle/screen/BattleCardSelectTarget.h"
#include "battle/screen/CardWorld.h"
#include "battle/screen/RericTile.h"
#include "data/MasterDataSetFixture.h"
#include "platform/engine/core/SceneObject.h"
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
constexpr int32_t kRival = Testing::BattleScreenWorld::kOpponentId;
using Play = BattleCard::PlayResult;

// The first child node of the card of that type, or none.
template <class T>
T* CardChildOf(const BattleCard& card) {
  for (IBehaviour* node = card.child(); node; node = node->next())
    if (auto* found = dynamic_cast<T*>(node)) return found;
  return nullptr;
}

constexpr int32_t kMinion = 60, kRelic = 61, kAreaSpell = 62, kSingleSpell = 63, kPlayerSpell = 64;

// The field manager sends into the world's battle message manager, which has no server and keeps the
// requests queued.
class QueuedFieldManager : public BattleFieldManager {
 public:
  using BattleFieldManager::BattleFieldManager;

 protected:
  BattleMessageManager* Connection() const override {
    VM* owner = vm();
    return owner ? owner->battleMessageManager().get() : nullptr;
  }
};

// The field of the test: own avatar at (2, 0), the opponent's at (2, 6), own relic positions (1, 1) and
// (3, 1); cards of each type whose spells have one skill each (single: any avatar or unit).
struct PlayWorld : Tests::CardWorld {
  PlayWorld() {
    Json doc = LoadMiniMaster();
    doc["m_card_list"] = Json::array({
        Json{{"i", kMinion}, {"n", "Scout"}, {"c", 1}, {"co", 2}},
        Json{{"i", kRelic}, {"n", "Totem"}, {"c", 3}, {"co", 2}},
        Json{{"i", kAreaSpell}, {"n", "Storm"}, {"c", 2}, {"co", 2}, {"s1", 702}},
        Json{{"i", kSingleSpell}, {"n", "Bolt"}, {"c", 2}, {"co", 2}, {"s1", 703}},
        Json{{"i", kPlayerSpell}, {"n", "Draw"}, {"c", 2}, {"co", 2}, {"s1", 704}},
    });
    doc["m_card_skill_list"] = Json::array({
        Json{{"i", 702}, {"s", 1}, {"t", 2}, {"e1", 801}},
        Json{{"i", 703}, {"s", 1}, {"t", 1}, {"e1", 801}},
        Json{{"i", 704}, {"s", 1}, {"t", 0}},
    });
    doc["m_target_list"] = Json::array({Json{{"i", 901}, {"tl", 3}, {"tt", 8}, {"e", true}}});
    doc["m_effect_list"] = Json::array({Json{{"i", 801}, {"to", 901}, {"et", 1}}});
    MasterDataManager::SetMasterDataSet(ReadySet(doc));
    ready = LoadField<QueuedFieldManager>({{1, 1}, {3, 1}});
    fieldManager->OnCanCardDrag();
  }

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
    IFieldObject* avatar = fieldManager->GetFieldAvatar(true);
    return avatar ? fieldManager->GetTile(avatar->GetTileX(), avatar->GetTileY()) : nullptr;
  }
  void FillOwnRericTiles(IFieldObject* unit) {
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
    ASSERT_NE(drag, nullptr);
    eng::Touch touch;
    touch.position = from;
    touch.pressPosition = from;
    drag->PointerPressed(touch, 0.0);
    for (int step = 1; step <= 3; ++step) {
      touch.position = from + (to - from) * (static_cast<float>(step) / 3.0f);
      touch.phase = eng::TouchPhase::Moved;
      drag->PointerMoved(touch, 0.01 * step);
      host.Frame();
    }
    touch.phase = eng::TouchPhase::Ended;
    drag->PointerReleased(touch, false, 0.1);
  }

  bool ready = false;
  FakeFieldObject unit{FieldType::Minion, true, kOpponentId};
};

TEST(BattleCardPlayTest, EachCardTypeDecidesItsDropByTheBoard) {
  struct Case {
    const char* name;
    int32_t cardId;
    std::function<void(PlayWorld&, BattleCard&)> arrange;
    Play result;
    RequesetCardPlay request;
  };
  auto on = [](int32_t x, int32_t y) {
    return [x, y](PlayWorld& w, BattleCard& c) { c.dropBattleTile = w.Tile(x, y); };
  };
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
    card->skillTarget = card->CreateSkillTarget(*card->GetBattleCardData(), false);
    test.arrange(w, *card);
    RequesetCardPlay request{7, 7, 7, 7, 7};
    EXPECT_EQ(card->PlayCard(request), test.result);
    RequesetCardPlay expected = test.request;
    if (expected.XPos < 0 && card->dropBattleTile) {
      expected.XPos = card->dropBattleTile->x();
      expected.YPos = card->dropBattleTile->y();
    }
    if (test.result == Play::Use && test.name == std::string("single spell on a unit")) expected.TargetObjUID = w.unit.GetUID();
    EXPECT_EQ(request.UID, expected.UID);
    EXPECT_EQ(request.TargetObjUID, expected.TargetObjUID);
    EXPECT_EQ(request.TargetPlayerID, expected.TargetPlayerID);
    EXPECT_EQ(request.XPos, expected.XPos);
    EXPECT_EQ(request.YPos, expected.YPos);
  }
}

TEST(BattleCardPlayTest, AMinionDraggedOntoAFreeTileIsSentAndAwaitsTheServer) {
  PlayWorld w;
  ASSERT_TRUE(w.ready);
  BattleCard* card = w.HandCard(101, kMinion);
  ASSERT_NE(card, nullptr);
  w.DragOnto(*card, 2, 2);
  ASSERT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::ActiveTurn});
  const auto sent = w.SentBody<RequesetCardPlay>(0);
  EXPECT_EQ(sent.UID, 101);
  EXPECT_EQ(sent.XPos, 2);
  EXPECT_EQ(sent.YPos, 2);
  EXPECT_EQ(card->cardState(), BattleCard::State::WaitConnection);
  // The server refuses: the card slides back to its slot.
  card->PlayCancel();
  w.host.Seconds(0.3);
  EXPECT_TRUE(card->InHand());
}

TEST(BattleCardPlayTest, AReleaseOffTheBoardOrAnOpponentCardSendsNothing) {
  PlayWorld w;
  ASSERT_TRUE(w.ready);
  BattleCard* card = w.HandCard(101, kMinion);
  ASSERT_NE(card, nullptr);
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
  w.DragOnto(*theirs, 2, 2);
  EXPECT_TRUE(w.SentIds().empty());
  EXPECT_EQ(theirs->cardState(), BattleCard::State::InHand);
  eng::testing::LogCapture log;
  theirs->OnPressed(nullptr);
  EXPECT_TRUE(log.Contains("Press:UnknownCard"));
}

TEST(BattleCardPlayTest, ASingleSpellOnAnEmptyTileOpensItsTargetChoice) {
  PlayWorld w;
  ASSERT_TRUE(w.ready);
  BattleCard* card = w.HandCard(101, kSingleSpell);
  ASSERT_NE(card, nullptr);
  w.DragOnto(*card, 1, 3);
  EXPECT_TRUE(w.SentIds().empty());
  EXPECT_EQ(card->cardState(), BattleCard::State::RemoteByGame);
  EXPECT_NE(CardChildOf<BattleCardSelectTarget>(*card), nullptr);
  EXPECT_EQ(card->skillTarget, nullptr);
}

TEST(BattleCardPlayTest, OnlyAFallingCostOnAShownFacePlaysTheLowCostEffect) {
  PlayWorld w;
  ASSERT_TRUE(w.ready);
  BattleCard* card = w.HandCard(101, kMinion);
  ASSERT_NE(card, nullptr);
  // The stand-in face has no mana mark of its own.
  CardView* face = card->view()->cardView();
  ASSERT_NE(face, nullptr);
  eng::SceneObject& mark = eng::CreateObject("ManaMark");
  mark.transform().SetParent(&face->transform(), false);
  face->m_manaImage = &mark.AddComponent<eng::ui::Image>();
  card->UpdateHandCardCost(3);
  eng::testing::LogCapture log;
  card->UpdateHandCardCost(2);
  EXPECT_TRUE(log.Contains("Update card cost:3→2"));
  EXPECT_EQ(card->GetCost(), 2);
  FieldEffectPlayer* effect = CardChildOf<FieldEffectPlayer>(*card);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->refTransform(), &card->view()->cardView()->m_manaImage->transform());
  effect->Kill();
  w.host.Frame();
  card->UpdateHandCardCost(3);
  EXPECT_EQ(card->GetCost(), 3);
  EXPECT_EQ(CardChildOf<FieldEffectPlayer>(*card), nullptr);
}

}  // namespace
}  // namespace cardplay_test
