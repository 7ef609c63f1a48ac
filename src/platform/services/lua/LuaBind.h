/*
 * Turns C++ callables and objects into things a Lua script can call and hold. MakeOverload reads
 * the parameter types of a callable and builds an Overload whose accepts tests the stack slots and
 * whose invoke converts them, calls the function and hands its return value to PushResult. Objects
 * go out as a Box with an untyped pointer, a TypeInfo and either a life token or shared ownership,
 * and ObjectAt brings them back by walking the TypeInfo base chain. Two orders matter: a type has
 * to be registered before one of its objects is pushed, and accepts must have said yes before
 * invoke runs, because several Get functions dereference what they find.
 */
#pragma once
// The binder's machinery: host objects in userdata boxes, argument and result conversions, overload sets.
// Everything here runs inside the binder's C functions, which catch every C++ exception and raise the Lua
// error only after their C++ objects are gone.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/TypeTraits.h"
#include "platform/services/lua/Lua.h"

namespace plat::lua::detail {

struct TypeInfo;

// What a userdata holds: the object, its registered type and how its life is known.
struct Box {
  // Must be set before the box reaches PushBox, which reads the metatable key through it. Replaced
  // types are parked in Core::retired, so the pointer outlasts the registration.
  const TypeInfo* type = nullptr;
  // Points at the object as exactly the type named by `type`; CastTo adjusts it step by step when
  // a base is wanted.
  void* ptr = nullptr;
  std::weak_ptr<const void> life;  // tracked objects: expired once the object is gone
  bool tracked = false;
  std::shared_ptr<void> owned;  // values and shared records: the box keeps them
  // An untracked box needs only its pointer, since `owned` keeps the object. The life token is
  // tested but not locked, so the answer holds for this moment and does not prolong the object's
  // life.
  bool Alive() const { return ptr && (!tracked || !life.expired()); }
};

// One callable form of a name. Dispatch compares arity with the number of Lua arguments, then asks
// accepts, and runs invoke only if both agree.
struct Overload {
  // Counts the object as well: a member function with two parameters has arity 3 once SelfCallable
  // has put the object first.
  int arity = 0;
  std::function<bool(lua_State*)> accepts;
  std::function<int(lua_State*)> invoke;  // pushes the results, returns their count; may throw
  std::string signature;
};

// The forms are tried in the order they were added, so where two accept the same arguments the
// earlier one wins. The Lua closure keeps the raw address of the set, so a set must not move or
// die while the state can still call it.
struct MethodSet {
  std::string owner;
  std::string name;
  std::vector<Overload> overloads;
};

// The void* is already adjusted to the type that declares the property, not to the type of the
// box. The int given to set is the stack index of the new value.
struct Property {
  std::function<void(lua_State*, void*)> get;  // pushes the value
  std::function<void(lua_State*, void*, int)> set;  // empty: read-only
};

// Boxes point here and two of its fields lend their addresses as registry keys, so an instance
// must stay at one address for as long as the state lives.
struct TypeInfo {
  std::string name;
  std::type_index id = typeid(void);
  const TypeInfo* base = nullptr;
  // Converts a pointer to this type into one to `base`, which matters when the base part does not
  // sit at offset zero. Null leaves the pointer as it is.
  void* (*toBase)(void*) = nullptr;
  // Cleared when the type is replaced or unregistered. Older boxes still point here, and method
  // dispatch refuses them by this flag.
  bool registered = true;
  std::map<std::string, Property, std::less<>> properties;
  std::map<std::string, std::unique_ptr<MethodSet>, std::less<>> methods;
  std::map<std::string, std::unique_ptr<MethodSet>, std::less<>> metas;
  char metatableKey = 0;  // registry keys: their addresses
  char methodsKey = 0;
};

Core& CoreOf(lua_State* L);
const TypeInfo* FindType(lua_State* L, std::type_index id);
// A box of the binder at the index, or null.
Box* ToBox(lua_State* L, int index);
// The object of the box as the type (walking its bases), or null.
void* CastTo(const Box& box, const TypeInfo* target);
void PushBox(lua_State* L, Box box);
std::string TypeNameAt(lua_State* L, int index);
// The C function behind every method of a set; its upvalue is the set.
int CallMethodSet(lua_State* L);
// Adds the overload to the type's set of that name (a metamethod when `meta`).
void AddOverload(lua_State* L, TypeInfo& type, std::string_view name, Overload overload, bool meta);

// ---- conversions ----

using ::eng::IsMap;
using ::eng::IsOptional;
using ::eng::IsVector;
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// Throws instead of returning null, so a failed push reaches the script as an error message. The
// typeid name is used because an unknown type has no script name to show.
template <class T>
const TypeInfo* RequireType(lua_State* L) {
  const TypeInfo* type = FindType(L, typeid(T));
  if (!type || !type->registered) throw std::logic_error(std::string("host type not registered: ") + typeid(T).name());
  return type;
}

// Null means any of: not a box, T not registered, object gone, or no T among the bases. A box made
// under an earlier registration of T gives null too, because CastTo compares TypeInfo addresses.
template <class T>
T* ObjectAt(lua_State* L, int index) {
  Box* box = ToBox(L, index);
  const TypeInfo* type = FindType(L, typeid(T));
  if (!box || !type || !box->Alive()) return nullptr;
  return static_cast<T*>(CastTo(*box, type));
}

// Integers print exactly; floats get 14 significant digits without trailing zeros, so 0.5 gives
// "0.5" and the float 3.0 gives "3".
inline std::string NumberText(lua_State* L, int index) {
  if (lua_isinteger(L, index)) return std::to_string(lua_tointeger(L, index));
  char text[64];
  std::snprintf(text, sizeof(text), "%.14g", static_cast<double>(lua_tonumber(L, index)));
  return text;
}

// Clamps instead of wrapping. For int8_t, 300 becomes 127, -200 becomes -128 and 2.9 is cut to 2.
template <class I>
I ToIntegral(lua_State* L, int index) {
  using Limits = std::numeric_limits<I>;
  if (lua_isinteger(L, index)) {
    const lua_Integer v = lua_tointeger(L, index);
    if (v < static_cast<lua_Integer>(Limits::min())) return Limits::min();
    if (v > static_cast<lua_Integer>(Limits::max())) return Limits::max();
    return static_cast<I>(v);
  }
  const double d = static_cast<double>(lua_tonumber(L, index));
  // NaN fails every comparison below and would reach the cast, which is undefined for it.
  if (std::isnan(d)) return 0;
  if (d <= static_cast<double>(Limits::min())) return Limits::min();
  // The test includes equality because the largest int64_t rounds up to 2^63 as a double, and
  // casting that back would overflow.
  if (d >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<I>(d);
}

// How one parameter type is taken from the stack: Accepts (no Lua allocation) and Get.
template <class P, class Enable = void>
struct Arg;

// Only real booleans match, so a nil or a 0 does not select a bool overload although Lua has its
// own truth rules for them.
template <>
struct Arg<bool> {
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TBOOLEAN; }
  static bool Get(lua_State* L, int i) { return lua_toboolean(L, i) != 0; }
};

// Fractions are accepted and cut later, so an int form and a float form of the same arity both
// match any number and the one added first is taken. An enum takes any number in range of its
// underlying type, without a check that it names a member.
template <class P>
struct Arg<P, std::enable_if_t<(std::is_integral_v<P> && !std::is_same_v<P, bool>) || std::is_enum_v<P>>> {
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
  static P Get(lua_State* L, int i) {
    if constexpr (std::is_enum_v<P>) {
      return static_cast<P>(ToIntegral<std::underlying_type_t<P>>(L, i));
    } else {
      return ToIntegral<P>(L, i);
    }
  }
};

template <class P>
struct Arg<P, std::enable_if_t<std::is_floating_point_v<P>>> {
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
  static P Get(lua_State* L, int i) { return static_cast<P>(lua_tonumber(L, i)); }
};

template <>
struct Arg<std::string> {
  // Numbers pass as strings, so a string form added before a number form of the same arity also
  // takes the numbers.
  static bool Accepts(lua_State* L, int i) {
    const int t = lua_type(L, i);
    return t == LUA_TSTRING || t == LUA_TNUMBER;
  }
  static std::string Get(lua_State* L, int i) {
    // lua_tolstring would change the number into a string in its stack slot, and the script's
    // argument would then look different to later readers.
    if (lua_type(L, i) == LUA_TNUMBER) return NumberText(L, i);
    size_t n = 0;
    const char* s = lua_tolstring(L, i, &n);
    return std::string(s, n);
  }
};

// A table as its string values.
template <>
struct Arg<std::vector<std::string>> {
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  // Entries that are not strings are left out: {"a", 1, "b"} gives "a" and "b".
  static std::vector<std::string> Get(lua_State* L, int i) { return Value::FromStack(L, i).Strings(); }
};

template <>
struct Arg<Value> {
  // Matches whatever is in the slot, so a form with such a parameter can hide others of its arity
  // that were added after it.
  static bool Accepts(lua_State*, int) { return true; }
  static Value Get(lua_State* L, int i) { return Value::FromStack(L, i); }
};

// Vectors: a 2D vector stands for (x, y, 0) where a 3D one is asked.
template <>
struct Arg<eng::Vector3> {
  static bool Accepts(lua_State* L, int i) { return ObjectAt<eng::Vector3>(L, i) || ObjectAt<eng::Vector2>(L, i); }
  static eng::Vector3 Get(lua_State* L, int i) {
    if (const auto* v = ObjectAt<eng::Vector3>(L, i)) return *v;
    // Relies on Accepts having found one of the two vector kinds in this slot.
    const auto* v2 = ObjectAt<eng::Vector2>(L, i);
    return eng::Vector3{v2->x, v2->y, 0.0f};
  }
};

template <>
struct Arg<eng::Vector2> {
  // There is no narrowing: a 3D vector is refused where a 2D one is asked.
  static bool Accepts(lua_State* L, int i) { return ObjectAt<eng::Vector2>(L, i) != nullptr; }
  static eng::Vector2 Get(lua_State* L, int i) { return *ObjectAt<eng::Vector2>(L, i); }
};

// Host objects by pointer (nil is null) or reference.
template <class T>
struct Arg<T*, std::enable_if_t<std::is_class_v<T>>> {
  static bool Accepts(lua_State* L, int i) {
    return lua_isnil(L, i) || ObjectAt<std::remove_const_t<T>>(L, i) != nullptr;
  }
  static T* Get(lua_State* L, int i) { return lua_isnil(L, i) ? nullptr : ObjectAt<std::remove_const_t<T>>(L, i); }
};

// Nil is refused here, unlike for pointers, since a reference cannot stand for nothing. Get refers
// to the object in the box itself, so changes made through it are seen by every holder.
template <class T>
struct RefArg {
  static bool Accepts(lua_State* L, int i) { return ObjectAt<std::remove_const_t<T>>(L, i) != nullptr; }
  static T& Get(lua_State* L, int i) { return *ObjectAt<std::remove_const_t<T>>(L, i); }
};

// The stored form of a parameter while the call runs.
template <class P>
struct ArgOf {
  using D = std::remove_cv_t<std::remove_reference_t<P>>;
  // True for references to host classes, which bind without a copy. Strings, Values, vectors and
  // lists are built as temporaries instead: `const std::string&` goes through Arg<std::string>,
  // while a reference to a registered class goes through RefArg.
  static constexpr bool kByRef = std::is_reference_v<P> && std::is_class_v<D> && !std::is_same_v<D, std::string> &&
                                 !std::is_same_v<D, Value> && !std::is_same_v<D, eng::Vector3> &&
                                 !std::is_same_v<D, eng::Vector2> && !IsVector<D>::value;
  using Conv = std::conditional_t<kByRef, RefArg<std::remove_reference_t<P>>, Arg<D>>;
};

// ---- results ----

template <class R>
void PushResult(lua_State* L, R&& value);

// The box watches the object without owning it: the host may destroy it at any time, and the
// expired token then makes Alive false.
template <class T>
void PushObject(lua_State* L, T* object) {
  if (!object) {
    lua_pushnil(L);
    return;
  }
  static_assert(std::is_base_of_v<ScriptObject, std::remove_const_t<T>>,
                "scripts hold raw host objects only when they are ScriptObjects (else pass a shared_ptr)");
  Box box;
  box.type = RequireType<std::remove_const_t<T>>(L);
  box.ptr = const_cast<std::remove_const_t<T>*>(object);
  box.life = object->scriptLife();
  box.tracked = true;
  PushBox(L, std::move(box));
}

// Each branch pushes exactly one value, which the table branches and invoke count on. Order
// matters: bool is also an integral type and const char* is also a pointer, so both must be tested
// before the wider case.
template <class R>
void PushResult(lua_State* L, R&& value) {
  using D = std::remove_cv_t<std::remove_reference_t<R>>;
  if constexpr (std::is_same_v<D, bool>) {
    lua_pushboolean(L, value ? 1 : 0);
  } else if constexpr (std::is_enum_v<D>) {
    lua_pushinteger(L, static_cast<lua_Integer>(value));
  } else if constexpr (std::is_integral_v<D>) {
    lua_pushinteger(L, static_cast<lua_Integer>(value));
  } else if constexpr (std::is_floating_point_v<D>) {
    lua_pushnumber(L, static_cast<lua_Number>(value));
  } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
    lua_pushlstring(L, value.data(), value.size());
  } else if constexpr (std::is_same_v<D, const char*>) {
    // A null text becomes nil, as lua_pushstring defines.
    lua_pushstring(L, value);
  } else if constexpr (std::is_same_v<D, Value>) {
    value.Push(L);
  } else if constexpr (std::is_pointer_v<D>) {
    PushObject(L, value);
  } else if constexpr (IsShared<D>::value) {
    using T = typename D::element_type;
    if (!value) {
      lua_pushnil(L);
      return;
    }
    Box box;
    box.type = RequireType<std::remove_const_t<T>>(L);
    box.ptr = const_cast<std::remove_const_t<T>*>(value.get());
    // Shared ownership replaces tracking, so `tracked` stays false and the record lives at least
    // as long as the box.
    box.owned = std::const_pointer_cast<std::remove_const_t<T>>(value);
    PushBox(L, std::move(box));
  } else if constexpr (IsOptional<D>::value) {
    if (value) {
      PushResult(L, *value);
    } else {
      lua_pushnil(L);
    }
  } else if constexpr (IsMap<D>::value) {
    lua_createtable(L, 0, static_cast<int>(value.size()));
    for (auto& [key, item] : value) {
      PushResult(L, key);
      PushResult(L, item);
      // Takes the value from the top and the key below it, with the table third. An item that
      // converts to nil leaves its key absent.
      lua_rawset(L, -3);
    }
  } else if constexpr (IsVector<D>::value) {
    // An empty list is an empty table, never nil.
    lua_createtable(L, static_cast<int>(value.size()), 0);
    lua_Integer i = 1;
    for (auto& item : value) {
      PushResult(L, item);
      lua_rawseti(L, -2, i++);
    }
  } else {
    static_assert(std::is_copy_constructible_v<D>, "a host value returned by value must be copyable");
    // The result of the call is a temporary, so it is moved or copied to the heap and the box owns
    // that copy.
    auto copy = std::make_shared<D>(std::forward<R>(value));
    Box box;
    box.type = RequireType<D>(L);
    box.ptr = copy.get();
    box.owned = std::move(copy);
    PushBox(L, std::move(box));
  }
}

// ---- callables ----

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
// Lambdas arrive here through the type of their operator(), so that operator must be a single,
// non-template one.
template <class R, class... A>
struct Signature<R (*)(A...)> {
  using Result = R;
  using Args = std::tuple<A...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const> {
  using Result = R;
  using Args = std::tuple<A...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...)> {
  using Result = R;
  using Args = std::tuple<A...>;
};

// Serves error messages only and plays no part in matching. A function taking a host object, a
// float and a string reads "(object, number, string)".
template <class P>
std::string ParamName() {
  using D = std::remove_cv_t<std::remove_reference_t<P>>;
  if constexpr (std::is_same_v<D, bool>) return "boolean";
  else if constexpr (std::is_arithmetic_v<D> || std::is_enum_v<D>) return "number";
  else if constexpr (std::is_same_v<D, std::string>) return "string";
  else if constexpr (std::is_same_v<D, Value>) return "any";
  else if constexpr (IsVector<D>::value) return "table";
  else return "object";
}

template <class F, class... A, size_t... I>
Overload MakeOverloadImpl(F f, std::tuple<A...>*, std::index_sequence<I...>) {
  Overload o;
  o.arity = static_cast<int>(sizeof...(A));
  // The index pack gives each parameter its slot, counted from 1. The fold stops at the first
  // mismatch and is true for an empty parameter list.
  o.accepts = [](lua_State* L) { return (ArgOf<A>::Conv::Accepts(L, static_cast<int>(I) + 1) && ...); };
  o.invoke = [f](lua_State* L) -> int {
    using R = std::invoke_result_t<F, A...>;
    if constexpr (std::is_void_v<R>) {
      // C++ does not fix the order in which these conversions run, so a Get must not depend on
      // another one and must leave the stack as it found it.
      f(ArgOf<A>::Conv::Get(L, static_cast<int>(I) + 1)...);
      return 0;
    } else {
      // One full expression on purpose of lifetime: the converted arguments live until PushResult
      // has finished, so a result that refers into one of them is still valid when read.
      PushResult(L, f(ArgOf<A>::Conv::Get(L, static_cast<int>(I) + 1)...));
      return 1;
    }
  };
  std::string sig;
  ((sig += (I ? ", " : "") + ParamName<A>()), ...);
  o.signature = "(" + sig + ")";
  return o;
}

// A free callable over all the Lua arguments.
template <class F>
Overload MakeOverload(F f) {
  using Args = typename Signature<F>::Args;
  // The null tuple pointer only carries the parameter types for deduction and is not dereferenced.
  return MakeOverloadImpl(std::move(f), static_cast<Args*>(nullptr), std::make_index_sequence<std::tuple_size_v<Args>>{});
}

// A member function of T (or of a base of T) as a callable taking the object first.
template <class T, class R, class C, class... A>
auto SelfCallable(R (C::*pm)(A...)) {
  // T is the bound type and C the class that declares the method, so an inherited method still
  // takes a T as its first parameter. The forward moves by-value arguments and leaves references
  // as they are.
  return [pm](T& self, A... a) -> R { return (self.*pm)(std::forward<A>(a)...); };
}
template <class T, class R, class C, class... A>
auto SelfCallable(R (C::*pm)(A...) const) {
  return [pm](T& self, A... a) -> R { return (self.*pm)(std::forward<A>(a)...); };
}
// Anything but a member function pointer passes through unchanged, so it has to take the object as
// its own first parameter.
template <class T, class F>
auto SelfCallable(F f) {
  return f;
}

}  // namespace plat::lua::detail
