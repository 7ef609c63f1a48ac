/*
 * Runs Lua scripts under a memory cap and an instruction cap, and gives them access to host types,
 * functions and enums. Control enters a script through CallWith, DoString or ResumeWith, each
 * inside a ScriptSection, and comes back to C++ through the metamethods and CallMethodSet, whose
 * work runs in Guarded under a HostSection. BackToScript then raises errors once the C++ locals
 * are gone. All of them share the Core, which holds the counters, the mode flag and the type
 * table. Values and Threads are registry references that hold the Core weakly, so they may outlive
 * the State and then read as nil or dead.
 */
#include "platform/services/lua/LuaState.h"

#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "platform/engine/core/Log.h"

namespace plat::lua {

namespace detail {

// The host's side of a state. Outside a script section the state is in host mode: allocations are not
// capped (the host's own pushes must not fail half-way) and the collector is stopped, so no script
// finaliser runs there.
struct Core {
  lua_State* L = nullptr;  // null while the state closes
  // Lets FromStack give out weak references when all it has is a lua_State.
  std::weak_ptr<Core> self;
  Limits limits;
  // Bytes currently held by the state, kept up to date by Allocate in both modes, so host pushes
  // are counted even while they are not capped.
  size_t used = 0;
  int64_t executed = 0;
  bool exceeded = false;
  // Nesting of host-to-script entries; only the step from 0 to 1 renews the instruction budget.
  int scriptDepth = 0;
  // True in script mode. The sections save and restore it, which is how nested entries find their
  // way back to the right mode.
  bool capped = false;
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> types;
  // Types that were replaced or unregistered. Boxes, closures and registry keys still hold their
  // addresses, so they are kept until the Core itself goes.
  std::vector<std::unique_ptr<TypeInfo>> retired;
};

// Owns one registry slot and gives it back when the last shared_ptr to it goes. After the state
// has started to close there is nothing to give back.
struct Ref {
  std::weak_ptr<Core> core;
  int ref = LUA_NOREF;
  ~Ref() {
      if (auto c = core.lock(); c && c->L) luaL_unref(c->L, LUA_REGISTRYINDEX, ref);
  }
};

// Lua copies the main thread's extra space into each new coroutine, so this works from any thread
// of the state.
Core& CoreOf(lua_State* L) { return **static_cast<Core**>(lua_getextraspace(L)); }

namespace {

constexpr int kHookStep = 1000;
// Only the address matters: as a metatable key it cannot be formed by a script, so it tells the
// binder's userdata from others.
char kBoxMarker = 0;

void* Allocate(void* ud, void* ptr, size_t osize, size_t nsize) {
  auto* core = static_cast<Core*>(ud);
  if (nsize == 0) {
    if (ptr) {
      std::free(ptr);
      core->used -= osize;
    }
    return nullptr;
  }
  // For a new block Lua passes a type tag in osize, not a size, so it must not enter the sum.
  const size_t old = ptr ? osize : 0;
  // The cap refuses growth only, because Lua expects shrinking to succeed. With 900 bytes used and
  // a cap of 1000, growing a block from 50 to 200 would give 1050 and is refused; Lua then tries a
  // collection before it raises its memory error.
  if (core->capped && nsize > old && core->used - old + nsize > core->limits.memoryBytes) return nullptr;
  void* p = std::realloc(ptr, nsize);
  if (!p) return nullptr;
  core->used = core->used - old + nsize;
  return p;
}

// Past the cap the hook runs at every instruction, so a script that catches the error cannot go on.
void CountHook(lua_State* L, lua_Debug*) {
  Core& core = CoreOf(L);
  if (!core.exceeded) {
    core.executed += kHookStep;
    // The count moves in whole steps: with a limit of 2500 the hook lets 1000 and 2000 pass and
    // raises at 3000.
    if (core.executed <= core.limits.instructions) {
      // Puts the step back to normal, since this thread may still carry the every-instruction hook
      // of an earlier run that went over.
      lua_sethook(L, CountHook, LUA_MASKCOUNT, kHookStep);
      return;
    }
    core.exceeded = true;
  }
  lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
  luaL_error(L, "instruction limit exceeded");
}

// Script mode for the run of a chunk, a call or a resume: caps on, collector running. The instruction
// count starts again at the outermost entry.
class ScriptSection {
 public:
  ScriptSection(Core& core, lua_State* L) : m_Core(core), m_L(L), m_Capped(core.capped) {
    // A script that calls the host, which calls a script again, goes on spending the same budget;
    // otherwise nesting would be a way to renew it.
    if (core.scriptDepth++ == 0) {
      core.executed = 0;
      core.exceeded = false;
    }
    core.capped = true;
    lua_gc(L, LUA_GCRESTART);
  }
  ~ScriptSection() {
    --m_Core.scriptDepth;
    m_Core.capped = m_Capped;
    // Leaving a nested section returns to script mode, where the collector has to keep running.
    if (!m_Capped) lua_gc(m_L, LUA_GCSTOP);
  }

 private:
  Core& m_Core;
  lua_State* m_L;
  bool m_Capped;
};

// Host mode inside a binder function that a script called.
class HostSection {
 public:
  HostSection(Core& core, lua_State* L) : m_Core(core), m_L(L), m_Capped(core.capped) {
    core.capped = false;
    lua_gc(L, LUA_GCSTOP);
  }
  ~HostSection() {
    m_Core.capped = m_Capped;
    // If the state was in host mode already, the collector stays stopped.
    if (m_Capped) lua_gc(m_L, LUA_GCRESTART);
  }

 private:
  Core& m_Core;
  lua_State* m_L;
  bool m_Capped;
};

// The host's pushes are never refused half-way, but they count against the cap: whenever a script gets
// control back from the host with the state over its cap, and a full collection does not bring it under, the
// script ends with its memory error.
bool OverCap(Core& core, lua_State* L) {
  if (core.used <= core.limits.memoryBytes) return false;
  lua_gc(L, LUA_GCCOLLECT);
  return core.used > core.limits.memoryBytes;
}

// The end of every binder entry, back in script mode: the Lua error of a failed call (its message on the
// top), or the memory error when what the host pushed took the state over its cap.
int BackToScript(lua_State* L, int n) {
  if (n < 0) return lua_error(L);
  if (CoreOf(L).capped && OverCap(CoreOf(L), L)) {
    // Drops arguments and results so that this frame no longer holds what took the state over its
    // cap.
    lua_settop(L, 0);
    lua_pushliteral(L, "not enough memory");
    return lua_error(L);
  }
  return n;
}

// Lua marks a chunk name with a leading '=' or '@'; without one, the source is the script text
// itself, which is no use as a name. "=main" gives "main".
std::string StripSource(const char* source) {
  if (!source) return {};
  if (source[0] == '=' || source[0] == '@') return source + 1;
  return "?";
}

// The chunk of the innermost Lua frame of the thread.
std::string InnermostChunk(lua_State* L) {
  lua_Debug ar;
  for (int level = 0; lua_getstack(L, level, &ar); ++level) {
    if (lua_getinfo(L, "S", &ar) && std::strcmp(ar.what, "C") != 0) return StripSource(ar.source);
  }
  return {};
}

// Reads real strings only. A number gives an empty string instead of being converted in its slot.
std::string StringAt(lua_State* L, int index) {
  size_t n = 0;
  const char* s = lua_type(L, index) == LUA_TSTRING ? lua_tolstring(L, index, &n) : nullptr;
  return s ? std::string(s, n) : std::string();
}

// The message handler of protected runs: {message, traceback, chunk}.
int MessageHandler(lua_State* L) {
  const char* message = nullptr;
  if (lua_type(L, 1) == LUA_TSTRING || lua_type(L, 1) == LUA_TNUMBER) {
    message = lua_tostring(L, 1);
  } else if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
    message = lua_tostring(L, -1);
  } else {
    message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
  }
  // The message text stays on the stack below this table, so the C pointer to it remains valid
  // through the pushes that follow.
  lua_createtable(L, 3, 0);
  lua_pushstring(L, message);
  lua_rawseti(L, -2, 1);
  // Level 1 leaves this handler itself out of the trace.
  luaL_traceback(L, L, nullptr, 1);
  lua_rawseti(L, -2, 2);
  lua_Debug ar;
  for (int level = 1; lua_getstack(L, level, &ar); ++level) {
    if (lua_getinfo(L, "S", &ar) && std::strcmp(ar.what, "C") != 0) {
      lua_pushstring(L, ar.source);
      lua_rawseti(L, -2, 3);
      break;
    }
  }
  return 1;
}

// Consumes the error value on the top. The fallback name is used when the error carried no chunk.
Error ErrorFromTop(lua_State* L, int status, std::string_view fallbackChunk) {
  Error e;
  // Tested first because Lua does not run the message handler for memory errors, so the top holds
  // no table then; CallWith even puts a plain nil there.
  if (status == LUA_ERRMEM) {
    e.message = "not enough memory";
  } else if (lua_type(L, -1) == LUA_TTABLE) {
    lua_rawgeti(L, -1, 1);
    e.message = StringAt(L, -1);
    // Each push moves the table one slot further down, hence -1, -2 and -3 in the three reads.
    lua_rawgeti(L, -2, 2);
    e.traceback = StringAt(L, -1);
    lua_rawgeti(L, -3, 3);
    if (lua_type(L, -1) == LUA_TSTRING) e.chunkName = StripSource(lua_tostring(L, -1));
    lua_pop(L, 3);
  } else {
    // No table means the handler did not complete, so only a plain string, if there is one, can be
    // reported.
    e.message = lua_type(L, -1) == LUA_TSTRING ? StringAt(L, -1) : std::string("error in error handling");
  }
  if (e.chunkName.empty()) e.chunkName = std::string(fallbackChunk);
  lua_pop(L, 1);
  return e;
}

// Turns the slots from `first` to the top into registry references, in order, and cuts them off
// the stack. When `first` lies just above the top, the list is empty.
std::vector<Value> ValuesFrom(lua_State* L, int first) {
  std::vector<Value> out;
  const int top = lua_gettop(L);
  for (int i = first; i <= top; ++i) out.push_back(Value::FromStack(L, i));
  lua_settop(L, first - 1);
  return out;
}

// The temporary string lives and dies in here, so Print has no C++ object alive around its Lua
// calls, which may raise.
void LogLine(const char* text, size_t n) { eng::Log::Info(std::string(text, n)); }

// print, to the engine log.
int Print(lua_State* L) {
  const int n = lua_gettop(L);
  luaL_Buffer b;
  luaL_buffinit(L, &b);
  for (int i = 1; i <= n; ++i) {
    if (i > 1) luaL_addchar(&b, '\t');
    // Honours __tostring, so script code may run here. It pushes one string, and luaL_addvalue
    // takes it off again; the buffer needs the stack level between its calls.
    luaL_tolstring(L, i, nullptr);
    luaL_addvalue(&b);
  }
  luaL_pushresult(&b);
  size_t len = 0;
  const char* text = lua_tolstring(L, -1, &len);
  LogLine(text, len);
  return 0;
}

void OpenSandbox(lua_State* L) {
  static const luaL_Reg kLibraries[] = {
      {LUA_GNAME, luaopen_base},         {LUA_STRLIBNAME, luaopen_string}, {LUA_TABLIBNAME, luaopen_table},
      {LUA_MATHLIBNAME, luaopen_math},   {LUA_COLIBNAME, luaopen_coroutine}, {LUA_UTF8LIBNAME, luaopen_utf8},
  };
  // Only the libraries listed are opened, so io, os, package and debug do not exist for scripts.
  for (const luaL_Reg& lib : kLibraries) {
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  lua_pushglobaltable(L);
  // These come with the base library and would let a script compile chunks at run time or read
  // files.
  for (const char* name : {"load", "loadfile", "dofile"}) {
    lua_pushnil(L);
    lua_setfield(L, -2, name);
  }
  lua_pushcfunction(L, Print);
  lua_setfield(L, -2, "print");
  lua_getfield(L, -1, LUA_STRLIBNAME);
  lua_pushnil(L);
  // string.dump would turn functions into binary chunks, a form DoString refuses to load.
  lua_setfield(L, -2, "dump");
  lua_pop(L, 2);
}

std::string ArgTypes(lua_State* L) {
  std::string out;
  for (int i = 1; i <= lua_gettop(L); ++i) {
    if (i > 1) out += ", ";
    out += TypeNameAt(L, i);
  }
  return "(" + out + ")";
}

// Every binder entry: C++ work inside, the Lua error raised by the caller once this returns (-1: the
// message is on the top).
template <class F>
int Guarded(lua_State* L, F work) noexcept {
  Core& core = CoreOf(L);
  // Ends when this function returns, so BackToScript sees script mode again and can weigh what the
  // host pushed against the cap.
  HostSection host(core, L);
  try {
    return work();
  } catch (const std::exception& e) {
    // Copied into a Lua string, because the exception and its text end with this handler.
    lua_pushstring(L, e.what());
  } catch (...) {
    lua_pushliteral(L, "host error");
  }
  return -1;
}

void PushMessage(lua_State* L, const std::string& text) { lua_pushlstring(L, text.data(), text.size()); }

int DispatchSet(lua_State* L, const MethodSet& set) {
  return Guarded(L, [&]() -> int {
    // Taken before anything is pushed: this is the argument count that arity is compared with.
    const int n = lua_gettop(L);
    // Checked ahead of the matching because a dead object fits no parameter of its type, and the
    // script would get a vague "no form takes" instead of the real cause.
    for (int i = 1; i <= n; ++i) {
      if (Box* box = ToBox(L, i); box && !box->Alive()) {
        PushMessage(L, set.owner + "." + set.name + ": the " + box->type->name + " it was given is gone");
        return -1;
      }
      if (Box* box = ToBox(L, i); box && !box->type->registered) {
        PushMessage(L, set.owner + "." + set.name + ": " + box->type->name + " is no longer registered");
        return -1;
      }
    }
    for (const Overload& o : set.overloads) {
      // The first fit wins; there is no ranking. With forms (number) and (string) in that order a
      // number takes the first, while in the opposite order the string form takes it.
      if (o.arity == n && o.accepts(L)) {
        const int results = o.invoke(L);
        return results;
      }
    }
    std::string known;
    for (const Overload& o : set.overloads) known += (known.empty() ? "" : " or ") + o.signature;
    PushMessage(L, set.owner + "." + set.name + ": no form takes " + ArgTypes(L) + "; it takes " + known);
    return -1;
  });
}

// The live object of a member access; null with the message pushed otherwise.
Box* LiveSelf(lua_State* L) {
  // Tests life only, not `registered`, so this check does not stop member access on an object
  // whose type was unregistered.
  Box* box = ToBox(L, 1);
  if (!box) {
    lua_pushliteral(L, "not a host object");
  } else if (!box->Alive()) {
    PushMessage(L, "the " + box->type->name + " is gone");
    box = nullptr;
  }
  return box;
}

// __index(object, key): a property, else a method of the type or a base; nil for anything else.
int IndexImpl(lua_State* L) {
  return Guarded(L, [&]() -> int {
    Box* box = LiveSelf(L);
    if (!box) return -1;
    if (lua_type(L, 2) != LUA_TSTRING) {
      lua_pushnil(L);
      return 1;
    }
    size_t n = 0;
    const char* s = lua_tolstring(L, 2, &n);
    const std::string_view key(s, n);
    void* ptr = box->ptr;
    // The pointer is converted before t moves on, because toBase belongs to the type being left.
    // The nearest type is searched first, so a derived member hides a base member of the same
    // name.
    for (const TypeInfo* t = box->type; t; ptr = t->toBase ? t->toBase(ptr) : ptr, t = t->base) {
      if (auto it = t->properties.find(key); it != t->properties.end()) {
        it->second.get(L, ptr);
        return 1;
      }
      lua_rawgetp(L, LUA_REGISTRYINDEX, &t->methodsKey);
      lua_pushvalue(L, 2);
      // A raw read, so no script code runs in host mode. On a hit the method table stays below the
      // result, which does no harm because only the top value is returned.
      lua_rawget(L, -2);
      if (!lua_isnil(L, -1)) return 1;
      lua_pop(L, 2);
    }
    lua_pushnil(L);
    return 1;
  });
}

int NewIndexImpl(lua_State* L) {
  return Guarded(L, [&]() -> int {
    Box* box = LiveSelf(L);
    if (!box) return -1;
    const std::string key = lua_type(L, 2) == LUA_TSTRING ? StringAt(L, 2) : std::string("?");
    void* ptr = box->ptr;
    // The first type with the property decides: a read-only one in a derived type hides a writable
    // one in its base.
    for (const TypeInfo* t = box->type; t; ptr = t->toBase ? t->toBase(ptr) : ptr, t = t->base) {
      if (auto it = t->properties.find(key); it != t->properties.end()) {
        if (!it->second.set) {
          PushMessage(L, box->type->name + "." + key + " is read-only");
          return -1;
        }
        try {
          // Slot 3 is the assigned value, as Lua calls __newindex with object, key and value.
          it->second.set(L, ptr, 3);
        } catch (const std::exception& e) {
          // The setter's text follows the member name directly, so it has to read as the rest of a
          // sentence.
          PushMessage(L, box->type->name + "." + key + " " + e.what());
          return -1;
        }
        return 0;
      }
    }
    // Only properties are searched, so assigning over a method also ends here.
    PushMessage(L, box->type->name + " has no member " + key);
    return -1;
  });
}

int Index(lua_State* L) {
  return BackToScript(L, IndexImpl(L));
}

int NewIndex(lua_State* L) {
  return BackToScript(L, NewIndexImpl(L));
}

int Collect(lua_State* L) {
  // Lua frees the memory block itself; this drops the life token and the shared ownership, which
  // may destroy the host object if the box was its last owner.
  if (Box* box = ToBox(L, 1)) box->~Box();
  return 0;
}

int ToStringImpl(lua_State* L) {
  return Guarded(L, [&]() -> int {
    Box* box = ToBox(L, 1);
    // Works for a dead object too, since the name comes from the TypeInfo and not from the object.
    PushMessage(L, box ? box->type->name + (box->Alive() ? "" : " (gone)") : std::string("?"));
    return 1;
  });
}

int ToStringMeta(lua_State* L) {
  return BackToScript(L, ToStringImpl(L));
}

// Objects are equal when they are the same host object.
int Equal(lua_State* L) {
  Box* a = ToBox(L, 1);
  Box* b = ToBox(L, 2);
  // Pushing an object twice makes two userdata, and comparing the pointers makes them equal. A
  // type that registers its own __eq replaces this function in its metatable.
  lua_pushboolean(L, a && b && a->ptr == b->ptr);
  return 1;
}

// The upvalue is the name of the enum that RegisterEnum bound to the closure.
int ReadOnlyTable(lua_State* L) { return luaL_error(L, "%s is read-only", lua_tostring(L, lua_upvalueindex(1))); }

int EnumPairs(lua_State* L) {
  // The iterator is a value scripts hold: called with anything but the members' table, it must raise the
  // script's error (lua_next itself checks nothing and reads through whatever it is given).
  lua_pushcfunction(L, [](lua_State* S) -> int {
    luaL_checktype(S, 1, LUA_TTABLE);
    // Fills a missing key with nil, which starts lua_next at the first entry, and drops extra
    // arguments.
    lua_settop(S, 2);
    return lua_next(S, 1) ? 2 : 0;
  });
  // The table a script holds is empty; the members sit in the __index field of its metatable, so
  // the loop has to run over that one.
  if (!lua_getmetatable(L, 1)) return luaL_error(L, "not an enumeration");
  lua_getfield(L, -1, "__index");
  lua_remove(L, -2);
  // Completes the triple a generic for expects: iterator, table to walk and a nil starting key.
  lua_pushnil(L);
  return 3;
}

void CreateMetatable(lua_State* L, TypeInfo& type) {
  lua_createtable(L, 0, 8);
  lua_pushboolean(L, 1);
  lua_rawsetp(L, -2, &kBoxMarker);
  lua_pushcfunction(L, Index);
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, NewIndex);
  lua_setfield(L, -2, "__newindex");
  lua_pushcfunction(L, Collect);
  lua_setfield(L, -2, "__gc");
  lua_pushcfunction(L, ToStringMeta);
  lua_setfield(L, -2, "__tostring");
  lua_pushcfunction(L, Equal);
  lua_setfield(L, -2, "__eq");
  // With this field getmetatable returns the word and setmetatable raises, so scripts can neither
  // read nor swap the metatable.
  lua_pushstring(L, "locked");
  lua_setfield(L, -2, "__metatable");
  lua_rawsetp(L, LUA_REGISTRYINDEX, &type.metatableKey);
  // Methods get a table of their own for IndexImpl to search, while metamethods go straight into
  // the metatable, where Lua looks for them.
  lua_newtable(L);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &type.methodsKey);
}

}  // namespace

const TypeInfo* FindType(lua_State* L, std::type_index id) {
  Core& core = CoreOf(L);
  // Current registrations only; types in `retired` are not found.
  auto it = core.types.find(id);
  return it == core.types.end() ? nullptr : it->second.get();
}

Box* ToBox(lua_State* L, int index) {
  // lua_getmetatable pushes nothing when there is none, so this early return leaves the stack
  // level.
  if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) return nullptr;
  lua_rawgetp(L, -1, &kBoxMarker);
  const bool ours = lua_toboolean(L, -1) != 0;
  // Must come before `index` is used again, since a negative index counts from the top.
  lua_pop(L, 2);
  return ours ? static_cast<Box*>(lua_touserdata(L, index)) : nullptr;
}

void* CastTo(const Box& box, const TypeInfo* target) {
  void* ptr = box.ptr;
  for (const TypeInfo* t = box.type; t; ptr = t->toBase ? t->toBase(ptr) : ptr, t = t->base) {
    if (t == target) return ptr;
  }
  return nullptr;
}

void PushBox(lua_State* L, Box box) {
  void* memory = lua_newuserdatauv(L, sizeof(Box), 0);
  const TypeInfo* type = box.type;
  // Constructed before the metatable is set, so __gc cannot run the destructor on raw memory.
  new (memory) Box(std::move(box));
  lua_rawgetp(L, LUA_REGISTRYINDEX, &type->metatableKey);
  lua_setmetatable(L, -2);
}

std::string TypeNameAt(lua_State* L, int index) {
  if (Box* box = ToBox(L, index)) return box->type->name;
  return lua_typename(L, lua_type(L, index));
}

int CallMethodSet(lua_State* L) {
  const auto* set = static_cast<const MethodSet*>(lua_touserdata(L, lua_upvalueindex(1)));
  return BackToScript(L, DispatchSet(L, *set));
}

void AddOverload(lua_State* L, TypeInfo& type, std::string_view name, Overload overload, bool meta) {
  auto& sets = meta ? type.metas : type.methods;
  auto it = sets.find(name);
  // The Lua closure already points at this set, so extending the list is enough and no Lua table
  // changes.
  if (it != sets.end()) {
    it->second->overloads.push_back(std::move(overload));
    return;
  }
  auto set = std::make_unique<MethodSet>();
  set->owner = type.name;
  set->name = std::string(name);
  set->overloads.push_back(std::move(overload));
  lua_checkstack(L, 4);
  lua_rawgetp(L, LUA_REGISTRYINDEX, meta ? &type.metatableKey : &type.methodsKey);
  // The closure gets the bare address. The set stays valid because the type owns it and a retired
  // type is kept.
  lua_pushlightuserdata(L, set.get());
  lua_pushcclosure(L, CallMethodSet, 1);
  lua_setfield(L, -2, set->name.c_str());
  lua_pop(L, 1);
  sets.emplace(set->name, std::move(set));
}

}  // namespace detail

using detail::Core;

std::string Error::ToString() const {
  std::string out = message;
  if (!traceback.empty()) out += "\n" + traceback;
  return out;
}

// ---- Value ----

Value::Type Value::type() const {
  // Nil has no reference, and once the Core is gone any other value reads as nil as well.
  if (!m_Ref || m_Ref->core.expired()) return Type::Nil;
  return m_Type;
}

Value Value::FromStack(lua_State* L, int index) {
  Value v;
  switch (lua_type(L, index)) {
    case LUA_TNIL:
    case LUA_TNONE: return v;
    case LUA_TBOOLEAN: v.m_Type = Type::Boolean; break;
    case LUA_TNUMBER: v.m_Type = Type::Number; break;
    case LUA_TSTRING: v.m_Type = Type::String; break;
    case LUA_TTABLE: v.m_Type = Type::Table; break;
    case LUA_TFUNCTION: v.m_Type = Type::Function; break;
    case LUA_TTHREAD: v.m_Type = Type::Thread; break;
    default: v.m_Type = Type::Userdata; break;
  }
  // luaL_ref pops what it stores, so it gets a copy and the caller's slot is left alone.
  lua_pushvalue(L, index);
  v.m_Ref = std::make_shared<detail::Ref>();
  v.m_Ref->core = detail::CoreOf(L).self;
  v.m_Ref->ref = luaL_ref(L, LUA_REGISTRYINDEX);
  return v;
}

// Pushes exactly one value. The target has to be a thread of the state the value came from,
// because the reference number means nothing in another registry.
void Value::Push(lua_State* L) const {
  if (type() == Type::Nil) {
    lua_pushnil(L);
    return;
  }
  lua_rawgeti(L, LUA_REGISTRYINDEX, m_Ref->ref);
}

namespace {

template <class F>
auto WithValue(const std::shared_ptr<detail::Ref>& ref, F read) -> decltype(read(static_cast<lua_State*>(nullptr))) {
  // The lock keeps the Core alive while `read` runs. A missing or closing state gives the empty
  // result of the return type.
  auto core = ref ? ref->core.lock() : nullptr;
  if (!core || !core->L) return {};
  lua_State* L = core->L;
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref->ref);
  // `read` must leave the stack as it found it, because the pop below removes just the one value
  // pushed here.
  auto out = read(L);
  lua_pop(L, 1);
  return out;
}

}  // namespace

std::optional<std::string> Value::AsString() const {
  // There is no conversion between kinds: a number gives no string here, although Lua itself would
  // turn it into one.
  if (type() != Type::String) return std::nullopt;
  return WithValue(m_Ref, [](lua_State* L) -> std::optional<std::string> { return detail::StringAt(L, -1); });
}

std::optional<double> Value::AsNumber() const {
  if (type() != Type::Number) return std::nullopt;
  return WithValue(m_Ref, [](lua_State* L) -> std::optional<double> { return lua_tonumber(L, -1); });
}

std::optional<bool> Value::AsBool() const {
  if (type() != Type::Boolean) return std::nullopt;
  return WithValue(m_Ref, [](lua_State* L) -> std::optional<bool> { return lua_toboolean(L, -1) != 0; });
}

// Array entries come first and in order; strings under other keys follow in whatever order
// lua_next visits them.
std::vector<std::string> Value::Strings() const {
  if (type() != Type::Table) return {};
  return WithValue(m_Ref, [](lua_State* L) {
    std::vector<std::string> out;
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, -1));
    for (lua_Integer i = 1; i <= n; ++i) {
      if (lua_rawgeti(L, -1, i) == LUA_TSTRING) out.push_back(detail::StringAt(L, -1));
      lua_pop(L, 1);
    }
    lua_pushnil(L);
    while (lua_next(L, -2)) {
      // Skips what the first loop has handled. For {"a", "b", x = "c"} n is 2, so keys 1 and 2 are
      // passed over and only "c" is added.
      const bool inArray = lua_isinteger(L, -2) && lua_tointeger(L, -2) >= 1 && lua_tointeger(L, -2) <= n;
      if (!inArray && lua_type(L, -1) == LUA_TSTRING) out.push_back(detail::StringAt(L, -1));
      // Removes the value but keeps the key, which lua_next needs to find the next entry.
      lua_pop(L, 1);
    }
    return out;
  });
}

// ---- State ----

State::State(Limits limits) : m_Core(std::make_shared<Core>()) {
  m_Core->limits = limits;
  // The allocator gets the Core as its user data, since no extra space exists before the state
  // does. `capped` is still false, so the setup is not refused by the cap.
  lua_State* L = lua_newstate(detail::Allocate, m_Core.get());
  if (!L) throw std::bad_alloc();
  m_Core->L = L;
  m_Core->self = m_Core;
  *static_cast<Core**>(lua_getextraspace(L)) = m_Core.get();
  detail::OpenSandbox(L);
  // Set on the main thread before any script runs; new coroutines inherit it, so their
  // instructions are counted too.
  lua_sethook(L, detail::CountHook, LUA_MASKCOUNT, detail::kHookStep);
  lua_gc(L, LUA_GCSTOP);
}

State::~State() {
  lua_State* L = m_Core->L;
  // The finalisers of scripts run under the caps, with a budget of their own; values released meanwhile
  // leave the closing registry alone.
  m_Core->executed = 0;
  m_Core->exceeded = false;
  m_Core->capped = true;
  m_Core->L = nullptr;
  lua_gc(L, LUA_GCRESTART);
  // Runs every remaining __gc, including Collect for each box, so host objects may be destroyed
  // here. The Core outlasts this call, so their TypeInfos are still there.
  lua_close(L);
}

lua_State* State::raw() const { return m_Core->L; }
size_t State::memoryUsed() const { return m_Core->used; }
const Limits& State::limits() const { return m_Core->limits; }

lua_State* State::BeginHost() const {
  lua_State* L = m_Core->L;
  // Reserves room for the pushes that follow, which do not check the stack themselves.
  lua_checkstack(L, 32);
  return L;
}

void State::SetGlobalFromTop(std::string_view name) {
  lua_State* L = m_Core->L;
  lua_pushglobaltable(L);
  lua_pushlstring(L, name.data(), name.size());
  lua_pushvalue(L, -3);
  lua_rawset(L, -3);
  // Removes the globals table and the caller's value, so the value on the top is consumed.
  lua_pop(L, 2);
}

Value State::Global(std::string_view name) const {
  lua_State* L = BeginHost();
  lua_pushglobaltable(L);
  lua_pushlstring(L, name.data(), name.size());
  // A raw read: a metatable that a script put on its globals cannot run code here, outside any
  // protected call.
  lua_rawget(L, -2);
  Value v = Value::FromStack(L, -1);
  lua_pop(L, 2);
  return v;
}

CallResult State::CallWith(int nargs) {
  lua_State* L = m_Core->L;
  // With two arguments and a top of 5 this is 3. The handler is then inserted at 3, the function
  // moves to 4, and after a successful call the results begin there.
  const int base = lua_gettop(L) - nargs;  // the function's slot
  lua_pushcfunction(L, detail::MessageHandler);
  lua_insert(L, base);
  int status;
  {
    detail::ScriptSection script(*m_Core, L);
    if (detail::OverCap(*m_Core, L)) {
      // What the host handed over already passes the cap: the script does not start.
      lua_pushnil(L);
      status = LUA_ERRMEM;
    } else {
      status = lua_pcall(L, nargs, LUA_MULTRET, base);
    }
  }
  CallResult result;
  if (status != LUA_OK) {
    result.ok = false;
    result.error = detail::ErrorFromTop(L, status, "?");
    // Also clears the handler, and on the path where nothing ran the function and its arguments.
    lua_settop(L, base - 1);
    return result;
  }
  // Done after the section has closed: storing references can grow the registry, and a refusal by
  // the cap here would fall outside any protected call.
  result.values = detail::ValuesFrom(L, base + 1);
  lua_settop(L, base - 1);
  return result;
}

CallResult State::DoString(std::string_view text, std::string_view chunkName) {
  lua_State* L = BeginHost();
  // The '=' makes Lua use the name as it stands, and StripSource takes it off again in error
  // reports.
  const std::string name = "=" + std::string(chunkName);
  int status;
  {
    // Covers the compilation only. CallWith opens a section of its own, so at the outermost level
    // the run starts with a fresh budget.
    detail::ScriptSection script(*m_Core, L);
    // Mode "t" accepts source text only and refuses precompiled chunks.
    status = luaL_loadbufferx(L, text.data(), text.size(), name.c_str(), "t");
  }
  if (status != LUA_OK) {
    CallResult result;
    result.ok = false;
    result.error.chunkName = std::string(chunkName);
    result.error.message = status == LUA_ERRMEM ? "not enough memory" : detail::StringAt(L, -1);
    lua_pop(L, 1);
    return result;
  }
  CallResult result = CallWith(0);
  if (!result.ok && result.error.chunkName.empty()) result.error.chunkName = std::string(chunkName);
  return result;
}

Thread State::NewThread(const Value& function) {
  lua_State* L = BeginHost();
  Thread t;
  t.m_Core = m_Core;
  t.m_Thread = lua_newthread(L);
  function.Push(L);
  // The function waits in slot 1 of the thread until the first resume. Its kind is not checked
  // here, so a value that is no function is reported only then.
  lua_xmove(L, t.m_Thread, 1);
  // The registry reference keeps the thread alive as long as the host holds it.
  t.m_Ref = std::make_shared<detail::Ref>();
  t.m_Ref->core = m_Core;
  t.m_Ref->ref = luaL_ref(L, LUA_REGISTRYINDEX);
  return t;
}

bool Thread::IsDead() const { return m_Dead || m_Core.expired() || !m_Thread; }

// Returns the main state, not the coroutine: arguments are pushed there and ResumeWith moves them
// over. Null means there is nothing left to resume.
lua_State* Thread::BeginPush() const {
  auto core = m_Core.lock();
  if (!core || !core->L || !m_Thread || m_Dead) return nullptr;
  lua_checkstack(core->L, 32);
  return core->L;
}

ResumeResult Thread::ResumeWith(int nargs) {
  ResumeResult result;
  auto core = m_Core.lock();
  if (nargs < 0 || !core || !core->L) {
    result.status = ResumeStatus::Error;
    result.error.message = "cannot resume dead coroutine";
    return result;
  }
  lua_State* L = core->L;
  lua_checkstack(m_Thread, nargs + 8);
  lua_xmove(L, m_Thread, nargs);
  // Also true once the body has finished, because its results were moved away and only the new
  // arguments are left. A suspended thread has the status LUA_YIELD and skips both checks.
  if (lua_status(m_Thread) == LUA_OK && lua_gettop(m_Thread) == nargs) {
    // Nothing to run: not a function (a first resume needs the function below its arguments).
    lua_settop(m_Thread, 0);
    m_Dead = true;
    result.status = ResumeStatus::Error;
    result.error.message = "cannot resume dead coroutine";
    return result;
  }
  if (lua_status(m_Thread) == LUA_OK && lua_type(m_Thread, 1) != LUA_TFUNCTION) {
    lua_settop(m_Thread, 0);
    m_Dead = true;
    result.status = ResumeStatus::Error;
    result.error.message = "attempt to resume a non-function";
    return result;
  }
  int nres = 0;
  int status;
  {
    detail::ScriptSection script(*core, L);
    // Over the cap the coroutine is not entered at all, and the memory error takes the same path
    // below as one raised inside it.
    status = detail::OverCap(*core, L) ? LUA_ERRMEM : lua_resume(m_Thread, L, nargs, &nres);
  }
  if (status == LUA_YIELD || status == LUA_OK) {
    lua_checkstack(L, nres + 4);
    lua_xmove(m_Thread, L, nres);
    // The first result sits at top - nres + 1: with two results and a top of 7 that is slot 6.
    result.values = detail::ValuesFrom(L, lua_gettop(L) - nres + 1);
    result.status = status == LUA_YIELD ? ResumeStatus::Yielded : ResumeStatus::Finished;
    if (status == LUA_OK) m_Dead = true;
    return result;
  }
  m_Dead = true;
  result.status = ResumeStatus::Error;
  // A failed coroutine is not unwound, so its frames can still be read for the chunk name and
  // traceback until the stack is cleared below.
  result.error.chunkName = detail::InnermostChunk(m_Thread);
  if (status == LUA_ERRMEM) {
    result.error.message = "not enough memory";
  } else if (lua_type(m_Thread, -1) == LUA_TSTRING) {
    result.error.message = detail::StringAt(m_Thread, -1);
  } else {
    result.error.message = std::string("(error object is a ") + luaL_typename(m_Thread, -1) + " value)";
  }
  // Level 0, since no message handler stands between the error and the failing frame. The text is
  // built on the main stack, not on the failed one.
  luaL_traceback(L, m_Thread, nullptr, 0);
  result.error.traceback = detail::StringAt(L, -1);
  lua_pop(L, 1);
  lua_settop(m_Thread, 0);
  return result;
}

// ---- registrations ----

detail::TypeInfo* State::Register(std::type_index id, std::string_view name) {
  lua_State* L = BeginHost();
  auto& slot = m_Core->types[id];
  if (slot) {
    // Old boxes keep pointing at this record, so it is set aside, not freed. The new one starts
    // without a base, properties or methods, and these have to be registered again.
    m_Core->retired.push_back(std::move(slot));
    m_Core->retired.back()->registered = false;
  }
  slot = std::make_unique<detail::TypeInfo>();
  slot->name = std::string(name);
  slot->id = id;
  // Needs the TypeInfo at its final address, because the addresses of its key fields go into the
  // registry.
  detail::CreateMetatable(L, *slot);
  return slot.get();
}

void State::SetBaseOf(std::type_index id, std::type_index base, void* (*toBase)(void*)) {
  auto it = m_Core->types.find(id);
  auto b = m_Core->types.find(base);
  if (it == m_Core->types.end() || b == m_Core->types.end()) throw std::logic_error("SetBase: register both types first");
  // Links to the base as registered now. If the base is registered again later, this has to be
  // called again, or CastTo will not find the new record in the chain.
  it->second->base = b->second.get();
  it->second->toBase = toBase;
}

void State::Unregister(std::type_index id) {
  auto it = m_Core->types.find(id);
  if (it == m_Core->types.end()) return;
  it->second->registered = false;
  // Moved out before the erase, which would otherwise destroy a record that boxes and closures
  // still use.
  m_Core->retired.push_back(std::move(it->second));
  m_Core->types.erase(it);
}

void State::RegisterEnum(std::string_view name, const std::vector<std::pair<std::string, int64_t>>& members) {
  lua_State* L = BeginHost();
  lua_newtable(L);  // the face scripts see: empty, so every write reaches __newindex
  lua_createtable(L, 0, 5);
  lua_createtable(L, 0, static_cast<int>(members.size()));
  for (const auto& [member, value] : members) {
    lua_pushinteger(L, static_cast<lua_Integer>(value));
    lua_setfield(L, -2, member.c_str());
  }
  // The member table becomes __index, so an unknown member name reads as nil.
  lua_setfield(L, -2, "__index");
  lua_pushlstring(L, name.data(), name.size());
  lua_pushcclosure(L, detail::ReadOnlyTable, 1);
  lua_setfield(L, -2, "__newindex");
  lua_pushcfunction(L, detail::EnumPairs);
  // Plain pairs on the empty face would visit nothing; EnumPairs walks the member table instead.
  lua_setfield(L, -2, "__pairs");
  lua_pushstring(L, "locked");
  lua_setfield(L, -2, "__metatable");
  lua_setmetatable(L, -2);
  SetGlobalFromTop(name);
}

namespace {

// Vectors are values: arithmetic makes new ones.
template <class V>
void AddVectorArithmetic(TypeBuilder<V>& type) {
  // Lua passes operands in written order, so v * 2 takes the first __mul form and 2 * v the
  // second. For unary minus it passes the operand twice, hence the unused second parameter that
  // brings the arity to 2. The __eq form puts comparison by value in place of the object identity
  // used by default.
  type.Meta("__add", [](V a, V b) { return a + b; })
      .Meta("__sub", [](V a, V b) { return a - b; })
      .Meta("__mul", [](V a, float k) { return a * k; })
      .Meta("__mul", [](float k, V a) { return a * k; })
      .Meta("__div", [](V a, float k) { return a / k; })
      .Meta("__unm", [](V a, V) { return a * -1.0f; })
      .Meta("__eq", [](V a, V b) { return a == b; });
}

}  // namespace

void State::RegisterVectors() {
  using eng::Vector2;
  using eng::Vector3;
  // The two types are not linked as base and derived. A 2D vector passes for a 3D one through
  // Arg<Vector3>, so vector3 + vector2 works, while vector2 + vector3 looks up the 2D set and is
  // refused.
  auto v2 = RegisterType<Vector2>("Vector2");
  v2.Property("x", &Vector2::x).Property("y", &Vector2::y);
  AddVectorArithmetic(v2);
  auto v3 = RegisterType<Vector3>("Vector3");
  v3.Property("x", &Vector3::x).Property("y", &Vector3::y).Property("z", &Vector3::z);
  AddVectorArithmetic(v3);
}

}  // namespace plat::lua
