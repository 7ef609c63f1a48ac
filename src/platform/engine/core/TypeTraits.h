#pragma once
// Which standard container a type is: for code that converts values generically (settings, scripts).

#include <map>
#include <optional>
#include <type_traits>
#include <vector>

namespace eng {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

}  // namespace eng
