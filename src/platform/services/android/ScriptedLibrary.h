#pragma once
// A channel library as a script: {"classes": {"<class name>": {"methods": {...}}, ...}}, each class's script as
// an activity's (see ScriptedActivity.h). Throw ScriptError; nothing is registered from a file that cannot be
// read whole.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/android/ScriptedActivity.h"

namespace plat::android {

std::vector<std::pair<std::string, std::shared_ptr<ScriptedActivity>>> ReadScriptedLibrary(std::string_view json,
                                                                                            std::string_view sourceName);
void RegisterScriptedLibrary(Runtime& runtime, const std::filesystem::path& file);

}  // namespace plat::android
