#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/korvet/Format.h"
#include "core/app/ActionLimitType.h"
#include "core/korvet/FieldTable.h"

// What the home screen shows besides missions and login bonuses: feature closures, banners, notices and
// promotion images.
namespace MasterData {

// What a tap on a home banner does with the banner's param (and param2 for OpenPrefabToWeb).
enum class HomeBannerActionType : int32_t {
  ChangeSequence = 1,
  WebView = 2,
  WebBrowser = 3,
  HomeOpenWindow = 4,
  OpenPrefabToWeb = 5,
};
KORVET_ENUM_NAMES(HomeBannerActionType, {HomeBannerActionType::ChangeSequence, "ChangeSequence"},
                  {HomeBannerActionType::WebView, "WebView"}, {HomeBannerActionType::WebBrowser, "WebBrowser"},
                  {HomeBannerActionType::HomeOpenWindow, "HomeOpenWindow"},
                  {HomeBannerActionType::OpenPrefabToWeb, "OpenPrefabToWeb"})

// One row of m_action_limit_list: a period during which one feature of the client is closed.
struct MActionLimit {
  int32_t id = 0;
  int32_t ui_type = 0;  // an ActionLimitType
  std::optional<std::string> ui_text;
  std::optional<std::string> toast_text;
  int64_t start_at = 0;
  int64_t end_at = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MActionLimit>(Field("i", &MActionLimit::id), Field("t", &MActionLimit::ui_type),
                                    Field("ut", &MActionLimit::ui_text), Field("tt", &MActionLimit::toast_text),
                                    Field("sa", &MActionLimit::start_at), Field("ea", &MActionLimit::end_at));
  }

  Vantor::ActionLimitType GetUiType() const { return static_cast<Vantor::ActionLimitType>(ui_type); }
};

// One row of m_banner_item_list: a banner of the home screen. param and param2 come as the server sends them;
// the banner handler decides what it opens.
struct MBannerItem {
  int32_t id = 0;
  int32_t asset_id = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int64_t show_start_at = 0;  // printed period; 0 is no start
  int64_t show_end_at = 0;  // 0 is no end
  int32_t hide_term = 0;  // 1 hides the printed period
  int32_t banner_action = 0;  // a HomeBannerActionType
  std::optional<std::string> param;
  std::optional<std::string> param2;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MBannerItem>(
        Field("i", &MBannerItem::id), Field("a", &MBannerItem::asset_id), Field("s", &MBannerItem::start_at),
        Field("e", &MBannerItem::end_at), Field("ss", &MBannerItem::show_start_at),
        Field("se", &MBannerItem::show_end_at), Field("h", &MBannerItem::hide_term),
        Field("b", &MBannerItem::banner_action), Field("p", &MBannerItem::param), Field("p2", &MBannerItem::param2));
  }

  HomeBannerActionType GetBannerAction() const { return static_cast<HomeBannerActionType>(banner_action); }
};

// One row of m_notification_list: a line of the home screen's notice list.
struct MNotification {
  int32_t id = 0;
  std::optional<std::string> news_text;
  std::optional<std::string> news_text_en;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int32_t sort = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MNotification>(Field("i", &MNotification::id), Field("n", &MNotification::news_text),
                                     Field("ne", &MNotification::news_text_en),
                                     Field("sa", &MNotification::start_at), Field("ea", &MNotification::end_at),
                                     Field("s", &MNotification::sort));
  }
};

// One row of m_promo_image_list: a promotion pop-up of the home screen. image_file comes as the server sends
// it; whoever builds the image's address checks it.
struct MPromoImage {
  int32_t id = 0;
  std::optional<std::string> image_file;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int32_t sort = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MPromoImage>(Field("i", &MPromoImage::id), Field("f", &MPromoImage::image_file),
                                   Field("sa", &MPromoImage::start_at), Field("ea", &MPromoImage::end_at),
                                   Field("s", &MPromoImage::sort));
  }
};

// A release record that no table holds; only the formatter knows it.
struct MRelease {
  int32_t id = 0;
  std::optional<std::string> name;
  int64_t maintenance_date = 0;
  int64_t release_at = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MRelease>(Field("i", &MRelease::id), Field("n", &MRelease::name),
                                Field("md", &MRelease::maintenance_date), Field("ra", &MRelease::release_at));
  }
};

}  // namespace MasterData
