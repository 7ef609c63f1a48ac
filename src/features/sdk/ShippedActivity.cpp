/*
 * Loads the scripted activity from the shipped assets and hands it to the engine's Android runtime
 * service.
 */
#include "features/sdk/ShippedActivity.h"

#include <filesystem>
#include <string>

#include "core/korvet/Debug.h"
#include "platform/engine/core/Engine.h"
#include "platform/services/android/Java.h"
#include "platform/services/android/ScriptedActivity.h"

namespace Vantor {

bool InstallShippedActivity(eng::Engine& engine) {
  std::filesystem::path file = std::filesystem::path(engine.application().shippedAssetsPath) / kShippedActivityScript;
  try {
    // Reading comes before installing, so a script that fails to load leaves the current activity
    // as it was.
    auto activity = plat::android::ScriptedActivity::FromFile(file);
    engine.Service<plat::android::Runtime>().SetCurrentActivity(activity);
    return true;
  } catch (const plat::android::ScriptError& e) {
    Debug::LogError(e.what());
    return false;
  }
}

}  // namespace Vantor
