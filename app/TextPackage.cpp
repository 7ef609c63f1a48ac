/*
 * Lays a folder of language files over the built-in resources, limited by asset type, and turns a
 * language name into its enum value.
 */
#include "TextPackage.h"

#include <cctype>
#include <system_error>
#include <typeinfo>

#include "assets/LocalizeManager.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"

namespace app {

bool InstallTextPackage(eng::Engine& engine, const std::filesystem::path& folder, std::string* error) {
  std::error_code ec;
  // The error_code overload makes a failed lookup count as a missing file instead of throwing.
  if (!std::filesystem::is_regular_file(folder / "Settings" / "TextSettings.json", ec)) {
    if (error) *error = folder.string() + ": no Settings/TextSettings.json";
    return false;
  }
  // Only the text settings and text sources: nothing else of the client can be replaced from the folder.
  engine.Service<eng::ResourceStore>().AddOverlayFolder(folder, [](const eng::AssetWant& want) {
    return want.type == typeid(eng::Settings<Vantor::TextSettingDataAsset>) || want.type == typeid(eng::TextAsset);
  });
  return true;
}

// out is written only on success, so a caller's value survives an unknown name.
bool ReadLanguageName(const std::string& name, Korvet::nsLanguageType& out) {
  std::string lower;
  // The cast to unsigned char is needed because std::tolower is undefined for negative char
  // values.
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "japanese") out = Korvet::nsLanguageType::JAPANESE;
  else if (lower == "english") out = Korvet::nsLanguageType::ENGLISH;
  else return false;
  return true;
}

}  // namespace app
