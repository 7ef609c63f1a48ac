/*
 * Maps the JSON of Settings/Deployment onto the struct and names the address schemes handed to the
 * URL check.
 */
#include "core/app/DeploymentSettings.h"

#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"
#include "platform/services/web/WebEncoding.h"

namespace Vantor {

void EngReadSettings(const nlohmann::json& j, DeploymentSettings& v, eng::SettingsContext& ctx) {
  using eng::settings_detail::ReadField;
  using eng::settings_detail::ReadRequiredField;
  ReadRequiredField(j, "GameUrl", v.GameUrl, ctx);
  ReadRequiredField(j, "PublicUrl", v.PublicUrl, ctx);
  ReadRequiredField(j, "OBTQuestionnaireUrl", v.OBTQuestionnaireUrl, ctx);
  // From here on a field may be absent and then keeps the struct's default; the three above are
  // required.
  ReadField(j, "TwitterUrl", v.TwitterUrl, ctx);
  ReadField(j, "AnnouncementUrl", v.AnnouncementUrl, ctx);
  ReadField(j, "HarwickIdUrl", v.HarwickIdUrl, ctx);
  ReadField(j, "HolidayUrl", v.HolidayUrl, ctx);
}

std::shared_ptr<eng::Settings<DeploymentSettings>> DeploymentSettings::Load() {
  return eng::Resources::Load<eng::Settings<DeploymentSettings>>(resourcePath);
}

// Which hosts plain http may reach is decided in CheckUrl, not here.
std::string DeploymentSettings::CheckBase(const std::string& url) { return plat::web::CheckUrl(url, "https", "http"); }

}  // namespace Vantor
