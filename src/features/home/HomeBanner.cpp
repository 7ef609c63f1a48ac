/*
 * The presenters store their input, start loading their view asset and open; once the view
 * arrives, OnLoaded subscribes to its presses. HomeBannerView::Setup decides a banner's caption: a
 * weekend challenge banner takes it from the event in the master data, other banners from their
 * own show times. The promotion image also runs a two-state sequence that downloads its texture,
 * and closes the screen when none arrives.
 */
#include "features/home/HomeBanner.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/DateTime.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "core/korvet/UnixTime.h"
#include "core/korvet/nsBrowser.h"
#include "core/sequence/SequenceType.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerPrefsController.h"
#include "features/home/EnumName.h"
#include "net/HKWWW.h"
#include "net/HttpManager.h"
#include "net/WWWClientResponse.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

// A server time read in the device's zone.
std::optional<Korvet::CalendarFields> BannerLocalFields(int64_t unixTime) {
  return Korvet::UnixTime::DeviceLocalFields(unixTime);
}

// Pads with a zero, so month 3 prints as "03".
std::string TwoDigits(int32_t value) { return Korvet::Format("{0:D2}", value); }

}  // namespace

bool LoadNamedViewOrClose(UIPresenterBase& screen, const std::optional<std::string>& name, const std::string& path,
                          const char* record, int32_t id) {
  // The check comes before the load, so a rejected name never reaches LoadViewAsync. The caller
  // must not open the screen after false, because it has already been closed.
  if (name && PathUtility::IsPlainAssetName(*name)) {
    screen.LoadViewAsync(path);
    return true;
  }
  // The name came from outside: only the record is named.
  Debug::LogError(Korvet::Format("{0} {1}: the screen asset is not a plain asset name; closed", record, id));
  screen.Close(nullptr, true);
  return false;
}

// ---- banner

std::optional<std::string> HomeBannerView::FormatTime(int64_t unixTime) {
  // A time the calendar code throws on becomes none, so one bad master row costs only its caption.
  try {
    const TimeData time = TimeData::CreateTimeData(unixTime);
    // Two passes: the date pattern is filled first and leaves {0} in place, as in "03/05({0})
    // 18:30", then Format puts the Japanese weekday there.
    return Korvet::Format(time.ToDatetimeString(kTimePattern), TimeData::GetDayOfWeekToJa(unixTime));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> HomeBannerView::PeriodText(const MasterData::MBannerItem& banner) {
  // A time of 0 means that side of the period is not set.
  const bool hasStart = banner.show_start_at != 0;
  const bool hasEnd = banner.show_end_at != 0;
  if (!hasStart && !hasEnd) return std::nullopt;
  const auto start = hasStart ? FormatTime(banner.show_start_at) : std::nullopt;
  const auto end = hasEnd ? FormatTime(banner.show_end_at) : std::nullopt;
  // If a time that is set cannot be printed, the whole period is dropped, rather than showing a
  // banner with a start and no end.
  if ((hasStart && !start) || (hasEnd && !end)) return std::nullopt;
  std::string period;
  if (hasStart && hasEnd) {
    period = *start + kPeriodJoin + *end;
  } else if (hasEnd) {
    period = UI::T::_("Home_Banner_Limit_End", {*end});
  } else {
    period = UI::T::_("Home_Banner_Limit_Start", {*start});
  }
  // The period is wrapped in a second text: an end-only banner first goes through
  // Home_Banner_Limit_End, and that result is then inserted into Home_Banner_Limit.
  return UI::T::_("Home_Banner_Limit", {period});
}

std::optional<std::string> HomeBannerView::WeekEndChallengeText(int64_t now, bool* ended) {
  // Cleared before any return, so the caller's flag is valid on every path.
  if (ended) *ended = false;
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return std::nullopt;
  const TimeData at = TimeData::CreateTimeData(now);
  if (auto shown = master->GetOpenShowMWec(at)) {
    const auto start = BannerLocalFields(shown->start_at);
    if (!start) return std::nullopt;
    // Once the start has passed, the text shows start and end dates with the closing time; before
    // that it announces the start alone.
    if (shown->start_at < now) {
      const auto end = BannerLocalFields(shown->end_at);
      if (!end) return std::nullopt;
      return UI::T::_("WeekEndChallengeReward_Period", {TwoDigits(start->month), TwoDigits(start->day),
                                                         TwoDigits(end->month), TwoDigits(end->day),
                                                         TwoDigits(end->hour), TwoDigits(end->minute)});
    }
    // Year, month and day go in unpadded, hour and minute padded: 5 March 2025 at 9:00 passes
    // 2025, 3, 5, "09", "00".
    return UI::T::_("WeekEndChallenge_HomeBanner_PreOpenText",
                    {start->year, start->month, start->day, TwoDigits(start->hour), TwoDigits(start->minute)});
  }
  if (master->GetBeforeMWec(at)) {
    if (ended) *ended = true;
    return UI::T::_("WeekEndChallenge_HomeBanner_BeforeText");
  }
  return std::nullopt;
}

// The result tells Setup whether the banner is of this kind, not whether a text was printed. With
// no event to show it still returns true, and the label keeps its laid-out text.
bool HomeBannerView::SetActiveObjectByType(const MasterData::MBannerItem& item) {
  const auto type = ParseEnumName<SequenceType>(item.param);
  if (!type || *type != SequenceType::WeekEndChallenge) return false;
  bool ended = false;
  const auto text = WeekEndChallengeText(TimeData::NowTimestamp(), &ended);
  // The extra object is switched on only for an ended event; it is never switched off here.
  if (ended)
    if (eng::SceneObject* active = m_ActiveObject.get()) active->SetActive(true);
  if (text)
    if (eng::ui::Text* limit = m_LimitText.get()) limit->SetText(*text);
  return true;
}

void HomeBannerView::Setup(std::shared_ptr<MasterData::MBannerItem> _banner) {
  banner = std::move(_banner);
  if (!banner) return;
  // Comes before the hide_term check, so a weekend challenge banner ignores hide_term and its own
  // show times.
  if (SetActiveObjectByType(*banner)) return;
  eng::ui::Text* limit = m_LimitText.get();
  if (!limit) return;
  if (banner->hide_term == 1) {
    limit->sceneObject().SetActive(false);
    return;
  }
  if (auto text = PeriodText(*banner)) limit->SetText(*text);
}

void HomeBannerView::OnTap(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs&) {
  // The gesture reports other states too; only a recognised tap counts as a press.
  if (gesture.state() == kit::gesture::Recognized) OnPressBanner();
}

void HomeBannerPresenter::Setup(std::shared_ptr<MasterData::MBannerItem> _banner, OnPressBanner _onPressBanner) {
  // Both members are set before the load starts, since OnLoaded hands the banner to the view and
  // the press listener calls the callback.
  banner = std::move(_banner);
  onPressBanner = std::move(_onPressBanner);
  LoadViewAsync(PathUtility::GetBannerPrefab(banner ? banner->asset_id : 0));
  Open(false);
}

void HomeBannerPresenter::OnLoaded(HomeBannerView& view) {
  view.Setup(banner);
  // The listener holds a NodeRef and tests it on each press, so a press that outlives the
  // presenter does nothing.
  NodeRef<HomeBannerPresenter> self(this);
  view.onPressBanner.AddListener([self](std::shared_ptr<MasterData::MBannerItem> pressed) {
    HomeBannerPresenter* presenter = self.get();
    if (presenter && presenter->onPressBanner) presenter->onPressBanner(pressed);
  });
}

// ---- banner pop-up

void HomeBannerOpenPrefabPresenter::Setup(std::shared_ptr<MasterData::MBannerItem> bannerItem) {
  mBannerItem = std::move(bannerItem);
  const std::optional<std::string> name = mBannerItem ? mBannerItem->param : std::nullopt;
  // The path argument is built before the name is checked, hence value_or for an absent name; on a
  // rejected name that path is not used.
  if (!LoadNamedViewOrClose(*this, name, PathUtility::GetUIPrefabPath(name.value_or("")), "banner",
                            mBannerItem ? mBannerItem->id : 0))
    return;
  Open(false);
}

void HomeBannerOpenPrefabPresenter::OnLoaded(HomeBannerOpenPrefabView& view) {
  NodeRef<HomeBannerOpenPrefabPresenter> self(this);
  view.onPressDecide.AddListener([self] {
    HomeBannerOpenPrefabPresenter* presenter = self.get();
    if (!presenter) return;
    if (presenter->mBannerItem) Korvet::nsBrowser::Open(presenter->mBannerItem->param2.value_or(""));
    presenter->Close(nullptr, false);
  });
  view.onPressClose.AddListener(WeakClose(self));
}

// ---- promotion image

void PromoImageView::Setup(std::shared_ptr<PromoImageViewModel> _model) {
  model = std::move(_model);
  eng::ui::Image* image = m_MainImage.get();
  // Without a downloaded texture the view is left as it is and the image object is not activated.
  if (!image || !model || !model->image) return;
  const auto& texture = model->image;
  // The rectangle covers the full texture: a 1080 by 1920 download gives (0, 0, 1080, 1920).
  m_Sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, static_cast<float>(texture->width()),
                                                    static_cast<float>(texture->height())));
  image->SetSprite(m_Sprite);
  // Takes its size from the sprite, so it must follow SetSprite; the object is shown last, once
  // picture and size are both in place.
  image->SetNativeSize();
  image->sceneObject().SetActive(true);
}

void PromoImagePresenter::Setup(int32_t id, std::string _imageUrl) {
  m_promo_image_id = id;
  imageUrl = std::move(_imageUrl);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void PromoImagePresenter::OnLoaded(PromoImageView& view) {
  model = std::make_shared<PromoImageViewModel>();
  model->id = m_promo_image_id;
  NodeRef<PromoImagePresenter> self(this);
  view.onPressCancel.AddListener([self] {
    PromoImagePresenter* presenter = self.get();
    if (!presenter) return;
    PlayerPrefsController::SaveNotShowPromoImageToday(presenter->m_promo_image_id, true);
    presenter->Close(nullptr, false);
  });
}

// FetchImage starts the download on its first update and polls for the reply on later ones. Main
// does nothing but wait for the cancel press.
void PromoImagePresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::FetchImage: {
      if (state.IsOnEnter()) {
        m_Loading = OpenSimpleNowloading(vm(), "PromoImagePresenter");
        auto reply = std::make_shared<Reply>();
        m_Reply = reply;
        VM* owner = vm();
        if (owner && owner->httpManager) {
          // The callback captures the shared reply and not the presenter, so a response that comes
          // after the presenter is gone still writes to live memory.
          owner->httpManager->TextureWWW(imageUrl, [reply](HKWWW* www, ResponseStatus status) {
            reply->arrived = true;
            reply->status = status;
            if (www && www->Data()) reply->texture = www->Data()->GetResponseTexture();
          });
        } else {
          // With no HTTP manager the reply counts as arrived with its default error status, so
          // this same update takes the failure path below.
          reply->arrived = true;
        }
      }
      if (!m_Reply || !m_Reply->arrived) break;
      CloseSimpleNowloading(m_Loading);
      const auto reply = std::move(m_Reply);
      m_Reply.reset();
      // A success whose body is no image shows nothing either.
      if (reply->status != ResponseStatus::SUCCESS || !reply->texture) {
        // The break after Term keeps a failed download from reaching the switch to Main.
        Close(nullptr, false);
        state.Term();
        break;
      }
      if (!model) model = std::make_shared<PromoImageViewModel>();
      model->image = reply->texture;
      if (PromoImageView* v = view()) v->Setup(model);
      state.SetState(static_cast<int>(State::Main));
      break;
    }
    case State::Main:
      break;
  }
}

void PromoImagePresenter::OnKill() {
  // The screen can be killed while the download is still pending, when the loading display is
  // still open.
  CloseSimpleNowloading(m_Loading);
  UIPresenter::OnKill();
}

}  // namespace Vantor
