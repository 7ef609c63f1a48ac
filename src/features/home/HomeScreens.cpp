/*
 * Builds the home screen's template in code and enters the home screens in the presenter factory.
 * Small helpers make a button, its caption, its badge and its action-limit overlay; the build
 * functions call them and store the addresses of the resulting components in HomeView's fields.
 * Clicks are bound to HomeView member functions during the build, directly or through an item that
 * passes its own events on. A new widget therefore needs its node, its listener and its field
 * assignment here. The factory rows need no engine, while the templates need a prefab registry.
 */
#include "features/home/HomeScreens.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/home/HomePresenter.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/home/HomeChildScreens.h"
#include "features/home/HomeView.h"
#include "features/home/ItemListPresenter.h"
#include "features/home/ItemScreens.h"
#include "features/home/ItemToastPresenter.h"
#include "features/home/gift/GiftScreens.h"
#include "features/home/mission/MissionScreens.h"
#include "features/home/friend/FriendScreens.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "features/home/ranking/RankingLayouts.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

namespace Vantor {

namespace {

using Handler = void (HomeView::*)();

// The handler is bound to `view`, so it has to be a member of the HomeView that the tree is built
// for. The Button's address is written through `out` only when the caller passes one; the node is
// returned in either case, so that labels, badges and items can still be added to it.
eng::PrefabNode ButtonNode(eng::PrefabNode parent, const std::string& name, eng::Vector2 position, eng::Vector2 size,
                           HomeView& view, Handler handler, eng::ui::Button** out = nullptr) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  node.Add<eng::ui::Image>();
  auto& button = node.Add<eng::ui::Button>();
  button.onClick.AddPersistentListener(view, handler);
  if (out) *out = &button;
  return node;
}

// The child stretches over its parent, so the caption follows the button's size. With an empty
// text SetText is skipped and the label keeps what OutlinedLabel gave it; BadgeButton calls it
// that way and passes the label to its item as m_Label.
eng::ui::Text& Label(eng::PrefabNode parent, const std::string& text = "") {
  eng::PrefabNode node = parent.Child("Label");
  node.Rect(eng::Anchor::StretchAll);
  auto& label = layouts::OutlinedLabel(node);
  if (!text.empty()) label.SetText(text);
  return label;
}

CommonBadgeIcon& Badge(eng::PrefabNode parent) { return layouts::BadgeIcon(parent); }

// A badge button: label, badge and its action-limit overlay.
HomeButtonViewItem& BadgeButton(eng::PrefabNode parent, const std::string& name, eng::Vector2 position, HomeView& view,
                                Handler handler) {
  // ButtonNode fills this before it returns; the button item and the limit item below then hold
  // the same pointer.
  eng::ui::Button* button = nullptr;
  eng::PrefabNode node = ButtonNode(parent, name, position, {120, 120}, view, handler, &button);
  auto& item = node.Add<HomeButtonViewItem>();
  item.m_Button = button;
  item.m_Label = &Label(node);
  item.m_BadgeIcon = &Badge(node);
  auto& limit = node.Add<CommonActionLimitViewItem>();
  limit.m_Button = button;
  limit.m_GrayScaleGroup = &node.Add<UIGrayScaleCanvasGroup>();
  eng::PrefabNode limitText = node.Child("LimitText");
  // Inactive from the start, so a button shows no limit text until it is switched on. At 150 it is
  // 30 units wider than the button, which touches no neighbour because the badge buttons are
  // stacked vertically.
  limitText.Rect(eng::Anchor::BottomCenter, {0, 20}, {150, 36}).Active(false);
  limit.m_Text = &limitText.Add<eng::ui::Text>();
  item.m_ActionLimit = &limit;
  return item;
}

// A feature button with its action-limit overlay.
CommonActionLimitViewItem& LimitButton(eng::PrefabNode parent, const std::string& name, eng::Vector2 position,
                                       eng::Vector2 size, HomeView& view, Handler handler, const std::string& text) {
  // The same overlay as in BadgeButton but without a badge or button item: the view keeps the
  // limit item itself and reaches the button through its m_Button.
  eng::ui::Button* button = nullptr;
  eng::PrefabNode node = ButtonNode(parent, name, position, size, view, handler, &button);
  Label(node, text);
  auto& limit = node.Add<CommonActionLimitViewItem>();
  limit.m_Button = button;
  limit.m_GrayScaleGroup = &node.Add<UIGrayScaleCanvasGroup>();
  eng::PrefabNode limitText = node.Child("LimitText");
  // The text takes the width of the button, 320 for Story, and so follows a size changed in
  // BuildHome.
  limitText.Rect(eng::Anchor::BottomCenter, {0, 16}, {size.x, 36}).Active(false);
  limit.m_Text = &limitText.Add<eng::ui::Text>();
  return limit;
}

// The notice strip under the header, the banner area above the main buttons and the passport side bar on
// the left edge.
void BuildHomeStrips(eng::PrefabNode root, HomeView& view) {
  eng::PrefabNode strip = root.Child("Notification");
  strip.Rect(eng::Anchor::TopCenter, {0, -290}, {680, 56});
  strip.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.5f));
  auto& notices = strip.Add<HomeNotificationViewItem>();
  eng::PrefabNode noticeText = strip.Child("Text");
  // On a stretched rect the size is added to the parent's, so -120 leaves 680 - 120 = 560 units
  // for the text, 280 on each side of the middle. The arrows are 50 wide at -310 and 310, which
  // puts their inner edges at 285, 5 units clear of the text.
  noticeText.Rect(eng::Anchor::StretchAll, {0, 0}, {-120, 0});
  notices.m_NotificationText = &noticeText.Add<eng::ui::Text>();
  // `press` is a member of the strip's item, not of HomeView. Arrows and flicks reach the item
  // first, and the view listens only to the item's three events bound below.
  const auto pager = [&](const char* name, float x, void (HomeNotificationViewItem::*press)()) {
    eng::PrefabNode node = strip.Child(name);
    node.Rect(eng::Anchor::MiddleCenter, {x, 0}, {50, 50});
    node.Add<eng::ui::Image>();
    node.Add<eng::ui::Button>().onClick.AddPersistentListener(notices, press);
  };
  pager("PrevButton", -310, &HomeNotificationViewItem::OnPressPrev);
  pager("NextButton", 310, &HomeNotificationViewItem::OnPressNext);
  auto& flick = strip.Add<kit::gesture::FlickGesture>();
  flick.flicked.AddPersistentListener(notices, &HomeNotificationViewItem::OnFlick);
  notices.onPagerAction.AddPersistentListener(view, &HomeView::OnPagerActionNotification);
  notices.onFlick.AddPersistentListener(view, &HomeView::OnFlickNotification);
  notices.onChange.AddPersistentListener(view, &HomeView::OnChangeNotification);
  view.m_HomeNotification = &notices;

  eng::PrefabNode bannerNode = root.Child("Banner");
  bannerNode.Rect(eng::Anchor::MiddleCenter, {-60, 120}, {520, 220});
  auto& banner = bannerNode.Add<HomeBannerViewItem>();
  // Left empty here: HomePresenter::CreateBanner puts the banner screen under this anchor, so the
  // anchor's rect is the area a banner gets.
  eng::PrefabNode bannerAnchor = bannerNode.Child("BannerAnchor");
  bannerAnchor.Rect(eng::Anchor::StretchAll);
  banner.m_HomeBannerAnchor = &bannerAnchor.transform();
  eng::PrefabNode markers = bannerNode.Child("Markers");
  markers.Rect(eng::Anchor::BottomCenter, {0, -16}, {300, 24});
  banner.m_ToggleParent = &markers.transform();
  // The build has no banner data and cannot know how many markers are needed, so it leaves one
  // inactive marker and gives it to the item together with its parent.
  eng::PrefabNode marker = markers.Child("Marker");
  marker.Rect(eng::Anchor::MiddleCenter, {0, 0}, {20, 20}).Active(false);
  marker.Add<eng::ui::Image>();
  banner.m_ToggleObj = &marker.Add<eng::ui::Toggle>();
  banner.onPressBanner.AddPersistentListener(view, &HomeView::OnPressBanner);
  banner.onPagerAction.AddPersistentListener(view, &HomeView::OnPagerActionBanner);
  banner.onFlick.AddPersistentListener(view, &HomeView::OnFlickBanner);
  banner.onSelectIndex.AddPersistentListener(view, &HomeView::OnSelectIndexBanner);
  view.m_HomeBanner = &banner;

  eng::PrefabNode sideBar = root.Child("SideBar");
  sideBar.Rect(eng::Anchor::MiddleLeft, {80, 20}, {140, 140});
  auto& bar = sideBar.Add<HomeSideBarViewItem>();
  eng::PrefabNode anchor = sideBar.Child("ButtonAnchor");
  anchor.Rect(eng::Anchor::StretchAll);
  bar.m_ButtonAnchor = &anchor.transform();
  // Another inactive node handed to its item, here as m_PurchasedPrefab. Its click goes to the
  // item on the same node; the view hears only the bar's onPressDecide, which ends in the same
  // handler as the Passport button among the main buttons.
  eng::PrefabNode templ = sideBar.Child("PassportButton");
  templ.Rect(eng::Anchor::MiddleCenter, {0, 0}, {120, 120}).Active(false);
  templ.Add<eng::ui::Image>();
  auto& button = templ.Add<HomeSideBarButtonViewItem>();
  templ.Add<eng::ui::Button>().onClick.AddPersistentListener(button, &HomeSideBarButtonViewItem::OnPressDecide);
  bar.m_PurchasedPrefab = &button;
  bar.onPressDecide.AddPersistentListener(view, &HomeView::OnPressPassportButton);
  view.m_HomePassport = &bar;
}

// Registered as the builder of "UIHome"; it leaves the HomeView with pointers into the tree it has
// just made. Order matters where a later step reads an earlier field: the weekend texts hang on
// the button stored in m_WeekEndChallengeMainButton, so that button must exist first.
void BuildHome(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UIHome");
  // The close clip's Term is what lets the screen leave when a sequence change closes it.
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<HomeView>();

  // Laid out on the 720 x 1280 reference between the header's strip (top 200 units) and the footer (160):
  // the four badge buttons down the right edge, the main buttons in three rows below them.
  eng::PrefabNode side = root.Child("BadgeButtons");
  side.Rect(eng::Anchor::MiddleRight, {-100, 200}, {180, 700});
  // The buttons are 130 units apart and 120 high, which leaves 10 between neighbours. Their labels
  // get no text here, unlike the main buttons.
  view.m_GiftViewItem = &BadgeButton(side, "GiftButton", {0, 170}, view, &HomeView::OnPressGiftButton);
  view.m_InformationViewItem =
      &BadgeButton(side, "InformationButton", {0, 40}, view, &HomeView::OnPressInformationButton);
  view.m_FriendViewItem = &BadgeButton(side, "FriendButton", {0, -90}, view, &HomeView::OnPressFriendButton);
  view.m_MissionViewItem = &BadgeButton(side, "MissionButton", {0, -220}, view, &HomeView::OnPressMissionButton);

  eng::PrefabNode main = root.Child("MainButtons");
  main.Rect(eng::Anchor::MiddleCenter, {0, -260}, {680, 520});
  // The columns lie at -170 and 170, 340 apart for a width of 320, so 20 units stay free between
  // them. Taking positions as centres, the rows span 170 to 20, 10 to -100 and -110 to -210, with
  // 10 units between rows.
  view.m_StoryButton = &LimitButton(main, "StoryButton", {-170, 95}, {320, 150}, view, &HomeView::OnPressStoryButton, "Story");
  view.m_RankBattleButton =
      &LimitButton(main, "RankBattleButton", {170, 95}, {320, 150}, view, &HomeView::OnPressRankMatchButton, "Rank Match");
  // Has the same position and size as the rank match button, so the two share one slot and a
  // change to one rect has to be made to both.
  view.m_WeekEndChallengeMainButton = &LimitButton(main, "WeekEndChallengeButton", {170, 95}, {320, 150}, view,
                                                   &HomeView::OnPressWeekEndChallengeButton, "Weekend Challenge");
  view.m_RankingButton =
      &LimitButton(main, "RankingButton", {-170, -45}, {320, 110}, view, &HomeView::OnPressRankingButton, "Ranking");
  // This button and Passport carry no action-limit overlay and are not stored in the view; their
  // click handler is the only link to it.
  Label(ButtonNode(main, "SeasonRankingButton", {170, -45}, {320, 110}, view, &HomeView::OnPressSeasonRankingButton),
        "Season Ranking");
  Label(ButtonNode(main, "PassportButton", {-170, -160}, {320, 100}, view, &HomeView::OnPressPassportButton),
        "Passport");
  // The replay entry, above the first row, clear of the banner and the side bar.
  Label(ButtonNode(main, "ReplayButton", {-100, 210}, {200, 70}, view, &HomeView::OnPressBattleReply), "Replay");

  // The node returned by ButtonNode is a temporary that ends with this statement. What the view
  // keeps is the address of the object behind it, as for the four buttons that follow.
  view.m_MirrativBtnObj =
      &ButtonNode(main, "MirrativButton", {170, -160}, {150, 100}, view, &HomeView::OnPressMirrativ).object();
  view.m_RouletteBtnObj =
      &ButtonNode(main, "RouletteButton", {280, -160}, {100, 100}, view, &HomeView::OnPressRoulette).object();
  view.m_NewbieMissionObj =
      &ButtonNode(root, "NewbieMissionButton", {0, 0}, {120, 120}, view, &HomeView::OnPressNewbieMission).object();
  view.m_BattleRecordBtnObj =
      &ButtonNode(root, "BattleRecordButton", {0, 0}, {120, 120}, view, &HomeView::OnPressBattleRecord).object();
  view.m_RuziPassOfferBtnObj =
      &ButtonNode(root, "RuziPassOfferButton", {0, 0}, {120, 120}, view, &HomeView::OnPressRuziPassOffer).object();

  // Kept as a node, since the label, the item and the badge are all added to it afterwards.
  eng::PrefabNode firstPurchase =
      ButtonNode(root, "FirstPurchaseButton", {-280, 300}, {120, 120}, view, &HomeView::OnPressFirstPurchase);
  // Both corner buttons say what they open (they were blank framed boxes).
  Label(firstPurchase, "First\nPurchase");
  auto& firstItem = firstPurchase.Add<HomeFirstPurchaseViewItem>();
  firstItem.m_BadgeIcon = &Badge(firstPurchase);
  view.m_HomeFirstPurchase = &firstItem;
  eng::PrefabNode loginBonus =
      ButtonNode(root, "LoginBonusButton", {-280, 160}, {120, 120}, view, &HomeView::OnPressLoginBonus);
  Label(loginBonus, "Login\nBonus");
  auto& loginItem = loginBonus.Add<HomeLoginBonusViewItem>();
  loginItem.m_BadgeIcon = &Badge(loginBonus);
  view.m_HomeLoginBonus = &loginItem;

  // The weekend challenge button's remaining battles and time.
  eng::PrefabNode wecNode(view.m_WeekEndChallengeMainButton->sceneObject());
  // LimitButton returns only the limit item, so wecNode wraps the finished button's scene object
  // again. Both texts become its children and move and hide with it.
  eng::PrefabNode wecNum = wecNode.Child("WeekEndNum");
  wecNum.Rect(eng::Anchor::TopCenter, {0, -24}, {300, 32});
  view.m_WeekEndNum = &wecNum.Add<eng::ui::Text>();
  eng::PrefabNode wecTime = wecNode.Child("WeekEndOpenTime");
  wecTime.Rect(eng::Anchor::BottomCenter, {0, 44}, {300, 32});
  view.m_WeekEndOpenTime = &wecTime.Add<eng::ui::Text>();

  BuildHomeStrips(root, view);

  eng::PrefabNode rating = root.Child("RatingPoint");
  rating.Rect(eng::Anchor::TopLeft, {200, -230}, {360, 48});  // under the header's currency strip
  view.m_RatingPoint = &rating.Add<eng::ui::Text>();
  view.m_RatingPoint->SetFontSize(22);  // as the strip's counts above it
  view.m_RatingPoint->SetAlignment(eng::ui::TextAnchor::MiddleLeft);

  // Lies over the slot of the rank match button at {170, 95} and starts inactive. The timer
  // component and its text share this node, so hiding the node hides both.
  eng::PrefabNode timer = main.Child("PenaltyTimer");
  timer.Rect(eng::Anchor::MiddleCenter, {170, 80}, {320, 40}).Active(false);
  auto& penalty = timer.Add<PenaltyTimer>();
  penalty.m_Text = &timer.Add<eng::ui::Text>();
  view.m_PaneltyTimer = &penalty;
}

}  // namespace

// "UIHome" is added only if the name is still free, so a template registered earlier wins over
// BuildHome.
void RegisterHomeLayouts(eng::PrefabRegistry& registry) {
  RegisterUILayoutIfMissing(registry, "UIHome", BuildHome);
  RegisterItemLayouts(registry);
  RegisterMissionLayouts(registry);
  RegisterGiftLayouts(registry);
  RegisterRankingsLayout(registry);
  RegisterHomeChildLayouts(registry);
}

// Ties each UIType to its presenter class. HomeSequence creates Home_Top and casts the result to
// HomePresenter, so that row has to stay with this class or one derived from it.
void RegisterHomeScreens() {
  UIPresenterFactory::Register<HomePresenter>(UIType::Home_Top);
  UIPresenterFactory::Register<ItemListPresenter>(UIType::Menu_ItemList);
  UIPresenterFactory::Register<ItemToastPresenter>(UIType::ItemToast);
  RegisterMissionScreens();
  RegisterWebViewScreen();
  RegisterFriendScreens();
  RegisterGiftScreens();
  RegisterRankingsScreen();
  RegisterHomeChildScreens();
  // A type belongs in this list only while no presenter of its own is registered for it.
  RegisterPendingPresenters({UIType::Shop_OneTimeInformation});
  // Without a running engine there is no registry to fill; the factory rows above stand all the
  // same, and RegisterHomeLayouts can be called later with a registry.
  if (eng::Engine::HasCurrent()) RegisterHomeLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
