// The demo run's scripts: a step script, a fixture file and a scripted channel library. The first byte picks
// the reader. Each reads the text or refuses it with its error; what a step script reads must be followable
// (every step has what its act needs), and a library read names each class it registers.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "debug/ScenarioSteps.h"
#include "platform/services/android/ScriptedLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  using Vantor::ScenarioStep;
  try {
    switch (data[0] % 3) {
      case 0:
        for (const ScenarioStep& step : Vantor::ScenarioSteps::Parse(text)) {
          const bool needsObject = step.act == ScenarioStep::Act::Press || step.act == ScenarioStep::Act::Type ||
                                   step.act == ScenarioStep::Act::Answer || step.act == ScenarioStep::Act::Read ||
                                   step.act == ScenarioStep::Act::Drag || step.act == ScenarioStep::Act::Touch;
          if (step.act == ScenarioStep::Act::Drag && step.to.empty()) std::abort();
          if (needsObject && step.object.empty()) std::abort();
          if (step.act == ScenarioStep::Act::Back && !step.object.empty()) std::abort();
          // A wait looks for a screen, an object or a sequence, and a sequence alone.
          if (step.act == ScenarioStep::Act::Wait && !step.screen && step.object.empty() && step.sequence.empty())
            std::abort();
          if (!step.sequence.empty() && (step.act != ScenarioStep::Act::Wait || step.screen || !step.object.empty()))
            std::abort();
          const bool takesText = step.act == ScenarioStep::Act::Type || step.act == ScenarioStep::Act::Read ||
                                 step.act == ScenarioStep::Act::Expect;
          if ((!takesText && !step.text.empty()) || (step.act != ScenarioStep::Act::Type && !step.secret.empty()))
            std::abort();
          // A battle target a script was let through with is one the driver can find.
          for (const std::string* name : {&step.object, &step.to})
            if (Vantor::BattleTarget::Names(*name) && !Vantor::BattleTarget::Parse(*name)) std::abort();
          (void)step.Describe();
        }
        break;
      case 1:
        (void)Vantor::ScenarioSteps::ParseFixtures(text);
        break;
      default:
        for (const auto& [name, object] : plat::android::ReadScriptedLibrary(text, "fuzz"))
          if (name.empty() || !object || object->className() != name) std::abort();
        break;
    }
  } catch (const Vantor::ScenarioScriptError&) {
  } catch (const plat::android::ScriptError&) {
  }
  return 0;
}
