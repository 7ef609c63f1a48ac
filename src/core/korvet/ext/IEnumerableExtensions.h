#pragma once
// The element with the smallest or largest key; ties go to the earliest element.

#include <iterator>
#include <ranges>
#include <stdexcept>

namespace Korvet {

class IEnumerableExtensions {
 public:
  // An empty sequence is a std::out_of_range error: there is no element to return.
  template <std::ranges::forward_range R, class F>
  static std::ranges::range_value_t<R> FindMin(const R& self, F selector) {
    return Find(self, selector, "IEnumerableExtensions.FindMin: the sequence is empty",
                [](const auto& a, const auto& b) { return a < b; });
  }
  template <std::ranges::forward_range R, class F>
  static std::ranges::range_value_t<R> FindMax(const R& self, F selector) {
    return Find(self, selector, "IEnumerableExtensions.FindMax: the sequence is empty",
                [](const auto& a, const auto& b) { return b < a; });
  }

 private:
  template <class R, class F, class Better>
  static std::ranges::range_value_t<R> Find(const R& self, F& selector, const char* emptyMessage, Better better) {
    auto first = std::ranges::begin(self);
    auto last = std::ranges::end(self);
    if (first == last) throw std::out_of_range(emptyMessage);
    // The extreme key over the whole sequence first, then the first element that has it.
    auto best = selector(*first);
    for (auto it = std::next(first); it != last; ++it) {
      auto key = selector(*it);
      if (better(key, best)) best = key;
    }
    for (auto it = first; it != last; ++it) {
      if (selector(*it) == best) return *it;
    }
    return *first;  // only reached when a key is not equal to itself (NaN)
  }
};

}  // namespace Korvet
