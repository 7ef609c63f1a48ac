#pragma once
// A dictionary stored as two parallel lists, for JSON forms that cannot hold a dictionary.

#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "core/korvet/JsonMapper.h"

namespace Korvet::Json {

template <class TKey, class TValue>
class Dictionary {
 public:
  using Map = std::map<TKey, TValue>;

  Dictionary() = default;
  explicit Dictionary(Map dict) : dict_(std::move(dict)) {}

  Map& Get() { return dict_; }
  const Map& Get() const { return dict_; }

  // Before writing: the lists become the dictionary's keys and values, in its order.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    keys.reserve(dict_.size());
    values.reserve(dict_.size());
    for (const auto& [k, v] : dict_) {
      keys.push_back(k);
      values.push_back(v);
    }
  }

  // After reading: a new dictionary from the first min(keys, values) pairs in list order. A repeated key
  // throws std::invalid_argument and leaves the dictionary as it was.
  void OnAfterDeserialize() {
    Map made;
    const size_t n = std::min(keys.size(), values.size());
    for (size_t i = 0; i < n; ++i) {
      if (!made.emplace(keys[i], values[i]).second)
        throw std::invalid_argument("An item with the same key has already been added.");
    }
    dict_ = std::move(made);
  }

  static auto JsonFields() {
    return std::tuple(JsonField("keys", &Dictionary::keys), JsonField("values", &Dictionary::values));
  }

  std::vector<TKey> keys;
  std::vector<TValue> values;

 private:
  Map dict_;  // not stored
};

}  // namespace Korvet::Json
