#include "ui/layouts/BarLayouts.h"

#include <string>

#include "assets/PathUtility.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/Curve.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/bars/HeaderItemPresenter.h"
#include "ui/bars/HeaderPresenter.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WidgetLayouts.h"

namespace Vantor::layouts {

using eng::anim::AnimatedProperty;
using eng::anim::AnimationClip;
using eng::anim::AnimationCurve;
using eng::anim::AnimatorConditionMode;
using eng::anim::AnimatorControllerParameterType;

std::shared_ptr<eng::anim::AnimatorController> BarAnimator() {
  auto controller = eng::anim::AnimatorController::Create("Bar");
  auto& layer = controller->baseLayer();
  auto hidden = AnimationClip::Create("BarHidden", 1.0f, true);
  hidden->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Constant(0));
  layer.AddState("Hidden", hidden);
  layer.defaultState = "Hidden";

  struct Row {
    const char* trigger;
    float from, to, seconds;
  };
  const Row rows[] = {
      {"Open", 0, 1, kBarSlideSeconds},
      {"Close", 1, 0, kBarSlideSeconds},
      {"OpenImmediate", 1, 1, 0},
      {"CloseImmediate", 0, 0, 0},
  };
  for (const Row& row : rows) {
    controller->AddParameter(row.trigger, AnimatorControllerParameterType::Trigger);
    auto clip = AnimationClip::Create(std::string("Bar") + row.trigger, row.seconds);
    clip->SetCurve("", AnimatedProperty::CanvasGroupAlpha,
                   row.seconds > 0 ? AnimationCurve::Linear(0, row.from, row.seconds, row.to)
                                   : AnimationCurve::Constant(row.to));
    layer.AddState(row.trigger, clip);
    layer.AddAnyStateTransition(row.trigger).When(AnimatorConditionMode::If, row.trigger).canTransitionToSelf = false;
  }
  return controller;
}


namespace {

const eng::Color kCountsBandColor(0, 0, 0, 0.55f);

// A bar's root: its strip of the screen, with the canvas group its animations fade and its animator. The strip
// hangs from the top edge (or stands on the bottom one) so that all of it is on the screen.
template <class View>
View& BarLayout(eng::PrefabNode root, eng::Anchor anchor, float height, float offset = 0) {
  root.Rect(anchor, {0, offset}, {0, height}).Pivot({0.5f, anchor == eng::Anchor::StretchBottom ? 0.0f : 1.0f});
  root.Add<eng::ui::Canvas>();
  root.Add<eng::ui::CanvasGroup>();
  auto& animator = root.Add<eng::anim::Animator>();
  animator.SetController(BarAnimator());
  View& view = root.Add<View>();
  view.m_Animator = &animator;
  return view;
}

// A bar's text, left-aligned and vertically centred in its rect, in `fontSize` type.
eng::ui::Text& BarText(eng::PrefabNode parent, const char* name, eng::Anchor anchor, eng::Vector2 position,
                       eng::Vector2 size, int fontSize = 20) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(anchor, position, size);
  auto& text = node.Add<eng::ui::Text>();
  text.raycastTarget = false;
  text.SetFontSize(fontSize);
  text.SetAlignment(eng::ui::TextAnchor::MiddleLeft);
  return text;
}

// Avatar on the left (its anchor takes the tap), then name and points, the rank emblem on the right.
void BuildHeader(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root(HeaderPresenter::kViewName);
  HeaderView& view = BarLayout<HeaderView>(root, eng::Anchor::StretchTop, 120);
  eng::PrefabNode avatar = root.Child("AvatarAnchor");
  avatar.Rect(eng::Anchor::MiddleLeft, {70, 0}, {100, 100});
  avatar.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0));
  avatar.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &HeaderView::OnPressAvatarIcon);
  view.m_AvatarAnchor = &avatar.transform();
  // The name in large type, the points under it after their caption.
  view.m_UserName = &BarText(root, "UserName", eng::Anchor::MiddleLeft, {300, 20}, {320, 44}, 30);
  Phrased(BarText(root, "PointCaption", eng::Anchor::MiddleLeft, {185, -24}, {90, 36}), "Header_PointCaption",
          "Points");
  view.m_PlayerPoint = &BarText(root, "PlayerPoint", eng::Anchor::MiddleLeft, {345, -24}, {230, 36}, 24);
  eng::PrefabNode rank = root.Child("RankImage");
  rank.Rect(eng::Anchor::MiddleRight, {-70, 0}, {96, 96});
  view.m_RankImage.m_Image = &rank.Add<eng::ui::Image>();
}

// Three counts, the stamina and the crystal buy button, in a strip under the header.
void BuildHeaderItem(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root(HeaderItemPresenter::kViewName);
  HeaderItemView& view = BarLayout<HeaderItemView>(root, eng::Anchor::StretchTop, 80, -120);
  // A dark band under the counts: Home's background (its moon) is light where they stand.
  eng::PrefabNode band = root.Child("CountsBand");
  band.Rect(eng::Anchor::StretchAll);
  auto& bandImage = band.Add<eng::ui::Image>();
  bandImage.SetColor(kCountsBandColor);
  bandImage.raycastTarget = false;
  view.m_DustAmount = &BarText(root, "DustAmount", eng::Anchor::MiddleLeft, {100, 0}, {160, 48});
  view.m_GoldAmount = &BarText(root, "GoldAmount", eng::Anchor::MiddleLeft, {260, 0}, {160, 48});
  view.m_CrystalAmount = &BarText(root, "CrystalAmount", eng::Anchor::MiddleLeft, {420, 0}, {160, 48});
  // The stamina is a bare number: its caption sits over it.
  Phrased(BarText(root, "StaminaCaption", eng::Anchor::MiddleLeft, {550, 20}, {100, 30}, 20), "Header_StaminaCaption",
          "Stamina");
  view.m_StaminaPoint = &BarText(root, "StaminaPoint", eng::Anchor::MiddleLeft, {550, -14}, {100, 36});
  eng::PrefabNode buy = root.Child("BuyCrystalButton");
  buy.Rect(eng::Anchor::MiddleRight, {-60, 0}, {72, 72});
  buy.Add<eng::ui::Image>();
  buy.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &HeaderItemView::OnPressBuyCrystal);
}

// Six tabs in one toggle group (the group switches the others off), the invitation badge on the battle tab.
void BuildFooter(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root(FooterPresenter::kViewName);
  FooterView& view = BarLayout<FooterView>(root, eng::Anchor::StretchBottom, 160);
  auto& group = root.Add<eng::ui::ToggleGroup>();
  struct Tab {
    const char* name;
    eng::Ref<CommonToggleViewItem> FooterView::*slot;
    void (FooterView::*handler)(bool);
  };
  const Tab tabs[] = {
      {"HomeToggle", &FooterView::m_HomeToggle, &FooterView::OnHomeValueChanged},
      {"SingleToggle", &FooterView::m_SingleToggle, &FooterView::OnSingleValueChanged},
      {"BattleToggle", &FooterView::m_BattleToggle, &FooterView::OnBattleValueChanged},
      {"DeckToggle", &FooterView::m_DeckToggle, &FooterView::OnDeckValueChanged},
      {"ShopToggle", &FooterView::m_ShopToggle, &FooterView::OnShopValueChanged},
      {"OtherToggle", &FooterView::m_OtherToggle, &FooterView::OnOtherValueChanged},
  };
  constexpr float kTabWidth = 120;  // six tabs across the 720-unit reference width
  float x = kTabWidth / 2;
  eng::PrefabNode battle = root;
  for (const Tab& tab : tabs) {
    eng::PrefabNode node = root.Child(tab.name);
    node.Rect(eng::Anchor::MiddleLeft, {x, 0}, {kTabWidth, 150});
    x += kTabWidth;
    node.Add<eng::ui::Image>();
    auto& toggle = node.Add<eng::ui::Toggle>();
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetGroup(&group);
    // The chosen tab's mark: a light gold wash over the tab under its label (a ground of its own, so the object
    // the toggle shows carries no image to stand in as a box naming "Active").
    eng::PrefabNode active = node.Child("Active");
    active.Rect(eng::Anchor::StretchAll).Active(false);
    Ground(active, "ActiveGround", eng::Color(1, 0.82f, 0.3f, 0.4f));
    auto& item = node.Add<CommonToggleViewItem>();
    item.m_Toggle = &toggle;
    eng::PrefabNode label = node.Child("Label");
    label.Rect(eng::Anchor::StretchBottom, {0, 64}, {0, 40});  // above the placeholder's name line
    item.m_Label = &OutlinedLabel(label);
    item.m_ActiveObject = &active.object();
    toggle.onValueChanged.AddPersistentListener(view, tab.handler);
    view.*tab.slot = &item;
    if (tab.slot == &FooterView::m_BattleToggle) battle = node;
  }
  eng::PrefabNode badge = battle.Child("InviteBadge");
  badge.Rect(eng::Anchor::TopRight, {-24, -24}, {40, 40}).Active(false);
  view.m_InviteBadge = &BadgeDisc(badge, 40);
}

}  // namespace

void RegisterBarLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetLocalUIPrefabPath(HeaderPresenter::kViewName), BuildHeader);
  registry.Add(PathUtility::GetLocalUIPrefabPath(HeaderItemPresenter::kViewName), BuildHeaderItem);
  registry.Add(PathUtility::GetLocalUIPrefabPath(FooterPresenter::kViewName), BuildFooter);
}

}  // namespace Vantor::layouts
