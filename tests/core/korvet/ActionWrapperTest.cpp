#include "core/korvet/ext/nsUIActionWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/korvet/ext/Delegate.h"

using Korvet::Delegate;
using Korvet::nsUIActionWrapper;

namespace {

std::vector<std::string>* g_calls = nullptr;
void CallA() { g_calls->push_back("A"); }
void CallB() { g_calls->push_back("B"); }
void CallC() { g_calls->push_back("C"); }

class WrapperTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  std::vector<std::string> calls;
};

TEST_F(WrapperTest, AddedTwiceIsCalledTwiceAndNeedsTwoRemovals) {
  nsUIActionWrapper<> w;
  w.Event() += &CallA;
  w + &CallB;
  w.Event() += &CallA;
  w.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));

  calls.clear();
  w - &CallA;  // the last A leaves the chain
  w.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));

  calls.clear();
  w.Event() -= &CallA;
  w.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

TEST_F(WrapperTest, RemovingOneNeverAddedChangesNothing) {
  nsUIActionWrapper<> w;
  w + &CallA;
  w - &CallC;
  w.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
  w.Clear();
  calls.clear();
  w.Invoke();
  EXPECT_TRUE(calls.empty());
}

TEST_F(WrapperTest, ClearLeavesOnlyTheDoNothingCallback) {
  nsUIActionWrapper<> w;
  w + &CallA + &CallB + &CallA;
  w - &CallA;
  w.Clear();
  w.Invoke();
  EXPECT_TRUE(calls.empty());
  w + &CallC;  // the wrapper goes on working after a clear
  w.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"C"}));
}

TEST_F(WrapperTest, ChangesDuringAnInvokeApplyFromTheNextOne) {
  nsUIActionWrapper<> w;
  Delegate<> adder([&] {
    calls.push_back("adder");
    w + &CallB;
  });
  w + adder;
  w.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
  calls.clear();
  w - adder;
  w.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

struct Counter {
  std::vector<int> seen;
  void Take(int v) { seen.push_back(v); }
  void Twice(int v) { seen.push_back(v * 2); }
};

TEST(Delegate, EqualWhenTheSameFunctionIsBoundToTheSameObject) {
  Counter a, b;
  EXPECT_TRUE(Delegate<int>(&a, &Counter::Take) == Delegate<int>(&a, &Counter::Take));
  EXPECT_FALSE(Delegate<int>(&a, &Counter::Take) == Delegate<int>(&b, &Counter::Take));
  EXPECT_FALSE(Delegate<int>(&a, &Counter::Take) == Delegate<int>(&a, &Counter::Twice));
  EXPECT_TRUE(Delegate<>(&CallA) == Delegate<>(&CallA));
  EXPECT_FALSE(Delegate<>(&CallA) == Delegate<>(&CallB));

  auto lambda = [](int) {};
  Delegate<int> l1(lambda), l2(lambda);
  Delegate<int> copy = l1;
  EXPECT_TRUE(l1 == copy);
  EXPECT_FALSE(l1 == l2);
  EXPECT_FALSE(Delegate<>() == Delegate<>(&CallA));
}

TEST(ActionWrapper, ArgumentsArePassedToEveryCallback) {
  Counter a, b;
  nsUIActionWrapper<int> one;
  one + Delegate<int>(&a, &Counter::Take) + Delegate<int>(&b, &Counter::Twice) + Delegate<int>(&a, &Counter::Take);
  one.Invoke(3);
  EXPECT_EQ(a.seen, (std::vector<int>{3, 3}));
  EXPECT_EQ(b.seen, (std::vector<int>{6}));
  one - Delegate<int>(&a, &Counter::Take);
  one - Delegate<int>(&b, &Counter::Take);  // bound to b, but not this function
  one.Invoke(1);
  EXPECT_EQ(a.seen, (std::vector<int>{3, 3, 1}));
  EXPECT_EQ(b.seen, (std::vector<int>{6, 2}));

  std::string out;
  nsUIActionWrapper<std::string, int, char> three;
  three.Event() += [&](std::string s, int n, char c) { out += s + std::to_string(n) + c; };
  three.Invoke("x", 2, '!');
  EXPECT_EQ(out, "x2!");
  three.Clear();
  three.Invoke("y", 0, '?');
  EXPECT_EQ(out, "x2!");
}

}  // namespace
