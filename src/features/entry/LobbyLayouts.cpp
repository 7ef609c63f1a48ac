/*
 * Builds the templates of the room lobby's screens and hands them to the prefab registry.
 * RegisterLobbyLayouts pairs each asset name with a builder, and a builder makes the root node,
 * puts the view component on it, adds the child parts and stores pointers to them in the view's
 * fields. Button presses are bound to member functions of that same view. The two player panes
 * share PaneRoot, PaneButton and BuildPlayerBlock, and the lobby itself holds just anchors for the
 * panes and the deck. Texts and buttons keep fixed places, so the numbers within one builder
 * depend on each other.
 */
#include "features/entry/LobbyLayouts.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/entry/BattleLobbyInviteFriendPresenter.h"
#include "features/entry/BattleLobbyPlayerPanes.h"
#include "features/entry/BattleLobbyPresenter.h"
#include "features/entry/BattleLobbyRewardPresenter.h"
#include "features/entry/WeekEndChallengeScreens.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

using detail_layouts::Area;
using detail_layouts::Button;
using detail_layouts::Label;

// One state per trigger of the same name, entered from any state; the first one is where it rests.
std::shared_ptr<eng::anim::AnimatorController> LobbyStatesAnimator(const char* name,
                                                                  std::initializer_list<const char*> states) {
  using eng::anim::AnimatorConditionMode;
  using eng::anim::AnimatorControllerParameterType;
  // For {"Wait", "Ready"} this gives two states, two triggers and two any-state transitions, with
  // "Wait" as the resting state.
  auto controller = eng::anim::AnimatorController::Create(name);
  auto& layer = controller->baseLayer();
  for (const char* state : states) {
    layer.AddState(state);
    controller->AddParameter(state, AnimatorControllerParameterType::Trigger);
    // A trigger fired again while its state is already current must not restart that state, so the
    // transition to itself is switched off.
    layer.AddAnyStateTransition(state).When(AnimatorConditionMode::If, state).canTransitionToSelf = false;
  }
  // Dereferences the first element, so the list must hold at least one name.
  layer.defaultState = *states.begin();
  return controller;
}

// A pane of the room lobby, over the lobby's anchor for it: a dark ground and the pane's heading in its top right
// corner (whose side it is), so that it reads on its own as well.
eng::PrefabNode PaneRoot(eng::PrefabBuilder& b, const char* asset, const char* headingPhrase) {
  eng::PrefabNode root = b.Root(asset);
  // The pane has no size of its own: it stretches over whatever anchor it is put under, which
  // BuildLobby makes 680 by 300.
  root.Rect(eng::Anchor::StretchAll);
  layouts::Ground(root, "PaneGround", layouts::kWindowColor);
  layouts::ReadableText(root, "Heading", eng::Anchor::TopRight, {-110, -40}, {200, 40}, 24,
                        eng::ui::TextAnchor::MiddleRight, headingPhrase);
  return root;
}

// A pane's button with its caption, the phrase `phrase`.
template <class View>
CommonButtonViewItem& PaneButton(eng::PrefabNode root, std::string name, eng::Anchor anchor, eng::Vector2 position,
                                 eng::Vector2 size, View& view, void (View::*press)(), const char* phrase) {
  // The caption goes onto the finished button, and the item is returned so that a caller can keep
  // it or its scene object.
  return layouts::Captioned(Button(root, std::move(name), anchor, position, size, view, press), phrase);
}

// The profile parts of a pane: avatar, name, title, rank image, name and label, win count.
void BuildPlayerBlock(eng::PrefabNode root, BattleLobbyPlayerView& view) {
  using eng::ui::TextAnchor;
  // Both pane views pass through here as BattleLobbyPlayerView, so a part added or moved here
  // changes both panes alike.
  view.m_AvatarAnchor = &Area(root, "AvatarAnchor", eng::Anchor::TopLeft, {90, -90}, {140, 140}).transform();
  view.m_UserName = &layouts::ReadableText(root, "UserName", eng::Anchor::TopLeft, {330, -50}, {300, 44}, 28,
                                           TextAnchor::MiddleLeft);
  view.m_TitleAnchor = &Area(root, "TitleAnchor", eng::Anchor::TopLeft, {330, -100}, {300, 40}).transform();
  eng::PrefabNode rank = Area(root, "RankImage", eng::Anchor::TopLeft, {90, -200}, {80, 80});
  // m_RankImage is a holder inside the view, not a pointer: only its m_Image is filled here, as
  // for m_RankNameImage below.
  view.m_RankImage.m_Image = &rank.Add<eng::ui::Image>();
  view.m_RankText = &layouts::ReadableText(root, "RankText", eng::Anchor::TopLeft, {250, -180}, {180, 36}, 22,
                                           TextAnchor::MiddleLeft);
  eng::PrefabNode rankName = Area(root, "RankNameImage", eng::Anchor::TopLeft, {250, -220}, {180, 36});
  view.m_RankNameImage.m_Image = &rankName.Add<eng::ui::Image>();
  view.m_WinCount = &layouts::ReadableText(root, "WinCount", eng::Anchor::TopLeft, {480, -200}, {120, 40}, 22,
                                           TextAnchor::MiddleLeft);
}

// This player's own pane: the shared profile block, then the room number, its copy button and the
// reward button along the foot.
void BuildLobbyYour(eng::PrefabBuilder& b) {
  eng::PrefabNode root = PaneRoot(b, BattleLobbyYourPresenter::kViewAsset, "BattleLobby_YouHeading");
  auto& view = root.Add<BattleLobbyYourView>();
  using V = BattleLobbyYourView;
  auto& animator = root.Add<eng::anim::Animator>();
  // The strings are state and trigger names at once, so code that moves this pane to another state
  // has to fire exactly these names.
  animator.SetController(LobbyStatesAnimator("LobbyYour", {"Wait", "Ready"}));
  view.m_Animator = &animator;
  BuildPlayerBlock(root, view);
  view.m_RoomIdText = &layouts::ReadableText(root, "RoomIdText", eng::Anchor::BottomLeft, {200, 40}, {360, 40}, 24,
                                             eng::ui::TextAnchor::MiddleLeft);
  // The copy button is not kept in the view; its press handler is the one link between them. It is
  // 140 wide and 150 left of the reward button, which leaves a gap of 10.
  PaneButton(root, "CopyRoomIdButton", eng::Anchor::BottomRight, {-230, 40}, {140, 56}, view, &V::OnPressCopyRoomId,
             "Common_Copy");
  // The view gets the scene object of this button rather than the button item, so it can address
  // the button as a whole.
  view.m_RewardCheckButton = &PaneButton(root, "RewardCheckButton", eng::Anchor::BottomRight, {-80, 40}, {140, 56}, view,
                                         &V::OnPressCheckReward, "BattleLobby_RewardCheck")
                                  .sceneObject();
}

// The other player's pane. It has the same profile block, plus the parts for inviting, befriending
// and removing somebody.
void BuildLobbyOpponent(eng::PrefabBuilder& b) {
  eng::PrefabNode root = PaneRoot(b, BattleLobbyOpponentPresenter::kViewAsset, "BattleLobby_OpponentHeading");
  auto& view = root.Add<BattleLobbyOpponentView>();
  using V = BattleLobbyOpponentView;
  auto& animator = root.Add<eng::anim::Animator>();
  // Two states more than the player's own pane, and "NotInvite" comes first because the pane rests
  // there until a trigger is fired.
  animator.SetController(LobbyStatesAnimator("LobbyOpponent", {"NotInvite", "Invite", "Wait", "Ready"}));
  view.m_Animator = &animator;
  BuildPlayerBlock(root, view);
  view.m_InvitingText = &layouts::ReadableText(root, "InvitingText", eng::Anchor::MiddleCenter, {0, 0}, {500, 44}, 24,
                                               eng::ui::TextAnchor::MiddleCenter);
  // One line of four along the pane's foot; which of them shows depends on who the opponent is.
  PaneButton(root, "InviteFriendButton", eng::Anchor::BottomLeft, {100, 40}, {160, 56}, view, &V::OnPressInviteFriend,
             "Common_Invite");
  // Each button starts 170 to the right of the one before and is 160 wide, so 10 stays free
  // between neighbours. Changing one width means moving the buttons after it.
  PaneButton(root, "CancelInviteButton", eng::Anchor::BottomLeft, {270, 40}, {160, 56}, view, &V::OnPressCancelInvite,
             "BattleLobby_CancelInvite");
  view.m_FriendRequestButton = &PaneButton(root, "FriendRequestButton", eng::Anchor::BottomLeft, {440, 40}, {160, 56},
                                           view, &V::OnPressRequestFriend, "BattleLobby_FriendRequest")
                                    .sceneObject();
  view.m_KickFriendButton = &PaneButton(root, "KickFriendButton", eng::Anchor::BottomLeft, {610, 40}, {160, 56}, view,
                                        &V::OnPressKickFriend, "BattleLobby_Kick")
                                 .sceneObject();
  // The mark is built inactive and stays hidden until it is activated through m_FirstBattle. Its
  // image takes no raycasts, so it cannot swallow presses meant for something beneath it.
  eng::PrefabNode first = Area(root, "FirstBattle", eng::Anchor::TopRight, {-80, -40}, {120, 48});
  first.Add<eng::ui::Image>().raycastTarget = false;
  first.Active(false);
  view.m_FirstBattle = &first.object();
}

// The lobby screen around the panes. It creates no pane itself: the three anchors are stored in
// the view as the places where the two panes and the deck view belong.
void BuildLobby(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleLobbyPresenter::kViewAsset);
  auto& view = root.Add<BattleLobbyView>();
  using V = BattleLobbyView;
  auto& animator = root.Add<eng::anim::Animator>();
  animator.SetController(LobbyStatesAnimator("Lobby", {"Wait", "Ready", "ReadyForEachOther"}));
  view.m_Animator = &animator;
  // The two pane anchors are 320 apart (-220 and -540) and 300 high, so 20 remains between the
  // panes. A taller pane needs the second anchor moved down as well.
  view.m_YourViewAnchor = &Area(root, "YourViewAnchor", eng::Anchor::TopCenter, {0, -220}, {680, 300}).transform();
  view.m_OppnentViewAnchor =
      &Area(root, "OppnentViewAnchor", eng::Anchor::TopCenter, {0, -540}, {680, 300}).transform();
  view.m_DeckViewAnchor = &Area(root, "DeckViewAnchor", eng::Anchor::BottomCenter, {0, 380}, {680, 260}).transform();
  // The ready and cancel buttons have the same place and size, so the two are meant to take turns.
  // The view gets no pointer to either, unlike the dismiss button beside them.
  Button(root, "ReadyButton", eng::Anchor::BottomCenter, {160, 120}, {260, 90}, view, &V::OnPressReady);
  Button(root, "CancelButton", eng::Anchor::BottomCenter, {160, 120}, {260, 90}, view, &V::OnPressCancel);
  view.m_DismissButton =
      &Button(root, "DismissButton", eng::Anchor::BottomCenter, {-160, 120}, {260, 90}, view, &V::OnPressDismiss);
  Button(root, "HelpButton", eng::Anchor::TopRight, {-70, -70}, {90, 90}, view, &V::OnPressSubTutorial);
}

// Fills one row of the friend list. The node is the list's item template and `row` the component
// whose pointers are set.
BattleLobbyInviteFriendScrollViewItem& BuildInviteRow(eng::PrefabNode node, BattleLobbyInviteFriendScrollViewItem& row) {
  using R = BattleLobbyInviteFriendScrollViewItem;
  row.m_AvatarAnchor = &Area(node, "AvatarAnchor", eng::Anchor::MiddleLeft, {70, 0}, {120, 120}).transform();
  eng::PrefabNode rank = Area(node, "RankImage", eng::Anchor::MiddleLeft, {170, 20}, {64, 64});
  row.m_RankImage.m_Image = &rank.Add<eng::ui::Image>();
  row.m_TitleAnchor = &Area(node, "TitleAnchor", eng::Anchor::MiddleLeft, {300, 40}, {200, 40}).transform();
  row.m_UserName = &Label(node, "UserName", eng::Anchor::MiddleLeft, {300, 0}, {220, 40});
  // The last login time and the online status lie on the same spot, so a row has room for one of
  // them at a time.
  row.m_LastLoginTime = &Label(node, "LastLoginTime", eng::Anchor::MiddleLeft, {300, -40}, {220, 36});
  row.m_OnlineStatus = &Label(node, "OnlineStatus", eng::Anchor::MiddleLeft, {300, -40}, {220, 36});
  // The caption gets an empty phrase here, so its words have to be set when the row is filled.
  row.m_InviteButton = &layouts::Captioned(
      Button(node, "InviteButton", eng::Anchor::MiddleRight, {-100, 0}, {170, 64}, row, &R::OnPressInvite), {});
  return row;
}

// The full-screen list: title and description at the top, the scroll list between, the close
// button at the foot.
void BuildInviteFriendList(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleLobbyInviteFriendPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleLobbyInviteFriendView>();
  root.Add<eng::ui::Image>().SetColor(eng::Color(0.08f, 0.09f, 0.13f, 1));
  view.m_Title = &Label(root, "Title", eng::Anchor::TopCenter, {0, -60}, {600, 50});
  view.m_Discription = &Label(root, "Discription", eng::Anchor::TopCenter, {0, -130}, {640, 44});
  eng::PrefabNode listNode = root.Child("InviteFriendScrollView");
  listNode.Rect(eng::Anchor::StretchAll);
  // The list stretches with the screen but keeps 20 free at each side, 160 below for the close
  // button and 180 above for the title and description. On a canvas 720 wide that leaves 680, the
  // width of a row.
  listNode.rect().SetOffsetMin({20, 160});
  listNode.rect().SetOffsetMax({-20, -180});
  layouts::ScrollListOptions options;
  options.dispNum = 6;
  // A row is 150 high and the margin adds 10, so rows follow each other every 160 and six of them
  // take 960.
  options.itemSize = {680, 150};
  options.margin = {0, 10};
  options.noItemPanel = true;
  auto made = layouts::ScrollListWithItem<BattleLobbyInviteFriendScrollView, BattleLobbyInviteFriendScrollViewItem>(
      listNode, options);
  // The parts are built once, on the item template, and not per friend.
  BuildInviteRow(made.parts.itemTemplate, made.item);
  view.m_InviteFriendScrollView = &made.list;
  view.m_CloseButton = &layouts::Captioned(Button(root, "CloseButton", eng::Anchor::BottomCenter, {0, 80}, {260, 80},
                                                  view, &BattleLobbyInviteFriendView::OnPressClose),
                                           {});
}

// The confirm dialog. Its parts hang under a centred panel and not under the root, so their
// positions count from the panel's edges.
void BuildInviteFriendConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleLobbyInviteFriendConfirmPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleLobbyInviteFriendConfirmView>();
  using V = BattleLobbyInviteFriendConfirmView;
  eng::PrefabNode panel = Area(root, "Panel", eng::Anchor::MiddleCenter, {0, 0}, {640, 460});
  panel.Add<eng::ui::Image>().SetColor(eng::Color(0.12f, 0.14f, 0.2f, 1));
  view.m_Title = &Label(panel, "Title", eng::Anchor::TopCenter, {0, -50}, {580, 48});
  view.m_ConfirmText = &Label(panel, "ConfirmText", eng::Anchor::MiddleCenter, {0, 30}, {580, 120});
  view.m_InviteButton = &Button(panel, "InviteButton", eng::Anchor::BottomCenter, {140, 70}, {240, 72}, view, &V::OnPressInvite);
  view.m_CancelButton = &Button(panel, "CancelButton", eng::Anchor::BottomCenter, {-140, 70}, {240, 72}, view, &V::OnPressCancel);
  // Styling comes last because it works on the finished buttons, through the pointers just stored
  // in the view.
  layouts::StyleLabelledButton(*view.m_InviteButton);
  layouts::StyleLabelledButton(*view.m_CancelButton);
}

}  // namespace

// A path the registry already holds is left alone, so a template registered earlier wins over the
// one built here, and a second call adds nothing.
void RegisterLobbyLayouts(eng::PrefabRegistry& registry) {
  const auto add = [&registry](const char* asset, void (*build)(eng::PrefabBuilder&)) {
    const std::string path = PathUtility::GetUIPrefabPath(asset);
    if (!registry.Contains(path)) registry.Add(path, build);
  };
  // The asset name given here and the one the builder passes to its root are the same constant;
  // keep the two in step when adding a template.
  add(BattleLobbyPresenter::kViewAsset, BuildLobby);
  add(BattleLobbyYourPresenter::kViewAsset, BuildLobbyYour);
  add(BattleLobbyOpponentPresenter::kViewAsset, BuildLobbyOpponent);
  add(BattleLobbyInviteFriendPresenter::kViewAsset, BuildInviteFriendList);
  add(BattleLobbyInviteFriendConfirmPresenter::kViewAsset, BuildInviteFriendConfirm);
  // The shared reward builder takes more arguments than a registry entry offers, so a lambda
  // supplies them. It captures nothing, as it must to convert to the plain function pointer `add`
  // expects.
  add(BattleLobbyRewardPresenter::kViewAsset, [](eng::PrefabBuilder& b) {
    layouts::BuildRewardListView(b, BattleLobbyRewardPresenter::kViewAsset, "BattleLobby_Reward_Title");
  });
}

}  // namespace Vantor
