/*
 * Builds the error for a typed read that met another type: the message joins the key, a readable
 * name of the held type and the wanted one.
 */
#include "core/korvet/Cache.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Korvet {

std::string CacheValue::typeName() const {
  if (!type_) return "null";
  int status = 0;
  char* name = abi::__cxa_demangle(type_->name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type_->name();
  // The ABI call allocates the name with malloc, so it is freed once copied; free accepts null.
  std::free(name);
  return out;
}

namespace cache_detail {
void ThrowInvalidCast(const std::string& key, const CacheValue& value, const char* wanted) {
  throw InvalidCastException("Specified cast is not valid: the cache entry \"" + key + "\" holds " +
                             value.typeName() + ", not " + wanted);
}
}  // namespace cache_detail

}  // namespace Korvet
