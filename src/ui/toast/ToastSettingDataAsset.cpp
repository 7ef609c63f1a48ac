/*
 * Reads the toast settings and answers which icon and colour a toast type has. Load reads the
 * asset and runs Setup, which settles each row's type and fills the cache that GetData searches.
 * The controller's accessor at the end does this on first use and keeps the result. Rows changed
 * after Setup don't reach GetData until Setup runs again.
 */
#include "ui/toast/ToastSettingDataAsset.h"

#include <exception>

#include "core/korvet/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"
#include "ui/screens/UIController.h"

namespace Vantor {

ENG_SETTINGS_READER(ToastSettingDataAsset)

namespace {

// A number, or a member name of the enumeration (as the rows are written by hand).
template <class E>
void ReadEnum(const nlohmann::json& j, const char* key, E& out, eng::SettingsContext& ctx) {
  auto it = j.find(key);
  // A missing key leaves the field at the default of its ToastSetting.
  if (it == j.end()) return;
  if (it->is_string()) {
    const std::string name = it->get<std::string>();
    for (const auto& entry : NameTable(E{}))
      if (entry.name == name) {
        out = entry.value;
        return;
      }
    std::string saved;
    ctx.Push(key, saved);
    ctx.Fail("has the unknown name \"" + name + "\"");
  }
  // Starts from the present value, so the field keeps it if the read leaves the number alone.
  int32_t number = static_cast<int32_t>(out);
  eng::settings_detail::ReadField(j, key, number, ctx);
  out = static_cast<E>(number);
}

}  // namespace

// A colour number outside the table is kept: it is caught when the toast is built.
void EngReadSettings(const nlohmann::json& j, ToastSetting& v, eng::SettingsContext& ctx) {
  eng::settings_detail::ReadField(j, "toastTypeStr", v.toastTypeStr, ctx);
  ReadEnum(j, "toastType", v.toastType, ctx);
  ReadEnum(j, "toastIconType", v.toastIconType, ctx);
  ReadEnum(j, "toastColorType", v.toastColorType, ctx);
}

void ToastSettingDataAsset::Setup() {
  for (ToastSetting& row : settings) {
    ToastType parsed{};
    // The string wins over the stored number: a row with toastType 3 and toastTypeStr
    // "CommonFailed" becomes type 2. A string that names no type is logged and the row keeps its
    // number.
    if (ToastTypeExtension::TryParse(row.toastTypeStr, parsed))
      row.toastType = parsed;
    else
      Debug::LogAssertionFormat("ToastSettingsの値が変更されています 確認してください ToastType:{0} str:{1}",
                                row.toastType, row.toastTypeStr);
  }
  cache.clear();
  // Runs after the loop above because the types are the keys. Of two rows with the same type the
  // later one wins.
  for (const ToastSetting& row : settings) cache[static_cast<int32_t>(row.toastType)] = row;
}

ToastSetting ToastSettingDataAsset::GetData(ToastType type) const {
  auto it = cache.find(static_cast<int32_t>(type));
  if (it != cache.end()) return it->second;
  ToastSetting row;
  row.toastType = type;
  row.toastIconType = ToastIconType::Exclamation;
  row.toastColorType = ToastColorType::Default;
  return row;
}

std::shared_ptr<ToastSettingDataAsset> ToastSettingDataAsset::Load() {
  auto asset = std::make_shared<ToastSettingDataAsset>();
  try {
    if (auto loaded = eng::Resources::Load<eng::Settings<ToastSettingDataAsset>>(resourcePath))
      *asset = loaded->value();
    else
      Debug::LogErrorFormat("{0} not found: every toast shows the default icon", resourcePath);
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("{0} unreadable: {1}", resourcePath, e.what());
  }
  // Also runs after a failed load; the cache is then empty and GetData falls back to its default
  // row for every type.
  asset->Setup();
  return asset;
}

ToastSettingDataAsset& UIController::toastSettings() {
  // Load returns an asset even on failure, so a failed read is kept as well and not tried again
  // while m_ToastSettings is set.
  if (!m_ToastSettings) m_ToastSettings = ToastSettingDataAsset::Load();
  return *m_ToastSettings;
}

}  // namespace Vantor
