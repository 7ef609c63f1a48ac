#pragma once
// Queries on a bit array (std::vector<bool>).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Korvet {

class nsBitArrayExtensions {
 public:
  // False for an empty array.
  static bool Any(const std::vector<bool>& self) { return std::find(self.begin(), self.end(), true) != self.end(); }
  // True for an empty array.
  static bool All(const std::vector<bool>& self) { return std::find(self.begin(), self.end(), false) == self.end(); }
  static bool None(const std::vector<bool>& self) { return !Any(self); }
  // An index outside the array is a std::out_of_range error.
  static void Flip(std::vector<bool>& self, int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= self.size())
      throw std::out_of_range("nsBitArrayExtensions.Flip: index is outside the array");
    self[static_cast<std::size_t>(index)].flip();
  }
};

}  // namespace Korvet
