/*
 * Covers a flag set kept in one signed 32-bit word, helper queries on bit vectors and a thin list
 * holder. Enum values select bits of the word, and the tests read the word back as a number to see
 * exactly which bits changed. Values of 32 and above wrap around, so different enum members can
 * share a bit.
 */
#include "core/korvet/nsFlag.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/korvet/nsBitArrayExtensions.h"
#include "core/korvet/nsList.h"

using Korvet::nsBitArrayExtensions;
using Korvet::nsFlag;

namespace {

enum class Press : int32_t { Zero = 0, One = 1, Two = 2, Three = 3, Thirty = 30, ThirtyOne = 31, ThirtyThree = 33 };

TEST(Flag, WordAndOneTimeFlag) {
  nsFlag<Press> flag{Press::One, Press::Three};
  // One sets bit 1 and Three sets bit 3: 2 + 8 = 10.
  EXPECT_EQ(flag.GetFlag(), 10);
  // The call reports whether the bit was set and clears it at the same time, so the same question
  // gets false the second time. What remains is 10 - 8 = 2.
  EXPECT_TRUE(flag.OneTimeFlag(Press::Three));
  EXPECT_FALSE(flag.OneTimeFlag(Press::Three));
  EXPECT_TRUE(flag.HasFlag(Press::One));
  EXPECT_FALSE(flag.OneTimeFlag(Press::Two));  // clears an unset bit without harm
  EXPECT_EQ(flag.GetFlag(), 2);
}

TEST(Flag, ToggleReplacesTheWord) {
  nsFlag<Press> flag{Press::One, Press::Three};
  // The old word 10 is discarded and only bit 2 is left, which gives 4.
  flag.Toggle(Press::Two);
  EXPECT_EQ(flag.GetFlag(), 4);
  flag.Toggle(Press::Two);  // not an inversion
  EXPECT_EQ(flag.GetFlag(), 4);
}

TEST(Flag, BitsAreValueModulo32) {
  nsFlag<Press> flag;
  flag.AddFlag(Press::Thirty);
  EXPECT_TRUE(flag.HasFlag(Press::Thirty));
  // 33 modulo 32 is 1, so this sets the bit of One. Deleting One further down therefore removes
  // ThirtyThree as well.
  flag.AddFlag(Press::ThirtyThree);
  EXPECT_TRUE(flag.HasFlag(Press::One));
  flag.AddFlag(Press::ThirtyOne);
  EXPECT_LT(flag.GetFlag(), 0);  // bit 31 is the sign of the word
  EXPECT_TRUE(flag.HasFlag(Press::ThirtyOne));
  flag.DelFlag(Press::One);
  EXPECT_FALSE(flag.HasFlag(Press::ThirtyThree));
  // The raw enum value is returned here, not the wrapped bit number 1.
  EXPECT_EQ(nsFlag<Press>::GetIntValue(Press::ThirtyThree), 33);
}

TEST(Flag, SetResetCopyAndText) {
  nsFlag<Press> flag;
  flag.SetFlag(Press::Zero, true);
  flag.SetFlag(Press::Two, true);
  flag.SetFlag(Press::Zero, false);
  // Bits 0 and 2 give 5, and clearing bit 0 leaves 4.
  EXPECT_EQ(flag.ToString(), "Value:4");
  nsFlag<Press> copy(flag);
  flag.ResetFlag();
  EXPECT_EQ(flag.GetFlag(), 0);
  EXPECT_EQ(copy.GetFlag(), 4);
  copy.AddFlag(Press::ThirtyOne);
  // Bit 31 contributes -2147483648, and the 4 already present brings the sum to -2147483644.
  EXPECT_EQ(copy.ToString(), "Value:-2147483644");
}

TEST(BitArray, Queries) {
  struct Case {
    std::vector<bool> bits;
    bool any, all;
  };
  // For an empty vector All is true, because no bit contradicts it, while Any is false and None is
  // true.
  const Case cases[] = {{{}, false, true}, {{false}, false, false}, {{true}, true, true}, {{true, false}, true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(nsBitArrayExtensions::Any(c.bits), c.any);
    EXPECT_EQ(nsBitArrayExtensions::All(c.bits), c.all);
    EXPECT_EQ(nsBitArrayExtensions::None(c.bits), !c.any);
  }
  std::vector<bool> bits = {false, true};
  nsBitArrayExtensions::Flip(bits, 0);
  nsBitArrayExtensions::Flip(bits, 1);
  EXPECT_EQ(bits, (std::vector<bool>{true, false}));
  // With two bits the valid indexes are 0 and 1. An index past the end and a negative one both
  // throw instead of being ignored.
  EXPECT_THROW(nsBitArrayExtensions::Flip(bits, 2), std::out_of_range);
  EXPECT_THROW(nsBitArrayExtensions::Flip(bits, -1), std::out_of_range);
}

TEST(ListHolder, KeepsItsList) {
  Korvet::nsList<int> holder({1, 2});
  // Get returns a reference to the held list, so the added element shows up in the holder itself.
  holder.Get().push_back(3);
  EXPECT_EQ(holder.list, (std::vector<int>{1, 2, 3}));
}

}  // namespace
