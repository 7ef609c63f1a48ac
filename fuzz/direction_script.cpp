// A direction script as a downloaded bundle gives it: any bytes, run against the direction API over the
// data of a run with no field (every query has nothing to find), its yields read as the run reads them.
// Nothing a script calls or yields may crash the client or hang it; what it queues stays in the run.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/DirectionScript.h"
#include "battle/direction/Interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Vantor::Interpreter in;
  in.scriptLimits.instructions = 20'000;
  in.scriptLimits.memoryBytes = size_t{2} << 20;
  in.playerData = std::make_unique<Vantor::DirectionPlayerData>();
  in.CreateScript();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!in.script->state().DoString(text, "battle/fuzz").ok) return 0;
  plat::lua::Value exec = in.script->state().Global("Exec");
  if (!exec.IsFunction()) return 0;
  plat::lua::Thread thread = in.script->state().NewThread(exec);
  for (int i = 0; i < 8 && !thread.IsDead(); ++i) {
    if (i == 4) in.playerData.reset();  // the run's data goes while the script still holds its proxies
    plat::lua::ResumeResult r = thread.Resume();
    if (r.values.empty()) continue;
    if (auto yielded = r.values.front().AsString()) (void)Vantor::Interpreter::ReadYield(*yielded);
  }
  in.UnregisterAll();
  return 0;
}
