#pragma once

#include <cstdint>

namespace Vantor {

// Flags and time of one level of a sub-state machine.
class StateInfo {
 public:
  enum class Flag : uint32_t { None = 0, OnEnter = 1, Loop = 2 };

  Flag flag = Flag::OnEnter;
  float time = 0.0f;  // seconds spent in the current state

  bool HasFlag(Flag f) const { return (Bits(flag) & Bits(f)) != 0; }
  void AddFlag(Flag f) { flag = static_cast<Flag>(Bits(flag) | Bits(f)); }
  void DelFlag(Flag f) { flag = static_cast<Flag>(Bits(flag) & ~Bits(f)); }
  void DelFlagAll() { flag = Flag::None; }
  void SetFlag(Flag f, bool on) { on ? AddFlag(f) : DelFlag(f); }
  // Whether any of the bits was set; clears them.
  bool OneTimeFlag(Flag f) {
    bool had = HasFlag(f);
    DelFlag(f);
    return had;
  }
  // Clears every flag and adds the time.
  void Update(float addTime) {
    DelFlagAll();
    time += addTime;
  }
  // Raises OnEnter and restarts the time; other bits stay.
  void Reset() {
    AddFlag(Flag::OnEnter);
    time = 0.0f;
  }

 private:
  static constexpr uint32_t Bits(Flag f) { return static_cast<uint32_t>(f); }
};

}  // namespace Vantor
