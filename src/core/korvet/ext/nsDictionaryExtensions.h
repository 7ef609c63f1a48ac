#pragma once
// Dictionary helpers. An absent dictionary is a null pointer.

namespace Korvet {

class nsDictionaryExtensions {
 public:
  template <class M>
  static bool IsNullOrEmpty(const M& dictionary) {
    return dictionary.empty();
  }
  template <class M>
  static bool IsNullOrEmpty(const M* dictionary) {
    return dictionary == nullptr || dictionary->empty();
  }

  // The value type's default when the dictionary is absent, empty or lacks the key.
  template <class M, class K>
  static typename M::mapped_type GetValueOrDefault(const M& dictionary, const K& key) {
    if (dictionary.empty()) return typename M::mapped_type{};
    auto it = dictionary.find(key);
    return it == dictionary.end() ? typename M::mapped_type{} : it->second;
  }
  template <class M, class K>
  static typename M::mapped_type GetValueOrDefault(const M* dictionary, const K& key) {
    if (dictionary == nullptr) return typename M::mapped_type{};
    return GetValueOrDefault(*dictionary, key);
  }
};

}  // namespace Korvet
