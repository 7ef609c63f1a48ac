// The view assets of the dialogs that choose cards: the mulligan and its deck-pick variant, the hand pick,
// the select-a-card list and its card object.

#include <memory>
#include <string>

#include "assets/PathUtility.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleMenuPlayerDetail.h"
#include "battle/screen/dialogs/BattleDialogParts.h"
#include "battle/screen/dialogs/BattleMulliganPresenter.h"
#include "battle/screen/dialogs/BattlePickFromDeckPresenter.h"
#include "battle/screen/dialogs/BattlePickFromHandPresenter.h"
#include "battle/screen/dialogs/BattleSelectCardPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

// Slots per row of the mulligan assets: the opening hand and the deck picks never deal more. The portrait
// canvas is 720 wide on every screen: the row and the areas stay inside it.
constexpr int kChoiceSlots = 5;
constexpr eng::Vector2 kChoiceSlotSize{128, 184};
constexpr float kChoiceSlotPitch = 136.0f;
constexpr float kChoiceAreaWidth = 700.0f;

eng::PrefabNode ChoiceChild(const eng::PrefabNode& parent, const std::string& name, eng::Anchor at,
                            eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(at, position, size);
  return node;
}

eng::ui::Text& ChoiceText(const eng::PrefabNode& parent, const char* name, eng::Vector2 position, eng::Vector2 size) {
  return ChoiceChild(parent, name, eng::Anchor::MiddleCenter, position, size).Add<eng::ui::Text>();
}

// A trigger area named by `id` ("Keep", "Change") that the card objects' colliders report entering; its caption
// says what a card dropped there does (by default the mulligan's keep and change).
BattleCardDropArea& ChoiceDropArea(const eng::PrefabNode& parent, const char* id, eng::Vector2 position,
                                   eng::Vector2 size, const char* caption = nullptr) {
  eng::PrefabNode node = ChoiceChild(parent, std::string(id) + "Drop", eng::Anchor::MiddleCenter, position, size);
  node.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 0.1f));
  // What a card dropped here does, along the area's top edge.
  dialog_parts::Caption(dialog_parts::Label(node, "Caption", eng::Anchor::TopLeft, {210, -20}, {400, 32}, 20,
                                            eng::ui::TextAnchor::MiddleLeft),
                        caption ? caption : id[0] == 'K' ? "Battle_ChoiceKeep" : "Battle_ChoiceChange");
  auto& box = node.Add<eng::physics::BoxCollider2D>();
  box.isTrigger = true;
  box.size = size;
  auto& area = node.Add<BattleCardDropArea>();
  area.m_Identifier = id;
  return area;
}

// A full-screen press area under everything else.
template <class View>
void ChoiceScreenArea(const eng::PrefabNode& root, View& view, void (View::*press)()) {
  eng::PrefabNode screen = ChoiceChild(root, "ScreenArea", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  screen.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.5f));
  screen.Add<eng::ui::Button>().onClick.AddPersistentListener(view, press);
}

// The mulligan asset and the deck-pick one: the rows, the areas and the decide button; the mulligan has
// the order image and the opponent's block, the deck pick the skill text.
void BuildMulliganView(eng::PrefabBuilder& b, const char* name, bool deckPick) {
  eng::PrefabNode root = layouts::WindowRoot(b, name);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleMulliganView>();
  ChoiceScreenArea(root, view, &BattleMulliganView::OnPressScreen);
  // The deck pick takes the cards dragged out of the keep area into the hand; the others stay in the deck.
  view.m_KeepDrop =
      &ChoiceDropArea(root, "Keep", {0, 160}, {kChoiceAreaWidth, 300}, deckPick ? "Battle_ChoiceDeckStay" : nullptr);
  view.m_ChangeDrop =
      &ChoiceDropArea(root, "Change", {0, -200}, {kChoiceAreaWidth, 300}, deckPick ? "Battle_ChoiceDeckTake" : nullptr);
  const float first = -kChoiceSlotPitch * (kChoiceSlots - 1) * 0.5f;
  for (int i = 0; i < kChoiceSlots; ++i) {
    const float x = first + kChoiceSlotPitch * static_cast<float>(i);
    const std::string slot = std::to_string(i);
    view.keepAnchorList.emplace_back(
        &ChoiceChild(root, "KeepAnchor" + slot, eng::Anchor::MiddleCenter, {x, 160}, kChoiceSlotSize).transform());
    eng::PrefabNode change = ChoiceChild(root, "ChangeAnchor" + slot, eng::Anchor::MiddleCenter, {x, -200}, kChoiceSlotSize);
    view.changeAnchorList.emplace_back(&change.transform());
    eng::PrefabNode icon = ChoiceChild(change, "ChangeIcon", eng::Anchor::TopRight, {-10, -10}, {48, 48});
    icon.Add<eng::ui::Image>();
    icon.Active(false);
    view.changeIconList.emplace_back(&icon.object());
  }
  if (deckPick) {
    view.m_SkillDescription = &ChoiceText(root, "SkillDescription", {0, 330}, {kChoiceAreaWidth, 80});
  } else {
    view.m_OrderImage.m_Image = &ChoiceChild(root, "OrderImage", eng::Anchor::TopLeft, {160, -60}, {240, 80})
                                     .Add<eng::ui::Image>();
    eng::PrefabNode detail = ChoiceChild(root, "OpponentDetail", eng::Anchor::TopRight, {-240, -40}, {440, 360});
    view.m_BattleMenuPlayerDetail = &layouts::BuildBattleMenuPlayerDetail(detail);
  }
  eng::PrefabNode ok = ChoiceChild(root, "ButtonOK", eng::Anchor::BottomRight, {-160, 80}, {240, 80});
  ok.Add<eng::ui::Image>().SetColor(dialog_parts::kButton);
  dialog_parts::Caption(dialog_parts::Label(ok, "Label", eng::Anchor::StretchAll, {0, 0}, {0, 0}, 28), "Common_Decide");
  auto& button = ok.Add<eng::ui::Button>();
  button.onClick.AddPersistentListener(view, &BattleMulliganView::OnPressMulliganDecide);
  view.buttonOK = &button;
}

// The window animator with the bool "Trash" the hand pick raises after its last pick.
std::shared_ptr<eng::anim::AnimatorController> PickFromHandAnimator() {
  auto controller = std::make_shared<eng::anim::AnimatorController>(*layouts::StandardWindowAnimator());
  controller->AddParameter("Trash", eng::anim::AnimatorControllerParameterType::Bool);
  return controller;
}

void BuildPickFromHandView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattlePickFromHandView::kViewAsset);
  auto& animator = root.Add<eng::anim::Animator>();
  animator.SetController(PickFromHandAnimator());
  auto& view = root.Add<BattlePickFromHandView>();
  view.m_Animator = &animator;
  ChoiceScreenArea(root, view, &BattlePickFromHandView::OnPressScreen);
  // The skill text and the count of cards still to pick share the line above the row.
  view.m_SkillText = &ChoiceText(root, "SkillText", {-60, 330}, {kChoiceAreaWidth - 120, 80});
  view.m_SelectCount = &ChoiceText(root, "SelectCount", {kChoiceAreaWidth * 0.5f - 60, 330}, {120, 80});
  view.m_KeepDrop = &ChoiceDropArea(root, "Keep", {0, 0}, {kChoiceAreaWidth, 320});
  view.m_ChangeDrop = &ChoiceDropArea(root, "Change", {0, -290}, {kChoiceAreaWidth, 220});
  // The row is squeezed to the canvas's width, not the wider default of the dialog.
  view.m_CardAnchor = &ChoiceChild(root, "CardAnchor", eng::Anchor::MiddleCenter, {0, 0}, {kChoiceAreaWidth, 240}).rect();
  view.m_Width = kChoiceAreaWidth;
  view.m_DestroyAnchor = &ChoiceChild(root, "DestroyAnchor", eng::Anchor::MiddleCenter, {0, -290}, {100, 100}).rect();
  view.m_CancelButton = &layouts::LabelledButton(root, "CancelButton", {-160, 80});
}

void BuildSelectCardView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleSelectCardView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleSelectCardView>();
  ChoiceChild(root, "Dim", eng::Anchor::StretchAll, {0, 0}, {0, 0}).Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
  view.titleText = &ChoiceText(root, "Title", {0, 300}, {800, 60});
  eng::PrefabNode message = ChoiceChild(root, "ListMessage", eng::Anchor::MiddleCenter, {0, 0}, {800, 60});
  view.listMessageText = &message.Add<eng::ui::Text>();
  message.Active(false);
  eng::PrefabNode content = ChoiceChild(root, "Content", eng::Anchor::MiddleCenter, {0, 0}, {1100, 300});
  auto& row = content.Add<eng::ui::HorizontalLayoutGroup>();
  row.spacing = 20;
  row.childAlignment = eng::ui::TextAnchor::MiddleCenter;
  view.m_ContentAnchor = &content.transform();
  eng::PrefabNode decide = ChoiceChild(root, "DecideButton", eng::Anchor::BottomCenter, {0, 80}, {240, 80});
  decide.Add<eng::ui::Image>();
  decide.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &BattleSelectCardView::OnPressDecide);
}

void BuildSelectCard(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root(BattleSelectCard::kAsset);
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {180, 260});
  // The touch area of the gestures; it draws nothing.
  root.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 0));
  root.Add<kit::gesture::PressGesture>();
  root.Add<kit::gesture::ReleaseGesture>();
  auto& card = root.Add<BattleSelectCard>();
  card.m_CardAnchor = &ChoiceChild(root, "CardAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  card.m_placeIcon.m_Image = &ChoiceChild(root, "PlaceIcon", eng::Anchor::TopLeft, {24, -24}, {48, 48}).Add<eng::ui::Image>();
  eng::PrefabNode own = ChoiceChild(root, "PlayerText", eng::Anchor::BottomCenter, {0, 20}, {160, 36});
  own.Add<eng::ui::Text>();
  own.Active(false);
  card.playerText = &own.object();
  eng::PrefabNode theirs = ChoiceChild(root, "EnemyText", eng::Anchor::BottomCenter, {0, 20}, {160, 36});
  theirs.Add<eng::ui::Text>();
  theirs.Active(false);
  card.enemyText = &theirs.object();
}

void AddChoiceTemplate(eng::PrefabRegistry& registry, const std::string& path, eng::PrefabRegistry::Builder builder) {
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

}  // namespace

void RegisterBattleCardChoiceLayouts(eng::PrefabRegistry& registry) {
  AddChoiceTemplate(registry, PathUtility::GetUIPrefabPath(BattleMulliganView::kViewAsset),
                    [](eng::PrefabBuilder& b) { BuildMulliganView(b, BattleMulliganView::kViewAsset, false); });
  AddChoiceTemplate(registry, PathUtility::GetUIPrefabPath(BattlePickFromDeckPresenter::kViewAsset),
                    [](eng::PrefabBuilder& b) { BuildMulliganView(b, BattlePickFromDeckPresenter::kViewAsset, true); });
  AddChoiceTemplate(registry, PathUtility::GetUIPrefabPath(BattlePickFromHandView::kViewAsset), BuildPickFromHandView);
  AddChoiceTemplate(registry, PathUtility::GetUIPrefabPath(BattleSelectCardView::kViewAsset), BuildSelectCardView);
  AddChoiceTemplate(registry, PathUtility::GetUIPrefabPath(BattleSelectCard::kAsset), BuildSelectCard);
}

}  // namespace Vantor
