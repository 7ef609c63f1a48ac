/*
 * Builds board tiles in a simulated scene and checks how they react to the unit on them, to skill
 * target notices, to taps and drags, and to premium card frames. TileWorld prepares the layouts,
 * the event system and a field node, then Make adds tiles one at a time. The tests mostly call a
 * tile directly and read its flags back at once, while the avatar test sends its notices through
 * FieldEventSystem and runs a frame after each. What a tile does at its start or on destruction is
 * checked after a host frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/sound/SoundWorld.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/BattleTileAnimation.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/TileExtension.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/gesture/Gesture.h"

namespace Vantor::Tests {
namespace {

using AnimFlag = BattleTileAnimation::Flag;

// Tiles as the field asset builds them (animator, highlight with both colour sets, side markers and guides
// kept outside the tile so that they outlive it), the field event system and a field node to attach to.
struct TileWorld {
  // Plain pointers to objects the scene owns. Once the tile object has been destroyed, the tile,
  // its animation, its animator and the two colour children must not be used, while yours and
  // opponents hang under the board and can still be read.
  struct Tile {
    BattleTile* tile = nullptr;
    BattleTileAnimation* anim = nullptr;
    eng::anim::Animator* animator = nullptr;
    eng::SceneObject* yours = nullptr;
    eng::SceneObject* opponents = nullptr;
    eng::SceneObject* ownColour = nullptr;
    eng::SceneObject* opponentColour = nullptr;
    bool On(const char* name) const { return animator->GetBool(name); }
    // Tests one request bit in flags. Read it before running a host frame, since a frame uses up a
    // request that no mark holds.
    bool Requested(AnimFlag f) const { return (anim->flags & static_cast<uint32_t>(f)) != 0; }
    // The persistent mark lives in selfFlags, apart from the requests, so a tile can be marked
    // while flags holds no request, as for a unit's skill.
    bool Marked() const { return (anim->selfFlags & static_cast<uint32_t>(AnimFlag::OnSkillTarget)) != 0; }
  };

  TileWorld() {
    w.StartWithDefaults();
    RegisterTileLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    system = &eng::CreateObject("FieldEventSystem").AddComponent<FieldEventSystem>();
    fieldObject = &eng::CreateObject("Field");
    field = MakeNode<NUIBehaviour>(*w.vm, &fieldObject->transform());
    board = &eng::CreateObject("Board");
    invoker.uid = 7;
    w.host.Frame();
  }

  // Make neither calls Setup nor runs a frame, so a test adds those steps itself when it needs the
  // tile attached, registered or started. The object name joins both coordinates: x 2 and y 4 give
  // Tile24.
  Tile Make(int32_t x, int32_t y, bool face = false) {
    Tile t;
    eng::SceneObject& object = eng::CreateObject("Tile" + std::to_string(x) + std::to_string(y));
    t.animator = &object.AddComponent<eng::anim::Animator>();
    auto controller = std::make_shared<eng::anim::AnimatorController>();
    for (const char* name : {"OnCursor", "OnTarget", "OnSelectTarget", "OnAttackTarget"})
      controller->AddParameter(name, eng::anim::AnimatorControllerParameterType::Bool);
    t.animator->SetController(controller);
    t.anim = &object.AddComponent<BattleTileAnimation>();
    t.ownColour = &eng::CreateObject("OwnColour", &object.transform());
    t.opponentColour = &eng::CreateObject("OpponentColour", &object.transform());
    t.anim->m_YourObjects.emplace_back(t.ownColour);
    t.anim->m_OpponentObjects.emplace_back(t.opponentColour);
    t.tile = &object.AddComponent<BattleTile>();
    t.tile->m_Animation = t.anim;
    t.tile->m_IsFace = face;
    t.tile->SetTileData(BattleTileData(x, y, face ? BattleTileType::Player : BattleTileType::Field));
    t.yours = &eng::CreateObject("Yours", &board->transform());
    t.opponents = &eng::CreateObject("Opponents", &board->transform());
    t.tile->m_YourObjects.emplace_back(t.yours);
    t.tile->m_OpponentObjects.emplace_back(t.opponents);
    return t;
  }

  // Builds a choice with exactly one rule, for tiles or for minions. The result points at the
  // offered tiles and at this world's own-side invoker, so it must not outlive them; a test that
  // needs an enemy choice replaces the invoker afterwards.
  SkillTarget Choice(std::vector<const Tile*> offered, bool tileRule, bool isSpell, bool area, bool cursor) {
    SkillTarget target;
    target.invoker = &invoker;
    target.isSpell = isSpell;
    for (const Tile* t : offered) target.tiles.emplace_back(t->tile);
    TargetSelectInfo info;
    info.type = tileRule ? MasterData::MTarget::TargetType::Tile : MasterData::MTarget::TargetType::Minion;
    target.infos.push_back(info);
    target.selectType = area ? MasterData::SkillSelectType::Area : MasterData::SkillSelectType::Single;
    target.isDisplayCursor = cursor;
    return target;
  }

  // Declared first, so it is built before the other members and destroyed after them; the field
  // node reference is therefore released while the world still exists.
  sound_test::SoundWorld w;
  FieldEventSystem* system = nullptr;
  eng::SceneObject* fieldObject = nullptr;
  NodeRef<NUIBehaviour> field;
  eng::SceneObject* board = nullptr;
  FakeFieldObject invoker{FieldType::Minion, false, 10};
};

TEST(BattleTileTest, SetupAttachesRegistersAndTheMarkersFollowTheUnit) {
  TileWorld w;
  TileWorld::Tile t = w.Make(2, 4);
  w.w.host.Frame();
  // The tile's start hides both sets.
  EXPECT_FALSE(t.yours->activeSelf());
  EXPECT_FALSE(t.opponents->activeSelf());

  t.tile->Setup(w.field.get());
  EXPECT_EQ(t.tile->parent(), w.field.get());
  EXPECT_TRUE(w.system->Contains(t.tile));

  // own and other agree in kind, side, player and uid, so a refresh on changing from one to the
  // other shows that the tile tells units apart by object and not by these values.
  FakeFieldObject own{FieldType::Minion, false, 10};
  FakeFieldObject other{FieldType::Minion, false, 10};
  FakeFieldObject enemy{FieldType::Minion, true, 20};
  t.tile->SetFieldObject(&own);
  EXPECT_TRUE(t.yours->activeSelf());
  EXPECT_FALSE(t.opponents->activeSelf());
  // The same unit again refreshes nothing; another one does.
  t.yours->SetActive(false);
  t.tile->SetFieldObject(&own);
  EXPECT_FALSE(t.yours->activeSelf());
  t.tile->SetFieldObject(&other);
  EXPECT_TRUE(t.yours->activeSelf());
  t.tile->SetFieldObject(&enemy);
  EXPECT_FALSE(t.yours->activeSelf());
  EXPECT_TRUE(t.opponents->activeSelf());
  t.tile->SetFieldObject(nullptr);
  EXPECT_FALSE(t.opponents->activeSelf());

  // A tile with one set missing never touches the other.
  TileWorld::Tile lone = w.Make(1, 3);
  lone.tile->m_OpponentObjects.clear();
  // yours reads inactive after this first frame although the opponent set is empty. It then stays
  // inactive when an own unit arrives, which would switch it on for a tile with both sets.
  w.w.host.Frame();
  EXPECT_FALSE(lone.yours->activeSelf());
  lone.tile->Setup(w.field.get());
  lone.tile->SetFieldObject(&own);
  EXPECT_FALSE(lone.yours->activeSelf());

  // Destroyed with a unit on it: the unit is dropped and the tile leaves the event system.
  t.tile->SetFieldObject(&enemy);
  // Kept just as an address to look up in the event system; the component is gone after the next
  // frame, so this pointer must not be dereferenced.
  BattleTile* gone = t.tile;
  eng::Destroy(t.tile->sceneObject());
  w.w.host.Frame();
  EXPECT_FALSE(t.opponents->activeSelf());
  EXPECT_FALSE(w.system->Contains(gone));
  // The field's node list is unlinked too: lone, attached second, is now the first child and has
  // no next sibling.
  EXPECT_EQ(w.field->child(), lone.tile);
  EXPECT_EQ(lone.tile->next(), nullptr);
}

TEST(BattleTileTest, GuidesShowWhatASummonWouldMake) {
  TileWorld w;
  TileWorld::Tile t = w.Make(2, 4);
  eng::SceneObject& alliance = eng::CreateObject("Alliance", &w.board->transform());
  eng::SceneObject& pincer = eng::CreateObject("Pincer", &w.board->transform());
  eng::SceneObject& both = eng::CreateObject("Both", &w.board->transform());
  t.tile->m_AllianceGuide = &alliance;
  t.tile->m_PincerGuide = &pincer;
  t.tile->m_AllianceAndPincerGuide = &both;
  struct Case {
    bool disp, a, p;
    const char* shown;  // which guide: "a", "p", "ap" or ""
  };
  // One tile and one set of guides serve the whole table, so a guide shown by one case has to be
  // hidden by the next: after the first case alliance is on, and the second must turn it off and
  // pincer on.
  for (const Case& c : {Case{true, true, false, "a"}, Case{true, false, true, "p"}, Case{true, true, true, "ap"},
                        Case{true, false, false, ""}, Case{false, true, true, ""}, Case{false, true, false, ""}}) {
    t.tile->SetAllianceFlag(c.a);
    t.tile->SetPincerFlag(c.p);
    t.tile->UpdateDispGuide(c.disp);
    const std::string shown = std::string(alliance.activeSelf() ? "a" : "") + (pincer.activeSelf() ? "p" : "") +
                              (both.activeSelf() ? "ap" : "");
    EXPECT_EQ(shown, c.shown) << c.disp << c.a << c.p;
  }
  // A tile without guides takes the call.
  w.Make(1, 1).tile->UpdateDispGuide(true);
}

TEST(BattleTileTest, SkillNoticesMarkAtTheBeginAndHighlightEveryFrameUnderDifferentConditions) {
  TileWorld w;
  struct Case {
    bool tileRule, isSpell, area, cursor;
    bool marked;          // persistent mark from the begin notice
    AnimFlag request;     // this frame's request from the per-frame notice
  };
  // In these rows the begin notice marks the tile if the rule names tiles, the invoker is no
  // spell, or the selection is an area. The per-frame notice asks for a highlight for spells with
  // a tile rule or an area, and the shown cursor turns that into OnSelectTarget. Row four, a
  // single-target spell on minions, meets none of these and stays dark.
  const Case cases[] = {
      {true, true, false, false, true, AnimFlag::OnSkillTarget},
      {false, false, false, false, true, AnimFlag::None},  // a unit's skill: marked, never renewed
      {false, true, true, false, true, AnimFlag::OnSkillTarget},
      {false, true, false, false, false, AnimFlag::None},
      {false, false, true, false, true, AnimFlag::None},
      {true, true, false, true, true, AnimFlag::OnSelectTarget},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tileRule) + std::to_string(c.isSpell) + std::to_string(c.area) +
                 std::to_string(c.cursor));
    // New tiles for each row keep the flags of one row out of the next, even though the
    // coordinates repeat.
    TileWorld::Tile t = w.Make(2, 4);
    // Not in the offered list, so both notices must leave it without a mark and without requests.
    TileWorld::Tile other = w.Make(3, 3);
    const SkillTarget choice = w.Choice({&t}, c.tileRule, c.isSpell, c.area, c.cursor);
    t.tile->OnBeginSkillTarget(choice);
    other.tile->OnBeginSkillTarget(choice);
    EXPECT_EQ(t.Marked(), c.marked);
    EXPECT_FALSE(other.Marked());
    t.tile->OnSkillTarget(choice);
    other.tile->OnSkillTarget(choice);
    // Both bits are compared in every row, so a row expecting None fails if either is set, and a
    // row expecting one of them fails if the other comes along.
    for (AnimFlag f : {AnimFlag::OnSkillTarget, AnimFlag::OnSelectTarget})
      EXPECT_EQ(t.Requested(f), f == c.request) << static_cast<int>(f);
    EXPECT_EQ(other.anim->flags, 0u);
    EXPECT_EQ(t.tile->IsSelectTarget(), c.request == AnimFlag::OnSelectTarget);
    // The end notice takes back the mark and the selectable state at once, without a frame in
    // between.
    t.tile->OnEndSkillTarget(choice);
    EXPECT_FALSE(t.Marked());
    EXPECT_FALSE(t.tile->IsSelectTarget());
  }

  // With the cursor shown an occupied tile is neither offered as selectable nor flagged.
  TileWorld::Tile held = w.Make(2, 2);
  FakeFieldObject unit{FieldType::Minion, true, 20};
  held.tile->SetFieldObject(&unit);
  // Same arguments as the last table row, which asked for OnSelectTarget; here the unit on the
  // tile is what turns the answer into no request.
  const SkillTarget cursor = w.Choice({&held}, true, true, false, true);
  held.tile->OnSkillTarget(cursor);
  EXPECT_EQ(held.anim->flags, 0u);
  EXPECT_FALSE(held.tile->IsSelectTarget());

  // An empty list offers nothing; an opponent's choice shows the opponent colours.
  TileWorld::Tile t = w.Make(0, 2);
  t.tile->OnBeginSkillTarget(w.Choice({}, true, true, false, false));
  EXPECT_FALSE(t.Marked());
  FakeFieldObject enemy{FieldType::Minion, true, 20};
  SkillTarget theirs = w.Choice({&t}, true, true, false, false);
  // The side of the invoker decides the colours: the enemy replaces the own-side invoker that
  // Choice filled in.
  theirs.invoker = &enemy;
  t.tile->OnSkillTarget(theirs);
  EXPECT_FALSE(t.ownColour->activeSelf());
  EXPECT_TRUE(t.opponentColour->activeSelf());
}

TEST(BattleTileTest, AnAvatarTileInTheOfferedListStaysDark) {
  TileWorld w;
  TileWorld::Tile face = w.Make(2, 6, true);
  TileWorld::Tile plain = w.Make(2, 4);
  // Registers the tile with the event system, which the static senders below go through to reach
  // it.
  face.tile->Setup(w.field.get());
  plain.tile->Setup(w.field.get());
  const SkillTarget choice = w.Choice({&face, &plain}, true, true, false, false);
  FieldEventSystem::SendBeginSkillTarget(&choice);
  for (int i = 0; i < 3; ++i) {
    // Sent again before each frame, because the begin notice leaves a mark but the highlight
    // itself comes from a request.
    FieldEventSystem::SendSkillTarget(&choice);
    w.w.host.Frame();
    EXPECT_TRUE(plain.On("OnTarget"));
    EXPECT_FALSE(face.On("OnTarget"));
    EXPECT_FALSE(face.Marked());
  }
  FieldEventSystem::SendEndSkillTarget(&choice);
  // The last frame's request was left pending under the mark: it shows once more, then the tile is dark.
  w.w.host.Frame();
  w.w.host.Frame();
  EXPECT_FALSE(plain.On("OnTarget"));
}

TEST(BattleTileTest, TapsRaiseTheTileAndDragsGoToItsUnit) {
  TileWorld w;
  TileWorld::Tile t = w.Make(3, 5);
  std::vector<std::string> taps;
  t.tile->onTap().AddListener([&](BattleTileData d) { taps.push_back(std::to_string(d.x) + std::to_string(d.y)); });
  t.tile->OnTap(nullptr);
  // The coordinates 3 and 5 join to "35", and the single entry shows that one tap raises the event
  // once.
  EXPECT_EQ(taps, (std::vector<std::string>{"35"}));

  // No unit: nothing to drag.
  t.tile->OnTransformStart(nullptr);
  DraggedUnit unit{FieldType::Minion, false, 10};
  t.tile->SetFieldObject(&unit);
  // The gesture can be null because the tile hands it on to DraggedUnit, which ignores it and
  // writes down the call order.
  t.tile->OnTransformStart(nullptr);
  t.tile->OnTransform(nullptr);
  t.tile->OnTransformComplete(nullptr);
  EXPECT_EQ(unit.drags, (std::vector<std::string>{"start", "move", "end"}));
}

TEST(BattleTileTest, PremiumFrameByRarityAndClearedOutsideTheTable) {
  TileWorld w;
  TileWorld::Tile t = w.Make(2, 4);
  // Created outside the tile, so its child count can still be read after the tile has been
  // destroyed.
  eng::SceneObject& anchor = eng::CreateObject("RericImageAnchor");
  t.tile->m_RericImageAnchor = &anchor.transform();
  t.tile->Setup(w.field.get());
  // Gives an empty name unless exactly one child is present, so waiting on it covers both the
  // loading of the new frame and the removal of the old one.
  auto frameName = [&] {
    return anchor.transform().childCount() == 1 ? anchor.transform().GetChild(0).sceneObject().name() : std::string();
  };
  auto card = MasterCard(100, "Knight");
  const char* names[] = {"Frame_Premium_C", "Frame_Premium_UC", "Frame_Premium_R", "Frame_Premium_LE"};
  for (int32_t rare = 1; rare <= 4; ++rare) {
    card->rare = rare;
    // The frame arrives some time after this call, hence the wait with a limit of 60. Rarity 1
    // maps to names[0] and rarity 4 to names[3].
    TileExtension::SetupPremiumTileAsset(*t.tile, card.get());
    ASSERT_TRUE(w.w.host.RunUntil([&] { return frameName() == names[rare - 1]; }, 60)) << rare << frameName();
  }
  // 0 and 5 lie just outside the range 1 to 4. Each round first puts on the rarity 3 frame, so
  // that there is something to clear.
  for (int32_t rare : {0, 5}) {
    card->rare = 3;
    TileExtension::SetupPremiumTileAsset(*t.tile, card.get());
    ASSERT_TRUE(w.w.host.RunUntil([&] { return frameName() == "Frame_Premium_R"; }, 60));
    card->rare = rare;
    TileExtension::SetupPremiumTileAsset(*t.tile, card.get());
    // The tile reports no frame straight away, while the object under the anchor is checked a
    // frame later.
    EXPECT_FALSE(t.tile->HasPremiumTileAsset());
    w.w.host.Frame();
    EXPECT_EQ(anchor.transform().childCount(), 0) << rare;
  }
  TileExtension::SetupPremiumTileAsset(*t.tile, nullptr);
  EXPECT_FALSE(t.tile->HasPremiumTileAsset());

  // The tile gives its frame back when it goes.
  card->rare = 1;
  TileExtension::SetupPremiumTileAsset(*t.tile, card.get());
  ASSERT_TRUE(w.w.host.RunUntil([&] { return frameName() == "Frame_Premium_C"; }, 60));
  eng::Destroy(t.tile->sceneObject());
  // Two frames leave time for the tile to be destroyed and then for the frame it releases to leave
  // the anchor.
  w.w.host.Frame();
  w.w.host.Frame();
  EXPECT_EQ(anchor.transform().childCount(), 0);
}

}  // namespace
}  // namespace Vantor::Tests
