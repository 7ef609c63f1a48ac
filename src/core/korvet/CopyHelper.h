#pragma once
// Deep copies through the graph byte form: everything the record reaches is copied, and objects that the
// original shares (or that refer back to each other) are shared in the copy the same way.

#include "core/korvet/GraphSerializer.h"

namespace Korvet {

class CopyHelper {
 public:
  // T: a record with a field table, or a record member type. A union object of no listed case fails with
  // SerializationError.
  template <class T>
  static T DeepCopy(const T& self) {
    const auto bytes = GraphSerializer::Serialize(self);
    return GraphSerializer::Deserialize<T>(bytes);
  }
};

}  // namespace Korvet
