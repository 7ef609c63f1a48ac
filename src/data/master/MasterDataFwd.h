#pragma once
// The master data set's name and its table shapes, for headers that only pass the set or its rows along:
// the set's own header is one of the longest parses of the game.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace MasterData {

class MasterDataSet;

// A table as decoded: absent (std::nullopt) when the download lacks it or carries nil; rows may be null.
template <class R>
using MasterTable = std::optional<std::vector<std::shared_ptr<R>>>;

// A list or array of stored records.
template <class R>
using MasterRows = std::vector<std::shared_ptr<R>>;

// An array that the set keeps (grouped indexes, the effect cache) and hands out as it is.
template <class R>
using SharedRows = std::shared_ptr<const MasterRows<R>>;

template <class R>
using IdIndex = std::unordered_map<int32_t, std::shared_ptr<R>>;

template <class R>
using GroupIndex = std::unordered_map<int32_t, SharedRows<R>>;

}  // namespace MasterData
