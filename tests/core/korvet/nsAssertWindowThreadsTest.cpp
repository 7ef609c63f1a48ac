#include "core/korvet/nsAssertWindow.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Korvet::CreateReportEventField;
using Korvet::nsErrorReport;

// Adders subscribe and unsubscribe their own handlers while another thread invokes the event. Afterwards
// exactly the handlers each adder left in are there, every token was unique, and each one removes exactly
// its own handler.
TEST(AssertWindowThreads, CreateReportAddAndRemoveBetweenThreads) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 400;
  constexpr int kKept = 10;
  CreateReportEventField event;
  std::atomic<bool> done{false};
  std::atomic<int> invoked{0};
  std::vector<std::vector<CreateReportEventField::Token>> kept(kThreads);

  std::thread invoker([&] {
    while (!done.load()) {
      if (event.Invoke("m")) invoked.fetch_add(1, std::memory_order_relaxed);
    }
  });
  std::vector<std::thread> adders;
  for (int t = 0; t < kThreads; ++t) {
    adders.emplace_back([&, t] {
      auto handler = [t](const std::string& m) { return nsErrorReport{std::to_string(t), m}; };
      for (int i = 0; i < kRounds; ++i) {
        auto a = event.Add(handler);
        auto b = event.Add(handler);
        EXPECT_TRUE(event.Remove(a));
        if (i < kKept)
          kept[static_cast<size_t>(t)].push_back(b);
        else
          EXPECT_TRUE(event.Remove(b));
      }
    });
  }
  for (auto& a : adders) a.join();
  done.store(true);
  invoker.join();

  EXPECT_EQ(event.Count(), kThreads * kKept);
  std::set<CreateReportEventField::Token> tokens;
  for (const auto& list : kept) tokens.insert(list.begin(), list.end());
  EXPECT_EQ(tokens.size(), static_cast<size_t>(kThreads * kKept));
  for (const auto& list : kept)
    for (auto token : list) EXPECT_TRUE(event.Remove(token));
  EXPECT_FALSE(event.HasHandlers());
  EXPECT_FALSE(event.Invoke("m").has_value());
}

}  // namespace
