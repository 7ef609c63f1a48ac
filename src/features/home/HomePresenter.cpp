/*
 * Runs the Home screen: it shows data its caller has already fetched and steps through a state
 * machine that decides which child screen or sequence comes next. The arrival states cover
 * promotion images, newly opened shop offers, beginner missions and a review prompt, then give way
 * to Main. Accepted button and banner presses raise bits in homeFlag, which UpdateMain turns into
 * a state or sequence change only while the machine is in Main. Child screens go through
 * OpenChild, whose close listener picks the next state, and several of their answers are written
 * back into model and redrawn by the view.
 */
#include "features/home/HomePresenter.h"

#include <exception>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/ConstDefines.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/nsBrowser.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerPrefsController.h"
#include "features/home/EnumName.h"
#include "features/home/HomeBannerCache.h"
#include "features/home/SequenceJump.h"
#include "features/home/UrgentInformationPresenter.h"
#include "features/home/friend/FriendPresenter.h"
#include "features/home/gift/GiftPresenter.h"
#include "features/home/mission/MissionPresenter.h"
#include "features/home/mission/NewbieMissionPresenter.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "features/shop/crystal/FirstPurchase.h"
#include "features/shop/onetime/ShopOneTimeInformation.h"
#include "features/shop/roulette/ShopPackStoreRouletteDetail.h"
#include "ui/widgets/ActionLimitGate.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/CreateScreen.h"
#include "ui/screens/UIController.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

using MasterData::HomeBannerActionType;

// A screen still waiting to be built; the typed setup is skipped until its class exists.
template <class T>
void SetupIf(IUIPresenter& screen, const std::function<void(T&)>& setup) {
  // A screen of another class is left as it is: no setup runs and no error is raised.
  if (auto* typed = dynamic_cast<T*>(&screen)) setup(*typed);
}

}  // namespace

HomePresenter::HomePresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting)
    : UIPresenter(parent, transform, std::move(setting)) {}

void HomePresenter::Setup(std::shared_ptr<HomeGet::ResponseData> _homeData,
                          std::shared_ptr<OneTimeShopNew::ResponseData> _oneTimeShopData,
                          std::shared_ptr<MissionNewbieList::ResponseData> _missionNewbieData,
                          std::shared_ptr<ConnectionDatas::LoginBonus::Result> _loginBonusData) {
  // These members are stored before the view is requested below, because OnLoaded builds the model
  // from them. Until that happens model is null, which is why so many methods here test it.
  homeData = std::move(_homeData);
  // The offers opened since the last visit and the review question go to the arrival steps; the beginner
  // missions to the model and their sheet.
  oneTimeShopResponseData = std::move(_oneTimeShopData);
  // Points into the stored reply and does not copy it, so clearing display_review later changes
  // the reply as well. Null when there was no reply.
  oneTimeShopData = oneTimeShopResponseData ? oneTimeShopResponseData->result : nullptr;
  missionNewbieData = std::move(_missionNewbieData);
  loginBonusData = std::move(_loginBonusData);
  VM* owner = vm();
  if (owner && owner->subscription) Using("NewbieMission", owner->subscription->OnUpdateNewbieMission().Subscribe([] {}));
  LoadViewAsync(PathUtility::GetUIPrefabPath("UIHome"));
  Open(false);
}

void HomePresenter::OnLoaded(HomeView& view) {
  // Passing the address of roulette lets the builder set the member that State::Roulette later
  // tests and reads.
  model = HomeViewModel::Build(vm(), homeData, missionNewbieData, loginBonusData, &roulette);
  view.Setup(model);
  // The listeners hold a NodeRef and not a bare pointer, so an event raised after this presenter
  // is gone finds nothing to call.
  NodeRef<HomePresenter> self(this);
  view.onPressHomeButton.AddListener(eng::WeakForward(self, &HomePresenter::OnPressHomeButton));
  view.onPressBanner.AddListener(eng::WeakForward(self, &HomePresenter::OnPressBanner));
  view.onPagerActionNotification.AddListener(eng::WeakForward(self, &HomePresenter::OnPagerActionNotification));
  view.onFlickNotification.AddListener(eng::WeakForward(self, &HomePresenter::OnFlickNotification));
  view.onChangeNotification.AddListener([self](int32_t index) {
    if (HomePresenter* home = self.get()) home->OnChangeNotification(index);
  });
}

namespace {

// Gives null while the view or its notice strip does not exist; the three notice handlers then do
// nothing.
HomeNotificationViewItem* NoticeStrip(HomePresenter& home) {
  HomeView* v = home.view();
  return v ? v->m_HomeNotification.get() : nullptr;
}

}  // namespace

void HomePresenter::OnPagerActionNotification(UIEvent::PageAction action) {
  HomeNotificationViewItem* strip = NoticeStrip(*this);
  // With one notice or none there is nothing to page to, so no animation starts.
  if (!strip || !model || model->notifications.size() <= 1) return;
  if (action == UIEvent::PageAction::Next) {
    strip->StartNextAnimation();
  } else {
    strip->StartPrevAnimation();
  }
}

void HomePresenter::OnFlickNotification(UIEvent::FlickDirection direction) {
  HomeNotificationViewItem* strip = NoticeStrip(*this);
  if (!strip || !model || model->notifications.size() <= 1) return;
  // The content follows the finger: a flick to the right brings back the previous notice, a flick
  // to the left brings the next. Other directions are ignored.
  if (direction == UIEvent::FlickDirection::Right) {
    strip->StartPrevAnimation();
  } else if (direction == UIEvent::FlickDirection::Left) {
    strip->StartNextAnimation();
  }
}

void HomePresenter::OnChangeNotification(int32_t index) {
  HomeNotificationViewItem* strip = NoticeStrip(*this);
  // An index outside the model's list is dropped, so the strip is never asked for a notice that is
  // not there. With three notices, 0 to 2 pass.
  if (!strip || !model || index < 0 || index >= static_cast<int32_t>(model->notifications.size())) return;
  strip->ChangeIndex(index);
}

// Replaces the banner on show with the one at the given index; an index out of range leaves the
// current one in place.
void HomePresenter::CreateBanner(int32_t index) {
  if (!model || index < 0 || index >= static_cast<int32_t>(model->banners.size())) return;
  dispBannerIndex = index;
  // The old banner is closed and its reference emptied before the new one is made. If creation
  // then fails, bannerPresenter stays empty and does not point at a closed screen.
  if (HomeBannerPresenter* previous = bannerPresenter.get()) previous->Close(nullptr, false);
  bannerPresenter.Reset();
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  if (!controller) return;
  HomeView* v = view();
  // The banner is created under the view's anchor; without a view or banner slot the anchor is
  // null.
  eng::Transform* anchor = v && v->m_HomeBanner ? v->m_HomeBanner->anchor() : nullptr;
  auto* banner = dynamic_cast<HomeBannerPresenter*>(controller->CreateChild(static_cast<IUIPresenter&>(*this), UIType::Home_Banner, anchor));
  if (!banner) return;
  bannerPresenter = banner;
  const auto& cell = model->banners[static_cast<size_t>(index)];
  // An empty cell still gets a banner screen, set up with a null banner.
  banner->Setup(cell ? cell->banner : nullptr, nullptr);
}

void HomePresenter::ShowToast(const std::string& title, const std::string& subText) {
  StartSubState(ToastData::Build(ToastType::CommonImpossible, title, subText)->SubState(*this));
}

// True means the action is barred and the press must be dropped. The callers raise their flag only
// on false.
bool HomePresenter::Limited(ActionLimitType type, const char* titleKey) {
  return ActionLimitGate::ToastIfLimited(*this, type, titleKey);
}

// Records the request only; the flag waits until the machine is next in Main, so a press made
// while a child screen is being handled is not acted on at once. Types under an action limit are
// checked here, before the flag is raised, so a barred press leaves nothing behind for UpdateMain.
void HomePresenter::OnPressHomeButton(HomeView::Type type) {
  using T = HomeView::Type;
  switch (type) {
    case T::Gift: homeFlag.AddFlag(HomeFlag::OnSelectGift); break;
    case T::Information: homeFlag.AddFlag(HomeFlag::OnSelectInformation); break;
    case T::Friend: homeFlag.AddFlag(HomeFlag::OnSelectFriend); break;
    case T::Mission:
      if (!Limited(ActionLimitType::MISSION, "ActionLimit_Mission")) homeFlag.AddFlag(HomeFlag::OnSelectMission);
      break;
    case T::RankMatch: {
      // The action limit is tested before the penalty, so a player under both sees one toast and
      // not two.
      if (Limited(ActionLimitType::BATTLE_RANK, "ActionLimit_BattleRank")) break;
      HomeView* v = view();
      if (v && v->IsPenaltyActive()) {
        ShowToast(UI::T::_("Common_Lock_RankMatch_Title"), UI::T::_("Common_Lock_RankMatch_Text"));
        break;
      }
      homeFlag.AddFlag(HomeFlag::OnSelectRankMatch);
      break;
    }
    case T::WeekEndChallenge: homeFlag.AddFlag(HomeFlag::OnSelectWeekEndChallenge); break;
    case T::Story:
      if (!Limited(ActionLimitType::STORY, "ActionLimit_Story")) homeFlag.AddFlag(HomeFlag::OnSelectStory);
      break;
    case T::Ranking:
      if (!Limited(ActionLimitType::RANKING, "ActionLimit_Ranking")) homeFlag.AddFlag(HomeFlag::OnSelectRanking);
      break;
    case T::Passport: homeFlag.AddFlag(HomeFlag::OnSelectPassport); break;
    case T::NewbieMission: homeFlag.AddFlag(HomeFlag::OnSelectNewbieMission); break;
    case T::Mirrativ: homeFlag.AddFlag(HomeFlag::OnSelectMirrativ); break;
    // Both types raise the same flag and end in the same sequence.
    case T::BattleRecord:
    case T::BattleReplay:
      if (!Limited(ActionLimitType::REPLAY, "ActionLimit_Replay")) homeFlag.AddFlag(HomeFlag::OnSelectBattleRecord);
      break;
    case T::Roulette: homeFlag.AddFlag(HomeFlag::OnSelectRoulette); break;
    case T::RuziPassOffer: homeFlag.AddFlag(HomeFlag::OnRuziPassOffer); break;
    case T::SeasonRanking:
      if (!Limited(ActionLimitType::RANKING, "ActionLimit_Ranking")) homeFlag.AddFlag(HomeFlag::OnSelectSeasonRanking);
      break;
    case T::FirstPurchase: homeFlag.AddFlag(HomeFlag::OnSelectFirstPurchase); break;
    case T::LoginBonus: homeFlag.AddFlag(HomeFlag::OnSelectLoginBonus); break;
    default: break;  // types above 17
  }
}

void HomePresenter::OnPressBanner(const std::shared_ptr<MasterData::MBannerItem>& banner) {
  if (!banner) return;
  // The flag says that a banner was pressed and selectBanner says which one; UpdateBanner needs
  // both. A second press before Main handles the first replaces the banner, so the last one wins.
  homeFlag.AddFlag(HomeFlag::OnSelectBanner);
  selectBanner = banner;
  VM* owner = vm();
  if (!owner || !owner->cache) return;
  auto cache = owner->cache->Get<HomeBannerCache>(CacheKey::HomeBanner);
  // The entry is made on first use. Without a cache the press still counts, since the flag and the
  // banner are set before this point.
  if (!cache) {
    cache = std::make_shared<HomeBannerCache>();
    owner->cache->Set(CacheKey::HomeBanner, cache);
  }
  cache->subParam = banner->param2;
}

// Joins a relative path to a base and returns nothing if the path is not made of plain parts. With
// base "B", "news/a.html" gives "B/news/a.html", while "", "/a", "a:b" and "a\b" are refused by
// the first test. Callers must handle the empty result; those here log it and move on.
std::optional<std::string> HomePresenter::JoinUnderBase(const std::string& base, const std::string& param) {
  if (param.empty() || param.front() == '/' || param.find('\\') != std::string::npos ||
      param.find("://") != std::string::npos || param.find(':') != std::string::npos)
    return std::nullopt;
  // Every part must be a plain name: no "..", no "." and no empty part.
  size_t start = 0;
  // The comparison is <= so that the empty part after a trailing slash is looked at too. For "a/"
  // the first part is "a" and start becomes 2, equal to the size; the next part is empty and the
  // path is refused. For "a" start becomes 2, past the size of 1, and the loop ends.
  while (start <= param.size()) {
    size_t end = param.find('/', start);
    if (end == std::string::npos) end = param.size();
    const std::string part = param.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    // Control characters are refused, and so is '%', because an escaped form could spell a dot or
    // slash that the comparisons above do not recognise.
    for (unsigned char c : part)
      if (c < 0x20 || c == 0x7F || c == '%') return std::nullopt;
    start = end + 1;
  }
  if (base.empty()) return param;
  // Exactly one slash is put between the two when the base may or may not end in one: "B" and "B/"
  // give the same result.
  return base.back() == '/' ? base + param : base + "/" + param;
}

// The form for screens whose next state does not depend on the answer: onClose may be null and
// runs before the fixed state is returned.
void HomePresenter::OpenChild(UIType type, const std::function<void(IUIPresenter&)>& setup, CloseAction onClose,
                              State next) {
  OpenChild(type, setup, [onClose = std::move(onClose), next](const UIAnswerPtr& answer) {
    if (onClose) onClose(answer);
    return next;
  });
}

// Creates a child screen and lets decide name the state to enter once it closes. Both forms end
// here, so every child screen opened through them shares this handling.
void HomePresenter::OpenChild(UIType type, const std::function<void(IUIPresenter&)>& setup, Decide decide) {
  IUIPresenter* screen = CreateScreen(vm(), type);
  if (!screen) {
    // Without a screen there will be no close event, so the decision is taken at once with a null
    // answer. Otherwise the machine would stay in a state that acts only on entry. Handlers passed
    // to OpenChild must therefore accept null.
    const State next = decide(nullptr);
    if (SubState* s = selectState()) s->SetState(static_cast<int>(next), true);
    return;
  }
  // Listening first: a screen may close in its own set-up.
  NodeRef<HomePresenter> self(this);
  screen->onClose().AddListener([self, decide = std::move(decide)](const UIAnswerPtr& answer) {
    // Home may be gone by the time the child closes; then there is no machine left to move on.
    HomePresenter* home = self.get();
    if (!home) return;
    // The decision comes first, so the indexes and counts it changes are up to date when the next
    // state runs.
    const State next = decide(answer);
    if (SubState* s = home->selectState()) s->SetState(static_cast<int>(next));
  });
  if (setup) setup(*screen);
}

void HomePresenter::ChangeSequence(SequenceType type, std::optional<ScreenEffectType> effect) {
  VM* owner = vm();
  if (!owner || !owner->sequence) return;
  // Without an explicit effect the sequence manager's own choice for that type is used.
  owner->sequence->ChangeSequence(type, effect.value_or(owner->sequence->GetSequenceChangeScreenEffectType(type)), false);
}

void HomePresenter::NotifyNewbieMission() {
  VM* owner = vm();
  if (owner && owner->subscription) owner->subscription->NotifyUpdateNewbieMission();
}

// Runs one step of the state machine. States that open a screen do so only on entry and then wait
// for the close listener to change the state; states that follow a running job, such as
// InformationRead and LoginBonus, look at it again on each call.
void HomePresenter::OnUpdateSelect(SubState& state) {
  const bool entered = state.IsOnEnter();
  NodeRef<HomePresenter> self(this);
  switch (static_cast<State>(state.GetState())) {
    case State::PromoImageCheck:
      if (!entered) break;
      // Together with PromoImage this forms a loop. With two images the index goes 0, 1, 2; at 2
      // it equals the size, so it is reset to 0 and the shop check follows. An empty list goes
      // straight there.
      if (!model || model->promoImages.empty() || promoImageIndex >= static_cast<int32_t>(model->promoImages.size())) {
        promoImageIndex = 0;
        Goto(state, State::OneTimeShopCheck);
      } else {
        Goto(state, State::PromoImage);
      }
      break;
    case State::PromoImage: {
      if (!entered) break;
      // Indexing without a check relies on PromoImageCheck having just tested both the model and
      // the index.
      const auto& image = model->promoImages[static_cast<size_t>(promoImageIndex)];
      // An empty entry or one the player has hidden for today is passed over. The index must move
      // before going back, or the check would pick the same image for ever.
      if (!image || PlayerPrefsController::IsNotShowPromoImageToday(image->id)) {
        ++promoImageIndex;
        Goto(state, State::PromoImageCheck);
        break;
      }
      // An image without a file name becomes an empty path, which JoinUnderBase refuses, so it is
      // logged and skipped like any other unusable path.
      auto url = JoinUnderBase(ConstDefines::PublicUrl(), image->image_file.value_or(""));
      if (!url) {
        Debug::LogError(Korvet::Format("Home: promotion image {0} has an address outside the public base", image->id));
        ++promoImageIndex;
        Goto(state, State::PromoImageCheck);
        break;
      }
      // The id and address are captured by value, so the setup does not depend on the model's
      // list.
      OpenChild(UIType::PromoImage, [id = image->id, address = *url](IUIPresenter& screen) {
        SetupIf<PromoImagePresenter>(screen, [&](PromoImagePresenter& promo) { promo.Setup(id, address); });
      }, [self](const UIAnswerPtr&) {
        // Runs on a null answer too, so an image whose screen could not be created is also counted
        // as done.
        if (HomePresenter* home = self.get()) ++home->promoImageIndex;
      }, State::PromoImageCheck);
      break;
    }
    case State::OneTimeShopCheck:
      // Order of precedence: unseen shop offers, then beginner missions, then the review, then
      // Main. With two new shop ids the state is visited three times, at index 0, 1 and 2, and
      // only the last visit looks at the other two. Without a shop reply everything is skipped, as
      // the review flag is part of it.
      if (oneTimeShopData) {
        const auto& ids = oneTimeShopData->new_m_one_time_shop_ids;
        if (ids && oneTimeShopIndex < static_cast<int32_t>(ids->size())) {
          Goto(state, State::OneTimeShop);
        } else if (homeData && homeData->newbie_mission_new > 0) {
          Goto(state, State::NewbieMission);
        } else if (oneTimeShopData->display_review) {
          Goto(state, State::Review);
        } else {
          Goto(state, State::Main);
        }
      } else {
        Goto(state, State::Main);
      }
      break;
    case State::OneTimeShop:
      if (!entered) break;
      OpenChild(UIType::Shop_OneTimeInformation, [id = NewOneTimeShopId()](IUIPresenter& screen) {
        SetupIf<ShopOneTimeInformationPresenter>(screen, [&](ShopOneTimeInformationPresenter& p) { p.Setup(id); });
      }, [self](const UIAnswerPtr&) {
        // Moves on to the next offer, which is what ends the loop with OneTimeShopCheck.
        if (HomePresenter* home = self.get()) ++home->oneTimeShopIndex;
      }, State::OneTimeShopCheck);
      break;
    case State::Main:
      UpdateMain(state);
      break;
    case State::Gift:
      if (!entered) break;
      OpenChild(UIType::Home_Gift, [](IUIPresenter& screen) {
        SetupIf<GiftPresenter>(screen, [](GiftPresenter& gifts) { gifts.Setup(); });
      }, [self](const UIAnswerPtr& answer) {
        HomePresenter* home = self.get();
        if (!home) return;
        // The cast also fails on a null answer, so the badge keeps its old count unless the gift
        // screen reported a new one.
        if (auto count = std::dynamic_pointer_cast<UIAnswer::GiftCount>(answer); count && home->model) {
          home->model->gift.count = count->count;
          if (HomeView* v = home->view()) v->SetupGiftViewItem(home->model->gift);
        }
        // Sent whatever the answer was, even when no new count came back.
        home->NotifyNewbieMission();
      }, State::Main);
      break;
    case State::Information:
      if (!entered) break;
      OpenChild(UIType::WebView, [](IUIPresenter& screen) {
        SetupIf<WebViewPresenter>(screen, [](WebViewPresenter& web) {
          web.Setup(WebViewUtility::GetURL(WebViewType::Information), WebViewUtility::GetUIPath(WebViewUIType::Information));
        });
      }, [self](const UIAnswerPtr&) {
        HomePresenter* home = self.get();
        // The count is read when the page closes, not when it opens. Only a count of at least 1 is
        // worth the server call that marks notices as read; otherwise Main follows directly.
        const bool unread = home && home->model && home->model->information.count >= 1;
        return unread ? State::InformationRead : State::Main;
      });
      break;
    case State::InformationRead:
      // The call is started once, on entry; later passes poll the same node.
      if (entered) connectionStateBase = MakeNode<InformationReadState>(*this);
      if (InformationReadState* call = connectionStateBase.get()) {
        const bool ok = call->IsSucceed();
        // Either outcome ends the state, so a failed call cannot hold up Home. The badge is
        // cleared only on success, and after a failure it keeps its count.
        if (ok || call->IsFailed()) {
          if (ok && model) {
            model->information.count = 0;
            if (HomeView* v = view()) v->SetupInformationViewItem(model->information);
          }
          call->Kill();
          connectionStateBase.Reset();
          Goto(state, State::Main);
        }
      }
      break;
    case State::Friend: {
      if (!entered) break;
      // The friend screen's model, read when it closes: its received-requests tab may have been emptied.
      auto friends = std::make_shared<std::shared_ptr<FriendViewModel>>();
      const bool waiting = model && model->friend_.count > 0;
      OpenChild(UIType::Home_Friend, [friends, waiting](IUIPresenter& screen) {
        SetupIf<FriendPresenter>(screen, [&](FriendPresenter& f) {
          f.Setup(waiting);
          *friends = f.model;
        });
      }, [self, friends](const UIAnswerPtr&) {
        HomePresenter* home = self.get();
        // The badge is cleared only when the friend screen's model says that no request is waiting
        // any more.
        if (!home || !home->model || !*friends || (*friends)->hasRequestWaiting) return;
        home->model->friend_.count = 0;
        if (HomeView* v = home->view()) v->SetupFriendViewItem(home->model->friend_);
      }, State::Main);
      break;
    }
    case State::Mission:
      if (!entered) break;
      OpenChild(UIType::Home_Mission, [](IUIPresenter& screen) {
        SetupIf<MissionPresenter>(screen, [](MissionPresenter& missions) { missions.Setup(); });
      }, [self](const UIAnswerPtr& answer) {
        HomePresenter* home = self.get();
        if (!home) return;
        // As with gifts, only an answer that carries a count changes the badge.
        if (auto count = std::dynamic_pointer_cast<UIAnswer::MissionCount>(answer); count && home->model) {
          home->model->mission.count = count->count;
          if (HomeView* v = home->view()) v->SetupMissionViewItem(home->model->mission);
        }
        home->NotifyNewbieMission();
      }, State::Main);
      break;
    case State::Banner:
      if (entered) UpdateBanner(state);
      break;
    case State::Review:
      if (entered) {
        // The prompt is created once, on entry. A missing address is handed over as an empty
        // string.
        reviewManager = MakeNode<ReviewManager>(*this, refTransform());
        reviewManager->SetupReview(oneTimeShopData && oneTimeShopData->android_url ? *oneTimeShopData->android_url : "");
      }
      // Stays in this state until the prompt has ended. A missing manager counts as ended, so the
      // state cannot wait for nothing.
      if (reviewManager && !reviewManager->IsKilled()) break;
      // The flag is spent once the prompt has ended, so the check does not ask again.
      if (oneTimeShopData) oneTimeShopData->display_review = false;
      reviewManager.Reset();
      Goto(state, State::Main);
      break;
    case State::NewbieMission:
      if (!entered) break;
      // Reached from the arrival check, from a button and after an update, so the data is tested
      // here and not by each caller.
      if (!model || !model->isNewbieMission || !missionNewbieData || !missionNewbieData->result) {
        Goto(state, State::Main);
        break;
      }
      OpenChild(UIType::Home_NewbieMission, [result = missionNewbieData->result](IUIPresenter& screen) {
        SetupIf<NewbieMissionPresenter>(screen, [&result](NewbieMissionPresenter& sheet) { sheet.Setup(result); });
      }, [self](const UIAnswerPtr&) {
        HomePresenter* home = self.get();
        if (!home) return State::Main;
        // What was newly achieved has now been shown. Clearing it means that opening the sheet
        // again from the button does not present the same achievements as new.
        if (home->missionNewbieData && home->missionNewbieData->result) {
          home->missionNewbieData->result->recieved_ids.reset();
          home->missionNewbieData->result->completed_sheet_no = 0;
        }
        // On arrival this state is chosen ahead of the review, so the review is picked up here.
        // Once its flag has been spent, closing the sheet leads to Main.
        return home->oneTimeShopData && home->oneTimeShopData->display_review ? State::Review : State::Main;
      });
      break;
    case State::UpdateNewbieMission:
      if (entered) {
        // Players without beginner missions cause no server call.
        if (!model || !model->isNewbieMission) {
          Goto(state, State::Main);
          break;
        }
        fetchMissionNewBieData = MakeNode<FetchMissionNewBieData>(*this);
      }
      if (FetchMissionNewBieData* f = fetchMissionNewBieData.get()) {
        if (f->IsSucceed()) {
          // The new reply replaces the stored one before the node is killed, so the NewbieMission
          // state reads the fresh result. The shared pointer keeps the data alive after the kill.
          missionNewbieData = f->data;
          f->Kill();
          fetchMissionNewBieData.Reset();
          // The sheet opens only if the reply lists at least one id; an absent list and an empty
          // one both lead to Main.
          const bool received = missionNewbieData && missionNewbieData->result &&
                                missionNewbieData->result->recieved_ids && !missionNewbieData->result->recieved_ids->empty();
          Goto(state, received ? State::NewbieMission : State::Main);
        } else if (f->IsFailed()) {
          // A failure is given up quietly and the earlier mission data stays in use.
          f->Kill();
          fetchMissionNewBieData.Reset();
          Goto(state, State::Main);
        }
      }
      break;
    case State::FirstHomeToSequence:
      if (!entered) break;
      // The invitation is shown only while the stored preference still says it is the first time.
      if (!PlayerPrefsController::IsFirstHomeToSequence()) {
        Goto(state, State::Main);
        break;
      }
      OpenChild(UIType::Home_ToSequence, [](IUIPresenter& screen) {
        SetupIf<HomeToSequencePresenter>(screen, [](HomeToSequencePresenter& invite) { invite.Setup(SequenceType::World); });
      }, nullptr, State::Main);
      break;
    case State::Mirrativ: {
      if (!entered) break;
      auto dialog = SystemDialogViewModel::BuildMulti(UI::T::_("Home_Mirrative_Title"), UI::T::_("Home_Mirrative_Text"),
                                                      UI::T::_("Home_Mirrative_Select1"),
                                                      UI::T::_("Home_Mirrative_Select2"), UI::T::_("Common_Cancel"));
      OpenChild(UIType::SystemDialog, [dialog](IUIPresenter& screen) {
        SetupIf<SystemDialogPresenter>(screen, [&](SystemDialogPresenter& p) { p.Setup(dialog); });
      }, [self](const UIAnswerPtr& answer) {
        HomePresenter* home = self.get();
        auto choice = std::dynamic_pointer_cast<UIAnswer::SystemDialog>(answer);
        VM* owner = home ? home->vm() : nullptr;
        // A cancelled dialog gives neither of the two selections and a missing answer fails the
        // cast, so in both cases no page is opened and Home returns to Main.
        if (!choice || !owner || !owner->remoteSettings) return;
        const auto& remote = owner->remoteSettings->value();
        if (choice->answerType == UIAnswer::SystemDialog::AnswerType::Select01) {
          Korvet::nsBrowser::Open(remote.m_MirrativBroadcastLink);
        } else if (choice->answerType == UIAnswer::SystemDialog::AnswerType::Select02) {
          Korvet::nsBrowser::Open(remote.m_MirrativWatchLink);
        }
      }, State::Main);
      break;
    }
    case State::BattleRecord:
      // No next state is set, since the sequence change takes the player away from Home.
      if (entered) ChangeSequence(SequenceType::Replay);
      break;
    case State::Roulette:
      if (!entered) break;
      // The pointer is tested before its gacha_id is captured; with no roulette on offer the press
      // leads back to Main.
      if (!roulette) {
        Goto(state, State::Main);
        break;
      }
      OpenChild(UIType::RouletteDetail, [gachaId = roulette->gacha_id](IUIPresenter& screen) {
        SetupIf<ShopPackStoreRouletteDetailPresenter>(screen, [&](ShopPackStoreRouletteDetailPresenter& p) { p.Setup(gachaId); });
      }, nullptr, State::Main);
      break;
    case State::RuziPassOffer:
      if (entered) Goto(state, State::Main);
      break;
    case State::FirstPurchase:
      if (!entered) break;
      OpenChild(UIType::FirstPurchase, [](IUIPresenter& screen) {
        SetupIf<FirstPurchasePresenter>(screen, [](FirstPurchasePresenter& offer) { offer.Setup(); });
      }, [self](const UIAnswerPtr&) {
        HomePresenter* home = self.get();
        if (!home || !home->model) return;
        // The cell is replaced by a default one once the offer has been closed, whatever the
        // player did there, and the view is redrawn from it.
        home->model->firstPurchase = std::make_shared<HomeFirstPurchaseCellData>();
        if (HomeView* v = home->view()) v->SetupFirstPurchaseViewItem(home->model->firstPurchase);
      }, State::Main);
      break;
    case State::LoginBonus:
      if (entered) {
        // Saved before the data is tested, so the bonus counts as watched even when there is
        // nothing to show.
        PlayerPrefsController::SaveWatchedLoginBonus(true);
        if (!loginBonusData) {
          Goto(state, State::Main);
          break;
        }
        // Made once on entry, then polled below until it reports its end.
        loginBonusState = MakeNode<LoginBonusState>(*this, refTransform(), loginBonusData);
      }
      if (LoginBonusState* flow = loginBonusState.get(); flow && flow->IsEnd()) {
        // The flow is killed and its reference emptied before the state changes, so a later visit
        // starts with a new one.
        flow->Kill();
        loginBonusState.Reset();
        if (model) {
          model->loginBonus = std::make_shared<HomeLoginBonusCellData>(HomeLoginBonusCellData{true, true});
          if (HomeView* v = view()) v->SetupLoginBonusViewItem(model->loginBonus);
        }
        Goto(state, State::Main);
      }
      break;
  }
}

// Turns at most one raised flag into an action per call. Flags that are not reached stay set and
// are handled when Main runs again.
void HomePresenter::UpdateMain(SubState& state) {
  // A row carries either a state of this machine or a sequence to leave for; the state is looked
  // at first. noEffect matters only for sequences and asks for a change without a screen effect.
  struct Row {
    HomeFlag bit;
    std::optional<State> next;
    std::optional<SequenceType> sequence;
    bool noEffect;
  };
  // The order is the priority. If both Information and Gift are raised, Information is opened
  // first and Gift waits until Home is back in Main.
  static const Row kRows[] = {
      {HomeFlag::OnSelectInformation, State::Information, std::nullopt, false},
      {HomeFlag::OnSelectFriend, State::Friend, std::nullopt, false},
      {HomeFlag::OnSelectGift, State::Gift, std::nullopt, false},
      {HomeFlag::OnSelectMission, State::Mission, std::nullopt, false},
      {HomeFlag::OnSelectRankMatch, std::nullopt, SequenceType::RankBattle, false},
      {HomeFlag::OnSelectStory, std::nullopt, SequenceType::World, false},
      {HomeFlag::OnSelectBanner, State::Banner, std::nullopt, false},
      {HomeFlag::OnSelectPassport, std::nullopt, SequenceType::PassportShop, false},
      {HomeFlag::OnSelectRanking, std::nullopt, SequenceType::Ranking, true},
      {HomeFlag::OnSelectNewbieMission, State::NewbieMission, std::nullopt, false},
      {HomeFlag::OnUpdateNewbieMission, State::UpdateNewbieMission, std::nullopt, false},
      {HomeFlag::OnFirstHomeToSequence, State::FirstHomeToSequence, std::nullopt, false},
      {HomeFlag::OnSelectMirrativ, State::Mirrativ, std::nullopt, false},
      {HomeFlag::OnSelectWeekEndChallenge, std::nullopt, SequenceType::WeekEndChallenge, true},
      {HomeFlag::OnSelectBattleRecord, State::BattleRecord, std::nullopt, false},
      {HomeFlag::OnSelectRoulette, State::Roulette, std::nullopt, false},
      {HomeFlag::OnRuziPassOffer, State::RuziPassOffer, std::nullopt, false},
      {HomeFlag::OnSelectSeasonRanking, std::nullopt, SequenceType::SeasonRanking, true},
      {HomeFlag::OnSelectFirstPurchase, State::FirstPurchase, std::nullopt, false},
      {HomeFlag::OnSelectLoginBonus, State::LoginBonus, std::nullopt, false},
  };
  for (const Row& row : kRows) {
    if (!homeFlag.OneTimeFlag(row.bit)) continue;
    if (row.next) {
      Goto(state, *row.next);
    } else if (row.sequence) {
      // An empty optional lets ChangeSequence look up the usual effect, while None is a real value
      // that suppresses it.
      ChangeSequence(*row.sequence, row.noEffect ? std::optional<ScreenEffectType>(ScreenEffectType::None) : std::nullopt);
    }
    return;
  }
}

// Carries out the action of the pressed banner. It is called once, on entering the Banner state,
// so a branch has to move the machine on itself or open a child whose closing will do so.
void HomePresenter::UpdateBanner(SubState& state) {
  // A copy of the pointer, so the banner stays the same throughout even if another press replaces
  // selectBanner.
  const auto banner = selectBanner;
  if (!banner) {
    Goto(state, State::Main);
    return;
  }
  NodeRef<HomePresenter> self(this);
  switch (banner->GetBannerAction()) {
    case HomeBannerActionType::ChangeSequence: {
      // The parameter is the text name of a sequence. One that matches no value is logged and
      // leads back to Main.
      const auto type = ParseEnumName<SequenceType>(banner->param);
      if (!type) {
        Debug::LogError(Korvet::Format("シーケンス文字列が異なります:{0}", banner->param.value_or("")));
        Goto(state, State::Main);
        return;
      }
      if (SequenceJump::JumpOrFirstStory(vm(), *type)) state.Term();
      return;
    }
    case HomeBannerActionType::WebView: {
      // The page is given relative to the game's base address. A missing parameter becomes an
      // empty path, which is refused.
      const auto url = JoinUnderBase(ConstDefines::GameUrl(), banner->param.value_or(""));
      if (!url) {
        // Only the length: the text came from the server.
        Debug::LogError(Korvet::Format("Home: banner {0} web page refused ({1} bytes)", banner->id,
                                       static_cast<int64_t>(banner->param.value_or("").size())));
        Goto(state, State::Main);
        return;
      }
      OpenChild(UIType::WebView, [page = *url](IUIPresenter& screen) {
        SetupIf<WebViewPresenter>(screen, [&](WebViewPresenter& web) {
          web.Setup(page, WebViewUtility::GetUIPath(WebViewUIType::Information));
        });
      }, nullptr, State::Main);
      return;
    }
    case HomeBannerActionType::WebBrowser:
      Korvet::nsBrowser::Open(WebViewUtility::ConvertBrowserURL(banner->param.value_or("")));
      // The page opens in the browser, not in a child screen, so there is no close event to wait
      // for and Main follows at once.
      Goto(state, State::Main);
      return;
    case HomeBannerActionType::HomeOpenWindow: {
      // Only Information and Mission can be opened this way. They raise the same flags as the
      // buttons and let UpdateMain do the opening; other valid names simply lead back to Main.
      const auto type = ParseEnumName<HomeView::Type>(banner->param);
      if (!type) {
        Debug::LogError(Korvet::Format("HomeView.Typeの文字列が異なります:{0}", banner->param.value_or("")));
      } else if (*type == HomeView::Type::Information) {
        homeFlag.AddFlag(HomeFlag::OnSelectInformation);
      } else if (*type == HomeView::Type::Mission) {
        homeFlag.AddFlag(HomeFlag::OnSelectMission);
      }
      Goto(state, State::Main);
      return;
    }
    case HomeBannerActionType::OpenPrefabToWeb:
      // The banner is captured by shared pointer, so the pop-up gets the pressed one even if
      // selectBanner has changed since.
      OpenChild(UIType::Home_BannerOpenPrefab, [banner](IUIPresenter& screen) {
        SetupIf<HomeBannerOpenPrefabPresenter>(screen, [&](HomeBannerOpenPrefabPresenter& popUp) { popUp.Setup(banner); });
      }, nullptr, State::Main);
      return;
    default:
      // An action this client does not know is logged with its raw value, and Home carries on.
      Debug::LogError(Korvet::Format("banner_actionが存在しません:{0}", banner->banner_action));
      Goto(state, State::Main);
      return;
  }
}

}  // namespace Vantor
