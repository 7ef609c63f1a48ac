#pragma once
// A 32-bit set over an enumeration whose members are small integers: member v is bit (v & 31).
// Presenters set flags from view events and consume them with OneTimeFlag in the next update.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

namespace Korvet {

template <class T>
class nsFlag {
  // The invalid-cast case of other underlying types is caught when the set is instantiated.
  static_assert(std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, int32_t>,
                "nsFlag<T> needs an enumeration over a 32-bit signed integer");

 public:
  nsFlag() = default;
  nsFlag(std::initializer_list<T> flags) {
    for (T f : flags) AddFlag(f);
  }
  nsFlag(const nsFlag& flag) = default;
  nsFlag& operator=(const nsFlag& flag) = default;

  int32_t GetFlag() const { return m_flag; }
  static int32_t GetIntValue(T flag) { return static_cast<int32_t>(flag); }

  void AddFlag(T flag) { m_flag = static_cast<int32_t>(static_cast<uint32_t>(m_flag) | Bit(flag)); }
  void DelFlag(T flag) { m_flag = static_cast<int32_t>(static_cast<uint32_t>(m_flag) & ~Bit(flag)); }
  void SetFlag(T flag, bool b) {
    if (b)
      AddFlag(flag);
    else
      DelFlag(flag);
  }
  bool HasFlag(T flag) const { return (static_cast<uint32_t>(m_flag) & Bit(flag)) != 0; }
  // Tests, then clears the bit whether or not it was set.
  bool OneTimeFlag(T flag) {
    const bool had = HasFlag(flag);
    DelFlag(flag);
    return had;
  }
  // A one-of-many selection: only the given member stays set.
  void Toggle(T flag) {
    ResetFlag();
    AddFlag(flag);
  }
  void ResetFlag() { m_flag = 0; }

  std::string ToString() const { return "Value:" + std::to_string(m_flag); }

 private:
  static uint32_t Bit(T flag) { return 1u << (static_cast<uint32_t>(GetIntValue(flag)) & 31u); }

  int32_t m_flag = 0;
};

}  // namespace Korvet
