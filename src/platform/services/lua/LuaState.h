#pragma once
// One sandboxed Lua state with its own registrations of host types, its globals, chunks and threads.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/services/lua/Lua.h"
#include "platform/services/lua/LuaBind.h"

namespace plat::lua {

class State;

// A coroutine of one function of its state.
class Thread {
 public:
  Thread() = default;
  // Yielded, finished (values returned) or failed (the thread is dead then). Resuming a dead thread is
  // an error result.
  template <class... A>
  ResumeResult Resume(const A&... args);
  bool IsDead() const;

 private:
  friend class State;
  ResumeResult ResumeWith(int nargs);
  lua_State* BeginPush() const;

  std::weak_ptr<detail::Core> m_Core;
  std::shared_ptr<detail::Ref> m_Ref;
  lua_State* m_Thread = nullptr;
  bool m_Dead = false;
};

// Adds members to a registered host type.
template <class T>
class TypeBuilder {
 public:
  TypeBuilder(lua_State* L, detail::TypeInfo* type) : m_L(L), m_Type(type) {}

  // Methods of the same name form one overload set, picked by argument count and Lua types in the order
  // added. `f` is a member function of T or a base, or a callable whose first parameter is the object.
  template <class F>
  TypeBuilder& Method(std::string_view name, F f) {
    AddTo(name, detail::MakeOverload(detail::SelfCallable<T>(std::move(f))), false);
    return *this;
  }
  // A metamethod ("__add", "__eq" ...): a callable over all its Lua arguments.
  template <class F>
  TypeBuilder& Meta(std::string_view name, F f) {
    AddTo(name, detail::MakeOverload(std::move(f)), true);
    return *this;
  }
  // A data member: read-write, read-only when it is const.
  template <class M, class C>
  TypeBuilder& Property(std::string_view name, M C::*member) {
    detail::Property p;
    p.get = [member](lua_State* L, void* self) { detail::PushResult(L, static_cast<T*>(self)->*member); };
    if constexpr (!std::is_const_v<M>) {
      p.set = [member](lua_State* L, void* self, int index) {
        using Conv = typename detail::ArgOf<M>::Conv;
        if (!Conv::Accepts(L, index)) throw std::invalid_argument("expects " + detail::ParamName<M>());
        static_cast<T*>(self)->*member = Conv::Get(L, index);
      };
    }
    m_Type->properties[std::string(name)] = std::move(p);
    return *this;
  }
  template <class M, class C>
  TypeBuilder& ReadOnly(std::string_view name, M C::*member) {
    detail::Property p;
    p.get = [member](lua_State* L, void* self) { detail::PushResult(L, static_cast<T*>(self)->*member); };
    m_Type->properties[std::string(name)] = std::move(p);
    return *this;
  }
  // A computed read-only property: a const member function of T or a callable taking the object.
  template <class G>
  TypeBuilder& Getter(std::string_view name, G g) {
    auto get = detail::SelfCallable<T>(std::move(g));
    detail::Property p;
    p.get = [get](lua_State* L, void* self) { detail::PushResult(L, get(*static_cast<T*>(self))); };
    m_Type->properties[std::string(name)] = std::move(p);
    return *this;
  }

 private:
  void AddTo(std::string_view name, detail::Overload overload, bool meta) {
    detail::AddOverload(m_L, *m_Type, name, std::move(overload), meta);
  }

  lua_State* m_L;
  detail::TypeInfo* m_Type;
};

class State {
 public:
  explicit State(Limits limits = {});
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // Runs a text chunk (binary chunks are refused); its returned values.
  CallResult DoString(std::string_view text, std::string_view chunkName);
  // A global, read raw (no metamethods run).
  Value Global(std::string_view name) const;
  template <class V>
  void SetGlobal(std::string_view name, const V& value) {
    lua_State* L = BeginHost();
    detail::PushResult(L, value);
    SetGlobalFromTop(name);
  }
  template <class V>
  void SetGlobalObject(std::string_view name, V* object) {
    SetGlobal(name, object);
  }
  template <class... A>
  CallResult Call(const Value& function, const A&... args) {
    lua_State* L = BeginHost();
    function.Push(L);
    (detail::PushResult(L, args), ...);
    return CallWith(static_cast<int>(sizeof...(A)));
  }
  // A thread that runs the function; an error result on its first resume when it is not a function.
  Thread NewThread(const Value& function);

  // Registers T under the name; its members are added through the builder. `Base<B>()` makes B's
  // members reachable on T (B registered first): a T reaches scripts with them and T's overrides run.
  template <class T>
  TypeBuilder<T> RegisterType(std::string_view name) {
    return TypeBuilder<T>(raw(), Register(typeid(T), name));
  }
  template <class T, class B>
  void SetBase() {
    static_assert(std::is_base_of_v<B, T>);
    SetBaseOf(typeid(T), typeid(B), [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
  }
  // Objects of the type already held by scripts become unusable.
  template <class T>
  void UnregisterType() {
    Unregister(typeid(T));
  }
  // A read-only global table of the members.
  void RegisterEnum(std::string_view name, const std::vector<std::pair<std::string, int64_t>>& members);
  // Vector2 (x, y) and Vector3 (x, y, z) with + - * / and ==.
  void RegisterVectors();

  lua_State* raw() const;
  size_t memoryUsed() const;
  const Limits& limits() const;

 private:
  friend class Thread;
  lua_State* BeginHost() const;
  void SetGlobalFromTop(std::string_view name);
  CallResult CallWith(int nargs);
  detail::TypeInfo* Register(std::type_index id, std::string_view name);
  void SetBaseOf(std::type_index id, std::type_index base, void* (*toBase)(void*));
  void Unregister(std::type_index id);

  std::shared_ptr<detail::Core> m_Core;
};

template <class... A>
ResumeResult Thread::Resume(const A&... args) {
  lua_State* L = BeginPush();
  if (!L) return ResumeWith(-1);
  (detail::PushResult(L, args), ...);
  return ResumeWith(static_cast<int>(sizeof...(A)));
}

}  // namespace plat::lua
