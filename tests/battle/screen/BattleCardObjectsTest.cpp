/*
 * Takes battle cards from creation to death and checks their registration by uid, the face or
 * sleeve a request selects, the marks handed to the animator, the drop areas and several
 * rotations. Most tests build a CardWorld, get a card from it and read the outcome from the card's
 * flags and from the facade that is its view. Create returns a card whose view is still loading,
 * while Made is used where the test goes on to read the view. Time is stepped by frames or seconds
 * through the host, so an expectation holds for the moment at which it stands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/direction/animation/BattleCardFlipAnimations.h"
#include "battle/screen/CardWorld.h"
#include "cards/CardView.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"

namespace battlecards_test {
namespace {

using namespace Vantor;
using Vantor::Tests::CardWorld;
using FacadeFlag = BattleCardFacade::Flag;
using RequestType = BattleCardCreateRequest::RequestType;

// A missing anchor counts as not shown. activeSelf reads the object's own switch, so an inactive
// parent would not change the answer.
bool Shown(eng::Transform* anchor) { return anchor && anchor->sceneObject().activeSelf(); }

// The angle in degrees between two rotations (0 when they are the same, either sign of the quaternion).
float AngleBetween(eng::Quaternion a, eng::Quaternion b) { return eng::Quaternion::Angle(a, b); }

// The uid lookup belongs to the latest card made with that uid, and a dying card may clear the
// slot only while it still holds it. Here uid 7 leads to the first card, then to the second; the
// first one's death leaves the second in place, and the second one's death empties the slot.
TEST(BattleCardManagerTest, ADuplicateUidIsLoggedTakenOverAndNotLostWhenTheOlderCardDies) {
  CardWorld w;
  BattleCard* first = w.manager->Create(w.Request(7), w.hud().uiAnchor);
  ASSERT_NE(first, nullptr);
  // Registered at once, before its view has loaded.
  EXPECT_EQ(w.manager->FindCard(7), first);
  EXPECT_FALSE(first->IsSetupDone());

  BattleCard* second = w.manager->Create(w.Request(7), w.hud().uiAnchor);
  // The text is matched with uid and name, so rewording the log message breaks this test.
  EXPECT_TRUE(w.host.log().Contains("カードが重複していますUID:7 Name:Totem"));
  EXPECT_EQ(w.manager->FindCard(7), second);
  // The replaced card loses the lookup but stays a child of the manager, so it is still alive and
  // has to be killed like any other.
  EXPECT_EQ(first->parent(), w.manager.get());

  // The reference turns false when its node dies, which the raw pointer could not tell.
  NodeRef<BattleCard> older(first), newer(second);
  first->Kill();
  // A frame runs between Kill and the checks, so the removal need not be immediate.
  w.host.Frame();
  EXPECT_FALSE(older);
  EXPECT_EQ(w.manager->FindCard(7), second) << "the older card's death took the newer one's slot";

  second->Kill();
  w.host.Frame();
  EXPECT_EQ(w.manager->FindCard(7), nullptr);
  EXPECT_EQ(w.manager->FindCard(8), nullptr);
}

TEST(BattleCardManagerTest, TheRequestDecidesTheFaceTheMarksAndTheTurn) {
  struct Case {
    const char* name;
    RequestType type;
    bool opponent, backOnly, reverse;
    // Null means that no face is expected, and the sleeve is checked instead.
    const char* face;  // the face's object name; empty: the pooled face
    // `front` names the active anchor, and the back is expected to be its opposite. `hidden` is
    // the card's Hide flag, not the state of an anchor.
    bool front, hasFront, notOperated, hidden, turned;
  };
  // An opponent's card is marked NotOperated in each row. Without reversal it is also marked Hide;
  // with reversal it loses Hide and gets a half turn about y. The last row shows that isBackOnly
  // wins over both the secret type and the reversal: no face is loaded and no turn is made.
  const std::vector<Case> cases = {
      {"own card", RequestType::Default, false, false, false, "", true, true, false, false, false},
      {"opponent's card", RequestType::Default, true, false, false, "", true, true, true, true, false},
      {"opponent's reversed card", RequestType::Default, true, false, true, "", true, true, true, false, true},
      {"deck-out face", RequestType::DeckOut, false, false, false, "char_card_deckout", true, true, false, false, false},
      {"secret face", RequestType::Secret, true, false, true, "char_card_secret", true, true, true, false, true},
      {"back only is never turned", RequestType::Secret, true, true, true, nullptr, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case lets uid 3 be used again without meeting the previous card.
    CardWorld w;
    BattleCardCreateRequest request = w.Request(3);
    request.requestType = c.type;
    request.isOpponent = c.opponent;
    request.isBackOnly = c.backOnly;
    request.isReverse = c.reverse;
    request.sleeveId = 5;
    // The two coordinates differ in size and sign, so a dropped or swapped one would show.
    request.initLocalPos = {12, -34, 0};
    request.initAlpha = 0;
    BattleCard* card = w.Made(request);
    ASSERT_NE(card, nullptr);
    BattleCardFacade* facade = card->view();
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade->transform().parent(), w.hud().uiAnchor);
    EXPECT_EQ(facade->transform().localPosition(), eng::Vector3(12, -34, 0));
    EXPECT_EQ(facade->canvasGroup()->alpha, 0.0f);
    EXPECT_EQ(Shown(facade->frontAnchor()), c.front);
    EXPECT_EQ(Shown(facade->backAnchor()), !c.front);
    EXPECT_EQ(facade->flags.HasFlag(FacadeFlag::HasFront), c.hasFront);
    EXPECT_EQ(card->flags.HasFlag(BattleCard::Flag::NotOperated), c.notOperated);
    EXPECT_EQ(card->flags.HasFlag(BattleCard::Flag::Hide), c.hidden);
    const eng::Quaternion halfTurn = eng::Quaternion::AngleAxis(180, eng::Vector3(0, 1, 0));
    EXPECT_NEAR(AngleBetween(facade->transform().localRotation(), c.turned ? halfTurn : eng::Quaternion::identity), 0, 0.01f);
    if (c.face) {
      ASSERT_NE(facade->cardView(), nullptr);
      // For the pooled face it is enough that a face exists; its object name is not compared.
      if (*c.face) EXPECT_EQ(facade->cardView()->sceneObject().name(), c.face);
      EXPECT_EQ(facade->cardView()->transform().parent(), facade->frontAnchor());
      EXPECT_EQ(facade->model.size, BattleCardSettings::Size::handCard);
    } else {
      ASSERT_NE(facade->sleeve().entity(), nullptr);
      // Sleeve id 5 leads to the prefab numbered 0007, so the number in the path is not the id
      // itself.
      EXPECT_EQ(facade->sleeve().path(), "interface/prefab/itemsleeve0007");
    }
    EXPECT_EQ(card->param.isOpponent, c.opponent);
    EXPECT_EQ(card->param.sleeveId, 5);
  }
}

// Leads one facade from its sleeve to a secret face, through two ignored faces and back to the
// sleeve, then loads a prefab without CardView into a second facade. HasFront records that a face
// was loaded, not which side is up, and so it stays set when the sleeve covers the card again.
TEST(BattleCardFacadeTest, AFaceComesOnceTheSleeveGivesWayToALaterFaceAndAFaceWithoutCardViewIsNone) {
  CardWorld w;
  BattleCardCreateRequest request = w.Request(4);
  request.isBackOnly = true;
  request.sleeveId = 99;  // no such sleeve: sleeve 1
  BattleCard* card = w.Made(request);
  ASSERT_NE(card, nullptr);
  BattleCardFacade& facade = *card->view();
  EXPECT_EQ(facade.sleeve().path(), "interface/prefab/itemsleeve0001");
  EXPECT_FALSE(Shown(facade.frontAnchor()));

  // A face arriving after the sleeve (a secret revealed) turns the front on.
  int loaded = 0;
  facade.SetupSecret(w.Request(4).cardViewModel, [&loaded] { ++loaded; });
  // The wait is bounded, so a face that never arrives fails the test here instead of hanging it.
  ASSERT_TRUE(w.host.RunUntil([&] { return facade.flags.HasFlag(FacadeFlag::HasFront); }, 30));
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(Shown(facade.frontAnchor()));
  EXPECT_FALSE(Shown(facade.backAnchor()));
  CardView* shown = facade.cardView();

  // A faced facade keeps its face: no load, no callback.
  facade.SetupFront(w.Request(4).cardViewModel, [&loaded] { ++loaded; });
  facade.SetupDeckOut(w.Request(4).cardViewModel, [&loaded] { ++loaded; });
  // The frames give a wrongly started load time to finish and raise the count.
  w.host.Frames(3);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(facade.cardView(), shown);

  // The sleeve shows the back again, and the face flag stays.
  facade.SetupSleeve(1);
  w.host.Frames(3);
  EXPECT_TRUE(Shown(facade.backAnchor()));
  EXPECT_TRUE(facade.flags.HasFlag(FacadeFlag::HasFront));

  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  // The prefab is registered and can be loaded, so the missing face below comes from its lack of a
  // CardView and not from an unknown path.
  registry.Add("battle/ui/card/prefabs/faceless", [](eng::PrefabBuilder& b) { b.Root("faceless").Rect(eng::Anchor::StretchAll); });
  BattleCard* other = w.Made(w.Request(5));
  ASSERT_NE(other, nullptr);
  BattleCardFacade& bare = *other->view();
  // Made has already given this card a face, and a facade with HasFront ignores further faces, as
  // seen above. Clearing the flag and the view lets the next Setup load.
  bare.flags.DelFlag(FacadeFlag::HasFront);
  bare.SetCardView(nullptr);
  int called = 0;
  bare.Setup(w.Request(5).cardViewModel, "battle/ui/card/prefabs/faceless", [&called] { ++called; });
  w.host.Frames(5);
  EXPECT_FALSE(bare.flags.HasFlag(FacadeFlag::HasFront));
  EXPECT_EQ(bare.cardView(), nullptr);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(bare.card().entity(), nullptr) << "the pooled face goes once a special face is loaded";
}

// The On flags are requests for one frame: the late pass copies them to the animator and clears
// them, so an owner must set its flag again for as long as the mark should last. Frame 1 has
// OnPlayable and shows Playable; frame 2 has only OnSelectable, so Playable goes off and
// Selectable comes on; frame 3 has neither and Selectable goes off.
TEST(BattleCardFacadeTest, AMarkLastsUntilTheLatePassAfterItsOwnerStopsSettingIt) {
  CardWorld w;
  BattleCard* card = w.Made(w.Request(6));
  ASSERT_NE(card, nullptr);
  BattleCardFacade& facade = *card->view();
  eng::anim::Animator& animator = *facade.animator();
  facade.flags.AddFlag(FacadeFlag::OnPlayable);
  w.host.Frame();
  EXPECT_TRUE(animator.GetBool("Playable"));
  EXPECT_FALSE(animator.GetBool("Selectable"));
  EXPECT_FALSE(facade.flags.HasFlag(FacadeFlag::OnPlayable));
  facade.flags.AddFlag(FacadeFlag::OnSelectable);
  w.host.Frame();
  EXPECT_FALSE(animator.GetBool("Playable"));
  EXPECT_TRUE(animator.GetBool("Selectable"));
  w.host.Frame();
  EXPECT_FALSE(animator.GetBool("Selectable"));
}

TEST(BattleCardFacadeTest, DropAreasReportEnterAndExitWhileTheColliderIsOn) {
  CardWorld w;
  BattleCard* card = w.Made(w.Request(8));
  ASSERT_NE(card, nullptr);
  BattleCardFacade& facade = *card->view();
  EXPECT_FALSE(facade.collider()->enabled());
  EXPECT_FALSE(facade.rigidBody()->simulated);
  std::vector<std::string> events;
  // The id and the state are joined into one string, so a single comparison at the end checks
  // names, order and count.
  facade.onDropEvent().AddListener([&events](std::string id, DragAndDropState state) {
    events.push_back(id + (state == DragAndDropState::Enter ? ":enter" : ":exit"));
  });
  // Makes a 40 by 40 trigger box at the given place. Only with `dropArea` does it carry the
  // component whose identifier is reported.
  auto area = [&](const char* name, eng::Vector3 at, bool dropArea) {
    eng::SceneObject& object = eng::CreateObject(name, w.hud().uiAnchor);
    object.transform().SetPosition(at);
    auto& box = object.AddComponent<eng::physics::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {40, 40};
    if (dropArea) object.AddComponent<BattleCardDropArea>().m_Identifier = name;
  };
  const eng::Vector3 home = facade.transform().position();
  // Keep lies under the card, and Plain lies 1000 units to the right without the drop area
  // component. Moving the card onto Plain must therefore report leaving Keep and nothing about
  // Plain.
  area("Keep", home, true);
  area("Plain", home + eng::Vector3(1000, 0, 0), false);
  w.host.Seconds(0.1);
  EXPECT_TRUE(events.empty()) << "the collider is off until the card object turns it on";

  // The card already stands on Keep, so turning the collider on is enough for an enter, without
  // any move.
  facade.SetActiveCollider(true);
  w.host.Seconds(0.1);
  facade.transform().SetPosition(home + eng::Vector3(1000, 0, 0));
  w.host.Seconds(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"Keep:enter", "Keep:exit"}));
}

TEST(BattleCardSettingsTest, FieldTilesMapToCardPositions) {
  struct Case {
    int32_t x, y;
    eng::Vector3 at;
  };
  // The three points fit x = 220 * (column - 2) and y = 470 - 120 * row. Tile (4, 6) gives 220 * 2
  // = 440 and 470 - 720 = -250, so column 2 is the middle and rows run downward.
  for (const Case& c : std::vector<Case>{{0, 0, {-440, 470, 0}}, {2, 3, {0, 110, 0}}, {4, 6, {440, -250, 0}}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(BattleCardSettings::GetCardPositionFromFieldPos(c.x, c.y), c.at);
  }
}

// The tween must run over angles. After 720 degrees the rotation equals the start, so a blend
// between the two end quaternions would not move at all.
TEST(BattleCardSettingsTest, TheLocalRotateSpinsWholeTurnsWithTheDefaultEaseAndAppliesZBeforeY) {
  CardWorld w;
  eng::SceneObject& object = eng::CreateObject("Spinner", w.hud().uiAnchor);
  eng::Ref<eng::Transform> t(&object.transform());
  tw::Tween spin = BattleCardSettings::DoCardLocalRotate(t, eng::Vector3(0, 720, 0), 0.3f);
  // The out-quad ease reaches v = 0.25 at 1 - sqrt(0.75) of the duration: a quarter of 720 is a half turn.
  spin.Goto(0.3f * (1.0f - std::sqrt(0.75f)));
  EXPECT_NEAR(AngleBetween(t->localRotation(), eng::Quaternion::AngleAxis(180, eng::Vector3(0, 1, 0))), 0, 0.2f);
  spin.Goto(0.3f);
  EXPECT_NEAR(AngleBetween(t->localRotation(), eng::Quaternion::identity), 0, 0.01f);

  // From a start tilted 350 degrees about z (read as -10), toward z = 20 and y = 90: z by 30, then y.
  t->SetLocalEulerAngles({0, 0, 350});
  const eng::Quaternion q0 = t->localRotation();
  tw::Tween tilt = BattleCardSettings::DoCardLocalRotate(t, eng::Vector3(0, 90, 20), 0.3f);
  tilt.Goto(0.3f);
  // Factors on the right turn about the object's own axes: first z by 20 - (-10) = 30, then the
  // already tilted y by 90. Swapping them gives another orientation.
  const eng::Quaternion expected = q0 * eng::Quaternion::AngleAxis(30, eng::Vector3(0, 0, 1)) *
                                   eng::Quaternion::AngleAxis(90, eng::Vector3(0, 1, 0));
  EXPECT_NEAR(AngleBetween(t->localRotation(), expected), 0, 0.01f);
}

TEST(BattleCardFacadeTest, TheDragTiltLeansAgainstTheMoveAndAStillMoveTurnsBackToTheCamera) {
  struct Case {
    const char* name;
    eng::Vector2 move;
    float pitch, yaw;
  };
  // Only the sign of each component matters: up gives pitch 40 and right gives yaw -40, whether
  // the move is 5 or 2 long.
  const std::vector<Case> cases = {
      {"right and up", {5, 3}, 40, -40}, {"left and down", {-2, -9}, -40, 40}, {"up only", {0, 4}, 40, 0},
      {"no move", {0, 0}, 0, 0}};
  CardWorld w;
  BattleCard* card = w.Made(w.Request(9));
  ASSERT_NE(card, nullptr);
  BattleCardFacade& facade = *card->view();
  w.host.Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The start differs from each target on all three axes, so even the case without a move has a
    // turn to make, and the roll of 30 has to head for 0 as well.
    const eng::Quaternion start = eng::Quaternion::Euler(10, 20, 30);
    facade.transform().SetRotation(start);
    facade.UpdateDragRotation(c.move);
    const eng::Quaternion target = eng::Quaternion::Euler(c.pitch, c.yaw, 0);
    // One call covers deltaTime * 0.8 of the way; at 1/60 s that is about 1.3 percent. No frame
    // runs inside the loop, so the call and this expectation read the same deltaTime.
    const eng::Quaternion expected = eng::Quaternion::Slerp(start, target, eng::Time::deltaTime() * 0.8f);
    EXPECT_NEAR(AngleBetween(facade.transform().rotation(), expected), 0, 0.01f);
  }
}

// The card's face turns in from its back with its border hidden until asked, and its back turns away and
// hides; both are read from the face's and the back's transforms on the manual clock.
TEST(BattleCardManagerTest, TheCardsFaceTurnsInAndItsBackTurnsAwayAndHides) {
  CardWorld w;
  BattleCard* card = w.Made(w.Request(7));
  ASSERT_NE(card, nullptr);
  BattleCardFacade* view = card->view();
  ASSERT_NE(view, nullptr);
  eng::Transform* front = view->frontAnchor();
  eng::Transform* back = view->backAnchor();
  ASSERT_NE(front, nullptr);
  ASSERT_NE(back, nullptr);
  auto* face = front->sceneObject().GetComponent<CommonBaseCardSetAnimation>();
  auto* backTurn = back->sceneObject().GetComponent<CommonCardBackAnimation>();
  ASSERT_NE(face, nullptr);
  ASSERT_NE(backTurn, nullptr);
  EXPECT_EQ(face->cardBack.get(), &back->sceneObject());
  ASSERT_TRUE(face->luminous);
  EXPECT_EQ(face->luminous->transform().parent(), front);

  face->RightTurn();
  w.host.Frame();
  EXPECT_TRUE(face->IsOpen());
  EXPECT_TRUE(face->borderSequence) << "made once the face has started";
  EXPECT_FALSE(face->luminous->sceneObject().activeSelf()) << "the border waits hidden";
  // More than 90 degrees after one frame shows that the turn starts from the back side instead of
  // from the resting rotation.
  EXPECT_GT(AngleBetween(front->localRotation(), eng::Quaternion::identity), 90.0f) << "still on its back side";
  w.host.Seconds(0.5);
  EXPECT_LT(AngleBetween(front->localRotation(), eng::Quaternion::identity), 1.0f) << "face up after 0.4 s";
  face->PlayBorderAnimation(true);
  EXPECT_TRUE(face->luminous->sceneObject().activeSelf());
  EXPECT_TRUE(face->borderSequence->IsPlaying());
  face->PlayBorderAnimation(false);
  EXPECT_FALSE(face->luminous->sceneObject().activeSelf());

  backTurn->SlideIn(0.1f);
  EXPECT_TRUE(backTurn->IsOpen());
  // 0.15 s is past the 0.1 s delay but still within the turn; the next wait brings the total to
  // 0.4 s, by which time the turn must be over.
  w.host.Seconds(0.15);
  EXPECT_TRUE(backTurn->IsOpen()) << "waits its delay, then turns";
  w.host.Seconds(0.25);
  EXPECT_FALSE(backTurn->IsOpen()) << "hidden once turned away";
  EXPECT_LT(AngleBetween(back->localRotation(), eng::Quaternion::identity), 1e-3f) << "its rotation put back";
}

}  // namespace
}  // namespace battlecards_test
