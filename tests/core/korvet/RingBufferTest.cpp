/*
 * Checks a fixed-size buffer in which a new item replaces the oldest once it is full. Reading goes
 * from newest to oldest, with index 0 as the newest. Reads outside the stored items give a default
 * value instead of failing, so callers can read an empty buffer.
 */
#include "core/korvet/nsRingBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Korvet::nsRingBuffer;

namespace {

std::vector<std::string> Enumerate(const nsRingBuffer<std::string>& buffer) {
  std::vector<std::string> out;
  for (const std::string& s : buffer) out.push_back(s);
  return out;
}

TEST(RingBuffer, OverwritesTheOldestAndReadsNewestFirst) {
  nsRingBuffer<std::string> buffer(3);
  // Four items go into three slots: D replaces A, which leaves D, C, B at indexes 0, 1, 2.
  for (const char* s : {"A", "B", "C", "D"}) buffer.Add(s);
  EXPECT_EQ(buffer.Head(), "D");
  EXPECT_EQ(buffer.Tail(), "B");
  EXPECT_EQ(buffer.GetItem(3), "");
  EXPECT_EQ(buffer.GetItem(-1), "");
  EXPECT_EQ(buffer[1], "C");
  EXPECT_EQ(buffer.Next(), "B");  // the slot the next Add overwrites
  EXPECT_EQ(buffer.GetEnableCount(), 3);
  EXPECT_EQ(Enumerate(buffer), (std::vector<std::string>{"D", "C", "B"}));
  buffer.Add("E");
  EXPECT_EQ(Enumerate(buffer), (std::vector<std::string>{"E", "D", "C"}));
}

TEST(RingBuffer, NotYetFull) {
  nsRingBuffer<std::string> buffer(3);
  EXPECT_FALSE(buffer.IsEnable());
  EXPECT_EQ(buffer.Head(), "");
  EXPECT_EQ(buffer.Tail(), "");
  // The next slot has not been filled yet, so it reads as a default value.
  EXPECT_EQ(buffer.Next(), "");
  EXPECT_TRUE(Enumerate(buffer).empty());
  buffer.Add("A");
  EXPECT_TRUE(buffer.IsEnable());
  EXPECT_EQ(buffer.Next(), "");
  EXPECT_EQ(buffer.GetItem(-1), "");
  EXPECT_EQ(buffer.Head(), "A");
  EXPECT_EQ(buffer.Tail(), "A");
}

TEST(RingBuffer, CapacityOne) {
  nsRingBuffer<int> buffer(1);
  buffer.Add(1);
  buffer.Add(2);
  EXPECT_EQ(buffer.Head(), 2);
  EXPECT_EQ(buffer.Tail(), 2);
  // With a single slot, the one to be overwritten next is also the newest.
  EXPECT_EQ(buffer.Next(), 2);
  EXPECT_EQ(buffer.GetEnableCount(), 1);
}

TEST(RingBuffer, CapacityBelowOneIsRejected) {
  EXPECT_THROW(nsRingBuffer<int>(0), std::invalid_argument);
  EXPECT_THROW(nsRingBuffer<int>(-3), std::invalid_argument);
}

TEST(RingBuffer, ClearDropsTheOldItems) {
  auto item = std::make_shared<int>(1);
  nsRingBuffer<std::shared_ptr<int>> buffer(2);
  buffer.Add(item);
  EXPECT_EQ(item.use_count(), 2);
  buffer.Clear();
  // Resetting the counters alone would leave the pointer in its slot and the count at 2.
  EXPECT_EQ(item.use_count(), 1);
  EXPECT_FALSE(buffer.IsEnable());
  EXPECT_EQ(buffer.Head(), nullptr);
  buffer.Add(std::make_shared<int>(5));
  EXPECT_EQ(*buffer.Head(), 5);
}

TEST(RingBuffer, EnumerationUsesTheCountTakenAtItsStart) {
  nsRingBuffer<int> buffer(4);
  buffer.Add(1);
  buffer.Add(2);
  std::vector<int> seen;
  // Two items at the start mean two rounds, even though the buffer holds three from the first
  // round on.
  for (int v : buffer) {
    seen.push_back(v);
    if (seen.size() == 1) buffer.Add(3);  // grows the count, not this enumeration
  }
  EXPECT_EQ(seen.size(), 2u);

  // A new enumerator takes the count afresh and so sees all three items.
  auto e = buffer.GetEnumerator();
  std::vector<int> viaEnumerator;
  while (e.MoveNext()) viaEnumerator.push_back(e.Current());
  EXPECT_EQ(viaEnumerator, (std::vector<int>{3, 2, 1}));
  EXPECT_FALSE(e.MoveNext());
  EXPECT_THROW(e.Reset(), std::logic_error);
}

}  // namespace
