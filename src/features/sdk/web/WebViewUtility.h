#pragma once
// The catalogue of the game's web pages under the web base URL, the view assets that frame them in the web
// view screen, and the builders of URLs that carry an id or the player's device data.

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"

namespace Vantor {

enum class WebViewType : int32_t {
  GachaRate = 0, Information = 1, InformationDetail = 2, UrgentInformation = 3, PrivacyPolicy = 4, Law = 5,
  Trade = 6, Terms = 7, Legal = 8, Help = 9, FAQ = 10, Troubles = 11, ContactNotes = 12, ContactForm = 13,
  Entame = 14, SupplyGachaRate = 15, RouletteRate = 16, Age12 = 17, AntiAddiction = 18
};
KORVET_ENUM_NAMES(WebViewType, {WebViewType::GachaRate, "GachaRate"}, {WebViewType::Information, "Information"},
                  {WebViewType::InformationDetail, "InformationDetail"},
                  {WebViewType::UrgentInformation, "UrgentInformation"}, {WebViewType::PrivacyPolicy, "PrivacyPolicy"},
                  {WebViewType::Law, "Law"}, {WebViewType::Trade, "Trade"}, {WebViewType::Terms, "Terms"},
                  {WebViewType::Legal, "Legal"}, {WebViewType::Help, "Help"}, {WebViewType::FAQ, "FAQ"},
                  {WebViewType::Troubles, "Troubles"}, {WebViewType::ContactNotes, "ContactNotes"},
                  {WebViewType::ContactForm, "ContactForm"}, {WebViewType::Entame, "Entame"},
                  {WebViewType::SupplyGachaRate, "SupplyGachaRate"}, {WebViewType::RouletteRate, "RouletteRate"},
                  {WebViewType::Age12, "Age12"}, {WebViewType::AntiAddiction, "AntiAddiction"})

enum class WebViewUIType : int32_t {
  FullScreen = 0, GachaRate = 1, Information = 2, PrivacyPolicy = 3, Law = 4, Trade = 5, Terms = 6, Legal = 7,
  Help = 8, FAQ = 9, Troubles = 10, ContactNotes = 11, Entame = 12, SupplyGacha = 13, Roulette = 14, Age12 = 15,
  AntiAddiction = 16
};
KORVET_ENUM_NAMES(WebViewUIType, {WebViewUIType::FullScreen, "FullScreen"}, {WebViewUIType::GachaRate, "GachaRate"},
                  {WebViewUIType::Information, "Information"}, {WebViewUIType::PrivacyPolicy, "PrivacyPolicy"},
                  {WebViewUIType::Law, "Law"}, {WebViewUIType::Trade, "Trade"}, {WebViewUIType::Terms, "Terms"},
                  {WebViewUIType::Legal, "Legal"}, {WebViewUIType::Help, "Help"}, {WebViewUIType::FAQ, "FAQ"},
                  {WebViewUIType::Troubles, "Troubles"}, {WebViewUIType::ContactNotes, "ContactNotes"},
                  {WebViewUIType::Entame, "Entame"}, {WebViewUIType::SupplyGacha, "SupplyGacha"},
                  {WebViewUIType::Roulette, "Roulette"}, {WebViewUIType::Age12, "Age12"},
                  {WebViewUIType::AntiAddiction, "AntiAddiction"})

class WebViewUtility {
 public:
  // The page under ConstDefines::GameUrl(), its placeholders left as they are.
  static std::string GetURL(WebViewType type);
  // The same under any base (the catalogue's join: a "/" between parts unless the left one ends in one).
  static std::string GetURL(const std::string& base, WebViewType type);
  static std::string GetUIPath(WebViewUIType type);

  static std::string GetGachaURL(int32_t gachaId);
  static std::string GetSupplyGachaURL(int32_t gachaId);
  static std::string GetRouletteURL(int32_t rouletteId);
  static std::string GetInformationDetailURL(int32_t informationId);
  // The display id in decimal, the four strings form-escaped, in that order.
  static std::string GetContactFormURL(int64_t display_id, const std::string& app_version, const std::string& os,
                                       const std::string& os_name, const std::string& os_version);
  // "{display_id}" (the stored display id, not escaped), then "{app_version}", "{os}", "{os_name}" and
  // "{os_version}" (the device's facts, form-escaped), each only when present, every occurrence at once.
  static std::string ConvertBrowserURL(std::string src);

  // Form-style escaping of the UTF-8 bytes (a space as "+").
  static std::string EscapeURL(const std::string& text);
  // Joins path parts: a "/" is put between two parts unless the left one already ends in one.
  static std::string Combine(std::string left, const std::string& right);
};

}  // namespace Vantor
