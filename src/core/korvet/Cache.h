#pragma once
// A string-keyed store of shared, type-tagged values. A key of type KEY is stored under its text form (an
// enumeration's member name), so the KEY and string forms address the same entries. Reads hand out the
// stored object itself (never a copy); a value's type must match exactly. A string literal key takes the
// string forms (an enumeration key never converts from text). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "core/korvet/Format.h"

namespace Korvet {

// A stored value is not of the type that a typed read asks for.
class InvalidCastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace cache_detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace cache_detail

// One entry's value: null, or a shared object with its exact type.
class CacheValue {
 public:
  CacheValue() = default;
  CacheValue(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  // Shares the record; a null pointer is a null value.
  template <class T>
  CacheValue(std::shared_ptr<T> record)  // NOLINT(google-explicit-constructor)
      : value_(std::const_pointer_cast<std::remove_const_t<T>>(std::move(record))),
        type_(value_ ? &typeid(std::remove_const_t<T>) : nullptr) {}
  CacheValue(const char* text)  // NOLINT(google-explicit-constructor)
      : CacheValue(text ? std::make_shared<std::string>(text) : std::shared_ptr<std::string>()) {}
  CacheValue(std::string_view text) : CacheValue(std::make_shared<std::string>(text)) {}  // NOLINT
  // Any other value (bool, int32_t, std::string, a record by value...) is moved into a new shared object.
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, CacheValue> && !std::is_same_v<std::decay_t<T>, std::nullptr_t> &&
             !std::is_pointer_v<std::decay_t<T>> && !std::is_array_v<std::remove_reference_t<T>> &&
             !std::is_same_v<std::decay_t<T>, std::string_view> && !cache_detail::IsSharedPtr<std::decay_t<T>>::value)
  CacheValue(T&& value)  // NOLINT(google-explicit-constructor)
      : CacheValue(std::make_shared<std::decay_t<T>>(std::forward<T>(value))) {}

  bool isNull() const { return value_ == nullptr; }
  template <class T>
  bool Is() const {
    return type_ && *type_ == typeid(T);
  }
  // The stored object when it is a T; null otherwise.
  template <class T>
  std::shared_ptr<T> As() const {
    return Is<T>() ? std::static_pointer_cast<T>(value_) : nullptr;
  }
  // The stored type's name ("null" for a null value), for error texts.
  std::string typeName() const;

 private:
  std::shared_ptr<void> value_;
  const std::type_info* type_ = nullptr;
};

namespace cache_detail {
template <class KEY>
std::string KeyText(const KEY& key) {
  if constexpr (NamedEnum<KEY>) {
    std::string_view name = EnumMemberName(key);
    return name.empty() ? std::to_string(static_cast<int64_t>(key)) : std::string(name);
  } else {
    return std::to_string(static_cast<int64_t>(key));
  }
}
[[noreturn]] void ThrowInvalidCast(const std::string& key, const CacheValue& value, const char* wanted);
}  // namespace cache_detail

template <class KEY>
class Cache {
  static_assert(std::is_enum_v<KEY>, "Cache keys are an enumeration; the string forms are built in");

 public:
  virtual ~Cache() = default;

  // Stores the value, replacing an existing entry.
  virtual void Set(KEY key, CacheValue value) { Set(cache_detail::KeyText(key), std::move(value)); }
  virtual void Set(const std::string& key, CacheValue value) { Caches[key] = std::move(value); }

  // The stored object when there is an entry of exactly type T; else null (another type is no error).
  template <class T>
  std::shared_ptr<T> Get(KEY key) const {
    return Get<T>(cache_detail::KeyText(key));
  }
  // Get, then the entry is removed whatever its type.
  template <class T>
  std::shared_ptr<T> GetOnce(KEY key) {
    const std::string text = cache_detail::KeyText(key);
    std::shared_ptr<T> value = Get<T>(text);
    Remove(text);
    return value;
  }
  template <class T>
  std::shared_ptr<T> Get(const std::string& key) const {
    auto it = Caches.find(key);
    return it == Caches.end() ? nullptr : it->second.template As<T>();
  }

  // Whether there is an entry (even one holding null).
  virtual bool ContainsKey(KEY key) const { return ContainsKey(cache_detail::KeyText(key)); }
  virtual bool ContainsKey(const std::string& key) const { return Caches.contains(key); }

  // The stored boolean, or _default without an entry; InvalidCastException for any other stored value
  // (null included). The Once forms then remove the entry (not when the read fails).
  virtual bool GetBoolOnce(KEY key, bool _default) {
    bool value = GetBool(key, _default);
    Remove(key);
    return value;
  }
  virtual bool GetBool(KEY key, bool _default) const { return GetBool(cache_detail::KeyText(key), _default); }
  virtual bool GetBool(const std::string& key, bool _default) const { return ReadAs<bool>(key, _default, "bool"); }

  // The stored 32-bit integer, or _default; as GetBool otherwise.
  virtual int32_t GetIntOnce(KEY key, int32_t _default) {
    int32_t value = GetInt(key, _default);
    Remove(key);
    return value;
  }
  virtual int32_t GetInt(KEY key, int32_t _default) const { return GetInt(cache_detail::KeyText(key), _default); }
  virtual int32_t GetInt(const std::string& key, int32_t _default) const {
    return ReadAs<int32_t>(key, _default, "int");
  }

  // The stored string (nullopt for a stored null), or _default without an entry; InvalidCastException for
  // any other stored type.
  virtual std::optional<std::string> GetString(KEY key, std::optional<std::string> _default) const {
    return GetString(cache_detail::KeyText(key), std::move(_default));
  }
  virtual std::optional<std::string> GetString(const std::string& key, std::optional<std::string> _default) const {
    auto it = Caches.find(key);
    if (it == Caches.end()) return _default;
    if (it->second.isNull()) return std::nullopt;
    if (auto v = it->second.template As<std::string>()) return *v;
    cache_detail::ThrowInvalidCast(key, it->second, "string");
  }

  virtual void Clear() { Caches.clear(); }
  virtual void Remove(KEY key) { Remove(cache_detail::KeyText(key)); }
  virtual void Remove(const std::string& key) { Caches.erase(key); }

  std::unordered_map<std::string, CacheValue> Caches;

 private:
  template <class V>
  V ReadAs(const std::string& key, V _default, const char* wanted) const {
    auto it = Caches.find(key);
    if (it == Caches.end()) return _default;
    if (auto v = it->second.template As<V>()) return *v;
    cache_detail::ThrowInvalidCast(key, it->second, wanted);
  }
};

}  // namespace Korvet
