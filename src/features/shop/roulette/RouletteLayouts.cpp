/*
 * Builds the prefabs of the roulette in code: the windows for play, result, details and
 * confirmation, the wheel and its runner in world space, and one piece and one prize for each
 * asset id. Each builder adds the component that runs the object and fills the references it reads
 * later. RegisterRouletteLayouts ties the builders to the path and name constants of the classes
 * they serve, so a changed constant moves the key with it.
 */
#include "features/shop/roulette/RouletteLayouts.h"

#include <cmath>
#include <memory>
#include <string>

#include "assets/PathUtility.h"
#include "core/korvet/Format.h"
#include "features/shop/ShopPackLayouts.h"
#include "features/shop/SpinConfirmLayout.h"
#include "features/shop/roulette/ShopPackStoreRouletteDetail.h"
#include "features/shop/roulette/ShopRouletteObject.h"
#include "features/shop/roulette/ShopRoulettePresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

using eng::anim::AnimatorControllerParameterType;

// The wheel's radius in world units: where the runner starts, below the centre.
constexpr float kRouletteStandInRadius = 4.0f;

// The controller gets one parameter and a single Idle state without transitions, so the parameter
// exists for the code that sets it but leads to no other state. Its name and type must match what
// that code uses.
eng::anim::Animator& RouletteAnimatorWith(eng::PrefabNode node, const char* name, const char* parameter,
                                  AnimatorControllerParameterType type) {
  auto controller = eng::anim::AnimatorController::Create(name);
  controller->AddParameter(parameter, type);
  controller->baseLayer().AddState("Idle");
  auto& animator = node.Add<eng::anim::Animator>();
  animator.SetController(controller);
  return animator;
}

// Adds the standard window animator to the plain window root. BuildRouletteConfirm calls
// WindowRoot directly and so goes without it here.
eng::PrefabNode RouletteWindow(eng::PrefabBuilder& b, const std::string& name) {
  eng::PrefabNode root = layouts::WindowRoot(b, name);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  return root;
}

void BuildRouletteScreenLayout(eng::PrefabBuilder& b) {
  eng::PrefabNode root = RouletteWindow(b, "UIShopRoulette");
  auto& view = root.Add<ShopRouletteView>();
  eng::PrefabNode tap = root.Child("TapArea");
  tap.Rect(eng::Anchor::StretchAll);
  // Alpha 0 keeps the image invisible while the tap area stretches over the whole window.
  tap.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0));
  tap.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &ShopRouletteView::OnPressTap);
  eng::PrefabNode prompt = root.Child("TouchToStart");
  prompt.Rect(eng::Anchor::BottomCenter, {0, 360}, {500, 60});
  layouts::OutlinedLabel(prompt).SetText("TOUCH");
  view.m_TouchToStart = &prompt.object();
  view.m_SkipButton = &ShopButton(root, "SkipButton", {420, 560}, view, &ShopRouletteView::OnPressSkip);
}

void BuildRouletteOperation(eng::PrefabBuilder& b) {
  eng::PrefabNode root = RouletteWindow(b, "UIShopRouletteOperation");
  auto& view = root.Add<ShopRouletteOperationView>();
  // The first pass builds the start sign, the second the stop sign. Both lie at the same spot and
  // begin hidden, so they would overlap if they were active together.
  for (bool start : {true, false}) {
    eng::PrefabNode sign = root.Child(start ? "Start" : "Stop");
    sign.Rect(eng::Anchor::MiddleCenter, {0, 0}, {400, 120}).Active(false);
    layouts::OutlinedLabel(sign).SetText(start ? "START" : "STOP");
    (start ? view.m_StartObject : view.m_StopObject) = &sign.object();
  }
}

void BuildRouletteResult(eng::PrefabBuilder& b) {
  eng::PrefabNode root = RouletteWindow(b, "UIShopRouletteResult");
  auto& view = root.Add<ShopRouletteResultView>();
  eng::PrefabNode anchor = root.Child("ItemAnchor");
  anchor.Rect(eng::Anchor::MiddleCenter, {0, 80}, {300, 300});
  view.m_ItemAnchor = &anchor.transform();
  view.m_ItemName = &ShopText(root, "ItemName", {0, -160});
  ShopButton(root, "CloseButton", {0, -400}, view, &ShopRouletteResultView::OnPressClose);
}

// The wheel in world space, its centre at the origin: eight piece anchors round the rim, one per sector, each
// in the middle of its sector; the runner's start straight below.
void BuildRouletteWheel(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("Roulette");
  auto& wheel = root.Add<ShopRouletteObject>();
  // The pieces hang under Center, while the runner's anchor and the name hang under the root, so
  // turning Center carries the pieces along and leaves the other two in place.
  eng::PrefabNode center = root.Child("Center");
  wheel.m_Center = &center.transform();
  for (int sector = 1; sector <= 8; ++sector) {
    // Angles are counted from straight down and go clockwise, 45 degrees to a sector, with the
    // half step giving the middle. Sector 1 lies at 22.5 degrees, about (-0.92, -2.22), and sector
    // 8 at 337.5 degrees, its mirror image at the right. The factor 0.6 puts the pieces 2.4 units
    // from the centre, inside the radius of 4.
    const float at = (static_cast<float>(sector) - 0.5f) * 45.0f * eng::Mathf::Deg2Rad;
    eng::PrefabNode piece = center.Child("Piece" + std::to_string(sector));
    piece.LocalPosition({-std::sin(at) * kRouletteStandInRadius * 0.6f, -std::cos(at) * kRouletteStandInRadius * 0.6f, 0});
    // The order of this list is the sector order: index 0 holds sector 1 and index 7 holds sector
    // 8.
    wheel.m_PieceItems.emplace_back(&piece.transform());
  }
  eng::PrefabNode anchor = root.Child("CharacterAnchor");
  // Straight down is angle 0, so the runner starts on the border between sectors 8 and 1 and not
  // in front of a piece.
  anchor.LocalPosition({0, -kRouletteStandInRadius, 0});
  wheel.m_CharacterAnchor = &anchor.transform();
  eng::PrefabNode name = root.Child("ItemName");
  name.Rect(eng::Anchor::MiddleCenter, {0, 0}, {400, 60});
  wheel.m_ItemName = &layouts::OutlinedLabel(name);
}

void BuildRouletteRunner(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("RouletteChara");
  auto& runner = root.Add<ShopRouletteCharacterObject>();
  runner.m_Acceleration = 1.5f;
  runner.m_MaxSpeed = 2.0f;
  // The runner's parameter is a trigger, whereas the pieces in BuildRoulettePiece use a bool; the
  // two kinds are set in different ways and cannot be swapped.
  runner.m_Animator = &RouletteAnimatorWith(root, "RouletteChara", ShopRouletteCharacterObject::kAnimeHash,
                                    AnimatorControllerParameterType::Trigger);
  root.Add<eng::anim::SpriteRenderer>();
}

void BuildRoulettePiece(eng::PrefabBuilder& b, int assetId) {
  // The id is padded to two digits, so 3 gives "cutitem03" and 12 gives "cutitem12".
  eng::PrefabNode root = b.Root(Korvet::Format("cutitem{0:00}", assetId));
  auto& piece = root.Add<ShopRouletteSelectItem>();
  piece.m_Animator = &RouletteAnimatorWith(root, "RoulettePiece", ShopRouletteSelectItem::kAnimeHash,
                                   AnimatorControllerParameterType::Bool);
  root.Add<eng::anim::SpriteRenderer>();
}

void BuildRoulettePrize(eng::PrefabBuilder& b, int assetId) {
  eng::PrefabNode root = b.Root(Korvet::Format("item{0:00}", assetId));
  // Stretches over whatever parent it is placed under, so the size comes from there and none is
  // set here.
  root.Rect(eng::Anchor::StretchAll);
  root.Add<eng::ui::Image>();
}

void BuildRouletteDetail(eng::PrefabBuilder& b) {
  using V = ShopPackStoreRouletteDetailView;
  eng::PrefabNode root = RouletteWindow(b, ShopPackStoreRouletteDetailPresenter::kViewAsset);
  auto& view = root.Add<V>();
  view.m_OpenLimitText = &ShopText(root, "OpenLimit", {0, 300});
  view.m_ExchangeLimitText = &ShopText(root, "ExchangeLimit", {0, 240});
  view.m_ItemImage.m_Image = &ShopImage(root, "ItemIcon", {-120, 140}, {64, 64});
  view.m_ItemNum = &ShopText(root, "ItemNum", {60, 140}, {240, 48});
  view.m_ExchangeRate = &ShopText(root, "ExchangeRate", {0, 60});
  // Three side by side within the canvas, each saying what it does.
  CaptionedShopButton(root, "DoRouletteButton", {-230, -200}, {210, 72}, view, &V::OnPressDoRoulette,
                      "Roulette_DoRouletteButton");
  // Centres 230 apart with widths of 210 leave 20 between neighbours, and the row of three runs
  // from -335 to 335.
  CaptionedShopButton(root, "RateButton", {0, -200}, {210, 72}, view, &V::OnPressRate, "CardShop_GachaRateButton");
  CaptionedShopButton(root, "CloseButton", {230, -200}, {210, 72}, view, &V::OnPressClose, "Common_Close");
}

void BuildRouletteConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ShopPackStoreRouletteConfirmPresenter::kViewAsset);
  // The shared layout receives the view just added to this root, so the component has to be
  // created in the same step or before.
  SpinConfirm(root, root.Add<ShopPackStoreRouletteConfirmView>());
}

}  // namespace

void RegisterRouletteLayouts(eng::PrefabRegistry& registry) {
  registry.Add(ShopRoulettePresenter::kPrefabPath, BuildRouletteScreenLayout);
  registry.Add(ShopRouletteOperationPresenter::kPrefabPath, BuildRouletteOperation);
  registry.Add(ShopRouletteResultPresenter::kPrefabPath, BuildRouletteResult);
  registry.Add(ShopRouletteObjectController::kPrefabName, BuildRouletteWheel);
  registry.Add(ShopRouletteCharacterObjectController::kPrefabName, BuildRouletteRunner);
  // Ids start at 1 and include the upper bound; an id outside this range has no piece or prize
  // registered.
  for (int id = 1; id <= kRouletteStandInAssets; ++id) {
    // The builder is stored and can run after the loop has moved on, so it captures the id by
    // value. A reference to the loop variable would be dangling by then.
    registry.Add(Korvet::Format(ShopRouletteObject::kPrefabPathFormat, id), [id](eng::PrefabBuilder& b) { BuildRoulettePiece(b, id); });
    registry.Add(Korvet::Format(ShopRouletteResultView::kItemPathFormat, id), [id](eng::PrefabBuilder& b) { BuildRoulettePrize(b, id); });
  }
  // These two constants are bare asset names and need GetUIPrefabPath to become keys, while the
  // constants above are used as they stand.
  registry.Add(PathUtility::GetUIPrefabPath(ShopPackStoreRouletteDetailPresenter::kViewAsset), BuildRouletteDetail);
  registry.Add(PathUtility::GetUIPrefabPath(ShopPackStoreRouletteConfirmPresenter::kViewAsset), BuildRouletteConfirm);
}

}  // namespace Vantor
