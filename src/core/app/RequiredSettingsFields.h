#pragma once
// Settings assets whose every field must be in the file: a missing field is a load error naming the file
// and the field, like a field of the wrong type.
//
//   struct S { int m_A = 0; VANTOR_REQUIRED_SETTINGS_FIELDS(S, m_A) };

#include <string>

#include "platform/engine/assets/Settings.h"

namespace Vantor::detail {

template <class T>
void ReadRequiredSettingsField(const nlohmann::json& j, const char* key, T& out, eng::SettingsContext& ctx) {
  if (!j.contains(key)) {
    std::string saved;
    ctx.Push(key, saved);
    ctx.Fail("is missing");
  }
  eng::settings_detail::ReadField(j, key, out, ctx);
}

}  // namespace Vantor::detail

#define VANTOR_REQUIRED_SETTINGS_ONE_(field) \
  ::Vantor::detail::ReadRequiredSettingsField(eng_settings_j, #field, eng_settings_v.field, eng_settings_ctx);

#define VANTOR_REQUIRED_SETTINGS_FIELDS(Type, ...)                                        \
  friend void EngReadSettings(const nlohmann::json& eng_settings_j, Type& eng_settings_v, \
                              ::eng::SettingsContext& eng_settings_ctx) {                 \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VANTOR_REQUIRED_SETTINGS_ONE_, __VA_ARGS__)) \
  }
