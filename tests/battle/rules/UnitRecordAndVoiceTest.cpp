/*
 * Checks the plain records behind units on the field and the voice lines their figures speak. The
 * first tests need little or no world: they cover the queries and JSON text of a field object, its
 * flag word, log names and colours. One fixture drives actor offsets and positions with tweens at
 * a fixed frame rate, and another loads voice banks in a sound world to test which line may
 * interrupt which. The last tests pick a special summon voice from patterns that depend on who is
 * already on the field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedVoice.h"
#include "assets/sound/SoundWorld.h"
#include "battle/rules/ActorColorType.h"
#include "battle/rules/ActorExtension.h"
#include "battle/rules/ActorVoiceExtension.h"
#include "battle/rules/ActorVoiceSpecialPattern.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/PermanentFlagEntity.h"
#include "core/korvet/JsonMapper.h"
#include "core/korvet/NotImplementedError.h"
#include "data/master/MSpecial.h"
#include "data/master/ProfileRecords.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"

namespace Vantor::Tests {
namespace {

TEST(FieldObjectQueries, CanPlayNeedsTheOwnIdAndAUnitThatMayStillAct) {
  struct Case {
    int32_t owner, asked, canAttack;
    bool canPlay;
  };
  // Both conditions are needed: the asked id must be the owner's, and CanAttack must be 2. A value
  // of 1 is not enough, even for the owner.
  const Case cases[] = {{10, 10, 2, true}, {10, 10, 1, false}, {10, 10, 0, false}, {20, 10, 2, false}};
  for (const Case& c : cases) {
    FieldObject unit;
    unit.PlayerID = c.owner;
    unit.CanAttack = c.canAttack;
    EXPECT_EQ(unit.CanPlay(c.asked), c.canPlay) << c.owner << " " << c.asked << " " << c.canAttack;
    EXPECT_EQ(unit.IsPlayerID(c.asked), c.owner == c.asked);
    EXPECT_TRUE(unit.IsAttack(static_cast<FieldObjAction>(c.canAttack)));
  }
}

TEST(FieldObjectQueries, IsStateLooksInTheStateList) {
  FieldObject unit;
  EXPECT_FALSE(unit.IsState(FieldObjState::Taunt));  // no list at all
  // An empty list answers the same as an absent one.
  unit.ObjStates = std::vector<int32_t>{};
  EXPECT_FALSE(unit.IsState(FieldObjState::Taunt));
  unit.ObjStates = std::vector<int32_t>{1, 3};
  EXPECT_TRUE(unit.IsState(FieldObjState::Taunt));
  EXPECT_TRUE(unit.IsState(FieldObjState::Hidden));
  EXPECT_FALSE(unit.IsState(FieldObjState::Ambush));
}

TEST(FieldObjectQueries, ToStringWritesTheRecordAsJsonUnderItsTitle) {
  eng::testing::Host host;
  FieldObject unit;
  unit.UID = 5;
  unit.CardId = 1001;
  unit.PlayerID = 10;
  unit.CanAttack = 2;
  unit.CanUseSkill = true;
  unit.ObjStates = std::vector<int32_t>{3};
  unit.Skills = std::vector<std::optional<FieldObjectSkill>>{FieldObjectSkill{7, 2}};
  // Optional fields that are not set are written as null and unset numbers as 0; none are left
  // out. The text is compared whole, so the order of the keys counts as well.
  const std::string text =
      "== FieldObject ==\n"
      "    {\"u\":5,\"c\":0,\"r\":1001,\"o\":0,\"v\":0,\"l\":0,\"m\":0,\"t\":0,\"x\":0,\"y\":0,\"p\":10,\"a\":2,"
      "\"n\":true,\"s\":[3],\"i\":null,\"e\":null,\"k\":[{\"s\":7,\"c\":2}],\"as\":null,\"f\":null}";
  EXPECT_EQ(unit.ToString(), text);
  unit.Log();
  EXPECT_EQ(host.log().Count(text), 1u);
}

TEST(PermanentFlagEntity, FlagWordOperationsAndText) {
  PermanentFlagEntity flags;
  EXPECT_EQ(flags.ToString(), "Value:None");
  flags.AddFlag(PermanentFlag::Dead);
  flags.AddFlag(PermanentFlag::SetupDone);
  // Names come out in a fixed order and not in the order of adding: Dead was added first but is
  // written last.
  EXPECT_EQ(flags.ToString(), "Value:SetupDone, Dead");
  // OneTimeFlag reports the flag and clears it in the same call, so asking again gives false.
  EXPECT_TRUE(flags.OneTimeFlag(PermanentFlag::Dead));
  EXPECT_FALSE(flags.OneTimeFlag(PermanentFlag::Dead));
  flags.Toggle(PermanentFlag::Kill);
  EXPECT_EQ(flags.flag, 16u);
  // When names cannot cover the whole value, the plain number is written instead of a partial
  // list: 3 | 128 gives 131.
  EXPECT_EQ(PermanentFlagEntity(static_cast<PermanentFlag>(3 | 128)).ToString(), "Value:131");
}

TEST(FieldObjectLogName, NamesUnitsBySideCardAndTileAndAvatarsBySideAndId) {
  FakeFieldObject minion{FieldType::Minion, false, 10, MasterCard(1, "Knight"), 2, 5};
  // A permanent without a card is still named by its tile, with UnknownCard in place of the card
  // name. An avatar has no tile in its name and shows its player id instead.
  FakeFieldObject relic{FieldType::Relic, true, 20, nullptr, 0, 6};
  FakeFieldObject avatar{FieldType::Player, true, 20};
  EXPECT_EQ(FieldObjectLogName(&minion), "Player's Knight[x=2,y=5]");
  EXPECT_EQ(FieldObjectLogName(&relic), "Opponent's UnknownCard[x=0,y=6]");
  EXPECT_EQ(FieldObjectLogName(&avatar), "Opponent[id=20]");
  EXPECT_EQ(FieldObjectLogName(nullptr), "");
}

TEST(ActorColorTypeExtension, TheTableAndAnUndefinedType) {
  EXPECT_EQ(ActorColorTypeExtension::GetColor(ActorColorType::Dead), (eng::Color{0.7f, 0, 0, 1}));
  EXPECT_EQ(ActorColorTypeExtension::GetColor(ActorColorType::Drag), (eng::Color{0.8f, 0.8f, 0.8f, 0.8f}));
  // The value 3 is not defined and throws; no default colour is returned.
  EXPECT_THROW(ActorColorTypeExtension::GetColor(static_cast<ActorColorType>(3)), NotImplementedError);
}

// Automatic start is off, so a tween moves only after Play. At 64 frames a second a frame lasts
// 1/64 s, which a float holds exactly, and a tween of 0.25 s takes 16 frames.
class ActorExtensionTest : public ::testing::Test {
 protected:
  ActorExtensionTest() { tw::settings().autoPlay = false; }
  eng::testing::Host host{eng::testing::AtFrameRate(64)};
};

TEST_F(ActorExtensionTest, ModifyTransformDrawsARightFacingFigureMirrored) {
  eng::Transform& t = eng::CreateObject("figure").transform();
  Actor actor;
  actor.position = {1, 2, 3};
  actor.offset = {0.5f, 0, -1};
  actor.scale = {2, 3, 4};
  actor.rotation = eng::Quaternion::Euler(0, 90, 0);
  EXPECT_EQ(ActorExtension::GetDirValue(ActorDirection::Right), -1.0f);
  EXPECT_EQ(ActorExtension::GetDirValue(ActorDirection::Left), 1.0f);
  // The offset is added to the position: (1, 2, 3) plus (0.5, 0, -1) gives (1.5, 2, 2). The x
  // scale is multiplied by the direction value, so 2 becomes -2 for a figure facing right, which
  // is the direction a new Actor has here.
  ActorExtension::ModifyTransform(actor, t);
  EXPECT_EQ(t.position(), (eng::Vector3{1.5f, 2, 2}));
  EXPECT_EQ(t.localScale(), (eng::Vector3{-2, 3, 4}));
  EXPECT_NEAR(t.eulerAngles().y, 90, 1e-3);
  actor.dir = ActorDirection::Left;
  ActorExtension::ModifyTransform(actor, t);
  EXPECT_EQ(t.localScale(), (eng::Vector3{2, 3, 4}));
}

TEST_F(ActorExtensionTest, AShakeMovesTheOffsetOnTheAxesOfItsStrengthAndZeroesItWhenKilled) {
  struct Case {
    eng::Vector3 strength;
    bool yz;  // y and z move
  };
  // Equal strength on the three axes must move all of them, while strength on x alone must leave y
  // and z at exactly zero.
  for (const Case c : {Case{{0.8f, 0.8f, 0.8f}, true}, Case{{0.6f, 0, 0}, false}}) {
    auto actor = std::make_shared<Actor>();
    std::weak_ptr<Actor> weak = actor;
    // The getter asks the weak pointer anew each time and gives null once the record is gone. The
    // raw pointer it returns is not kept alive by the getter; the shared pointer above does that.
    tw::Tween t = ActorExtension::DOShakePosition([weak] { return weak.lock().get(); }, 0.25f, c.strength, 25, true);
    host.Frame();
    EXPECT_EQ(actor->offset, eng::Vector3{}) << "not started by itself";
    t.Play();
    // Keeps the largest distance seen on each axis, since a shake swings through zero and a single
    // frame could catch it there.
    eng::Vector3 far{};
    for (int i = 0; i < 12; ++i) {
      host.Frame();
      far = {std::max(far.x, std::fabs(actor->offset.x)), std::max(far.y, std::fabs(actor->offset.y)),
             std::max(far.z, std::fabs(actor->offset.z))};
    }
    EXPECT_GT(far.x, 0.05f);
    EXPECT_EQ(far.y > 0.05f, c.yz);
    EXPECT_EQ(far.z > 0.05f, c.yz);
    if (!c.yz) {
      EXPECT_EQ(far.y + far.z, 0.0f);
    }
    // Twelve frames are 0.1875 s of the 0.25 s, so the tween is still running and Kill really cuts
    // it short.
    ASSERT_TRUE(t.IsActive());
    // A position set from outside must survive the kill, as only the offset belongs to the shake.
    actor->position = {1, 1, 1};
    t.Kill();
    EXPECT_EQ(actor->offset, eng::Vector3{});
    EXPECT_EQ(actor->position, (eng::Vector3{1, 1, 1}));
  }
}

TEST_F(ActorExtensionTest, TweensOfAGoneRecordDoNothing) {
  auto actor = std::make_shared<Actor>();
  std::weak_ptr<Actor> weak = actor;
  ActorExtension::DOMove([weak] { return weak.lock().get(); }, {4, 0, 0}, 0.25f).Play();
  // Eight frames are half of the tween's time, so the figure is under way but has not arrived.
  host.Frames(8);
  EXPECT_GT(actor->position.x, 0.5f);
  // From here on the getter returns null, and 32 frames carry the tween well past its end.
  actor.reset();
  host.Frames(32);
  EXPECT_EQ(host.log().Count("", eng::LogType::Exception), 0u);
}

TEST(ActorVoiceExtension, CueNamesAndPriorities) {
  struct Case {
    int value;
    const char* name;
    int32_t priority;
  };
  // The unique lines count up from 10001: value 15 is Unique1, and value 23 lies 8 further on,
  // which gives Unique9 and 10009. They therefore outrank Summon and Retreat at 10000 but not Win
  // and Surrender at 11000. The undefined value 24 gives an empty name and priority 0.
  const Case cases[] = {{0, "Summon", 10000}, {1, "Idle", 4000},      {8, "Retreat", 10000},
                        {9, "Win", 11000},    {12, "Damage3", 6002},  {14, "Surrender", 11000},
                        {15, "Unique1", 10001}, {23, "Unique9", 10009}, {24, "", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ActorVoiceExtension::GetName(static_cast<ActorVoiceType>(c.value)), c.name) << c.value;
    EXPECT_EQ(ActorVoiceExtension::GetPriority(static_cast<ActorVoiceType>(c.value)), c.priority) << c.value;
  }
}

// Starts a sound world and writes one bank, Voice7, with four cues. Tests that play something
// therefore use a card with voice id 7.
class ActorVoiceTest : public ::testing::Test {
 protected:
  ActorVoiceTest() {
    w.StartWithDefaults();
    w.Write(w.localDir() / "Voice7.acb", sound_test::Cues({"Summon", "Retreat", "Win", "Idle"}, 5.0));
    owner = MakeNode<NUIBehaviour>(*w.vm, &w.vm->transform());
  }
  // Kills the owner while the sound world still exists. The check allows for a test that has
  // already killed it.
  ~ActorVoiceTest() override {
    if (owner) owner->Kill();
  }

  sound_test::SoundWorld w;
  NodeRef<NUIBehaviour> owner;
};

TEST_F(ActorVoiceTest, LoadAsyncPicksTheBankOfTheVoiceIdInEachForm) {
  // Each overload finds the voice id in a different place: the master card has 7, the battle
  // card's own master has 5 and the avatar's voice_id is 3.
  ManagedVoice fromMaster, fromCard, fromAvatar;
  const std::shared_ptr<MasterData::MCard> master = MasterCard(1, "Knight", 0, 7);
  BattleCardData card(MasterCard(2, "Mage", 0, 5), {});
  MasterData::MAvatar avatar;
  avatar.voice_id = 3;
  ActorVoiceExtension::LoadAsync(fromMaster, *owner, *master, nullptr);
  ActorVoiceExtension::LoadAsync(fromCard, *owner, card, nullptr);
  ActorVoiceExtension::LoadAsync(fromAvatar, *owner, avatar, nullptr);
  // The names are known as soon as LoadAsync returns, so no frame has to run before they are read.
  EXPECT_EQ(fromMaster.cueSheet(), "Voice7");
  EXPECT_EQ(fromMaster.acbFile(), "Voice7.acb");
  EXPECT_EQ(fromCard.cueSheet(), "Voice5");
  EXPECT_EQ(fromCard.acbFile(), "Voice5.acb");
  EXPECT_EQ(fromAvatar.cueSheet(), "Voice3");
  EXPECT_EQ(fromAvatar.acbFile(), "Voice3.acb");
  // The test does not wait for the three loads; it ends their owner and runs one more frame.
  owner->Kill();
  w.host.Frame();
}

TEST_F(ActorVoiceTest, NothingPlaysWhileTheBankLoadsAndTheLineIsLost) {
  ManagedVoice voice;
  int loaded = 0;
  ActorVoiceExtension::LoadAsync(voice, *owner, *MasterCard(1, "Knight", 0, 7), [&] { ++loaded; });
  ASSERT_FALSE(voice.IsLoadingDone());
  ActorVoiceExtension::Play(voice, ActorVoiceType::Summon);
  EXPECT_EQ(ActorVoiceExtension::PlayEx(voice, ActorVoiceType::Summon), nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return voice.IsLoadingDone(); }, 20));
  EXPECT_EQ(loaded, 1);
  // The extra frame gives a queued line the chance to start; none does, so a request made during
  // loading is dropped, not postponed.
  w.host.Frame();
  EXPECT_EQ(w.host.log().Count("PlayVoice:Voice7:Summon"), 0u);
  auto playback = ActorVoiceExtension::PlayEx(voice, ActorVoiceType::Summon);
  ASSERT_NE(playback, nullptr);
  w.host.Frame();
  EXPECT_TRUE(playback->IsPlaying());
}

TEST_F(ActorVoiceTest, OnlyAStrictlyHigherPriorityInterruptsAPlayingLine) {
  ManagedVoice voice;
  ActorVoiceExtension::LoadAsync(voice, *owner, *MasterCard(1, "Knight", 0, 7), nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return voice.IsLoadingDone(); }, 20));
  // PlayOver reads and updates these two variables. An accepted line replaces both, and a refused
  // one leaves both as they were, so the caller must pass the same pair each time.
  ActorVoiceType playing = ActorVoiceType::Idle;
  std::shared_ptr<SoundPlayBack> playBack;
  EXPECT_TRUE(ActorVoiceExtension::PlayOver(voice, ActorVoiceType::Summon, playing, playBack));
  w.host.Frame();
  // Keeps hold of the first playback, so that it can still be checked after Win has replaced
  // playBack.
  const std::shared_ptr<SoundPlayBack> summon = playBack;
  ASSERT_TRUE(summon && summon->IsPlaying());

  // Retreat has the same 10000 as Summon and Idle has 4000, so both are refused. Win, with 11000,
  // gets through further down.
  EXPECT_FALSE(ActorVoiceExtension::PlayOver(voice, ActorVoiceType::Retreat, playing, playBack));  // equal
  EXPECT_FALSE(ActorVoiceExtension::PlayOver(voice, ActorVoiceType::Idle, playing, playBack));     // lower
  w.host.Frame();
  EXPECT_EQ(playing, ActorVoiceType::Summon);
  EXPECT_EQ(playBack, summon);
  EXPECT_TRUE(summon->IsPlaying());

  EXPECT_TRUE(ActorVoiceExtension::PlayOver(voice, ActorVoiceType::Win, playing, playBack));
  w.host.Frame();
  EXPECT_EQ(playing, ActorVoiceType::Win);
  EXPECT_FALSE(summon->IsPlaying());
  EXPECT_TRUE(playBack && playBack->IsPlaying());
}

// The target goes into the third slot, so a match shows that the search looks beyond the first
// one.
MasterData::MSpecialVoicePattern Pattern(int32_t speaker, int32_t condition, int32_t voiceIndex, int32_t target) {
  MasterData::MSpecialVoicePattern p;
  p.base_id = speaker;
  p.condition = condition;
  p.voice_index = voiceIndex;
  p.target_id3 = target;  // the other slots hold 0, which no unit here has
  return p;
}

ActorVoiceSpecialPatternList ListOf(const std::vector<MasterData::MSpecialVoicePattern>& patterns) {
  std::vector<std::shared_ptr<MasterData::MSpecialVoicePattern>> rows;
  for (const auto& p : patterns) rows.push_back(std::make_shared<MasterData::MSpecialVoicePattern>(p));
  return ActorVoiceSpecialPatternList(rows);
}

TEST(ActorVoiceSpecialPatternList, TheUniqueSummonVoiceRule) {
  // The speaker (basic id 100) enters on the player's side; the field holds an own 200 and an opponent 300.
  FakeFieldObject own200{FieldType::Minion, false, 10, MasterCard(2001, "Own", 200)};
  FakeFieldObject opp300{FieldType::Minion, true, 20, MasterCard(3001, "Foe", 300)};
  const std::vector<IFieldObject*> field{&own200, &opp300};
  struct Case {
    const char* what;
    std::vector<MasterData::MSpecialVoicePattern> patterns;
    ActorVoiceType voice;
  };
  // Condition 1 wants the target on the speaker's side and condition 2 on the other side. Patterns
  // are tried in order and a failed one does not end the search: the Enemy pattern naming own unit
  // 200 fails, and the Friend pattern after it gives index 4, hence Unique4. Without a match the
  // result is the ordinary Summon.
  const Case cases[] = {
      {"no pattern of the speaker", {Pattern(999, 1, 1, 200)}, ActorVoiceType::Summon},
      {"Friend on the own side", {Pattern(100, 1, 1, 200)}, ActorVoiceType::Unique1},
      {"Friend on the other side", {Pattern(100, 1, 1, 300)}, ActorVoiceType::Summon},
      {"Enemy on the other side", {Pattern(100, 2, 2, 300)}, ActorVoiceType::Unique2},
      {"Enemy then Friend naming an own unit: the second", {Pattern(100, 2, 5, 200), Pattern(100, 1, 4, 200)},
       ActorVoiceType::Unique4},
      {"voice index 9", {Pattern(100, 1, 9, 200)}, ActorVoiceType::Unique9},
      {"condition 3 never matches", {Pattern(100, 3, 1, 200), Pattern(100, 3, 1, 300)}, ActorVoiceType::Summon},
      {"a target not on the field", {Pattern(100, 1, 1, 400)}, ActorVoiceType::Summon},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListOf(c.patterns).GetUniqueVoice(100, false, field), c.voice) << c.what;
  }
  EXPECT_EQ(ListOf({Pattern(100, 1, 1, 200)}).GetUniqueVoice(100, false, {}), ActorVoiceType::Summon);
}

TEST(ActorVoiceSpecialPatternList, BuiltFromTheMasterTableAndRestored) {
  // The first and third patterns share speaker 100, so three patterns make two cache entries, one
  // of them with two patterns.
  auto a = Pattern(100, 1, 1, 200), b = Pattern(101, 2, 3, 201), c = Pattern(100, 2, 2, 202);
  a.target_id1 = 7;
  a.target_id8 = 8;
  const ActorVoiceSpecialPatternList list = ListOf({a, b, c});
  ASSERT_EQ(list.list.size(), 3u);
  // All eight slots are kept in place, zeros included, so a position in the list still tells which
  // column the id came from.
  EXPECT_EQ(list.list[0].targetIds, (std::vector<int32_t>{7, 0, 200, 0, 0, 0, 0, 8}));
  EXPECT_EQ(list.list[1].condition, ActorVoiceSpecialPattern::ConditionType::Enemy);
  ASSERT_EQ(list.cache().size(), 2u);
  ASSERT_EQ(list.cache().at(100).size(), 2u);
  EXPECT_EQ(list.cache().at(100)[1].voiceId, 2);  // list order kept

  const std::string saved = Korvet::JsonMapper::ToJson(list);
  const auto restored = Korvet::JsonMapper::ToObject<ActorVoiceSpecialPatternList>(saved);
  // Reading the JSON back also fills the cache by speaker, not only the list.
  ASSERT_EQ(restored.cache().size(), 2u);
  EXPECT_EQ(restored.cache().at(101)[0].targetIds[2], 201);
  const auto empty = Korvet::JsonMapper::ToObject<ActorVoiceSpecialPatternList>(R"({"list":[]})");
  EXPECT_TRUE(empty.list.empty());
  EXPECT_TRUE(empty.cache().empty());
  EXPECT_STREQ(ActorVoiceSpecialPattern::kFileName, "vsp.bytes");
}

}  // namespace
}  // namespace Vantor::Tests
