/*
 * Checks that a seeded RandomState is repeatable and that its draws stay within their bounds.
 * Literal values pin the algorithm itself, twin generators show that equal seeds and restored
 * states replay the same sequence, and a long loop mixes all kinds of draw on one generator. The
 * last test wires a local state into the static Random facade and compares it draw by draw with a
 * separate reference.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "platform/engine/core/Random.h"

using namespace eng;

TEST(Random, SeedOneFirstValuesArePinned) {
  // Fixed once: any change of algorithm or seeding shows here.
  RandomState words(1);
  const std::uint32_t expected[] = {3690984874u, 2346916618u, 2899782266u, 2285563962u};
  for (std::uint32_t e : expected) EXPECT_EQ(words.NextUInt(), e);

  RandomState values(1);
  EXPECT_FLOAT_EQ(values.value(), 0.999684691f);
  EXPECT_FLOAT_EQ(values.value(), 0.774262786f);
  EXPECT_FLOAT_EQ(values.value(), 0.680983841f);

  // A new state with the same seed, because the draws above have already moved the other two on.
  RandomState ints(1);
  const int rolls[] = {74, 18, 66, 62, 70};
  for (int r : rolls) EXPECT_EQ(ints.Range(0, 100), r);
}

TEST(Random, SameSeedSameSequenceAndStateResumes) {
  RandomState a(12345), b(12345), c(12346);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    std::uint32_t x = a.NextUInt();
    EXPECT_EQ(x, b.NextUInt());
    differs |= x != c.NextUInt();
  }
  EXPECT_TRUE(differs);

  RandomState::State saved = a.state();
  float first = a.value();
  a.SetState(saved);
  EXPECT_EQ(a.value(), first);
  // By now a has drawn more often than b, so the two agree again only if InitState discards all
  // earlier progress.
  a.InitState(12345);
  b.InitState(12345);
  EXPECT_EQ(a.Range(-5, 5), b.Range(-5, 5));
}

TEST(Random, RangesAreRespected) {
  RandomState r(99);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    int v = r.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);  // max excluded
    seen.insert(v);

    int swapped = r.Range(5, 2);  // (2, 5]
    ASSERT_GT(swapped, 2);
    ASSERT_LE(swapped, 5);

    int wide = r.Range(INT_MIN, INT_MAX);  // no overflow on the widest span
    ASSERT_LT(wide, INT_MAX);

    float f = r.Range(-2.5f, 7.0f);
    ASSERT_GE(f, -2.5f);
    ASSERT_LE(f, 7.0f);
    float u = r.value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);

    Vector2 c = r.insideUnitCircle();
    ASSERT_LE(c.sqrMagnitude(), 1.0f);
    Vector3 s = r.insideUnitSphere();
    ASSERT_LE(s.sqrMagnitude(), 1.0f);
    ASSERT_NEAR(r.onUnitSphere().magnitude(), 1.0f, 1e-5f);
    Quaternion q = r.rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  // The half-open range from -3 to 4 holds seven integers, -3 to 3, and 5000 draws must have hit
  // each of them.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(r.Range(0, 1), 0);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, FacadeUsesTheWiredInstance) {
  RandomState engineState(1);
  Random::SetCurrent(&engineState);
  Random::InitState(1);
  RandomState reference(1);
  EXPECT_EQ(Random::value(), reference.value());
  EXPECT_EQ(Random::Range(0, 100), reference.Range(0, 100));
  EXPECT_EQ(engineState.state().s0, reference.state().s0);  // the facade drew from engineState
  // Unwired before engineState leaves scope, since the facade would otherwise keep drawing from a
  // dead local.
  Random::SetCurrent(nullptr);
  EXPECT_NE(&Random::current(), &engineState);
}
