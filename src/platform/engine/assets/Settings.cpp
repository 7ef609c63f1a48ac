/*
 * Parses with exceptions off, so broken text comes back as a discarded value and is reported as a
 * SettingsError before `read` ever runs.
 */
#include "platform/engine/assets/Settings.h"

#include "platform/engine/assets/SettingsReader.h"

namespace eng::settings_detail {

void ReadDocument(std::string_view text, const std::string& file, DocumentReader read, void* out) {
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  SettingsContext ctx(file);
  if (j.is_discarded()) ctx.Fail("is not valid JSON");
  ExpectObject(j, ctx);
  read(j, out, ctx);
}

}  // namespace eng::settings_detail
