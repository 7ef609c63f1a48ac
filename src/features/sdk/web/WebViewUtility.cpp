/*
 * Builds the addresses of the game's web pages and names the frame prefab for each web view type.
 * GetURL returns a template, in which some types still hold numbered placeholders such as {0}; the
 * typed helpers fill these through Korvet::Format. ConvertBrowserURL works separately, on
 * addresses that carry named placeholders, and takes its values from the player and the device.
 * Text values are escaped before they enter an address.
 */
#include "features/sdk/web/WebViewUtility.h"

#include <initializer_list>

#include "core/app/ConstDefines.h"
#include "data/player/PlayerPrefsController.h"
#include "platform/services/device/Device.h"
#include "platform/services/web/WebEncoding.h"

namespace Vantor {

namespace {

// Joins from left to right, so a base followed by "support" and "law" becomes base/support/law.
std::string JoinAll(const std::string& base, std::initializer_list<const char*> parts) {
  std::string out = base;
  for (const char* part : parts) out = WebViewUtility::Combine(out, part);
  return out;
}

// Every occurrence of `key` replaced by `value` (the value is not searched again).
void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
  // The key must not be empty: find would match at each position and the loop would not end.
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}

}  // namespace

// Adds a slash when the left side has none, so "a" and "a/" both join with "b" as "a/b". A slash
// at the start of the right side is kept, and an empty side returns the other unchanged.
std::string WebViewUtility::Combine(std::string left, const std::string& right) {
  if (left.empty()) return right;
  if (right.empty()) return left;
  if (left.back() != '/') left += '/';
  return left + right;
}

std::string WebViewUtility::GetURL(WebViewType type) { return GetURL(ConstDefines::GameUrl(), type); }

std::string WebViewUtility::GetURL(const std::string& base, WebViewType type) {
  switch (type) {
    // The query is appended after the join, because as a separate part it would get a slash in
    // front of it. The result is base/gacha?id={0}.
    case WebViewType::GachaRate: return JoinAll(base, {"gacha"}) + "?id={0}";
    case WebViewType::Information: return JoinAll(base, {"information"});
    // Here the query is a part of its own, so the result is base/information/?id={0}.
    case WebViewType::InformationDetail: return JoinAll(base, {"information", "?id={0}"});
    case WebViewType::UrgentInformation: return JoinAll(base, {"information", "urgent"});
    case WebViewType::PrivacyPolicy: return JoinAll(base, {"support", "privacy"});
    case WebViewType::Law: return JoinAll(base, {"support", "law"});
    case WebViewType::Trade: return JoinAll(base, {"support", "trade"});
    case WebViewType::Terms: return JoinAll(base, {"support", "terms"});
    case WebViewType::Legal: return JoinAll(base, {"support", "legal"});
    case WebViewType::Help: return JoinAll(base, {"help"});
    case WebViewType::FAQ: return JoinAll(base, {"contact", "faq"});
    case WebViewType::Troubles: return JoinAll(base, {"contact", "troubles"});
    case WebViewType::ContactNotes: return JoinAll(base, {"contact", "notes"});
    // The numbers {0} to {4} must stay in step with the argument order in GetContactFormURL.
    case WebViewType::ContactForm:
      return JoinAll(base, {"contact", "form",
                            "?display_id={0}&app_version={1}&os={2}&os_name={3}&os_version={4}"});
    case WebViewType::Entame: return JoinAll(base, {"information", "comic_list"});
    case WebViewType::SupplyGachaRate: return JoinAll(base, {"supply_gacha?id={0}"});
    case WebViewType::RouletteRate: return JoinAll(base, {"roulette?id={0}"});
    case WebViewType::Age12: return JoinAll(base, {"support", "age12"});
    case WebViewType::AntiAddiction: return JoinAll(base, {"support", "anti_addiction"});
  }
  // Reached by a value outside the enum, which then opens the base address.
  return base;
}

// Both the layout registration and the full-screen Setup take their names from here, so a changed
// name reaches both. A value outside the enum gets the full-screen frame.
std::string WebViewUtility::GetUIPath(WebViewUIType type) {
  switch (type) {
    case WebViewUIType::FullScreen: return "UIWebView";
    case WebViewUIType::GachaRate: return "UIWebView_Gacha";
    case WebViewUIType::Information: return "UIWebView_Information";
    case WebViewUIType::PrivacyPolicy: return "UIWebView_Privacy";
    case WebViewUIType::Law: return "UIWebView_Law";
    case WebViewUIType::Trade: return "UIWebView_Trade";
    case WebViewUIType::Terms: return "UIWebView_Terms";
    case WebViewUIType::Legal: return "UIWebView_Legal";
    case WebViewUIType::Help: return "UIWebView_Help";
    case WebViewUIType::FAQ: return "UIWebView_FAQ";
    case WebViewUIType::Troubles: return "UIWebView_Troubles";
    case WebViewUIType::ContactNotes: return "UIWebView_ContactNotes";
    case WebViewUIType::Entame: return "UIWebView_4comic";
    case WebViewUIType::SupplyGacha: return "UIWebView_SupplyGacha";
    case WebViewUIType::Roulette: return "UIWebView_Roulette";
    case WebViewUIType::Age12: return "UIWebView_Age12";
    case WebViewUIType::AntiAddiction: return "UIWebView_AntiAddiction";
  }
  return "UIWebView";
}

// Fills {0} of the template, so id 12 ends the address with gacha?id=12.
std::string WebViewUtility::GetGachaURL(int32_t gachaId) {
  return Korvet::Format(GetURL(WebViewType::GachaRate), static_cast<int64_t>(gachaId));
}

std::string WebViewUtility::GetSupplyGachaURL(int32_t gachaId) {
  return Korvet::Format(GetURL(WebViewType::SupplyGachaRate), static_cast<int64_t>(gachaId));
}

std::string WebViewUtility::GetRouletteURL(int32_t rouletteId) {
  return Korvet::Format(GetURL(WebViewType::RouletteRate), static_cast<int64_t>(rouletteId));
}

std::string WebViewUtility::GetInformationDetailURL(int32_t informationId) {
  return Korvet::Format(GetURL(WebViewType::InformationDetail), static_cast<int64_t>(informationId));
}

std::string WebViewUtility::GetContactFormURL(int64_t display_id, const std::string& app_version,
                                              const std::string& os, const std::string& os_name,
                                              const std::string& os_version) {
  // The numeric id goes in as it is. The texts are escaped because a "&" or "=" in a device name,
  // for example, would otherwise split the query.
  return Korvet::Format(GetURL(WebViewType::ContactForm), display_id, EscapeURL(app_version), EscapeURL(os),
                        EscapeURL(os_name), EscapeURL(os_version));
}

std::string WebViewUtility::ConvertBrowserURL(std::string src) {
  using plat::device::DeviceInfo;
  // Each value is looked up just when its placeholder occurs, so an address without placeholders
  // passes through without reading player or device data.
  if (src.find("{display_id}") != std::string::npos)
    ReplaceAll(src, "{display_id}", std::to_string(PlayerPrefsController::GetPlayerDisplayId()));
  if (src.find("{app_version}") != std::string::npos)
    ReplaceAll(src, "{app_version}", EscapeURL(DeviceInfo::applicationVersion()));
  // The closing brace is part of the key, so this does not touch {os_name} or {os_version}.
  if (src.find("{os}") != std::string::npos) ReplaceAll(src, "{os}", EscapeURL(DeviceInfo::platformName()));
  if (src.find("{os_name}") != std::string::npos) ReplaceAll(src, "{os_name}", EscapeURL(DeviceInfo::deviceModel()));
  if (src.find("{os_version}") != std::string::npos)
    ReplaceAll(src, "{os_version}", EscapeURL(DeviceInfo::operatingSystem()));
  return src;
}

// The single place that decides the escaping, shared by the contact form and ConvertBrowserURL.
std::string WebViewUtility::EscapeURL(const std::string& text) { return plat::web::FormUrlEscape(text); }

}  // namespace Vantor
