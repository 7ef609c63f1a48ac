#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

namespace PlayerData {

// A row of a player-data table: Id() gives the key by which change lists are merged and rows looked up,
// of type T (int32_t or int64_t). Rows stay plain structs with their Id() as a member, so the base is this
// concept rather than a class with a virtual Id(); merges and lookups are templates over the row type.
template <class R, class T>
concept IdPlayeData = (std::same_as<T, int32_t> || std::same_as<T, int64_t>) && requires(const R& row) {
  { row.Id() } -> std::same_as<T>;
};

// The key type of a row.
template <class R>
using IdOf = decltype(std::declval<const R&>().Id());

}  // namespace PlayerData
