/*
 * Pins the type numbers and starting values of the records that describe the steps of a direction
 * run. One test reads the records through their base class and compares type() with a fixed
 * number, the other builds them by default and reads single fields. Nothing is queued or played,
 * so a failure here means that an enumerator moved or a default changed.
 */
#include "battle/direction/DirectionCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vantor {
namespace {

using namespace DirectionCommand;

// The expected numbers run from 0 to 24 without a gap, so two swapped enumerators show up as two
// mismatches.
TEST(DirectionCommandsTest, EachRecordReportsItsTypeNumber) {
  struct Case {
    std::unique_ptr<IDirectionCommand> record;
    int32_t type;
  };
  // A unique_ptr cannot be copied, and a vector's initializer list copies its elements, so the
  // cases are moved in one at a time.
  std::vector<Case> cases;
  cases.push_back({std::make_unique<CutIn>(), 0});
  cases.push_back({std::make_unique<Special>(), 1});
  cases.push_back({std::make_unique<DeckOut>(), 2});
  cases.push_back({std::make_unique<AmbientLight>(), 3});
  cases.push_back({std::make_unique<Light>(), 4});
  cases.push_back({std::make_unique<GrayScale>(), 5});
  cases.push_back({std::make_unique<Shake>(), 6});
  cases.push_back({std::make_unique<PlaySE>(), 7});
  cases.push_back({std::make_unique<CreateEffect>(), 8});
  cases.push_back({std::make_unique<CreateShotEffect>(), 9});
  cases.push_back({std::make_unique<CreateUIEffect>(), 10});
  cases.push_back({std::make_unique<CreateMoveEffect>(), 11});
  cases.push_back({std::make_unique<Summon>(), 12});
  cases.push_back({std::make_unique<Attack>(), 13});
  cases.push_back({std::make_unique<PlayerAttack>(), 14});
  cases.push_back({std::make_unique<Damage>(), 15});
  cases.push_back({std::make_unique<Heal>(), 16});
  cases.push_back({std::make_unique<SkillEffect>(), 17});
  cases.push_back({std::make_unique<Other>(), 18});
  cases.push_back({std::make_unique<MinionAttack>(), 19});
  cases.push_back({std::make_unique<MinionAnimation>(), 20});
  cases.push_back({std::make_unique<MinionVoice>(), 21});
  cases.push_back({std::make_unique<FakeDamage>(), 22});
  cases.push_back({std::make_unique<DisplayOff>(), 23});
  cases.push_back({std::make_unique<Move>(), 24});
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int32_t>(c.record->type()), c.type);
    EXPECT_EQ(c.record->delay, 0.0f);
  }
  // The loop compares plain integers; this ties number 3 to its enumerator, whose name differs
  // from that of the record.
  EXPECT_EQ(CommandType::Ambient, AmbientLight().type());
}

TEST(DirectionCommandsTest, NewRecordsAreZeroExceptDamageSpeedAndShakeFade) {
  Damage damage;
  EXPECT_FLOAT_EQ(damage.speed, 1.0f);
  EXPECT_FALSE(damage.randomEffect);
  EXPECT_EQ(damage.damage, nullptr);
  Shake shake;
  EXPECT_TRUE(shake.fade);
  EXPECT_EQ(shake.strengh, 0.0f);
  EXPECT_EQ(shake.vibrato, 0);
  EXPECT_EQ(shake.duration, 0.0f);
  CreateEffect effect;
  EXPECT_EQ(effect.dir, 0.0f);
  EXPECT_FALSE(effect.rad.has_value());
  effect.rad = 0.0f;
  EXPECT_TRUE(effect.rad.has_value());  // a set 0 turns the effect, an absent angle does not
  EXPECT_FALSE(CreateMoveEffect().rad.has_value());
  EXPECT_EQ(Summon().animeType, ActorAnimeType::Idling);
  EXPECT_EQ(Move().moveType, MoveType::Move);
  EXPECT_EQ(MinionVoice().voiceType, ActorVoiceType::Summon);
  EXPECT_EQ(CreateUIEffect().to, CreateUIEffect::To::Center);
  // Comparing the number as well as the name catches an enumerator added or removed ahead of
  // Cemetery.
  EXPECT_EQ(static_cast<int32_t>(CreateUIEffect::To::Cemetery), 4);
  AmbientLight ambient;
  EXPECT_EQ(ambient.targetType, RenderingManager::ColorTargetType::Midnight);
  CutIn cutIn;
  EXPECT_TRUE(cutIn.path.empty());
  EXPECT_FALSE(cutIn.isSpell);
  EXPECT_FALSE(cutIn.isDisableTurnEndButton);
  EXPECT_FALSE(MinionAttack().minion);
}

}  // namespace
}  // namespace Vantor
