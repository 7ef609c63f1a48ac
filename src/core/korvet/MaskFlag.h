#pragma once
// A word of flag bits keyed by an enumeration whose members are bit masks (a member may stand for several
// bits): the flag holders of widgets and presenters.

#include <cstdint>
#include <type_traits>

namespace Korvet {

template <class E>
class MaskFlag {
 public:
  using Word = std::make_unsigned_t<std::underlying_type_t<E>>;

  void ResetFlag() { flag = 0; }
  // True when `f` and the word share a bit.
  bool HasFlag(E f) const { return (flag & Bits(f)) != 0; }
  void AddFlag(E f) { flag |= Bits(f); }
  void DelFlag(E f) { flag &= static_cast<Word>(~Bits(f)); }
  void SetFlag(E f, bool on) { on ? AddFlag(f) : DelFlag(f); }
  // Whether it was set; cleared either way.
  bool OneTimeFlag(E f) {
    const bool had = HasFlag(f);
    DelFlag(f);
    return had;
  }
  // Replaces the whole word.
  void ToggleFlag(E f) { flag = Bits(f); }

  Word flag = 0;

 private:
  static constexpr Word Bits(E f) { return static_cast<Word>(f); }
};

}  // namespace Korvet
