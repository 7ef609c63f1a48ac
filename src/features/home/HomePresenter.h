#pragma once
// The home screen. Every button only raises a bit; the select state machine serves the raised bits one
// per visit of Main, in a fixed order, by changing the sequence or by opening a child screen and coming
// back to Main when it closes. On arrival it first shows the promotion images that are due.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "api/HomeGet.h"
#include "api/LoginBonus.h"
#include "api/MissionNewbieList.h"
#include "api/shop/OneTimeShopNew.h"
#include "core/sequence/SequenceType.h"
#include "data/master/GachaRecords.h"
#include "data/master/HomeRecords.h"
#include "features/home/HomeBanner.h"
#include "features/home/HomeFetchStates.h"
#include "features/home/HomeView.h"
#include "features/home/HomeViewModel.h"
#include "features/home/LoginBonusState.h"
#include "features/home/support/ReviewManager.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

enum class HomeFlag : uint32_t {
  None = 0,
  OnSelectGift = 1,
  OnSelectInformation = 2,
  OnSelectFriend = 4,
  OnSelectMission = 8,
  OnSelectRankMatch = 16,
  OnSelectStory = 32,
  OnSelectRanking = 64,
  OnSelectBanner = 128,
  OnSelectPassport = 256,
  OnSelectNewbieMission = 512,
  OnUpdateNewbieMission = 1024,
  OnFirstToPuzzle = 2048,
  OnSelectMirrativ = 4096,
  OnSelectWeekEndChallenge = 8192,
  OnSelectBattleRecord = 16384,
  OnSelectRoulette = 32768,
  OnFirstHomeToSequence = 65536,
  OnRuziPassOffer = 131072,
  OnSelectSeasonRanking = 262144,
  OnSelectFirstPurchase = 524288,
  OnSelectLoginBonus = 1048576,
};

class HomePresenterHomeFlag {
 public:
  void AddFlag(HomeFlag f) { flag |= Bits(f); }
  void DelFlag(HomeFlag f) { flag &= ~Bits(f); }
  void SetFlag(HomeFlag f, bool on) { on ? AddFlag(f) : DelFlag(f); }
  bool HasFlag(HomeFlag f) const { return (flag & Bits(f)) != 0; }
  bool OneTimeFlag(HomeFlag f) {
    const bool had = HasFlag(f);
    DelFlag(f);
    return had;
  }
  void ResetFlag() { flag = 0; }
  void ToggleFlag(HomeFlag f) { flag = Bits(f); }

  uint32_t flag = 0;

 private:
  static constexpr uint32_t Bits(HomeFlag f) { return static_cast<uint32_t>(f); }
};

class HomePresenter : public UIPresenter<HomeView> {
 public:
  enum class State : int32_t {
    PromoImageCheck = 0,
    PromoImage = 1,
    OneTimeShopCheck = 2,
    OneTimeShop = 3,
    Main = 4,
    Gift = 5,
    Information = 6,
    InformationRead = 7,
    Friend = 8,
    Mission = 9,
    Banner = 10,
    Review = 11,
    NewbieMission = 12,
    UpdateNewbieMission = 13,
    FirstHomeToSequence = 14,
    Mirrativ = 15,
    BattleRecord = 16,
    Roulette = 17,
    RuziPassOffer = 18,
    FirstPurchase = 19,
    LoginBonus = 20,
  };

  HomePresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting);

  // Keeps the badge counts, the one-time shop news, the beginner missions and the login bonus; loads "UIHome"
  // and opens.
  virtual void Setup(std::shared_ptr<HomeGet::ResponseData> homeData,
                     std::shared_ptr<OneTimeShopNew::ResponseData> oneTimeShopData,
                     std::shared_ptr<MissionNewbieList::ResponseData> missionNewbieData,
                     std::shared_ptr<ConnectionDatas::LoginBonus::Result> loginBonusData);

  void OnLoaded(HomeView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnChangeActive(bool active) override { UIPresenter::OnChangeActive(active); }

  // The button table: a refused press shows its toast and raises no bit.
  void OnPressHomeButton(HomeView::Type type);
  void OnPressBanner(const std::shared_ptr<MasterData::MBannerItem>& banner);
  // The notice strip's pager, flick and change events.
  void OnPagerActionNotification(UIEvent::PageAction action);
  void OnFlickNotification(UIEvent::FlickDirection direction);
  void OnChangeNotification(int32_t index);

  // The banner screen of the banner at `index` under the banner item's anchor, the previous one closed; no
  // flow calls either.
  void CreateBanner(int32_t index);
  void CreateBanners(const HomeBannerPresenter::OnPressBanner& onPressBanner) {}

  // GameUrl with `param` joined under it, or none when `param` would leave the base (a scheme, a leading
  // "/", a ".." part, a backslash) or is empty.
  static std::optional<std::string> JoinUnderBase(const std::string& base, const std::string& param);

  std::shared_ptr<HomeGet::ResponseData> homeData;
  std::shared_ptr<OneTimeShopNew::Result> oneTimeShopData;
  std::shared_ptr<OneTimeShopNew::ResponseData> oneTimeShopResponseData;
  int32_t oneTimeShopIndex = 0;
  // The newly opened offer the one-time information shows next; 0 without one.
  int32_t NewOneTimeShopId() const {
    const auto& ids = oneTimeShopData ? oneTimeShopData->new_m_one_time_shop_ids : std::nullopt;
    return ids && oneTimeShopIndex >= 0 && oneTimeShopIndex < static_cast<int32_t>(ids->size()) ? (*ids)[oneTimeShopIndex] : 0;
  }
  std::shared_ptr<MasterData::MBannerItem> selectBanner;
  std::shared_ptr<HomeViewModel> model;
  int32_t dispBannerIndex = 0;
  NodeRef<HomeBannerPresenter> bannerPresenter;
  NodeRef<InformationReadState> connectionStateBase;
  NodeRef<FetchMissionNewBieData> fetchMissionNewBieData;
  std::shared_ptr<MissionNewbieList::ResponseData> missionNewbieData;
  std::shared_ptr<MasterData::MRoulette> roulette;
  int32_t promoImageIndex = 0;
  std::shared_ptr<ConnectionDatas::LoginBonus::Result> loginBonusData;
  NodeRef<LoginBonusState> loginBonusState;
  NodeRef<ReviewManager> reviewManager;
  HomePresenterHomeFlag homeFlag;

 protected:
  using CloseAction = std::function<void(const UIAnswerPtr& answer)>;
  using Decide = std::function<State(const UIAnswerPtr& answer)>;
  // Creates the child screen, lets `setup` set it up, and on its close runs `onClose` and enters `next`.
  // A screen that cannot be made counts as closed at once with no answer. Every child screen of the home
  // screen is opened here.
  void OpenChild(UIType type, const std::function<void(IUIPresenter&)>& setup, CloseAction onClose, State next);
  // The same, the state to enter being decided on close.
  void OpenChild(UIType type, const std::function<void(IUIPresenter&)>& setup, Decide decide);
  // Changes the sequence, never forced; the configured effect unless one is given.
  void ChangeSequence(SequenceType type, std::optional<ScreenEffectType> effect = std::nullopt);

 private:
  void UpdateMain(SubState& state);
  void UpdateBanner(SubState& state);
  bool Limited(ActionLimitType type, const char* titleKey);
  void ShowToast(const std::string& title, const std::string& subText);
  void NotifyNewbieMission();
  void Goto(SubState& state, State next) { state.SetState(static_cast<int>(next), true); }
};

}  // namespace Vantor
