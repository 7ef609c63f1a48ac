// A script text as a downloaded bundle gives it: any bytes. The sandboxed state runs it under small caps
// with a host object, a vector type and an enumeration to reach, then runs its Exec as a thread to the
// end; nothing a script does may crash the host, hang it or leak.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/lua/LuaState.h"

namespace {

struct Target : plat::lua::ScriptObject {
  int hp = 3;
  std::vector<std::string> names;
  eng::Vector3 At(int x, int y) const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }
  int Count(const std::vector<std::string>& list) {
    names = list;
    return static_cast<int>(list.size());
  }
  void Fail(const std::string& why) { throw std::runtime_error(why); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::lua::Limits limits;
  limits.instructions = 20'000;
  limits.memoryBytes = size_t{2} << 20;
  plat::lua::State lua(limits);
  lua.RegisterVectors();
  lua.RegisterEnum("SkillType", {{"Draw", 3}, {"Damage", 4}});
  lua.RegisterType<Target>("Target")
      .Property("hp", &Target::hp)
      .Method("At", &Target::At)
      .Method("At", [](Target& t, eng::Vector2 v) { return t.At(static_cast<int>(v.x), static_cast<int>(v.y)); })
      .Method("Count", &Target::Count)
      .Method("Fail", &Target::Fail)
      .Method("Self", [](Target& t) { return &t; });
  auto target = std::make_unique<Target>();
  lua.SetGlobalObject("player", target.get());
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  plat::lua::CallResult run = lua.DoString(text, "fuzz");
  if (!run.ok) return 0;
  plat::lua::Value exec = lua.Global("Exec");
  if (!exec.IsFunction()) return 0;
  plat::lua::Thread thread = lua.NewThread(exec);
  for (int i = 0; i < 8 && !thread.IsDead(); ++i) {
    plat::lua::ResumeResult r = thread.Resume();
    for (const auto& v : r.values) (void)v.AsString();
    if (i == 3) target.reset();  // the host object goes mid-run
  }
  return 0;
}
