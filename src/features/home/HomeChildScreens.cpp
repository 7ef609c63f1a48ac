/*
 * Builds the widget trees of three windows opened from Home and ties presenter classes to their
 * UIType values. The Build functions make a window root, add the view component and wire button
 * clicks to the view's methods; where the view has widget fields, they are filled during the
 * build. RegisterHomeChildLayouts files these functions in the prefab registry under the
 * presenters' asset names. RegisterHomeChildScreens fills the factory table that lets a screen be
 * created from its UIType alone.
 */
#include "features/home/HomeChildScreens.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/home/HomeBanner.h"
#include "features/home/ItemScreens.h"
#include "features/home/LoginBonusPresenter.h"
#include "features/home/UrgentInformationPresenter.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/Curve.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

namespace {

using detail_layouts::Area;
using detail_layouts::Button;
using detail_layouts::Label;

// Seconds of the calendar's opening, during which a close or a week change only skips it.
constexpr float kLoginBonusOpenSeconds = 1.0f;

// The standard window animator with a longer opening that "Fast" cuts short.
std::shared_ptr<eng::anim::AnimatorController> LoginBonusWindowAnimator() {
  using eng::anim::AnimatedProperty;
  using eng::anim::AnimationClip;
  using eng::anim::AnimationCurve;
  // Starts from the standard window animator and changes its opening only, so its other states and
  // transitions stay as they were made. The trigger added here is the one the transition at the
  // end tests.
  auto controller = layouts::StandardWindowAnimator();
  controller->AddParameter(LoginBonusView::kFastTrigger, eng::anim::AnimatorControllerParameterType::Trigger);
  auto& layer = controller->baseLayer();
  auto open = AnimationClip::Create("LoginBonusOpen", kLoginBonusOpenSeconds);
  // Alpha rises in a straight line over the clip: 0.5 seconds in, the window is at half opacity.
  open->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, 0, kLoginBonusOpenSeconds, 1));
  // The match is by name, so the longer clip takes effect only while the standard animator calls
  // its opening state "Open".
  for (auto& state : layer.states)
    if (state.name == "Open") state.motion = open;
  // Leaves the opening for Idle as soon as the trigger is set, without waiting for the clip to
  // end.
  layer.AddTransition("Open", "Idle").When(eng::anim::AnimatorConditionMode::If, LoginBonusView::kFastTrigger);
  return controller;
}

// The view, the day items and the featured item all live in this one tree, so they can hold plain
// pointers to each other's widgets.
void BuildLoginBonus(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, LoginBonusPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(LoginBonusWindowAnimator());
  auto& view = root.Add<LoginBonusView>();
  // Over Home on arrival: its own dimmed ground, a dark panel and a title, so that it reads as the bonus it is.
  layouts::Ground(root, "Dim", layouts::kDimColor, true);
  eng::PrefabNode panel = Area(root, "Panel", eng::Anchor::MiddleCenter, {0, 0}, {700, 1100});
  layouts::Ground(panel, "PanelGround", layouts::kWindowColor);
  layouts::ReadableText(panel, "Title", eng::Anchor::TopCenter, {0, -40}, {620, 50}, 32, eng::ui::TextAnchor::MiddleCenter,
                        "LoginBonus_Title");
  view.m_GetReward = &Label(panel, "GetReward", eng::Anchor::TopCenter, {0, -95}, {620, 50});

  // Seven days a page, in two rows.
  constexpr int kDays = 7;
  // Four cells go in the first row and three in the second. Day1 (i = 0) lands at x -240, y -180;
  // Day7 (i = 6) has column 2 and row 1, so x is 80 and y is -400. Steps of 160 and 220 leave gaps
  // of 10 and 20 around cells of 150 by 200.
  for (int i = 0; i < kDays; ++i) {
    const float x = -240.0f + 160.0f * static_cast<float>(i % 4);
    const float y = -180.0f - 220.0f * static_cast<float>(i / 4);
    eng::PrefabNode day = Area(panel, "Day" + std::to_string(i + 1), eng::Anchor::TopCenter, {x, y}, {150, 200});
    layouts::Ground(day, "CellGround", layouts::kRowColor);
    auto& item = day.Add<LoginBonusItem>();
    item.m_Day = &Label(day, "DayText", eng::Anchor::TopCenter, {0, -18}, {140, 32});
    eng::PrefabNode reward = Area(day, "RewardAnchor", eng::Anchor::MiddleCenter, {0, 0}, {100, 100});
    // Fully transparent, so the anchor carries the button without drawing anything of its own; the
    // reward item is created on this same transform.
    reward.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0));
    reward.Add<eng::ui::Button>().onClick.AddPersistentListener(item, &LoginBonusItem::OnPressCard);
    item.m_RewardItem = &layouts::CreateRewardItem(&reward.transform(), false);
    item.m_RewardName = &Label(day, "RewardName", eng::Anchor::BottomCenter, {0, 40}, {140, 28});
    item.m_RewardNum = &Label(day, "RewardNum", eng::Anchor::BottomCenter, {0, 14}, {140, 24});
    eng::PrefabNode stamp = Area(day, "Stamp", eng::Anchor::MiddleCenter, {0, 0}, {120, 120});
    // The stamp starts invisible, so a day shows no stamp until its animator raises the alpha.
    stamp.Add<eng::ui::CanvasGroup>().alpha = 0;
    stamp.Add<eng::ui::Image>();
    auto& animator = day.Add<eng::anim::Animator>();
    // The "Stamp" argument is the name of the child built just above; renaming that node means
    // changing it here too.
    animator.SetController(layouts::TriggerStatesAnimator("LoginBonusDay", "Stamp",
                                                          {{"Start", 0.1f, 0, 0},
                                                           {"idle", 0.1f, 0, 0},
                                                           {"online", 0.6f, 0, 1},
                                                           {"onlinesp", 0.8f, 0, 1},
                                                           {"offline", 0.1f, 1, 1},
                                                           {"offlinesp", 0.1f, 1, 1}},
                                                          "Start"));
    item.m_Animator = &animator;
    // A press travels in two steps: the button calls the item, and the item's own event is tied to
    // the view, which therefore handles all seven days and the featured item in one method.
    item.onPressCard.AddPersistentListener(view, &LoginBonusView::OnPressCard);
    // Filled in day order, so index i in the list is the cell named Day i + 1.
    view.m_ItemList.emplace_back(&item);
  }

  eng::PrefabNode featured = Area(panel, "FeaturedItem", eng::Anchor::BottomCenter, {0, 260}, {620, 200});
  layouts::Ground(featured, "FeaturedGround", layouts::kRowColor);
  auto& feature = featured.Add<LoginBonusFeaturedItem>();
  feature.m_RewardLimit = &Label(featured, "RewardLimit", eng::Anchor::TopLeft, {200, -30}, {360, 40});
  feature.m_RewardName = &Label(featured, "RewardName", eng::Anchor::TopLeft, {200, -80}, {360, 40});
  eng::PrefabNode featuredReward = Area(featured, "RewardAnchor", eng::Anchor::MiddleLeft, {90, 0}, {140, 140});
  featuredReward.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0));
  featuredReward.Add<eng::ui::Button>().onClick.AddPersistentListener(feature, &LoginBonusFeaturedItem::OnPressCard);
  feature.m_RewardItem = &layouts::CreateRewardItem(&featuredReward.transform(), false);
  // Ends in the same view method as the day cells.
  feature.onPressCard.AddPersistentListener(view, &LoginBonusView::OnPressCard);
  view.m_FeaturedItem = &feature;

  // Up to five week pages.
  eng::PrefabNode weeks = Area(panel, "Weeks", eng::Anchor::BottomCenter, {0, 130}, {500, 50});
  // One group holds the five toggles, so they act as alternatives of one choice.
  auto& group = weeks.Add<eng::ui::ToggleGroup>();
  for (int i = 0; i < 5; ++i) {
    // Centres run from x 50 to 450 inside the 500 wide strip; with a width of 80 that leaves 20
    // between neighbours. A sixth week would fall outside the strip.
    eng::PrefabNode node = Area(weeks, "Week" + std::to_string(i + 1), eng::Anchor::MiddleLeft,
                                {50.0f + 100.0f * static_cast<float>(i), 0}, {80, 40});
    node.Add<eng::ui::Image>();
    auto& toggle = node.Add<eng::ui::Toggle>();
    toggle.SetGroup(&group);
    view.m_WeekToggleList.emplace_back(&toggle);
  }
  layouts::StyleLabelledButton(
      Button(panel, "CloseButton", eng::Anchor::BottomCenter, {0, 50}, {240, 76}, view, &LoginBonusView::OnPressClose),
      "Common_Close");
}

// Unlike the other two windows here, this one gets no animator on its root.
void BuildPromoImage(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, PromoImagePresenter::kViewAsset);
  auto& view = root.Add<PromoImageView>();
  eng::PrefabNode image = Area(root, "MainImage", eng::Anchor::MiddleCenter, {0, 40}, {640, 960});
  // No sprite is set in the template, so the image starts inactive instead of showing an empty
  // rectangle.
  image.Active(false);
  view.m_MainImage = &image.Add<eng::ui::Image>();
  Button(root, "CancelButton", eng::Anchor::BottomCenter, {0, 80}, {240, 80}, view, &PromoImageView::OnPressCancel);
}

// The panel offers a single button, and the destination is not part of the layout: HomePresenter
// passes a SequenceType to the presenter's Setup.
void BuildHomeToSequence(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, HomeToSequencePresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<HomeToSequenceView>();
  eng::PrefabNode panel = Area(root, "Panel", eng::Anchor::MiddleCenter, {0, 0}, {620, 420});
  panel.Add<eng::ui::Image>();
  Button(panel, "DecideButton", eng::Anchor::BottomCenter, {0, 70}, {260, 80}, view, &HomeToSequenceView::OnPressDecide);
}

}  // namespace

// The registry key is the same kViewAsset constant that the matching Build function gives to its
// window root, so the two names cannot drift apart.
void RegisterHomeChildLayouts(eng::PrefabRegistry& registry) {
  RegisterUILayoutIfMissing(registry, LoginBonusPresenter::kViewAsset, BuildLoginBonus);
  RegisterUILayoutIfMissing(registry, PromoImagePresenter::kViewAsset, BuildPromoImage);
  RegisterUILayoutIfMissing(registry, HomeToSequencePresenter::kViewAsset, BuildHomeToSequence);
}

// Has to run before Home asks for these types: HomePresenter opens its banner, the banner pop-up,
// the promotion image and the invitation by UIType, then casts the result to the class named here.
// Pairing a type with another class would make that cast fail and its typed setup be skipped.
void RegisterHomeChildScreens() {
  UIPresenterFactory::Register<LoginBonusPresenter>(UIType::Home_LoginBonus);
  UIPresenterFactory::Register<UrgentInformationPresenter>(UIType::Home_UrgentInformation);
  UIPresenterFactory::Register<HomeBannerPresenter>(UIType::Home_Banner);
  UIPresenterFactory::Register<HomeBannerOpenPrefabPresenter>(UIType::Home_BannerOpenPrefab);
  UIPresenterFactory::Register<PromoImagePresenter>(UIType::PromoImage);
  UIPresenterFactory::Register<HomeToSequencePresenter>(UIType::Home_ToSequence);
}

}  // namespace Vantor
