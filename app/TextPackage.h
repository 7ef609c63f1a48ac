#pragma once
// A run's own language package: a folder holding "Settings/TextSettings.json" and the text sources it names
// (the localisation package's source format), read in place of the built-in ones of the same paths by the
// client's language step; a source the folder does not hold comes from the built-in resources.

#include <filesystem>
#include <string>

#include "core/korvet/nsLanguageType.h"

namespace eng {
class Engine;
}

namespace app {

// False with the reason when the folder has no "Settings/TextSettings.json".
bool InstallTextPackage(eng::Engine& engine, const std::filesystem::path& folder, std::string* error);

// "japanese" or "english" (any case); false for another name.
bool ReadLanguageName(const std::string& name, Korvet::nsLanguageType& out);

}  // namespace app
