#pragma once
// The home screen's advertising screens: one banner with its printed period, the pop-up that a banner names
// and that opens a link in the system browser, and the downloaded promotion image.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/master/HomeRecords.h"
#include "data/master/WecRecords.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "net/ResponseStatus.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

// Loads the view asset `path` made from `name`, a name given by a server or the master data, only when the
// name is a plain asset name. Otherwise logs `record` and `id` (never the name) and closes `screen` at once
// with no answer, so that its opener goes on. True when the load was started.
bool LoadNamedViewOrClose(UIPresenterBase& screen, const std::optional<std::string>& name, const std::string& path,
                          const char* record, int32_t id);

class HomeBannerView : public eng::ComponentT<HomeBannerView, AnimatorView> {
 public:
  static constexpr const char* kTimePattern = "MM/DD({0}) hh:mm";
  static constexpr const char* kPeriodJoin = "〜";

  // Keeps the banner and prints its period, or the weekend challenge's dates for a weekend challenge banner.
  void Setup(std::shared_ptr<MasterData::MBannerItem> banner);
  // The weekend challenge text; false for a banner of another kind.
  bool SetActiveObjectByType(const MasterData::MBannerItem& banner);
  void OnPressBanner() { onPressBanner.Invoke(banner); }
  void OnTap(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs& args);

  // A server time in the server zone's calendar as "MM/DD(曜) hh:mm"; none for a time beyond the calendar.
  static std::optional<std::string> FormatTime(int64_t unixTime);
  // The printed period of step 3 and 4; none when the text is to stay as laid out.
  static std::optional<std::string> PeriodText(const MasterData::MBannerItem& banner);
  // The weekend challenge banner's text at `now`; none when no challenge is shown or has ended.
  static std::optional<std::string> WeekEndChallengeText(int64_t now, bool* ended = nullptr);

  eng::Ref<eng::ui::Text> m_LimitText;
  eng::Ref<eng::SceneObject> m_ActiveObject;
  eng::ui::Event<std::shared_ptr<MasterData::MBannerItem>> onPressBanner;
  std::shared_ptr<MasterData::MBannerItem> banner;
};

class HomeBannerPresenter : public UIPresenter<HomeBannerView> {
 public:
  using OnPressBanner = std::function<void(const std::shared_ptr<MasterData::MBannerItem>&)>;
  using UIPresenter::UIPresenter;

  // Loads the banner's own asset set and opens.
  void Setup(std::shared_ptr<MasterData::MBannerItem> banner, OnPressBanner onPressBanner);
  void OnLoaded(HomeBannerView& view) override;

  std::shared_ptr<MasterData::MBannerItem> banner;
  OnPressBanner onPressBanner;
};

class HomeBannerOpenPrefabView : public eng::ComponentT<HomeBannerOpenPrefabView, ViewBase> {
 public:
  void OnPressDecide() { onPressDecide.Invoke(); }
  void OnPressClose() { onPressClose.Invoke(); }

  eng::ui::Event<> onPressDecide;
  eng::ui::Event<> onPressClose;
};

class HomeBannerOpenPrefabPresenter : public UIPresenter<HomeBannerOpenPrefabView> {
 public:
  using UIPresenter::UIPresenter;

  // Loads the UI asset the banner's param names; a name that is not a plain asset name closes at once.
  virtual void Setup(std::shared_ptr<MasterData::MBannerItem> bannerItem);
  // Decide opens param2 in the system browser (http and https only) and closes; close closes.
  void OnLoaded(HomeBannerOpenPrefabView& view) override;

  std::shared_ptr<MasterData::MBannerItem> mBannerItem;
};

struct PromoImageViewModel {
  int32_t id = 0;
  std::shared_ptr<eng::Texture2D> image;
};

class PromoImageView : public eng::ComponentT<PromoImageView, ViewBase> {
 public:
  // The downloaded texture as a sprite over the whole of it, at its native size, shown.
  void Setup(std::shared_ptr<PromoImageViewModel> model);
  void OnPressCancel() { onPressCancel.Invoke(); }

  eng::Ref<eng::ui::Image> m_MainImage;
  eng::ui::Event<> onPressCancel;
  std::shared_ptr<PromoImageViewModel> model;

 private:
  std::shared_ptr<eng::Sprite> m_Sprite;  // the image holds only a reference
};

class PromoImagePresenter : public UIPresenter<PromoImageView> {
 public:
  enum class State : int32_t { FetchImage = 0, Main = 1 };
  static constexpr const char* kViewAsset = "UIPromoImage_FullScreen";

  using UIPresenter::UIPresenter;

  virtual void Setup(int32_t id, std::string imageUrl);
  // The cancel press hides the image for a day and closes with no answer.
  void OnLoaded(PromoImageView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

  int32_t m_promo_image_id = 0;
  std::string imageUrl;
  std::shared_ptr<PromoImageViewModel> model;

 private:
  struct Reply {
    bool arrived = false;
    ResponseStatus status = ResponseStatus::ERROR_UNHANDLE;
    std::shared_ptr<eng::Texture2D> texture;
  };
  UIPresenterRef m_Loading;
  std::shared_ptr<Reply> m_Reply;
};

}  // namespace Vantor
