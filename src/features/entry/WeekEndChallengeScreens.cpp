/*
 * Builds the weekend challenge's windows and the room lobby's deck pane in code, and registers
 * them for use. Each builder creates a node tree, adds the view component and stores links to the
 * parts the view will later fill, hide or lock. Buttons are bound to the view's press methods,
 * which pass the press on to the presenter as events. A layout is registered under the path made
 * from its presenter's own asset name, so loading and building meet at the same key. The row and
 * deck item builders are shared by several screens.
 */
#include "features/entry/WeekEndChallengeScreens.h"

#include <string>

#include "assets/PathUtility.h"
#include "cards/DeckDetailWidgets.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/entry/BattleLobbyDeckPresenter.h"
#include "features/entry/WeekEndChallengeRestartPresenter.h"
#include "features/entry/WeekEndChallengeRewardPresenter.h"
#include "features/entry/WeekEndChallengeRulePresenter.h"
#include "features/entry/WeekEndChallengeTopPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

namespace {

using detail_layouts::Area;
using detail_layouts::Button;
using detail_layouts::Label;

// Battles of a set the record block has stars for.
constexpr int kWecStars = 7;
// Reward cells of one row.
constexpr int kWecRewardSlots = 3;

// Gives a window the standard open and close animation along with its root. The lobby deck pane
// does not use this, as it needs a controller of its own.
eng::PrefabNode AnimatedWindow(eng::PrefabBuilder& b, const char* asset) {
  eng::PrefabNode root = layouts::WindowRoot(b, asset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  return root;
}

// The component lives on the node made here; the caller only keeps a link to it. The four texts
// get no phrase, as their content depends on the run.
WeekEndChallengeTopResult& BuildWecResult(eng::PrefabNode parent) {
  eng::PrefabNode node = Area(parent, "Result", eng::Anchor::TopCenter, {0, -370}, {640, 200});
  auto& result = node.Add<WeekEndChallengeTopResult>();
  result.m_NowBattleNumText = &Label(node, "NowBattleNumText", eng::Anchor::TopLeft, {160, -30}, {300, 40});
  result.m_WinNumText = &Label(node, "WinNumText", eng::Anchor::TopLeft, {480, -30}, {120, 40});
  result.m_WinStreakRecordText = &Label(node, "WinStreakRecordText", eng::Anchor::TopLeft, {160, -80}, {300, 36});
  result.m_WinAllNumText = &Label(node, "WinAllNumText", eng::Anchor::TopLeft, {480, -80}, {300, 36});
  eng::PrefabNode stars = Area(node, "Stars", eng::Anchor::BottomLeft, {320, 60}, {620, 60});
  // Each pass adds one entry to each of the three lists, so the same index means the same star in
  // all of them. An entry left out would shift the marks onto the wrong battle.
  for (int i = 0; i < kWecStars; ++i) {
    // The positions run from 40 to 520 in steps of 80. Stars 60 wide therefore stand 20 apart, and
    // all seven fit in the 620 of the strip.
    eng::PrefabNode star = Area(stars, "Star" + std::to_string(i + 1), eng::Anchor::MiddleLeft, {40.0f + 80 * i, 0},
                                {60, 60});
    // The picture takes no touches, as it is only there to be looked at.
    star.Add<eng::ui::Image>().raycastTarget = false;
    result.m_Stars.emplace_back(&star.object());
    // Neither mark shows until a result says so.
    eng::PrefabNode win = Area(star, "Win", eng::Anchor::StretchAll, {0, 0}, {0, 0});
    win.Add<eng::ui::Image>().raycastTarget = false;
    win.Active(false);
    result.m_WinStars.emplace_back(&win.object());
    eng::PrefabNode lose = Area(star, "Lose", eng::Anchor::StretchAll, {0, 0}, {0, 0});
    lose.Add<eng::ui::Image>().raycastTarget = false;
    lose.Active(false);
    result.m_LoseStars.emplace_back(&lose.object());
  }
  return result;
}

void BuildWecTop(eng::PrefabBuilder& b) {
  eng::PrefabNode root = AnimatedWindow(b, WeekEndChallengeTopPresenter::kViewAsset);
  auto& view = root.Add<WeekEndChallengeTopView>();
  using V = WeekEndChallengeTopView;
  // A full screen of the portrait canvas, top to bottom: the bar (close, help, missions), the period, the run's
  // record, the rule, the reward now in reach, the deck and its buttons, the start.
  layouts::Ground(root, "Ground", layouts::kWindowColor, true);
  // The view wires the close button itself, as it sets up.
  eng::PrefabNode close = Area(root, "CloseButton", eng::Anchor::TopLeft, {70, -70}, {100, 100});
  // Put together by hand because the Button helper used for the others is given a press method to
  // bind, and this one must get none here.
  auto& closeItem = close.Add<CommonButtonViewItem>();
  closeItem.m_ButtonImage = &close.Add<eng::ui::Image>();
  closeItem.m_Button = &close.Add<eng::ui::Button>();
  closeItem.m_Label = &Label(close, "Label", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  layouts::StyleLabelledButton(closeItem, "Common_Close");
  view.m_CloseButton = &closeItem;
  // The headings read as laid out while the challenge is open; the view words them otherwise.
  const auto heading = [&](const char* name, eng::Anchor anchor, eng::Vector2 position, eng::Vector2 size, int fontSize,
                           const char* phrase) -> eng::ui::Text& {
    // Every heading hangs directly from the root with centred text. The result is returned by
    // reference so that the headings the view rewords can be linked; the main title is placed
    // without a link.
    return layouts::ReadableText(root, name, anchor, position, size, fontSize, eng::ui::TextAnchor::MiddleCenter, phrase);
  };
  heading("Title", eng::Anchor::TopCenter, {0, -150}, {640, 50}, 32, "WeekEndChallengeTop_Title");
  view.m_OpenDate = &Label(root, "OpenDate", eng::Anchor::TopCenter, {0, -195}, {640, 36});
  view.m_ResultTitle = &heading("ResultTitle", eng::Anchor::TopCenter, {0, -240}, {640, 40}, 26,
                                "WeekEndChallengeTop_ResultTitle");
  view.m_Result = &BuildWecResult(root);
  view.m_RuleTitle = &heading("RuleTitle", eng::Anchor::TopLeft, {240, -490}, {420, 40}, 26, "WeekEndChallengeTop_RuleTitle");
  view.m_Description = &Label(root, "Description", eng::Anchor::TopCenter, {0, -570}, {640, 130});
  view.m_RewardTitle = &heading("RewardTitle", eng::Anchor::TopCenter, {0, -665}, {640, 40}, 26,
                                "WeekEndChallengeTop_RewardTitle");
  eng::PrefabNode rewardAnchor = Area(root, "RewardAnchor", eng::Anchor::TopLeft, {160, -765}, {150, 150});
  // Both the anchor and the reward item under it are linked, so the view can reach the place
  // itself as well as the cell that stands in it.
  view.m_RewardAnchor = &rewardAnchor.object();
  view.m_NowRewardItem = &layouts::CreateRewardItem(&rewardAnchor.transform(), false);
  view.m_ShowRewardButton = &layouts::StyleLabelledButton(
      Button(root, "ShowRewardButton", eng::Anchor::TopRight, {-170, -765}, {240, 70}, view,
                                    &V::OnPressCheckReward),
      "WeekEndChallengeTop_AllRewards");
  view.m_BannedCardButton = &layouts::StyleLabelledButton(
      Button(root, "BannedCardButton", eng::Anchor::TopRight, {-120, -490}, {200, 60}, view,
                                    &V::OnPressBannedCards),
      "WeekEndChallengeTop_BannedCards");
  eng::PrefabNode notice = Area(root, "HasBannedCardNotice", eng::Anchor::BottomCenter, {0, 450}, {640, 36});
  Label(notice, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // Hidden from the start, so the notice is not seen before the deck has been looked at. The link
  // goes to the whole node, which takes the text with it when switched.
  notice.Active(false);
  view.m_HasBannedCardNotice = &notice.object();
  eng::PrefabNode deck = Area(root, "DeckViewItem", eng::Anchor::BottomCenter, {0, 330}, {640, 200});
  deck.Add<eng::ui::Image>().SetColor(layouts::kRowColor);
  // The whole deck area acts as a button and calls the same method as the separate view button
  // below it. Choosing another deck has its own button.
  deck.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &V::OnPressDeckCheck);
  view.m_DeckViewItem = &layouts::BuildLobbyDeckItem(deck);
  view.m_EditDeckButton = &layouts::StyleLabelledButton(
      Button(root, "EditDeckButton", eng::Anchor::BottomLeft, {130, 190}, {210, 64}, view,
                                  &V::OnPressDeckSelect),
      "WeekEndChallengeTop_ChooseDeck");
  view.m_CheckDeckButton = &layouts::StyleLabelledButton(
      Button(root, "CheckDeckButton", eng::Anchor::BottomLeft, {355, 190}, {210, 64}, view,
                                   &V::OnPressDeckCheck),
      "WeekEndChallengeTop_ViewDeck");
  view.m_RemineText = &Label(root, "RemineText", eng::Anchor::BottomRight, {-95, 190}, {170, 36});
  view.m_ReadyButton = &layouts::StyleLabelledButton(
      Button(root, "ReadyButton", eng::Anchor::BottomRight, {-200, 90}, {320, 100}, view,
                               &V::OnPressWecReady),
      "WeekEndChallengeTop_Start");
  view.m_RetryButton = &layouts::StyleLabelledButton(
      Button(root, "RetryButton", eng::Anchor::BottomLeft, {140, 90}, {240, 80}, view,
                               &V::OnPressReset),
      "WeekEndChallengeTop_NewRun");
  view.m_MissionButton = &layouts::StyleLabelledButton(
      Button(root, "MissionButton", eng::Anchor::TopRight, {-200, -70}, {170, 70}, view,
                                 &V::OnPressMission),
      "WeekEndChallengeTop_Missions");
  eng::PrefabNode help = Area(root, "SubTutoButton", eng::Anchor::TopRight, {-60, -70}, {90, 70});
  // Without a graphic the button would have no area to receive a tap.
  help.Add<eng::ui::Image>();
  auto& helpButton = help.Add<eng::ui::Button>();
  layouts::CaptionOn(help, "WeekEndChallengeTop_Help");
  helpButton.onClick.AddPersistentListener(view, &V::OnPressSubTutorial);
  view.m_SubTUtoButton = &helpButton;
}

// The presses travel from the buttons to the view's press methods, then through its events to the
// presenter, which ignores them while a reset is under way.
void BuildWecRestart(eng::PrefabBuilder& b) {
  eng::PrefabNode root = AnimatedWindow(b, WeekEndChallengeRestartPresenter::kViewAsset);
  auto& view = root.Add<WeekEndChallengeRestartView>();
  using V = WeekEndChallengeRestartView;
  // The dim ground covers the screen behind the panel; the panel's own ground is a separate one
  // inside the frame.
  layouts::Ground(root, "Dim", layouts::kDimColor, true);
  eng::PrefabNode frame = Area(root, "ModalItem", eng::Anchor::MiddleCenter, {0, 0}, {660, 560});
  layouts::Ground(frame, "PanelGround", layouts::kWindowColor);
  auto& modal = frame.Add<CommonScreenModalViewItem>();
  modal.m_titleText = &layouts::ReadableText(frame, "Title", eng::Anchor::TopCenter, {0, -45}, {600, 50}, 30,
                                             eng::ui::TextAnchor::MiddleCenter, "WeekEndChallengeRestart_Title");
  modal.m_mainText = &layouts::ReadableText(frame, "MainText", eng::Anchor::TopCenter, {0, -115}, {600, 60}, 22,
                                            eng::ui::TextAnchor::MiddleCenter, "WeekEndChallengeRestart_Main");
  modal.m_subText = &Label(frame, "SubText", eng::Anchor::TopCenter, {0, -160}, {600, 36});
  modal.m_warningText = &Label(frame, "WarningText", eng::Anchor::TopCenter, {0, -200}, {600, 36});
  // The view finds this button through the modal item to lock or unlock it, so the link must be
  // set even though the press is already bound here.
  modal.m_decideButton = &layouts::StyleLabelledButton(
      Button(frame, "DecideButton", eng::Anchor::BottomCenter, {150, 70}, {260, 90}, view, &V::OnPressReset),
      "WeekEndChallengeTop_NewRun");
  modal.m_cancelButton = &layouts::StyleLabelledButton(
      Button(frame, "CancelButton", eng::Anchor::BottomCenter, {-150, 70}, {260, 90}, view, &V::OnPressClose),
      "Common_Cancel");
  layouts::ReadableText(frame, "CostHeading", eng::Anchor::MiddleCenter, {0, 70}, {600, 36}, 22,
                        eng::ui::TextAnchor::MiddleCenter, "WeekEndChallengeRestart_Cost");
  layouts::ReadableText(frame, "CostArrow", eng::Anchor::MiddleCenter, {0, 20}, {60, 48}, 26,
                        eng::ui::TextAnchor::MiddleCenter, "WeekEndChallengeRestart_Arrow");
  view.m_ModalItem = &modal;
  // The owned count and the count after paying stand at -140 and 140, on the same height as the
  // arrow at 0, so the three read as one line from left to right.
  view.m_HasItem = &Label(frame, "HasItem", eng::Anchor::MiddleCenter, {-140, 20}, {200, 48});
  view.m_AfterItem = &Label(frame, "AfterItem", eng::Anchor::MiddleCenter, {140, 20}, {200, 48});
  // Left switched on here; the view's setup words it when the restart is not possible and hides it
  // otherwise.
  view.m_CanNotBuyText = &Label(frame, "CanNotBuyText", eng::Anchor::MiddleCenter, {0, -60}, {600, 40});
}

// One row of the reward list, used as the template from which the presenter clones the others. The
// row stretches with its parent's width but is always 220 high.
WeekEndChallengeRewardItem& BuildWecRewardRow(eng::PrefabNode parent) {
  eng::PrefabNode node = Area(parent, "RewardItem", eng::Anchor::StretchTop, {0, -120}, {0, 220});
  node.Add<eng::ui::Image>().SetColor(layouts::kRowColor);
  auto& row = node.Add<WeekEndChallengeRewardItem>();
  row.m_Title = &Label(node, "Title", eng::Anchor::TopLeft, {200, -30}, {360, 40});
  eng::PrefabNode acquired = Area(node, "AcquiredObject", eng::Anchor::TopRight, {-60, -30}, {80, 40});
  acquired.Add<eng::ui::Image>().raycastTarget = false;
  // Off until a setup finds the win count reached; a row set up with -1 keeps it off.
  acquired.Active(false);
  row.m_AcquiredObject = &acquired.object();
  for (int i = 0; i < kWecRewardSlots; ++i) {
    // Slots 170 wide at 110, 300 and 490 leave 20 between them. The list order is the order in
    // which the row hands out its rewards, so the first reward lands on the left.
    eng::PrefabNode slot = Area(node, "Slot" + std::to_string(i), eng::Anchor::BottomLeft, {110.0f + 190 * i, 90},
                                {170, 170});
    // The reward's picture over the slot, its count in the top right corner, its name and what earns it below.
    CommonRewardViewItem& item = layouts::CreateLabelledRewardItem(&slot.transform());
    row.m_ItemList.emplace_back(&item);
  }
  row.m_ItemText = &Label(node, "ItemText", eng::Anchor::BottomRight, {-220, 90}, {400, 160});
  return row;
}

// Passes no title phrase, because this list has a period of its own to show at the top.
void BuildWecReward(eng::PrefabBuilder& b) { layouts::BuildRewardListView(b, WeekEndChallengeRewardPresenter::kViewAsset); }

// The panel can be closed in two ways: by a tap on the root, bound here, and by the button inside
// the panel, which the presenter binds when the view is loaded.
void BuildWecRule(eng::PrefabBuilder& b) {
  eng::PrefabNode root = AnimatedWindow(b, WeekEndChallengeRulePresenter::kViewAsset);
  auto& view = root.Add<WeekEndChallengeRuleView>();
  using V = WeekEndChallengeRuleView;
  // A tap anywhere closes it.
  root.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0));
  // The clear image on the same node gives this button its touch area over the whole window while
  // staying invisible.
  root.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &V::OnPressClose);
  // Kept as a constant because the close button's position is worked out from the panel's height.
  constexpr eng::Vector2 kPanel = {640, 620};
  eng::PrefabNode panel = layouts::TitledPanel(root, "WeekEndChallenge_Rule_Title", kPanel);
  // The rule's own text comes from the challenge's record.
  view.m_Description = &layouts::Explanation(panel, "Description", 120, 300, {}, 28);
  view.m_TapOnStartText = &layouts::ReadableText(panel, "TapOnStartText", eng::Anchor::StretchBottom, {0, 150},
                                                 {-60, 40}, 24, eng::ui::TextAnchor::MiddleCenter,
                                                 "WeekEndChallenge_Rule_TapOnStart");
  // Half of 620 is 310, so the button stands at -240, which is 70 above the panel's lower edge
  // when measured from its centre. It follows along if the panel's height changes.
  view.m_CloseButtonInBattle = &layouts::Captioned(
      layouts::LabelledButton(panel, "CloseButtonInBattle", {0, -kPanel.y / 2 + 70}, {280, 84}), "Common_Close");
}

// States "Wait", "Ready" and "Lock"; the triggers "Wait", "Ready", "lock" and "unlock" (back to "Ready").
std::shared_ptr<eng::anim::AnimatorController> LobbyDeckAnimator() {
  using eng::anim::AnimatorConditionMode;
  using eng::anim::AnimatorControllerParameterType;
  auto controller = eng::anim::AnimatorController::Create("LobbyDeck");
  auto& layer = controller->baseLayer();
  // These names must match the targets in the table below and the default state at the end.
  for (const char* state : {"Wait", "Ready", "Lock"}) layer.AddState(state);
  // The trigger names come from the view's constants, so the view and the controller cannot drift
  // apart. Two triggers lead to "Ready", one for a deck made ready and one for the lock being
  // lifted.
  const std::pair<const char*, const char*> triggers[] = {{BattleLobbyDeckView::kWaitTrigger, "Wait"},
                                                          {BattleLobbyDeckView::kReadyTrigger, "Ready"},
                                                          {BattleLobbyDeckView::kLockTrigger, "Lock"},
                                                          {BattleLobbyDeckView::kUnlockTrigger, "Ready"}};
  for (const auto& [trigger, to] : triggers) {
    controller->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
    // A transition from any state needs just one entry per trigger, whatever state the pane is in.
    // Barring a transition to itself keeps a repeated "Ready" from starting that state over.
    layer.AddAnyStateTransition(to).When(AnimatorConditionMode::If, trigger).canTransitionToSelf = false;
  }
  // The pane starts in "Wait" until the first trigger is fired.
  layer.defaultState = "Wait";
  return controller;
}

// Builds two deck panels, one for no choice yet and one for the chosen deck, and leaves it to the
// view to fill them. The animator is linked to the view so that it can fire the triggers set up
// above.
void BuildLobbyDeck(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root(BattleLobbyDeckPresenter::kViewAsset);
  root.Rect(eng::Anchor::StretchAll);
  auto& view = root.Add<BattleLobbyDeckView>();
  using V = BattleLobbyDeckView;
  auto& animator = root.Add<eng::anim::Animator>();
  animator.SetController(LobbyDeckAnimator());
  view.m_Animator = &animator;
  // The room lobby's deck pane: a dark ground under its title, the deck chosen (a press shows its cards) or the
  // way to choose one.
  layouts::Ground(root, "PaneGround", layouts::kWindowColor);
  // Placed without a phrase, so the wording has to be set later through this link.
  view.m_Title = &layouts::ReadableText(root, "Title", eng::Anchor::TopCenter, {0, -30}, {500, 40}, 26,
                                        eng::ui::TextAnchor::MiddleCenter);
  // This panel and the selected one share the same centre and size, so showing both at once would
  // draw them over each other.
  eng::PrefabNode notSelected = Area(root, "NotSelectDeckViewItem", eng::Anchor::MiddleCenter, {0, 0}, {620, 200});
  view.m_NotSelectDeckViewItem = &layouts::BuildLobbyDeckItem(notSelected);
  layouts::Captioned(
      Button(notSelected, "SelectButton", eng::Anchor::MiddleCenter, {0, 0}, {300, 90}, view, &V::OnPressDeckSelect),
      "BattleLobby_DeckSelect");
  eng::PrefabNode selected = Area(root, "SelectedDeckViewItem", eng::Anchor::MiddleCenter, {0, 0}, {620, 200});
  selected.Add<eng::ui::Image>().SetColor(layouts::kRowColor);
  // The ground of the chosen deck doubles as a button that shows its cards, while changing the
  // deck has a button of its own further down.
  selected.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &V::OnPressDeckCheck);
  view.m_SelectedDeckViewItem = &layouts::BuildLobbyDeckItem(selected);
  // Below the deck, clear of its counts.
  layouts::Captioned(
      Button(selected, "ChangeButton", eng::Anchor::BottomRight, {-100, -36}, {180, 56}, view, &V::OnPressDeckChange),
      "BattleLobby_DeckChange");
}

}  // namespace

namespace layouts {

// Shared by every list that uses the reward view, each under its own asset name. A null title
// phrase simply leaves the title out.
void BuildRewardListView(eng::PrefabBuilder& b, const char* asset, const char* titlePhrase) {
  eng::PrefabNode root = AnimatedWindow(b, asset);
  auto& view = root.Add<WeekEndChallengeRewardView>();
  using V = WeekEndChallengeRewardView;
  layouts::Ground(root, "Dim", layouts::kDimColor, true);
  // A list without a period of its own (the room's first-match rewards) names itself there instead.
  if (titlePhrase)
    layouts::ReadableText(root, "Title", eng::Anchor::TopCenter, {0, -70}, {480, 44}, 30, eng::ui::TextAnchor::MiddleCenter,
                          titlePhrase);
  view.m_OpenDateText = &Label(root, "OpenDateText", eng::Anchor::TopCenter, {0, -130}, {600, 40});
  eng::PrefabNode rows = Area(root, "Rows", eng::Anchor::StretchAll, {0, -60}, {-80, -200});
  auto& column = rows.Add<eng::ui::VerticalLayoutGroup>();
  // Spare height in the column is not shared out among the rows, which would otherwise pull a
  // short list apart.
  column.childForceExpandHeight = false;
  // Each row keeps its own height: the rows stand one under the other.
  column.childControlHeight = false;
  // Rows of 220 with this gap start 230 apart, so three of them take 680.
  column.spacing = 10;
  // The template is a child of the column, and the presenter puts its clones under the same
  // parent, which is what makes the column line them up.
  view.m_TemplateItem = &BuildWecRewardRow(rows);
  layouts::Captioned(Button(root, "CloseButton", eng::Anchor::TopLeft, {70, -70}, {110, 70}, view, &V::OnPressClose),
                     "Common_Close");
}

// Adds the deck item to a node the caller has already placed and sized, so the caller decides on
// ground and buttons. The parts are tied to the node's edges, which lets the same layout serve
// widths of 620 and 640.
BattleLobbyDeckViewItem& BuildLobbyDeckItem(eng::PrefabNode node) {
  auto& item = node.Add<BattleLobbyDeckViewItem>();
  item.m_DeckName = &Label(node, "DeckName", eng::Anchor::TopCenter, {0, -24}, {480, 40});
  eng::PrefabNode influence = Area(node, "InfluenceImage", eng::Anchor::TopLeft, {40, -40}, {60, 60});
  item.m_InfluenceImage = &influence.Add<eng::ui::Image>();
  item.m_OrgViewItem = &BuildOrgEmblems(Area(node, "Org", eng::Anchor::TopLeft, {130, -40}, {180, 60}));
  // The two anchors are empty places, linked by their transforms so that something can be put
  // under them later.
  item.m_AvatarAnchor = &Area(node, "AvatarAnchor", eng::Anchor::MiddleLeft, {60, 0}, {110, 160}).transform();
  item.m_CardbackAnchor = &Area(node, "CardbackAnchor", eng::Anchor::MiddleRight, {-60, 0}, {90, 130}).transform();
  item.m_CardNum = &Label(node, "CardNum", eng::Anchor::BottomLeft, {80, 30}, {140, 32});
  item.m_CardNumMax = &Label(node, "CardNumMax", eng::Anchor::BottomLeft, {200, 30}, {120, 32});
  item.m_MinionNum = &Label(node, "MinionNum", eng::Anchor::BottomRight, {-260, 30}, {100, 32});
  item.m_SpellNum = &Label(node, "SpellNum", eng::Anchor::BottomRight, {-160, 30}, {100, 32});
  item.m_RelicNum = &Label(node, "RelicNum", eng::Anchor::BottomRight, {-60, 30}, {100, 32});
  // The gauge is drawn 420 x 160: scaled to stand between the name and the counts along the bottom edge, which
  // its card counts and cost labels would otherwise cross.
  eng::PrefabNode costs = Area(node, "CostGraf", eng::Anchor::MiddleCenter, {0, 0}, {420, 160});
  // At this scale the gauge measures 252 x 96. Centred in a node 200 high, it reaches from 52 to
  // 148 above the lower edge, clear of the counts that end at 46 and of the name that begins at
  // 156.
  costs.LocalScale({0.6f, 0.6f, 1});
  item.m_CostGraf = &BuildCostGauge(costs);
  item.m_UseExpansionImages =
      &BuildExpansionStrip(Area(node, "UseExpansionImages", eng::Anchor::TopRight, {-160, -40}, {240, 40}), 4);
  return item;
}

}  // namespace layouts

// Registers the builders without running them; only the rule layout is checked for an earlier
// entry, so this is to be called once per registry.
void RegisterWeekEndChallengeLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath(WeekEndChallengeTopPresenter::kViewAsset), BuildWecTop);
  registry.Add(PathUtility::GetUIPrefabPath(WeekEndChallengeRestartPresenter::kViewAsset), BuildWecRestart);
  registry.Add(PathUtility::GetUIPrefabPath(WeekEndChallengeRewardPresenter::kViewAsset), BuildWecReward);
  // Goes through the guarded function, since the rule layout may already have been added on its
  // own.
  RegisterWeekEndChallengeRuleLayout(registry);
  registry.Add(PathUtility::GetUIPrefabPath(BattleLobbyDeckPresenter::kViewAsset), BuildLobbyDeck);
}

// Lets the rule panel be registered without the other challenge screens.
void RegisterWeekEndChallengeRuleLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(WeekEndChallengeRulePresenter::kViewAsset);
  // The check makes repeated calls harmless, in whichever order this and the full registration
  // come.
  if (!registry.Contains(path)) registry.Add(path, BuildWecRule);
}

// Ties each screen type to its presenter class, then adds the layouts if there is an engine to
// hold them. With no current engine only the presenters are registered.
void RegisterWeekEndChallengeScreens() {
  UIPresenterFactory::Register<WeekEndChallengeTopPresenter>(UIType::WeekEndChallenge_Top);
  UIPresenterFactory::Register<WeekEndChallengeRewardPresenter>(UIType::WeekEndChallenge_Reward);
  UIPresenterFactory::Register<WeekEndChallengeRestartPresenter>(UIType::WeekEndChallenge_Restart);
  UIPresenterFactory::Register<WeekEndChallengeRulePresenter>(UIType::WeekEndChallenge_Rule);
  UIPresenterFactory::Register<BattleLobbyDeckPresenter>(UIType::Lobby_YourDeck);
  if (eng::Engine::HasCurrent()) {
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    // The top screen stands for the whole set here. The rule panel would not do as a sign, because
    // it can be present alone while the other layouts are still to be added.
    if (!registry.Contains(PathUtility::GetUIPrefabPath(WeekEndChallengeTopPresenter::kViewAsset)))
      RegisterWeekEndChallengeLayouts(registry);
  }
}

}  // namespace Vantor
