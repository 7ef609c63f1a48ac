#pragma once
// Holds one list, set at construction.

#include <utility>
#include <vector>

namespace Korvet {

template <class T>
class nsList {
 public:
  explicit nsList(std::vector<T> list_) : list(std::move(list_)) {}

  std::vector<T>& Get() { return list; }
  const std::vector<T>& Get() const { return list; }

  std::vector<T> list;
};

}  // namespace Korvet
