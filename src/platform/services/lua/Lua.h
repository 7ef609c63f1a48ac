#pragma once
// Lua 5.4 for scripts the client runs: a sandboxed state (base without load/loadfile/dofile, string
// without dump, table, math, coroutine, utf8; text chunks only; instructions and memory capped), values
// and resumable threads, and a binder that shows host types to scripts. See README.md.

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::lua {

namespace detail {
struct Core;
struct Ref;
}  // namespace detail

// The caps of one state. The instruction cap holds per DoString, Call or Resume (counted in steps of
// 1000); the memory cap for everything the scripts allocate.
struct Limits {
  int64_t instructions = 1'000'000;
  size_t memoryBytes = size_t{16} << 20;
};

struct Error {
  std::string chunkName;
  std::string message;
  std::string traceback;
  // "message" and the traceback on the next lines.
  std::string ToString() const;
};

// A host object that scripts may hold: a script call on it after it is destroyed is a script error.
class ScriptObject {
 public:
  ScriptObject() : m_Life(std::make_shared<char>(0)) {}
  ScriptObject(const ScriptObject&) : ScriptObject() {}
  ScriptObject& operator=(const ScriptObject&) { return *this; }
  std::weak_ptr<const void> scriptLife() const { return m_Life; }

 protected:
  ~ScriptObject() = default;

 private:
  std::shared_ptr<char> m_Life;
};

// A Lua value kept for the host (held in the state's registry); nil once its state is closed.
class Value {
 public:
  enum class Type { Nil, Boolean, Number, String, Table, Function, Userdata, Thread };

  Value() = default;
  Type type() const;
  bool IsNil() const { return type() == Type::Nil; }
  bool IsFunction() const { return type() == Type::Function; }
  bool IsTable() const { return type() == Type::Table; }
  std::optional<std::string> AsString() const;  // strings only, not numbers
  std::optional<double> AsNumber() const;
  std::optional<bool> AsBool() const;
  // The string values of a table (array part first, in order); empty for anything else.
  std::vector<std::string> Strings() const;

  // Pushes the value onto L (nil when its state is gone); L must belong to the value's state.
  void Push(lua_State* L) const;
  static Value FromStack(lua_State* L, int index);

 private:
  std::shared_ptr<detail::Ref> m_Ref;
  Type m_Type = Type::Nil;
};

struct CallResult {
  bool ok = true;
  std::vector<Value> values;
  Error error;
};

enum class ResumeStatus { Yielded, Finished, Error };

struct ResumeResult {
  ResumeStatus status = ResumeStatus::Finished;
  std::vector<Value> values;  // yielded or returned
  Error error;
};

}  // namespace plat::lua
