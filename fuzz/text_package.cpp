// A language package as a run's folder or a damaged install may bring it, the first byte picking the file:
// the text settings ("Settings/TextSettings.json") either read or throw the settings error naming the file;
// a phrase source (tab-separated, or JSON) gives phrases that each have a name and a text or a resource,
// the skipped lines only reported.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "assets/LocalizeManager.h"
#include "platform/engine/assets/Settings.h"
#include "platform/kits/loc/SourceLoader.h"
#include "platform/testing/Host.h"

namespace {

eng::testing::Host* textHost = nullptr;

[[noreturn]] void TextFuzzFail(const char* what) {
  std::fprintf(stderr, "text_package: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A JSON source's "sprite" and "asset" entries are looked up in the resources of a running engine.
  textHost = new eng::testing::Host();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    try {
      const auto settings = eng::ReadSettings<Vantor::TextSettingDataAsset>(text, "Settings/TextSettings.json");
      for (const auto& language : settings.textSettings)
        if (language.sourceList.size() > text.size()) TextFuzzFail("more sources than bytes");
    } catch (const eng::SettingsError& error) {
      if (std::string_view(error.what()).find("Settings/TextSettings.json") == std::string_view::npos)
        TextFuzzFail("a settings error that names no file");
    }
    return 0;
  }
  for (const auto& [name, phrase] : kit::loc::ParseSource(text, "Text/English/Fuzz")) {
    if (name.empty()) TextFuzzFail("a phrase without a name");
    if (!phrase.text && !phrase.object) TextFuzzFail("a phrase without a text or a resource");
  }
  textHost->log().Clear();
  return 0;
}
