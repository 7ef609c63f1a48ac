// A scene script as a downloaded bundle gives it: any bytes, run as the story interpreter runs it (the
// chunk, then its function resumed a bounded number of times), its name lookups asked as the preloads ask
// them. Nothing a script does may crash the client or hang it; the records it adds stay in the run.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/story/orn/Lua2Orn.h"

namespace {

struct Recorder : Vantor::Orn::IOrnInterpreter {
  void Source(const std::string& path) override { sources.push_back(path); }
  void Add(std::shared_ptr<Vantor::Orn::OrnAction> action) override { actions.push_back(std::move(action)); }
  std::vector<std::string> sources;
  std::vector<std::shared_ptr<Vantor::Orn::OrnAction>> actions;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Recorder recorder;
  plat::lua::Limits limits;
  limits.instructions = 20'000;
  limits.memoryBytes = size_t{2} << 20;
  auto script = Vantor::Orn::Utility::BuiltScript(recorder, limits);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  plat::lua::CallResult chunk = script->state().DoString(text, "story/fuzz");
  if (!chunk.ok || chunk.values.empty() || !chunk.values.front().IsFunction()) return 0;
  plat::lua::Thread thread = script->state().NewThread(chunk.values.front());
  for (int i = 0; i < 16 && !thread.IsDead(); ++i) {
    if (thread.Resume().status == plat::lua::ResumeStatus::Error) break;
  }
  for (const char* name : {"Mio", "", "none"}) {
    Vantor::Orn::Utility::GetEffectIdFromName(script->state(), name);
    Vantor::Orn::Utility::GetCharacterAssetNameFromName(script->state(), name);
  }
  return 0;
}
