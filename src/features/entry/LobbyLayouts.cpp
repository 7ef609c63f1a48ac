#include "features/entry/LobbyLayouts.h"

#include <initializer_list>
#include <string>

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
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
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
  auto controller = eng::anim::AnimatorController::Create(name);
  auto& layer = controller->baseLayer();
  for (const char* state : states) {
    layer.AddState(state);
    controller->AddParameter(state, AnimatorControllerParameterType::Trigger);
    layer.AddAnyStateTransition(state).When(AnimatorConditionMode::If, state).canTransitionToSelf = false;
  }
  layer.defaultState = *states.begin();
  return controller;
}

eng::PrefabNode PaneRoot(eng::PrefabBuilder& b, const char* asset) {
  eng::PrefabNode root = b.Root(asset);
  root.Rect(eng::Anchor::StretchAll);
  return root;
}

// The profile parts of a pane: avatar, name, title, rank image, name and label, win count.
void BuildPlayerBlock(eng::PrefabNode root, BattleLobbyPlayerView& view) {
  view.m_AvatarAnchor = &Area(root, "AvatarAnchor", eng::Anchor::TopLeft, {90, -90}, {140, 140}).transform();
  view.m_UserName = &Label(root, "UserName", eng::Anchor::TopLeft, {330, -50}, {300, 44});
  view.m_TitleAnchor = &Area(root, "TitleAnchor", eng::Anchor::TopLeft, {330, -100}, {300, 40}).transform();
  eng::PrefabNode rank = Area(root, "RankImage", eng::Anchor::TopLeft, {90, -200}, {80, 80});
  view.m_RankImage.m_Image = &rank.Add<eng::ui::Image>();
  view.m_RankText = &Label(root, "RankText", eng::Anchor::TopLeft, {250, -180}, {180, 36});
  eng::PrefabNode rankName = Area(root, "RankNameImage", eng::Anchor::TopLeft, {250, -220}, {180, 36});
  view.m_RankNameImage.m_Image = &rankName.Add<eng::ui::Image>();
  view.m_WinCount = &Label(root, "WinCount", eng::Anchor::TopLeft, {480, -200}, {120, 40});
}

void BuildLobbyYour(eng::PrefabBuilder& b) {
  eng::PrefabNode root = PaneRoot(b, BattleLobbyYourPresenter::kViewAsset);
  auto& view = root.Add<BattleLobbyYourView>();
  using V = BattleLobbyYourView;
  auto& animator = root.Add<eng::anim::Animator>();
  animator.SetController(LobbyStatesAnimator("LobbyYour", {"Wait", "Ready"}));
  view.m_Animator = &animator;
  BuildPlayerBlock(root, view);
  view.m_RoomIdText = &Label(root, "RoomIdText", eng::Anchor::BottomLeft, {200, 40}, {360, 40});
  Button(root, "CopyRoomIdButton", eng::Anchor::BottomRight, {-200, 40}, {140, 56}, view, &V::OnPressCopyRoomId);
  view.m_RewardCheckButton =
      &Button(root, "RewardCheckButton", eng::Anchor::BottomRight, {-60, 40}, {100, 56}, view, &V::OnPressCheckReward)
           .sceneObject();
}

void BuildLobbyOpponent(eng::PrefabBuilder& b) {
  eng::PrefabNode root = PaneRoot(b, BattleLobbyOpponentPresenter::kViewAsset);
  auto& view = root.Add<BattleLobbyOpponentView>();
  using V = BattleLobbyOpponentView;
  auto& animator = root.Add<eng::anim::Animator>();
  animator.SetController(LobbyStatesAnimator("LobbyOpponent", {"NotInvite", "Invite", "Wait", "Ready"}));
  view.m_Animator = &animator;
  BuildPlayerBlock(root, view);
  view.m_InvitingText = &Label(root, "InvitingText", eng::Anchor::MiddleCenter, {0, 0}, {500, 44});
  Button(root, "InviteFriendButton", eng::Anchor::BottomLeft, {120, 40}, {200, 56}, view, &V::OnPressInviteFriend);
  Button(root, "CancelInviteButton", eng::Anchor::BottomLeft, {340, 40}, {200, 56}, view, &V::OnPressCancelInvite);
  view.m_FriendRequestButton = &Button(root, "FriendRequestButton", eng::Anchor::BottomRight, {-300, 40}, {180, 56},
                                       view, &V::OnPressRequestFriend)
                                    .sceneObject();
  view.m_KickFriendButton =
      &Button(root, "KickFriendButton", eng::Anchor::BottomRight, {-100, 40}, {160, 56}, view, &V::OnPressKickFriend)
           .sceneObject();
  eng::PrefabNode first = Area(root, "FirstBattle", eng::Anchor::TopRight, {-80, -40}, {120, 48});
  first.Add<eng::ui::Image>().raycastTarget = false;
  first.Active(false);
  view.m_FirstBattle = &first.object();
}

void BuildLobby(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleLobbyPresenter::kViewAsset);
  auto& view = root.Add<BattleLobbyView>();
  using V = BattleLobbyView;
  auto& animator = root.Add<eng::anim::Animator>();
  animator.SetController(LobbyStatesAnimator("Lobby", {"Wait", "Ready", "ReadyForEachOther"}));
  view.m_Animator = &animator;
  view.m_YourViewAnchor = &Area(root, "YourViewAnchor", eng::Anchor::TopCenter, {0, -220}, {680, 300}).transform();
  view.m_OppnentViewAnchor =
      &Area(root, "OppnentViewAnchor", eng::Anchor::TopCenter, {0, -540}, {680, 300}).transform();
  view.m_DeckViewAnchor = &Area(root, "DeckViewAnchor", eng::Anchor::BottomCenter, {0, 380}, {680, 260}).transform();
  Button(root, "ReadyButton", eng::Anchor::BottomCenter, {160, 120}, {260, 90}, view, &V::OnPressReady);
  Button(root, "CancelButton", eng::Anchor::BottomCenter, {160, 120}, {260, 90}, view, &V::OnPressCancel);
  view.m_DismissButton =
      &Button(root, "DismissButton", eng::Anchor::BottomCenter, {-160, 120}, {260, 90}, view, &V::OnPressDismiss);
  Button(root, "HelpButton", eng::Anchor::TopRight, {-70, -70}, {90, 90}, view, &V::OnPressSubTutorial);
}

BattleLobbyInviteFriendScrollViewItem& BuildInviteRow(eng::PrefabNode node, BattleLobbyInviteFriendScrollViewItem& row) {
  using R = BattleLobbyInviteFriendScrollViewItem;
  row.m_AvatarAnchor = &Area(node, "AvatarAnchor", eng::Anchor::MiddleLeft, {70, 0}, {120, 120}).transform();
  eng::PrefabNode rank = Area(node, "RankImage", eng::Anchor::MiddleLeft, {170, 20}, {64, 64});
  row.m_RankImage.m_Image = &rank.Add<eng::ui::Image>();
  row.m_TitleAnchor = &Area(node, "TitleAnchor", eng::Anchor::MiddleLeft, {300, 40}, {200, 40}).transform();
  row.m_UserName = &Label(node, "UserName", eng::Anchor::MiddleLeft, {300, 0}, {220, 40});
  row.m_LastLoginTime = &Label(node, "LastLoginTime", eng::Anchor::MiddleLeft, {300, -40}, {220, 36});
  row.m_OnlineStatus = &Label(node, "OnlineStatus", eng::Anchor::MiddleLeft, {300, -40}, {220, 36});
  row.m_InviteButton = &Button(node, "InviteButton", eng::Anchor::MiddleRight, {-100, 0}, {170, 64}, row, &R::OnPressInvite);
  return row;
}

void BuildInviteFriendList(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleLobbyInviteFriendPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleLobbyInviteFriendView>();
  root.Add<eng::ui::Image>().SetColor(eng::Color(0.08f, 0.09f, 0.13f, 1));
  view.m_Title = &Label(root, "Title", eng::Anchor::TopCenter, {0, -60}, {600, 50});
  view.m_Discription = &Label(root, "Discription", eng::Anchor::TopCenter, {0, -130}, {640, 44});
  eng::PrefabNode listNode = root.Child("InviteFriendScrollView");
  listNode.Rect(eng::Anchor::StretchAll);
  listNode.rect().SetOffsetMin({20, 160});
  listNode.rect().SetOffsetMax({-20, -180});
  layouts::ScrollListOptions options;
  options.dispNum = 6;
  options.itemSize = {680, 150};
  options.margin = {0, 10};
  options.noItemPanel = true;
  auto made = layouts::ScrollListWithItem<BattleLobbyInviteFriendScrollView, BattleLobbyInviteFriendScrollViewItem>(
      listNode, options);
  BuildInviteRow(made.parts.itemTemplate, made.item);
  view.m_InviteFriendScrollView = &made.list;
  view.m_CloseButton = &Button(root, "CloseButton", eng::Anchor::BottomCenter, {0, 80}, {260, 80}, view,
                               &BattleLobbyInviteFriendView::OnPressClose);
}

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
  layouts::StyleLabelledButton(*view.m_InviteButton);
  layouts::StyleLabelledButton(*view.m_CancelButton);
}

}  // namespace

void RegisterLobbyLayouts(eng::PrefabRegistry& registry) {
  const auto add = [&registry](const char* asset, void (*build)(eng::PrefabBuilder&)) {
    const std::string path = PathUtility::GetUIPrefabPath(asset);
    if (!registry.Contains(path)) registry.Add(path, build);
  };
  add(BattleLobbyPresenter::kViewAsset, BuildLobby);
  add(BattleLobbyYourPresenter::kViewAsset, BuildLobbyYour);
  add(BattleLobbyOpponentPresenter::kViewAsset, BuildLobbyOpponent);
  add(BattleLobbyInviteFriendPresenter::kViewAsset, BuildInviteFriendList);
  add(BattleLobbyInviteFriendConfirmPresenter::kViewAsset, BuildInviteFriendConfirm);
  add(BattleLobbyRewardPresenter::kViewAsset, [](eng::PrefabBuilder& b) {
    layouts::BuildRewardListView(b, BattleLobbyRewardPresenter::kViewAsset);
  });
}

}  // namespace Vantor
