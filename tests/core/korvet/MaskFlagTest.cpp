/*
 * Runs each MaskFlag operation from a given starting word and compares the resulting word and,
 * where there is one, the returned bool. Arguments are treated as masks that may hold several
 * bits, and ToggleFlag replaces the word instead of flipping bits.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/korvet/MaskFlag.h"

namespace {

// AB is A | B = 3, a member with two bits, which separates tests for one shared bit from tests for
// the full mask.
enum class MaskPress : uint32_t { None = 0, A = 1, B = 2, AB = 3, C = 4 };

TEST(MaskFlag, MembersAreMasksAndToggleReplacesTheWord) {
  using Holder = Korvet::MaskFlag<MaskPress>;
  enum class Op { Add, Del, SetOn, SetOff, Has, OneTime, Reset, Toggle };
  struct Case {
    const char* name;
    uint32_t start;
    Op op;
    MaskPress arg;
    uint32_t word;
    bool result;  // for Has and OneTime
  };
  // Worked values: deleting AB from 7 leaves 7 & ~3 = 4; Has finds 1 & 3 = 1 and so is true with
  // only A set. Toggling B on 5 gives 2, where an exclusive or would give 7.
  const Case cases[] = {
      {"add ors in", 4, Op::Add, MaskPress::AB, 7, false},
      {"del clears every bit of a mask", 7, Op::Del, MaskPress::AB, 4, false},
      {"set true adds", 0, Op::SetOn, MaskPress::B, 2, false},
      {"set false clears", 6, Op::SetOff, MaskPress::B, 4, false},
      {"has with one shared bit", 1, Op::Has, MaskPress::AB, 1, true},
      {"has without a shared bit", 4, Op::Has, MaskPress::AB, 4, false},
      {"one time reports and clears only its bits", 7, Op::OneTime, MaskPress::AB, 4, true},
      {"one time on a clear word", 4, Op::OneTime, MaskPress::A, 4, false},
      {"reset clears the word", 7, Op::Reset, MaskPress::None, 0, false},
      {"toggle replaces the whole word", 5, Op::Toggle, MaskPress::B, 2, false},
      {"toggle with the set bits still replaces", 3, Op::Toggle, MaskPress::A, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Holder h;
    EXPECT_EQ(h.flag, 0u);
    h.flag = c.start;
    // Stays false for operations that return nothing, which matches the false in their rows.
    bool result = false;
    switch (c.op) {
      case Op::Add: h.AddFlag(c.arg); break;
      case Op::Del: h.DelFlag(c.arg); break;
      case Op::SetOn: h.SetFlag(c.arg, true); break;
      case Op::SetOff: h.SetFlag(c.arg, false); break;
      case Op::Has: result = h.HasFlag(c.arg); break;
      case Op::OneTime: result = h.OneTimeFlag(c.arg); break;
      case Op::Reset: h.ResetFlag(); break;
      case Op::Toggle: h.ToggleFlag(c.arg); break;
    }
    EXPECT_EQ(h.flag, c.word);
    EXPECT_EQ(result, c.result);
  }
}

}  // namespace
