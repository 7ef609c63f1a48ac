#pragma once
// List and array helpers: null-or-empty tests, filling, copying, random picks, set-like adds and
// removes, cutting off a tail. An absent list is a null pointer or an empty optional.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "platform/engine/core/Random.h"

namespace Korvet {

class nsListExtensions {
 public:
  template <std::ranges::sized_range C>
  static bool IsNullOrEmpty(const C& list) {
    return std::ranges::empty(list);
  }
  template <std::ranges::sized_range C>
  static bool IsNullOrEmpty(const C* list) {
    return list == nullptr || std::ranges::empty(*list);
  }
  template <std::ranges::sized_range C>
  static bool IsNullOrEmpty(const std::optional<C>& list) {
    return !list.has_value() || std::ranges::empty(*list);
  }

  template <std::ranges::sized_range C>
  static bool IsEmpty(const C& list) {
    return std::ranges::empty(list);
  }

  template <std::ranges::range C, class V>
  static void FillValue(C& list, const V& value) {
    for (auto& e : list) e = value;
  }

  template <std::ranges::input_range R>
  static auto ToListEx(const R& source) {
    using T = std::ranges::range_value_t<R>;
    std::vector<T> out;
    for (const auto& e : source) out.push_back(e);
    return out;
  }
  template <std::ranges::input_range R>
  static auto ToListEx(const R* source) {
    if (source == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'source')");
    return ToListEx(*source);
  }

  // An empty container is a std::out_of_range error: there is nothing to pick.
  template <std::ranges::random_access_range C>
  static std::ranges::range_value_t<C> Random(const C& list) {
    const auto count = std::ranges::size(list);
    if (count == 0) throw std::out_of_range("nsListExtensions.Random: the container is empty");
    const int index = eng::Random::Range(0, static_cast<int>(count));
    return std::ranges::begin(list)[index];
  }

  // Puts the elements in a uniformly random order drawn from the engine's seeded source.
  template <std::ranges::random_access_range C>
  static void Shuffle(C& list) {
    const auto count = static_cast<int>(std::ranges::size(list));
    for (int i = count - 1; i > 0; --i) std::swap(list[i], list[eng::Random::Range(0, i + 1)]);
  }

  // Removes index .. end; nothing when index is not below the count. A negative index is a
  // std::out_of_range error.
  template <class T, class A>
  static void RemoveRange(std::vector<T, A>& list, int32_t index) {
    if (index < 0) throw std::out_of_range("nsListExtensions.RemoveRange: index must not be negative");
    if (static_cast<std::size_t>(index) >= list.size()) return;
    list.erase(list.begin() + index, list.end());
  }

  template <class T, class A, class V>
  static void AddIfNotContains(std::vector<T, A>& list, const V& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }

  template <class T, class A, std::ranges::input_range R>
  static void AddRangeIfNotContains(std::vector<T, A>& list, const R& items) {
    for (const auto& item : items) AddIfNotContains(list, item);
  }
  template <class T, class A, std::ranges::input_range R>
  static void AddRangeIfNotContains(std::vector<T, A>& list, const R* items) {
    if (items == nullptr) return;
    AddRangeIfNotContains(list, *items);
  }

  template <class T, class A, class V>
  static void RemoveIfContains(std::vector<T, A>& list, const V& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
  }
};

}  // namespace Korvet
