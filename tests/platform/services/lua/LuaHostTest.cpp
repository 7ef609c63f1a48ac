/*
 * Drives the Lua binding end to end: C++ types are registered on a State, Lua chunks run against
 * them, and the returned values or error texts are compared. The fixture registers its types
 * before it publishes its Host object as a global, because publishing an object of an unregistered
 * type throws. Simple checks go through Run, which folds a result or an error into one string;
 * checks on error fields, coroutines or kept values call the State directly. Chunks run within one
 * test share globals, so their order matters there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/lua/LuaState.h"

namespace {

using plat::lua::CallResult;
using plat::lua::ResumeStatus;
using plat::lua::ScriptObject;
using plat::lua::State;

// Registered as the base type, so scripts reach a derived object through a Unit pointer. Each
// Place form leaves a different text, which lets a test see which one was picked.
class Unit : public ScriptObject {
 public:
  virtual ~Unit() = default;
  virtual std::string Name() const { return "unit"; }
  // The casts cut toward zero, so rad 2 and x 5 give "fx rad 2 at 5" for the path 'fx'.
  std::string Place(const std::string& path, float rad, eng::Vector3 at) {
    return path + " rad " + std::to_string(static_cast<int>(rad)) + " at " + std::to_string(static_cast<int>(at.x));
  }
  std::string Place(const std::string& path, eng::Vector3 at, int dir) {
    return path + " dir " + std::to_string(dir) + " z " + std::to_string(static_cast<int>(at.z));
  }
  // Calls the dir form with 1, so a script that gives no direction still gets a "dir 1" text.
  std::string Place(const std::string& path, eng::Vector3 at) { return Place(path, at, 1); }
  int hp = 3;
  // Being const, it has to come out read-only in Lua although SetUp registers it with Property,
  // just like the writable hp.
  const int uid = 7;
};

class Hero : public Unit {
 public:
  std::string Name() const override { return "hero"; }
};

// Unlike Unit and Host it does not derive from ScriptObject; scripts get it as a shared_ptr
// result.
struct Record {
  int uid = 11;
};

// A state with Unit, its vectors and a few host functions on the global "host".
class LuaHostTest : public ::testing::Test {
 protected:
  struct Host : ScriptObject {
    // An empty list has to reach Lua as an empty table, while the null pointer of missing has to
    // arrive as nil.
    std::vector<int> none() const { return {}; }
    Unit* missing() const { return nullptr; }
    int CountStrings(const std::vector<std::string>& names) { return static_cast<int>(names.size()); }
    void Throw(const std::string& what) { throw std::runtime_error("refused " + what); }
    std::shared_ptr<Record> record = std::make_shared<Record>();
  };

  void SetUp() override {
    lua.RegisterVectors();
    // Place is registered three times under one name. The lambdas choose the C++ overload, since
    // &Unit::Place alone would be ambiguous; at run time the binding chooses by the Lua arguments.
    lua.RegisterType<Unit>("Unit")
        .Method("Name", &Unit::Name)
        .Method("Place", [](Unit& u, std::string p, float rad, eng::Vector3 at) { return u.Place(p, rad, at); })
        .Method("Place", [](Unit& u, std::string p, eng::Vector3 at, int dir) { return u.Place(p, at, dir); })
        .Method("Place", [](Unit& u, std::string p, eng::Vector3 at) { return u.Place(p, at); })
        .Property("hp", &Unit::hp)
        .Property("uid", &Unit::uid);
    lua.RegisterType<Record>("Record").ReadOnly("uid", &Record::uid);
    // The lambdas take Host& first and so act as methods called with a colon. Vector3 and Vector2
    // let chunks build vectors, and Blob makes a string of a given size on the C++ side.
    lua.RegisterType<Host>("Host")
        .Method("None", &Host::none)
        .Method("Missing", &Host::missing)
        .Method("CountStrings", &Host::CountStrings)
        .Method("Throw", &Host::Throw)
        .Method("Record", [](Host& h) { return h.record; })
        .Method("Vector3", [](Host&, float x, float y, float z) { return eng::Vector3{x, y, z}; })
        .Method("Vector2", [](Host&, float x, float y) { return eng::Vector2{x, y}; })
        .Method("Blob", [](Host&, int bytes) { return std::string(static_cast<size_t>(bytes), 'x'); });
    lua.SetGlobalObject("host", &host);
  }

  // The first returned value as a string, or the error text.
  std::string Run(const std::string& chunk) {
    CallResult r = lua.DoString(chunk, "test");
    // Tests search for this prefix or compare the whole text, so changing it changes what they
    // accept.
    if (!r.ok) return "error: " + r.error.message;
    // A chunk that returns nothing reads the same as one that returns an empty string.
    if (r.values.empty()) return "";
    if (auto s = r.values[0].AsString()) return *s;
    // The fraction is cut off, so a sum of floats such as 9.0 compares as "9".
    if (auto n = r.values[0].AsNumber()) return std::to_string(static_cast<long long>(*n));
    if (auto b = r.values[0].AsBool()) return *b ? "true" : "false";
    return r.values[0].IsNil() ? "nil" : "other";
  }

  // Members are destroyed in reverse order, so host goes before the state whose global refers to
  // it.
  State lua;
  Host host;
};

TEST_F(LuaHostTest, TheSandboxHasOnlyTheSafeLibraries) {
  for (const char* name : {"os", "io", "require", "load", "loadfile", "dofile", "debug", "package", "collectgarbage"}) {
    SCOPED_TRACE(name);
    // type() turns an absent global into "nil" instead of an error. collectgarbage is the one name
    // in the list that is still a function.
    const std::string expected = std::string(name) == "collectgarbage" ? "function" : "nil";
    EXPECT_EQ(Run(std::string("return type(") + name + ")"), expected);
  }
  // The string library is trimmed, not removed: dump is absent while format stays.
  EXPECT_EQ(Run("return type(string.dump)"), "nil");
  EXPECT_EQ(Run("return type(string.format)"), "function");
  // utf8.len counts 2 characters, not bytes, and the joined 'ab' has length 2, so the sum is 4.
  EXPECT_EQ(Run("return math.floor(utf8.len('あい') + #table.concat({'a','b'}))"), "4");
  EXPECT_NE(Run("os.execute('touch /tmp/lua-sandbox')").find("error:"), std::string::npos);
  EXPECT_NE(Run("io.open('/etc/passwd')").find("error:"), std::string::npos);
  EXPECT_NE(Run("require('os')").find("error:"), std::string::npos);
  // A binary chunk is refused whatever it holds.
  CallResult bytecode = lua.DoString(std::string("\x1bLuaT\x00\x19\x93\r\n\x1a\n", 12), "bytes");
  // The length 12 is passed with the bytes because one of them is zero; a string built from the
  // bare literal would end there.
  ASSERT_FALSE(bytecode.ok);
  EXPECT_NE(bytecode.error.message.find("binary chunk"), std::string::npos);
}

TEST_F(LuaHostTest, RunawayScriptsStopAtTheirCapsAndTheStateStaysUsable) {
  CallResult loop = lua.DoString("while true do end", "loop");
  ASSERT_FALSE(loop.ok);
  EXPECT_NE(loop.error.message.find("instruction limit exceeded"), std::string::npos);
  // A fresh run works after the limit was hit, so the count does not carry over from the failed
  // run.
  EXPECT_EQ(Run("return 1 + 1"), "2");
  // Caught by the script itself, the limit still ends the run.
  EXPECT_NE(Run("while true do pcall(function() while true do end end) end").find("instruction limit"),
            std::string::npos);
  // Asks for 1 GiB in a single string, so one allocation has to be refused rather than many small
  // ones.
  CallResult big = lua.DoString("local s = string.rep('x', 1 << 30) return #s", "big");
  ASSERT_FALSE(big.ok);
  EXPECT_NE(big.error.message.find("not enough memory"), std::string::npos);
  EXPECT_LT(lua.memoryUsed(), lua.limits().memoryBytes);
  EXPECT_EQ(Run("local t = {} for i = 1, 1000 do t[i] = i end return #t"), "1000");
  // The chunk only returns the function, and the loop starts in Resume, so this shows that the
  // instruction limit holds inside a coroutine too.
  plat::lua::Thread spin = lua.NewThread(lua.DoString("return function() while true do end end", "spin").values.at(0));
  EXPECT_EQ(spin.Resume().status, ResumeStatus::Error);
  EXPECT_EQ(Run("return 'still here'"), "still here");
}

// What the host hands a script counts against its cap like what the script makes itself: a script that keeps
// host results (in slots it made beforehand, so it allocates nothing itself) ends with its memory error, and
// the state goes on with the next run.
TEST_F(LuaHostTest, HostPushesCountAgainstTheScriptsMemoryCap) {
  const size_t cap = lua.limits().memoryBytes;
  // The 64 blobs of 1 MiB add up to 64 MiB, so the test needs a cap below that. Filling the slots
  // with false first means that storing the blobs does not grow the table.
  const std::string keep = "local keep = {} for i = 1, 64 do keep[i] = false end "
                           "for i = 1, 64 do keep[i] = host:Blob(1 << 20) end return #keep";
  CallResult grown = lua.DoString(keep, "keep");
  ASSERT_FALSE(grown.ok) << "the script kept " << lua.memoryUsed() << " bytes under a cap of " << cap;
  // The text is compared whole: a memory error carries no chunk name or line.
  EXPECT_EQ(grown.error.message, "not enough memory");
  EXPECT_EQ(Run("return 'still here'"), "still here");
  // keep was local to the failed chunk, so its blobs can be collected and usage falls below the
  // cap again.
  EXPECT_LT(lua.memoryUsed(), cap);
  // Through a coroutine as well.
  plat::lua::Thread kept = lua.NewThread(
      lua.DoString("return function() local t = {} for i = 1, 64 do t[i] = false end "
                   "for i = 1, 64 do t[i] = host:Blob(1 << 20) end end", "kept").values.at(0));
  const auto resumed = kept.Resume();
  EXPECT_EQ(resumed.status, ResumeStatus::Error);
  EXPECT_EQ(resumed.error.message, "not enough memory");
  // A global the host set past the cap: no script runs until it is gone.
  lua.SetGlobal("big", std::string(cap + (1 << 20), 'y'));
  // The host's own SetGlobal went through although the string is 1 MiB larger than the cap; the
  // error appears when the next script runs.
  EXPECT_EQ(Run("return 1 + 1"), "error: not enough memory");
  // An empty optional sets the global to nil, which lets the large string be collected.
  lua.SetGlobal("big", std::optional<std::string>());
  EXPECT_EQ(Run("return 1 + 1"), "2");
}

TEST_F(LuaHostTest, AThreadYieldsResumesAndEnds) {
  ASSERT_TRUE(lua.DoString("function Exec(x) local a = coroutine.yield('WaitTime,0.5') return a .. x end", "battle/a").ok);
  plat::lua::Thread t = lua.NewThread(lua.Global("Exec"));
  EXPECT_FALSE(t.IsDead());
  // Values of the first Resume become the arguments of Exec, so x is "!". Those of the second
  // become the result of yield, so a is "done" and a .. x gives "done!".
  auto first = t.Resume(std::string("!"));
  ASSERT_EQ(first.status, ResumeStatus::Yielded);
  ASSERT_EQ(first.values.size(), 1u);
  EXPECT_EQ(first.values[0].AsString(), "WaitTime,0.5");
  auto second = t.Resume(std::string("done"));
  ASSERT_EQ(second.status, ResumeStatus::Finished);
  EXPECT_EQ(second.values.at(0).AsString(), "done!");
  EXPECT_TRUE(t.IsDead());
  // Resuming a dead thread is reported through the status, not thrown.
  EXPECT_EQ(t.Resume().status, ResumeStatus::Error);
  // A thread can be made from a missing global; the failure shows only when it is resumed.
  EXPECT_EQ(lua.NewThread(lua.Global("NoSuchFunction")).Resume().status, ResumeStatus::Error);
}

TEST_F(LuaHostTest, ErrorsCarryTheChunkNameAndATraceback) {
  // The failing index is on the chunk's fourth line and runs after the yield, so the name, line
  // and traceback have to be right for an error raised in a later resume.
  ASSERT_TRUE(lua.DoString("function Exec()\n coroutine.yield('WaitAnimation')\n local t = nil\n return t.x\nend",
                           "battle/skill_1")
                  .ok);
  plat::lua::Thread t = lua.NewThread(lua.Global("Exec"));
  ASSERT_EQ(t.Resume().status, ResumeStatus::Yielded);
  auto failed = t.Resume();
  ASSERT_EQ(failed.status, ResumeStatus::Error);
  EXPECT_EQ(failed.error.chunkName, "battle/skill_1");
  EXPECT_NE(failed.error.message.find("battle/skill_1:4:"), std::string::npos);
  EXPECT_NE(failed.error.traceback.find("Exec"), std::string::npos);
  EXPECT_TRUE(t.IsDead());
  CallResult direct = lua.DoString("local function f() error('boom') end\nf()", "story/scene");
  ASSERT_FALSE(direct.ok);
  EXPECT_EQ(direct.error.chunkName, "story/scene");
  EXPECT_NE(direct.error.message.find("story/scene:1: boom"), std::string::npos);
  EXPECT_NE(direct.error.traceback.find("stack traceback"), std::string::npos);
  // This chunk fails to compile and never runs, yet its error still has to carry the chunk name.
  CallResult syntax = lua.DoString("if then", "broken");
  ASSERT_FALSE(syntax.ok);
  EXPECT_EQ(syntax.error.chunkName, "broken");
}

TEST_F(LuaHostTest, OverloadsArePickedByCountAndLuaTypes) {
  Hero hero;
  // The cast matters: Unit is registered here, Hero is not.
  lua.SetGlobalObject("u", static_cast<Unit*>(&hero));
  struct Case {
    const char* call;
    const char* result;
  };
  const Case cases[] = {
      {"return u:Place('fx', 2, host:Vector3(5, 0, 0))", "fx rad 2 at 5"},
      {"return u:Place('fx', host:Vector3(5, 0, 9), 3)", "fx dir 3 z 9"},
      {"return u:Place('fx', host:Vector3(5, 0, 9))", "fx dir 1 z 9"},
      {"return u:Place('fx', host:Vector2(5, 6))", "fx dir 1 z 0"},  // a 2D vector stands for (x, y, 0)
      {"return u:Name()", "hero"},                                   // the override runs through the base
      {"return u.uid", "7"},
      {"u.hp = 9 return u.hp", "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(Run(c.call), c.result);
  }
  // The script's write of 9 reached the C++ object itself, not a copy held by Lua. It relies on
  // the hp case above having run.
  EXPECT_EQ(hero.hp, 9);
  // The message lists the Lua types it was given, with the object itself first.
  EXPECT_NE(Run("return u:Place('fx', 'no', 1)").find("no form takes (Unit, string, string, number)"), std::string::npos);
  EXPECT_NE(Run("u.uid = 1").find("read-only"), std::string::npos);
  EXPECT_NE(Run("u.nothing = 1").find("has no member"), std::string::npos);
  EXPECT_NE(Run("return u.Name()").find("no form"), std::string::npos);  // not the colon form
  // The sum is (2, 3, 4), and 2 + 3 + 4 is 9.
  EXPECT_EQ(Run("local v = host:Vector3(1, 2, 3) + host:Vector3(1, 1, 1) return v.x + v.y + v.z"), "9");
  // Two vectors made separately are equal by value, not by identity.
  EXPECT_EQ(Run("return host:Vector3(1, 2, 3) == host:Vector3(1, 2, 3)"), "true");
  // Lua returns a __metatable field in place of the real metatable, so a script sees only this
  // text.
  EXPECT_EQ(Run("return getmetatable(u)"), "locked");
}

TEST_F(LuaHostTest, ConversionsOfListsAbsentObjectsAndTables) {
  EXPECT_EQ(Run("local t = host:None() return type(t) .. #t"), "table0");
  EXPECT_EQ(Run("return host:Missing() == nil"), "true");
  // Of the five entries three arrive and two are dropped; the nested table does not make the call
  // fail.
  EXPECT_EQ(Run("return host:CountStrings({'a', 'b', 3, {}, k = 'c'})"), "3");
  EXPECT_EQ(Run("return host:Record().uid"), "11");
  lua.RegisterEnum("SkillType", {{"Draw", 3}, {"Damage", 4}});
  EXPECT_EQ(Run("return SkillType.Damage"), "4");
  EXPECT_NE(Run("SkillType.Damage = 5").find("read-only"), std::string::npos);
  // pairs has to visit exactly the two members, 3 + 4 = 7, even though the enumeration refuses
  // writes.
  EXPECT_EQ(Run("local n = 0 for k, v in pairs(SkillType) do n = n + v end return n"), "7");
  EXPECT_EQ(Run("return SkillType.Damage"), "4");
  // The enumeration's iterator called on anything but its members is the script's error, not a crash.
  for (const char* misuse : {"local next = pairs(SkillType) return next('WaitTime,0.5')",
                             "local next = pairs(SkillType) return next(nil)",
                             "for k, n in pairs(SkillType) 'x' do end"}) {
    // The last case parses as pairs(SkillType)('x'), so it calls the returned iterator with a
    // string.
    SCOPED_TRACE(misuse);
    EXPECT_NE(Run(misuse).find("table expected"), std::string::npos);
  }
}

TEST_F(LuaHostTest, DeadObjectsAndThrowingMethodsAreScriptErrors) {
  auto hero = std::make_unique<Hero>();
  lua.SetGlobalObject("u", static_cast<Unit*>(hero.get()));
  // Stores a second reference in the script, which stays behind when the C++ object is destroyed.
  ASSERT_TRUE(lua.DoString("keep = u", "keep").ok);
  hero.reset();
  // Both a method call and a property read have to notice the destroyed object and raise an error
  // instead of reaching its memory.
  EXPECT_NE(Run("return keep:Name()").find("is gone"), std::string::npos);
  EXPECT_NE(Run("return keep.hp").find("is gone"), std::string::npos);
  // The message reaches the script; the host's strings are released (LeakSanitizer) before the error.
  const std::string thrown = Run("host:Throw(string.rep('y', 100))");
  EXPECT_NE(thrown.find("refused yyyy"), std::string::npos);
  // pcall catches the C++ exception as an ordinary Lua error whose value is the bare what() text,
  // without a chunk position.
  EXPECT_EQ(Run("local ok, e = pcall(function() host:Throw('x') end) return tostring(ok) .. ' ' .. e"), "false refused x");
  EXPECT_EQ(Run("return 'usable'"), "usable");
}

TEST_F(LuaHostTest, RegistrationsBelongToTheirState) {
  auto other = std::make_unique<State>();
  EXPECT_EQ(other->DoString("return host", "other").values.at(0).IsNil(), true);
  Unit unit;
  // Misuse by the host is a C++ exception, unlike script errors, which come back in the result.
  EXPECT_THROW(other->SetGlobalObject("u", &unit), std::logic_error);  // Unit is registered only here
  plat::lua::Value kept = other->DoString("return {}", "other").values.at(0);
  other.reset();
  EXPECT_TRUE(kept.IsNil());  // a value outliving its state reads as nil
  // Destroying the other state leaves this one's registrations and globals working.
  EXPECT_EQ(Run("return host:Record().uid"), "11");
}

}  // namespace
