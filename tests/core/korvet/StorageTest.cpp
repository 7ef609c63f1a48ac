/*
 * Sets the fake device's free bytes and checks that the reported size is divided by 1048576 and
 * cut down, so 1048575 bytes still read as 0.
 */
#include "core/korvet/nsStorage.h"

#include <gtest/gtest.h>

#include "platform/testing/FakeDevice.h"
#include "platform/testing/Host.h"

namespace {

TEST(Storage, FreeSpaceIsWholeMegabytesRoundedDown) {
  struct Case {
    std::uint64_t bytes;
    int64_t mb;
  };
  const Case cases[] = {
      {0, 0}, {1023, 0}, {1048575, 0}, {1048576, 1}, {1048577, 1}, {5 * 1048576ull + 1048575, 5}, {64ull << 30, 65536},
  };
  eng::testing::Host host;
  for (const Case& c : cases) {
    host.device().freeBytes = c.bytes;
    EXPECT_EQ(Korvet::nsStorage::GetFreeDiscSpaceMB(), c.mb) << c.bytes;
  }
}

}  // namespace
