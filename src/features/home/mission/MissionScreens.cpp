/*
 * Builds the layouts of the mission screens in code and registers them with their presenters. Each
 * screen's build function makes a window root, puts the view component on it, creates the child
 * nodes, stores their parts in the view's fields and binds the buttons to the view's handlers.
 * BuildMissionRowPresentation is shared by the three presentations of a list row and by the change
 * confirmation, so an edit there shows in both. RegisterMissionLayouts files the layouts under the
 * asset names of the presenters, and RegisterMissionScreens ties the presenters to their UIType; a
 * screen needs both.
 */
#include "features/home/mission/MissionScreens.h"

#include <string>

#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/home/ItemScreens.h"
#include "features/home/mission/MissionDialogs.h"
#include "features/home/mission/MissionPresenter.h"
#include "features/home/mission/MissionView.h"
#include "features/home/mission/NewbieMissionPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/widgets/CommonActionLimitViewItem.h"
#include "ui/widgets/CommonBadgeIcon.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

using detail_layouts::Area;
using detail_layouts::Button;
using detail_layouts::Label;

// A tab button's size, and its badge's: a disc centred just inside the tab's top right corner.
const eng::Vector2 kTabSize{210, 80};
constexpr float kTabBadgeSize = 40;
const eng::Vector2 kTabBadgeInset{-8, -8};

template <class T>
void PressInto(CommonButtonViewItem& button, T& target, void (T::*handler)()) {
  // A button without an m_Button is left unbound, with no error.
  if (button.m_Button) button.m_Button->onClick.AddPersistentListener(target, handler);
}

// A reward picture whose press raises `handler` of `target`.
// With `rowTexts` the row writes the reward's name and amount itself, and the picture's own stay hidden.
template <class T>
CommonRewardViewItem& PressableReward(eng::PrefabNode parent, eng::Vector2 position, T& target, void (T::*handler)(),
                                      bool rowTexts = false) {
  eng::PrefabNode anchor = Area(parent, "RewardAnchor", eng::Anchor::MiddleLeft, position, {100, 100});
  // Alpha 0: the image draws nothing and only gives the button its 100 x 100 area.
  anchor.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0));
  anchor.Add<eng::ui::Button>().onClick.AddPersistentListener(target, handler);
  // The picture is a child of the anchor, so moving the anchor moves the picture and its press
  // area together.
  return rowTexts ? RowRewardItem(&anchor.transform()) : layouts::CreateRewardItem(&anchor.transform(), false);
}

void BuildChangeConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, MissionChangeConfirmScreenModalPresenter::kViewAsset);
  auto& view = root.Add<MissionChangeConfirmScreenModalView>();
  // A titled dark panel: what the dialog asks, the mission it would change, and captioned answers.
  eng::PrefabNode panel = layouts::TitledPanel(root, "Mission_Change", {660, 640});
  layouts::Explanation(panel, "Question", 110, 70, "Mission_ChangeConfirm");
  // The same presentation as in the list, in a smaller area. Its buttons are bound to the
  // presentation component itself, not to this view.
  eng::PrefabNode row = Area(panel, "DispData", eng::Anchor::MiddleCenter, {0, 20}, {620, 260});
  view.m_DispData = &BuildMissionRowPresentation(row);
  PressInto(layouts::Captioned(layouts::LabelledButton(panel, "CancelButton", {-150, -240}), "Common_Cancel"), view,
            &MissionChangeConfirmScreenModalView::OnPressCancel);
  PressInto(layouts::Captioned(layouts::LabelledButton(panel, "DecideButton", {150, -240}), "Mission_Change"), view,
            &MissionChangeConfirmScreenModalView::OnPressDecide);
}

void BuildReceiveAllConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, MissionReceiveAllConfirmScreenModalPresenter::kViewAsset);
  auto& view = root.Add<MissionReceiveAllConfirmScreenModalView>();
  eng::PrefabNode panel = SummaryConfirmPanel(root, view);
  PressInto(layouts::Captioned(layouts::LabelledButton(panel, "CancelButton", {-150, -250}), "Common_Cancel"), view,
            &MissionReceiveAllConfirmScreenModalView::OnPressCancel);
  // Left without a caption here: its label goes to the view as m_DecideButtonText, so the wording
  // can be set when the dialog is filled.
  CommonButtonViewItem& decide = layouts::LabelledButton(panel, "DecideButton", {150, -250});
  PressInto(decide, view, &MissionReceiveAllConfirmScreenModalView::OnPressDecide);
  view.m_DecideButtonText = decide.m_Label;
}

void BuildReceiveAllCompletion(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, MissionReceiveAllCompletionFullScreenPresenter::kViewAsset);
  auto& view = root.Add<MissionReceiveAllCompletionFullScreenView>();
  // Over the missions: a dark ground, what the list is, then a row a reward received.
  layouts::Ground(root, "Back", layouts::kWindowColor, true);
  layouts::ReadableText(root, "Title", eng::Anchor::StretchTop, {0, -75}, {-40, 48}, 32, eng::ui::TextAnchor::MiddleCenter,
                        "Mission_ReceiveAllCompletion_Title");
  auto made = RewardRowList<MissionReceiveAllCompletionScrollView, MissionReceiveAllCompletionScrollViewItem>(root);
  // The same colour as the ground, so the list area does not stand out as a panel of its own.
  made.parts.root.Get<eng::ui::Image>().SetColor(layouts::kWindowColor);
  view.m_ScrollView = &made.list;
  // The view listens to the list and not to the single rows, because the rows are made from the
  // template later.
  made.list.m_OnPressReward.AddPersistentListener(view, &MissionReceiveAllCompletionFullScreenView::OnPressReward);
  made.list.m_OnPressCard.AddPersistentListener(view, &MissionReceiveAllCompletionFullScreenView::OnPressCard);

  MissionReceiveAllCompletionScrollViewItem& item = made.item;
  eng::PrefabNode row = made.parts.itemTemplate;
  // The template may come without an image; then there is nothing to colour.
  if (auto* ground = row.object().GetComponent<eng::ui::Image>()) ground->SetColor(layouts::kRowColor);
  // The row names the reward and its amount beside its picture, so the picture's own texts stay hidden.
  item.m_RewardItem =
      &PressableReward(row, {70, 0}, item, &MissionReceiveAllCompletionScrollViewItem::OnPressCard, true);
  // Positions are centres: the picture covers 20 to 120 from the row's left edge and this text 140
  // to 440, which leaves 20 between them. Widening either one means moving the text.
  item.m_RewardName = &layouts::ReadableText(row, "RewardName", eng::Anchor::MiddleLeft, {290, 18}, {300, 40}, 24,
                                             eng::ui::TextAnchor::MiddleLeft);
  item.m_RewardNum = &layouts::ReadableText(row, "RewardNum", eng::Anchor::MiddleLeft, {290, -24}, {300, 36}, 20,
                                            eng::ui::TextAnchor::MiddleLeft);
  item.m_ChangeSequence = &RowJumpButton(row, item, &MissionReceiveAllCompletionScrollViewItem::OnPressReward);

  PressInto(layouts::Captioned(layouts::LabelledButton(root, "CloseButton", {0, -560}), "Common_Close"), view,
            &MissionReceiveAllCompletionFullScreenView::OnPressClose);
}

// A mission list of one tab on the root; its rows carry the three presentations.
MissionScrollView& MissionList(eng::PrefabNode root, const char* name, MissionView& view) {
  auto made = TabRowList<MissionScrollView, MissionScrollViewItem>(root, name, 5, {660, 280});
  made.list.m_OnPressMission.AddPersistentListener(view, &MissionView::OnPressMission);
  made.list.m_OnPressCard.AddPersistentListener(view, &MissionView::OnPressCard);
  MissionScrollViewItem& item = made.item;
  // Each presentation is a complete row on a child stretched over the whole template. The three
  // lie exactly on top of each other, so only one should be active at a time.
  const auto presentation = [&](const char* part) {
    eng::PrefabNode area = made.parts.itemTemplate.Child(part);
    area.Rect(eng::Anchor::StretchAll);
    return &BuildMissionRowPresentation(area);
  };
  item.m_BaseData = presentation("BaseData");
  item.m_ClearData = presentation("ClearData");
  item.m_AlreadyReceivedData = presentation("AlreadyReceivedData");
  return made.list;
}

// A tab button: its toggle bound to `changed`, its "!" badge and its lock.
MissionToggleViewItem& MissionTabToggle(eng::PrefabNode parent, const char* name, eng::Vector2 position,
                                        const char* label, MissionView& view, void (MissionView::*changed)(bool)) {
  eng::PrefabNode node = Area(parent, name, eng::Anchor::MiddleCenter, position, kTabSize);
  node.Add<eng::ui::Image>();
  auto& toggle = node.Add<eng::ui::Toggle>();
  // The handler receives the new value as a bool and has to tell on from off itself.
  toggle.onValueChanged.AddPersistentListener(view, changed);
  eng::PrefabNode text = node.Child("Label");
  text.Rect(eng::Anchor::StretchAll);
  layouts::OutlinedLabel(text).SetText(label);
  // Gathers the toggle, the badge and the limit in one component, through which the view reaches
  // the parts of a tab.
  auto& item = node.Add<MissionToggleViewItem>();
  item.m_Toggle = &toggle;
  eng::PrefabNode badge = Area(node, "Badge", eng::Anchor::TopRight, kTabBadgeInset, {kTabBadgeSize, kTabBadgeSize});
  // Starts hidden, like the limit text below; a new tab shows neither until its state is set.
  badge.Active(false);
  item.m_BadgeIcon = &layouts::BadgeDisc(badge, kTabBadgeSize);
  auto& limit = node.Add<CommonActionLimitViewItem>();
  eng::PrefabNode limitText = Area(node, "LimitText", eng::Anchor::BottomCenter, {0, 10}, {200, 28});
  limitText.Active(false);
  limit.m_Text = &limitText.Add<eng::ui::Text>();
  item.m_ActionLimit = &limit;
  return item;
}

// A tab's count badge, on the spot of the tab's own "!" badge (drawn over it, so the count is what shows):
// `tab` is the tab's centre among the tabs.
CommonBadgeIcon& MissionCountBadge(eng::PrefabNode parent, const char* name, eng::Vector2 tab) {
  // The badge hangs on the tabs area and not on the toggle, so the corner is worked out by hand:
  // half of 210 x 80 is 105 and 40, and the inset of 8 leaves {97, 32}. For the daily tab at
  // {-225, 0} the badge is centred at {-128, 32}. Both sizes come from the constants, so a resized
  // tab keeps its two badges together.
  const eng::Vector2 corner{kTabSize.x / 2 + kTabBadgeInset.x, kTabSize.y / 2 + kTabBadgeInset.y};
  eng::PrefabNode node = Area(parent, name, eng::Anchor::MiddleCenter, {tab.x + corner.x, tab.y + corner.y},
                              {kTabBadgeSize, kTabBadgeSize});
  node.Active(false);
  return layouts::BadgeDisc(node, kTabBadgeSize);
}

// A footer with its receive-all button.
eng::SceneObject& MissionFooter(eng::PrefabNode root, const char* name, MissionView& view) {
  eng::PrefabNode footer = Area(root, name, eng::Anchor::BottomCenter, {0, 260}, {680, 100});
  PressInto(layouts::LabelledButton(footer, "ReceiveAllButton", {180, 0}), view, &MissionView::OnPressReceiveAll);
  return footer.object();
}

void BuildMissionScreen(eng::PrefabBuilder& b) {
  // The same text as MissionPresenter::kViewAsset, under which this layout is registered; keep the
  // two alike.
  eng::PrefabNode root = layouts::WindowRoot(b, "UIMission_FullScreen");
  auto& view = root.Add<MissionView>();
  // Its own ground covers Home, whose header and buttons would show round the tabs and the list.
  layouts::Ground(root, "Back", kListScreenColor, true);
  eng::PrefabNode tabs = Area(root, "Tabs", eng::Anchor::TopCenter, {0, -250}, {680, 90});
  // The tab centres, used for the toggles and again for the count badges so that these stay
  // aligned. Tabs 210 wide at steps of 225 leave gaps of 15 and reach from -330 to 330, inside the
  // area's 680.
  const eng::Vector2 daily{-225, 0}, achieve{0, 0}, event{225, 0};
  view.m_MissionToggle =
      &MissionTabToggle(tabs, "MissionToggle", daily, "Daily", view, &MissionView::OnChangedToggleMission);
  view.m_AchieveToggle =
      &MissionTabToggle(tabs, "AchieveToggle", achieve, "Achieve", view, &MissionView::OnChangedToggleAchieve);
  view.m_SpecialToggle =
      &MissionTabToggle(tabs, "SpecialToggle", event, "Event", view, &MissionView::OnChangedToggleSpecial);
  // Made after the toggles, as the counts have to be drawn over the tabs' own badges.
  view.m_MissionBadge = &MissionCountBadge(tabs, "MissionBadge", daily);
  view.m_AchiveBadge = &MissionCountBadge(tabs, "AchiveBadge", achieve);
  view.m_SpecialBadge = &MissionCountBadge(tabs, "SpecialBadge", event);
  view.m_SubTitle = &Label(root, "SubTitle", eng::Anchor::TopCenter, {0, -320}, {640, 44});
  view.m_Overview = &Label(root, "Overview", eng::Anchor::TopCenter, {0, -360}, {640, 36});
  view.m_AchieveClearNum = &Label(root, "AchieveClearNum", eng::Anchor::TopRight, {-120, -360}, {200, 36});
  // The three lists share one place and size, and so do the three footers below: one of each
  // belongs to a tab, and the view has to show the pair of the open tab and hide the others.
  view.m_MissionScrollView = &MissionList(root, "MissionScrollView", view);
  view.m_AchieveScrollView = &MissionList(root, "AchieveScrollView", view);
  view.m_SpecialScrollView = &MissionList(root, "SpecialScrollView", view);
  view.m_FooterMissionArea = &MissionFooter(root, "FooterMissionArea", view);
  view.m_FooterAchieveArea = &MissionFooter(root, "FooterAchieveArea", view);
  view.m_FooterSpecialArea = &MissionFooter(root, "FooterSpecialArea", view);
  PressInto(layouts::Captioned(layouts::LabelledButton(root, "CloseButton", {-200, -560}), "Common_Close"), view,
            &MissionView::OnPressClose);
}

void BuildNewbieMission(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, NewbieMissionPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<NewbieMissionView>();
  // A dark ground of its own under the sheet's pictures (Home would show through where the sheet has none), and the
  // sheet's name over its title picture.
  layouts::Ground(root, "Ground", layouts::kWindowColor, true);
  // Everything that changes with the page hangs on this node, so its canvas group fades the sheet
  // alone. The ground, the arrows, the close button and the completion overlay are children of the
  // root and stay as they are.
  eng::PrefabNode sheet = Area(root, "Sheet", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  sheet.Add<eng::ui::CanvasGroup>();
  auto& sheetAnimator = sheet.Add<eng::anim::Animator>();
  // Each entry gives a state, its length and the value it starts and ends with: Close takes the
  // sheet from 1 to 0 and ReOpen brings it back from 0 to 1. The last argument is the state it
  // begins in.
  sheetAnimator.SetController(layouts::TriggerStatesAnimator(
      "BeginnerSheet", "", {{"Shown", 0.1f, 1, 1}, {"Close", 0.3f, 1, 0}, {"ReOpen", 0.3f, 0, 1}}, "Shown"));
  view.m_SheetAnimator = &sheetAnimator;
  const auto picture = [&](const char* name, eng::Vector2 position, eng::Vector2 size) {
    return &Area(sheet, name, eng::Anchor::TopCenter, position, size).Add<eng::ui::Image>();
  };
  // The order of these calls is the stacking order: the frame lies over the background, and the
  // title and reward pictures over both.
  view.m_BackgroundImage.m_Image = picture("BackgroundImage", {0, -600}, {700, 1100});
  view.m_WindowFrameImage.m_Image = picture("WindowFrameImage", {0, -600}, {720, 1120});
  view.m_TitleImage.m_Image = picture("TitleImage", {0, -90}, {520, 110});
  view.m_RewardImage.m_Image = picture("RewardImage", {0, -1040}, {300, 120});
  layouts::ReadableText(sheet, "Title", eng::Anchor::TopCenter, {0, -90}, {600, 60}, 34,
                        eng::ui::TextAnchor::MiddleCenter, "NewbieMission_Title");
  constexpr int kSlots = 8;
  // Two columns and four rows, filled from left to right. For i = 5 the column is the right one, x
  // = 170, and the row is 5 / 2 = 2, so y = -230 - 380 = -610, on the node "Item6". Slots of 320 x
  // 170 at these steps leave 20 between columns and between rows.
  for (int i = 0; i < kSlots; ++i) {
    const float x = i % 2 == 0 ? -170.0f : 170.0f;
    const float y = -230.0f - 190.0f * static_cast<float>(i / 2);
    eng::PrefabNode slot = Area(sheet, "Item" + std::to_string(i + 1), eng::Anchor::TopCenter, {x, y}, {320, 170});
    slot.Add<eng::ui::Image>().SetColor(layouts::kRowColor);
    auto& item = slot.Add<NewbieMissionItem>();
    // The whole slot is the button, so a press beside the text or the reward counts too.
    slot.Add<eng::ui::Button>().onClick.AddPersistentListener(item, &NewbieMissionItem::OnPressChangeSequence);
    item.m_Description = &layouts::ReadableText(slot, "Description", eng::Anchor::MiddleLeft, {180, 30}, {200, 90}, 22,
                                                eng::ui::TextAnchor::UpperLeft);
    // A plain area and not a PressableReward: no press of its own is bound to the picture here.
    eng::PrefabNode reward = Area(slot, "RewardAnchor", eng::Anchor::MiddleLeft, {60, -20}, {90, 90});
    item.m_RewardItem = &layouts::CreateRewardItem(&reward.transform(), false);
    eng::PrefabNode stamp = Area(slot, "Stamp", eng::Anchor::MiddleRight, {-50, -40}, {90, 90});
    // Matches the slot animator's first state, Start, which holds the stamp at 0. In "online" it
    // fades in from 0 to 1, and "offline" keeps it at 1.
    stamp.Add<eng::ui::CanvasGroup>().alpha = 0;
    stamp.Add<eng::ui::Image>();
    auto& animator = slot.Add<eng::anim::Animator>();
    animator.SetController(layouts::TriggerStatesAnimator(
        "BeginnerSlot", "Stamp",
        {{"Start", 0.1f, 0, 0}, {"idle", 0.1f, 0, 0}, {"online", 0.6f, 0, 1}, {"offline", 0.1f, 1, 1}}, "Start"));
    item.m_Animator = &animator;
    // Added in slot order, so index i of the list is the node "Item" with number i + 1.
    view.m_ItemList.emplace_back(&item);
  }
  // The view keeps the scene objects of the arrows and not their buttons, so an arrow can be
  // switched as a whole.
  view.m_PrevObj = &Button(root, "PrevButton", eng::Anchor::MiddleLeft, {60, 0}, {90, 120}, view,
                           &NewbieMissionView::OnPressPrev).sceneObject();
  view.m_NextObj = &Button(root, "NextButton", eng::Anchor::MiddleRight, {-60, 0}, {90, 120}, view,
                           &NewbieMissionView::OnPressNext).sceneObject();
  layouts::Captioned(Button(root, "CloseButton", eng::Anchor::BottomCenter, {0, 60}, {240, 80}, view,
                            &NewbieMissionView::OnPressClose),
                     "Common_Close");
  // Built last, so it lies over the sheet, the arrows and the close button. It begins invisible,
  // with alpha 0 here and the Hidden state below.
  eng::PrefabNode complete = Area(root, "CompleteView", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  complete.Add<eng::ui::CanvasGroup>().alpha = 0;
  auto& overlay = complete.Add<NewbieMissionCompleteView>();
  auto& overlayAnimator = complete.Add<eng::anim::Animator>();
  // There are two pairs of opening and resting states: Open1 and Open2 fade from 0 to 1, and Idle1
  // and Idle2 hold 1. Close goes from 0 to 0, so the overlay vanishes at once instead of fading
  // out.
  overlayAnimator.SetController(layouts::TriggerStatesAnimator("BeginnerComplete", "",
                                                        {{"Hidden", 0.1f, 0, 0},
                                                         {"Close", 0.2f, 0, 0},
                                                         {"Idle1", 0.1f, 1, 1},
                                                         {"Open1", 0.8f, 0, 1},
                                                         {"Idle2", 0.1f, 1, 1},
                                                         {"Open2", 0.8f, 0, 1}},
                                                        "Hidden"));
  overlay.m_Animator = &overlayAnimator;
  view.m_CompleteView = &overlay;
}

}  // namespace

// A row of 660 x 280 (the change confirmation's is 620 x 260) on its own dark ground: number, time left and date
// along the top, the mission's text, its progress bar, the reward at the left under them with its name and
// amount, the buttons at the right, and the alert along the bottom.
MissionScrollViewItemDispData& BuildMissionRowPresentation(eng::PrefabNode node) {
  // Made first, so that it lies under all the other parts of the row.
  layouts::Ground(node, "RowGround", layouts::kRowColor);
  auto& row = node.Add<MissionScrollViewItemDispData>();
  using eng::ui::TextAnchor;
  row.m_MissionNo = &layouts::ReadableText(node, "MissionNo", eng::Anchor::TopLeft, {100, -24}, {120, 28}, 16, TextAnchor::MiddleLeft);
  row.m_TimeLimit =
      &layouts::ReadableText(node, "TimeLimit", eng::Anchor::TopRight, {-230, -24}, {160, 28}, 16, TextAnchor::MiddleRight);
  row.m_MissionDate =
      &layouts::ReadableText(node, "MissionDate", eng::Anchor::TopRight, {-80, -24}, {120, 28}, 16, TextAnchor::MiddleRight);
  row.m_Description =
      &layouts::ReadableText(node, "Description", eng::Anchor::TopLeft, {310, -66}, {580, 44}, 22, TextAnchor::MiddleLeft);
  // The bar covers 20 to 480 from the left edge. In the 620 wide row the progress text, fixed to
  // the right edge, begins at 620 - 80 - 60 = 480, exactly where the bar ends, so neither can grow
  // without moving the other.
  eng::PrefabNode slider = Area(node, "Slider", eng::Anchor::TopLeft, {250, -112}, {460, 20});
  row.m_Slider = &slider.Add<eng::ui::Slider>();
  row.m_Progress = &layouts::ReadableText(node, "Progress", eng::Anchor::TopRight, {-80, -112}, {120, 28}, 18, TextAnchor::MiddleRight);
  // Fixed to the middle of the row, while its texts hang from the top. In the 260 high row the
  // picture ends 226 below the top and the alert begins at 230, so there is little room to move it
  // down.
  row.m_RewardItem = &PressableReward(node, {70, -46}, row, &MissionScrollViewItemDispData::OnPressCard, true);
  row.m_RewardName =
      &layouts::ReadableText(node, "RewardName", eng::Anchor::TopLeft, {220, -162}, {180, 32}, 18, TextAnchor::MiddleLeft);
  row.m_RewardNum = &layouts::ReadableText(node, "RewardNum", eng::Anchor::TopLeft, {220, -198}, {180, 28}, 18, TextAnchor::MiddleLeft);
  row.m_NewObject = &Area(node, "New", eng::Anchor::TopLeft, {30, -24}, {36, 24}).object();
  eng::PrefabNode alert = Area(node, "Alert", eng::Anchor::BottomCenter, {0, 17}, {600, 26});
  // The ground and the text are children of the alert node, so switching m_AlertObject shows or
  // hides both together.
  layouts::Ground(alert, "AlertGround", kListAlertColor);
  row.m_AlertObject = &alert.object();
  // Stretched over the alert and 16 narrower, which leaves a margin of 8 on either side.
  row.m_AlertText = &layouts::ReadableText(alert, "AlertText", eng::Anchor::StretchAll, {0, 0}, {-16, 0}, 16, TextAnchor::MiddleCenter);
  row.m_AlertText->SetColor(kListAlertTextColor);
  // The buttons keep to the row's right end, whatever its width.
  const auto rowButton = [&](const char* name, eng::Vector2 position) -> CommonButtonViewItem& {
    // LabelledButton is given no anchor, so the button is made at the origin and its rect is then
    // set again from the right edge. The size is passed both times and has to stay the same.
    CommonButtonViewItem& button = layouts::LabelledButton(node, name, {0, 0}, {140, 52});
    eng::PrefabNode(button.sceneObject()).Rect(eng::Anchor::MiddleRight, position, {140, 52});
    return button;
  };
  // At 140 wide this button covers 305 to 165 from the right edge and the change button 155 to 15,
  // a gap of 10. In the 620 wide row it begins at 315 from the left, just past the reward texts,
  // which end at 310.
  CommonButtonViewItem& sequence = rowButton("SequenceButton", {-235, -22});
  PressInto(sequence, row, &MissionScrollViewItemDispData::OnPressSequence);
  // Only the label is kept, for its text; the receive and change buttons are kept whole, so their
  // state can be set as well.
  row.m_ChangeSequence = sequence.m_Label;
  CommonButtonViewItem& receive = rowButton("ReceiveButton", {-85, -78});
  PressInto(receive, row, &MissionScrollViewItemDispData::OnPressReceive);
  row.m_ReceiveButton = &receive;
  // Directly above the receive button in the same column: centres 56 apart and a height of 52
  // leave 4 between them.
  CommonButtonViewItem& change = rowButton("ChangeButton", {-85, -22});
  PressInto(change, row, &MissionScrollViewItemDispData::OnPressChange);
  row.m_ChangeButton = &change;
  return row;
}

// Each layout goes in under the kViewAsset of its presenter, the name MissionPresenter::Setup
// turns into the path it loads. Taking the constant and not a copied string keeps the two in step.
void RegisterMissionLayouts(eng::PrefabRegistry& registry) {
  RegisterUILayoutIfMissing(registry, MissionPresenter::kViewAsset, BuildMissionScreen);
  RegisterUILayoutIfMissing(registry, MissionChangeConfirmScreenModalPresenter::kViewAsset, BuildChangeConfirm);
  RegisterUILayoutIfMissing(registry, MissionReceiveAllConfirmScreenModalPresenter::kViewAsset, BuildReceiveAllConfirm);
  RegisterUILayoutIfMissing(registry, MissionReceiveAllCompletionFullScreenPresenter::kViewAsset,
                            BuildReceiveAllCompletion);
  RegisterUILayoutIfMissing(registry, NewbieMissionPresenter::kViewAsset, BuildNewbieMission);
}

// Ties each presenter class to the UIType it is made from. A presenter added here also needs its
// layout registered above, or its view has nothing to load from these builders.
void RegisterMissionScreens() {
  UIPresenterFactory::Register<MissionPresenter>(UIType::Home_Mission);
  UIPresenterFactory::Register<NewbieMissionPresenter>(UIType::Home_NewbieMission);
  UIPresenterFactory::Register<MissionReceiveAllConfirmScreenModalPresenter>(UIType::Mission_ReceiveAllConfirm);
  UIPresenterFactory::Register<MissionReceiveAllCompletionFullScreenPresenter>(UIType::Mission_ReceiveAllCompletion);
  UIPresenterFactory::Register<MissionChangeConfirmScreenModalPresenter>(UIType::Mission_ChangeConfirm);
}

}  // namespace Vantor
