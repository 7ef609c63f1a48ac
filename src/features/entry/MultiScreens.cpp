/*
 * Builds the templates of the multiplayer menu, the room menu, the room number dialog and the
 * invitation notice, and registers the presenters of the multiplayer and lobby screens.
 * RegisterMultiScreens is the entry point: it ties each UIType to a presenter, then makes sure the
 * registry holds the lobby's templates and the four built here. Each builder puts a view on the
 * root, adds parts through the Multi helpers, and leaves pointers to them in the view. Presses
 * reach the view through persistent listeners.
 */
#include "features/entry/MultiScreens.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/entry/BattleLobbyInputRoomIdPresenter.h"
#include "features/entry/BattleLobbyInviteFriendPresenter.h"
#include "features/entry/BattleLobbyPlayerPanes.h"
#include "features/entry/BattleLobbyPresenter.h"
#include "features/entry/BattleLobbyRewardPresenter.h"
#include "features/entry/BattleLobbySelectRoomPresenter.h"
#include "features/entry/BattlePresenter.h"
#include "features/entry/BattleRoomSelectPresenter.h"
#include "features/entry/CommonRoomInvitedPresenter.h"
#include "features/entry/LobbyLayouts.h"
#include "features/entry/UIRoomBattleAnimation.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

namespace {

// Makes a child with an outlined label and returns the text itself, so that a view can keep its
// address or the caller can set the words at once.
eng::ui::Text& MultiText(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                         eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size);
  return layouts::OutlinedLabel(node);
}

// Unlike MultiText this takes no anchor: the position counts from the parent's centre.
eng::ui::Image& MultiImage(eng::PrefabNode parent, std::string name, eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  return node.Add<eng::ui::Image>();
}

// A modal's centred panel over a dimmed back.
eng::PrefabNode MultiPanel(eng::PrefabNode root, eng::Vector2 size) {
  // The back is a child of the root beside the panel, not its parent, so the dimming covers the
  // whole window whatever the panel's size. The panel alone is returned, because a dialog's parts
  // belong on it.
  eng::PrefabNode back = root.Child("Back");
  back.Rect(eng::Anchor::StretchAll);
  back.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
  eng::PrefabNode panel = root.Child("Panel");
  panel.Rect(eng::Anchor::MiddleCenter, {0, 0}, size);
  panel.Add<eng::ui::Image>().SetColor(eng::Color(0.12f, 0.14f, 0.2f, 1));
  return panel;
}

template <class V>
CommonButtonViewItem& MultiButton(eng::PrefabNode parent, const std::string& name, eng::Vector2 position,
                                  eng::Vector2 size, V& view, void (V::*handler)()) {
  // No anchor can be given here. Buttons that must follow an edge or corner, such as the back and
  // close buttons below, are put together by hand.
  CommonButtonViewItem& item = layouts::LabelledButton(parent, name, position, size);
  item.Button()->onClick.AddPersistentListener(view, handler);
  return item;
}

// One of the menu's big buttons with the parts its opening animation moves.
template <class V>
CommonActionLimitViewItem& MenuModeButton(eng::PrefabNode root, const std::string& name, float x, V& view,
                                          void (V::*handler)(), const std::string& label) {
  // Three side by side within the 720-wide canvas.
  auto& limit = layouts::ActionLimitButton(root, name, {x, -40}, {220, 440}, label);
  limit.Button()->onClick.AddPersistentListener(view, handler);
  // Wraps the finished button's scene object in a node again, so that the decoration becomes part
  // of the button and moves along with it.
  eng::PrefabNode node(limit.sceneObject());
  // The ground and the decoration hang under one common base but in separate nodes, so either
  // group can be moved without the other, or both through the base.
  eng::PrefabNode base = node.Child("TransitionBtnBase");
  base.Rect(eng::Anchor::StretchAll);
  eng::PrefabNode bg = base.Child("TransitionBtnBg");
  bg.Rect(eng::Anchor::StretchAll);
  MultiImage(bg, "Cover", {0, 10}, {200, 200}).SetColor(eng::Color(1, 1, 1, 0.2f));
  eng::PrefabNode decoration = base.Child("Decoration");
  decoration.Rect(eng::Anchor::StretchAll);
  MultiImage(decoration, "Deco", {0, 190}, {200, 24});
  MultiImage(decoration, "Deco2", {0, -190}, {260, 24});
  MultiImage(decoration, "LightLineYellow", {0, -160}, {240, 6}).SetColor(eng::Color(1, 0.85f, 0.2f, 1));
  return limit;
}

// The top menu with its three modes. The rank button also carries the penalty timer and the room
// button a badge, so both buttons have to exist before those parts are added.
void BuildMultiMenu(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattlePresenter::kViewAsset);
  auto& view = root.Add<BattleView>();
  view.m_Animator = &layouts::SelectMenuAnimator(root);
  view.m_Title = &MultiText(root, "Title", eng::Anchor::TopCenter, {0, -240}, {600, 60});
  // The centres lie 235 apart and each button is 220 wide, which leaves 15 between them. The outer
  // edges are at -345 and 345, inside the canvas's -360 to 360.
  view.m_RankBattleButton = &MenuModeButton(root, "BtnRank", -235, view, &BattleView::OnPressRankBattle, "Rank");
  view.m_FreeBattleButton = &MenuModeButton(root, "BtnFree", 0, view, &BattleView::OnPressFreeBattle, "Free");
  view.m_RoomBattleButton = &MenuModeButton(root, "BtnRoom", 235, view, &BattleView::OnPressRoomBattle, "Room");
  // The timer is a child of the rank button and starts inactive. The view keeps its component,
  // through which it can be reached while hidden.
  eng::PrefabNode timer = eng::PrefabNode(view.m_RankBattleButton->sceneObject()).Child("PenaltyTimer");
  timer.Rect(eng::Anchor::BottomCenter, {0, 70}, {280, 40}).Active(false);
  auto& penalty = timer.Add<PenaltyTimer>();
  penalty.m_Text = &timer.Add<eng::ui::Text>();
  view.m_PaneltyTimer = &penalty;
  view.m_RoomBadge = &layouts::BadgeIcon(eng::PrefabNode(view.m_RoomBattleButton->sceneObject()));
  // After the buttons: it finds them when it wakes.
  root.Add<UIRoomBattleAnimation>();
}

// The menu for creating a room, entering one by number or answering an invitation, with a back
// button at the foot.
void BuildRoomSelectMenu(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleRoomSelectPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleRoomSelectView>();
  view.m_Animator = &layouts::SelectMenuAnimator(root);
  eng::PrefabNode menu = root.Child("Buttons");
  menu.Rect(eng::Anchor::MiddleCenter, {0, -300}, {700, 440});
  // Builds one button with its second label and returns the item's address. The item belongs to
  // the scene object and not to the lambda, so the pointer outlives the call.
  const auto roomButton = [&](const char* name, float x, void (BattleRoomSelectView::*handler)()) {
    CommonButtonViewItem& item = MultiButton(menu, name, {x, 0}, {220, 300}, view, handler);
    item.m_SubLabel =
        &MultiText(eng::PrefabNode(item.sceneObject()), "SubLabel", eng::Anchor::BottomCenter, {0, 40}, {200, 40});
    return &item;
  };
  // Centres at -240, 0 and 240 with a width of 220 reach from -350 to 350, exactly the 700 of the
  // parent node. A wider button needs a wider parent.
  view.m_CreateRoomButton = roomButton("CreateRoomButton", -240, &BattleRoomSelectView::OnPressCreateRoom);
  view.m_EnterRoomButton = roomButton("EnterRoomButton", 0, &BattleRoomSelectView::OnPressEnterRoom);
  view.m_InviteRoomButton = roomButton("InviteRoomButton", 240, &BattleRoomSelectView::OnPressInviteRoom);
  view.m_InviteBadge = &layouts::BadgeIcon(eng::PrefabNode(view.m_InviteRoomButton->sceneObject()));
  // Anchored to the bottom edge of the screen, so it is assembled from an image, a button and a
  // caption.
  eng::PrefabNode cancel = root.Child("CancelButton");
  cancel.Rect(eng::Anchor::BottomCenter, {0, 100}, {240, 90});
  cancel.Add<eng::ui::Image>();
  cancel.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &BattleRoomSelectView::OnPressFooterCancel);
  layouts::CaptionOn(cancel, "Common_Back");
}

// The dialog in which a room number is typed. The number reaches the view through the end-edit
// event, apart from the press of the enter button.
void BuildInputRoomId(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleLobbyInputRoomIdPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleLobbyInputRoomIdView>();
  eng::PrefabNode panel = MultiPanel(root, {640, 520});
  view.m_Title = &MultiText(panel, "Title", eng::Anchor::TopCenter, {0, -50}, {580, 48});
  view.m_InputRoomIdText = &MultiText(panel, "InputRoomIdText", eng::Anchor::TopCenter, {0, -130}, {580, 60});
  eng::PrefabNode field = panel.Child("RoomIdInputField");
  field.Rect(eng::Anchor::MiddleCenter, {0, -10}, {440, 64});
  field.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 0.15f));
  auto& input = field.Add<eng::ui::InputField>();
  // Typed text and placeholder are both stretched over the whole field, hence the zero position
  // and size. They are children of the field, so they follow it when it is moved or resized.
  input.textComponent = &MultiText(field, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  input.placeholder = &MultiText(field, "Placeholder", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  input.onEndEdit.AddPersistentListener(view, &BattleLobbyInputRoomIdView::OnEndEditRoomId);
  view.m_RoomIdInputField = &input;
  // With centres at 140 and -140 and a width of 240, the two buttons leave 40 between them.
  view.m_EnterRoomButton =
      &MultiButton(panel, "EnterRoomButton", {140, -180}, {240, 72}, view, &BattleLobbyInputRoomIdView::OnPressEnterRoom);
  view.m_CancelButton =
      &MultiButton(panel, "CancelButton", {-140, -180}, {240, 72}, view, &BattleLobbyInputRoomIdView::OnPressCancel);
}

// The notice that somebody invites the player to a room, with a button to accept and a cross to
// close.
void BuildInvitedNotice(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, CommonRoomInvitedPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<CommonRoomInvitedView>();
  eng::PrefabNode panel = MultiPanel(root, {700, 560});
  view.m_Title = &MultiText(panel, "Title", eng::Anchor::TopCenter, {0, -50}, {640, 48});
  view.m_Description = &MultiText(panel, "Description", eng::Anchor::TopCenter, {0, -120}, {640, 60});
  // Who invites: the plate's words on one line each, clear of each other.
  eng::PrefabNode player = panel.Child("Player");
  player.Rect(eng::Anchor::MiddleCenter, {0, 0}, {400, 100});
  // The line is made under the player node, so that node's place and size decide where the
  // inviting player appears.
  view.m_PlayerViewItem = &layouts::CreatePlayerLine(&player.transform());
  view.m_BattleButton =
      &MultiButton(panel, "BattleButton", {140, -200}, {240, 72}, view, &CommonRoomInvitedView::OnPressDecide);
  // Kept out of the view's fields: the close button needs nothing but its press handler. Its
  // corner anchor keeps it in place if the panel is resized.
  eng::PrefabNode close = panel.Child("CloseButton");
  close.Rect(eng::Anchor::TopRight, {-40, -40}, {72, 72});
  close.Add<eng::ui::Image>();
  close.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &CommonRoomInvitedView::OnPressClose);
  MultiText(close, "Label", eng::Anchor::StretchAll, {0, 0}, {0, 0}).SetText("X");
}

// The names checked by RegisterMultiScreens. They must match the ones RegisterMultiLayouts adds: a
// template missing from this list would not be noticed when it is absent from the registry.
constexpr const char* kMultiTemplates[] = {BattlePresenter::kViewAsset, BattleRoomSelectPresenter::kViewAsset,
                                           BattleLobbyInputRoomIdPresenter::kViewAsset,
                                           CommonRoomInvitedPresenter::kViewAsset};

}  // namespace

// Adds the four templates without asking whether a path is already taken; the check is left to the
// caller.
void RegisterMultiLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath(BattlePresenter::kViewAsset), BuildMultiMenu);
  registry.Add(PathUtility::GetUIPrefabPath(BattleRoomSelectPresenter::kViewAsset), BuildRoomSelectMenu);
  registry.Add(PathUtility::GetUIPrefabPath(BattleLobbyInputRoomIdPresenter::kViewAsset), BuildInputRoomId);
  registry.Add(PathUtility::GetUIPrefabPath(CommonRoomInvitedPresenter::kViewAsset), BuildInvitedNotice);
}

// Screens are registered first and need no engine. A UIType without an entry here has no presenter
// from this function, so a new multiplayer or lobby screen needs its line below.
void RegisterMultiScreens() {
  UIPresenterFactory::Register<BattlePresenter>(UIType::Multi_Top);
  UIPresenterFactory::Register<BattleRoomSelectPresenter>(UIType::Multi_RoomSelect);
  UIPresenterFactory::Register<BattleLobbyInputRoomIdPresenter>(UIType::Lobby_InputRoomId);
  UIPresenterFactory::Register<CommonRoomInvitedPresenter>(UIType::InvitedRoom);
  UIPresenterFactory::Register<BattleLobbySelectRoomPresenter>(UIType::Multi_SelectInvited);
  UIPresenterFactory::Register<BattleLobbyPresenter>(UIType::Lobby);
  UIPresenterFactory::Register<BattleLobbyYourPresenter>(UIType::Lobby_You);
  UIPresenterFactory::Register<BattleLobbyOpponentPresenter>(UIType::Lobby_Opponent);
  UIPresenterFactory::Register<BattleLobbyInviteFriendPresenter>(UIType::Lobby_InviteFriend);
  UIPresenterFactory::Register<BattleLobbyInviteFriendConfirmPresenter>(UIType::Lobby_InviteFriendConfirm);
  UIPresenterFactory::Register<BattleLobbyRewardPresenter>(UIType::Lobby_CheckReward);
  // The registry is a service of the running engine, so without one the presenters are registered
  // but no templates are.
  if (!eng::Engine::HasCurrent()) return;
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  // The lobby's templates are checked one by one inside this call, so they take no part in the
  // check that follows.
  RegisterLobbyLayouts(registry);
  bool missing = false;
  // Once one name is found missing the rest are no longer looked up. A single gap is enough to
  // register the whole group: if just the invitation notice is absent, all four are added.
  for (const char* name : kMultiTemplates) missing = missing || !registry.Contains(PathUtility::GetUIPrefabPath(name));
  if (missing) RegisterMultiLayouts(registry);
}

}  // namespace Vantor
