/*
 * Shows one card enlarged over the whole screen and lets the player switch between the card and
 * its stand picture, toggle the footer or leave. Presses do no work themselves: the view's events
 * raise flags, and OnUpdateSelect handles them on a later update. The presenter keeps the model
 * and the current type, and the view is set up again from them at each switch. The builder below
 * creates the anchors, the hint band and the buttons that the view refers to.
 */
#include "features/deck/detail/CardScalingPresenter.h"

#include <string>

#include "assets/PathUtility.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

void CardScalingPresenter::Setup(const CardViewModel& _model) {
  model = _model;
  // Each opening starts with the card, even if the presenter last showed the stand.
  type = CardScalingView::Type::Card;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void CardScalingPresenter::OnLoaded(CardScalingView& view) {
  view.Setup(type, model);
  NodeRef<CardScalingPresenter> self(this);
  view.m_OnPressCardScalingMenu.AddListener([self](CardScalingView::CardScalingMenuEvent e) {
    CardScalingPresenter* presenter = self.get();
    if (!presenter) return;
    // Any menu event other than Change is taken as a footer toggle.
    presenter->flag.AddFlag(e == CardScalingView::CardScalingMenuEvent::Change ? CardScalingPresenterFlag::Change
                                                                                : CardScalingPresenterFlag::ChangeFooter);
  });
  view.m_OnPressClose.AddListener(eng::WeakRelay(self, &CardScalingPresenter::flag, CardScalingPresenterFlag::Close));
}

void CardScalingPresenter::OnUpdateSelect(SubState&) {
  CardScalingView* v = view();
  // One request is handled per update, and Close comes first. The reset then drops a switch or
  // toggle raised along with it, so the closing view is not changed again.
  if (flag.OneTimeFlag(CardScalingPresenterFlag::Close)) {
    flag.ResetFlag();
    Close(nullptr, false);
  } else if (flag.OneTimeFlag(CardScalingPresenterFlag::Change)) {
    // The type flips on each press, and the full Setup redraws the view for it.
    type = type == CardScalingView::Type::Card ? CardScalingView::Type::Stand : CardScalingView::Type::Card;
    if (v) v->Setup(type, model);
  } else if (flag.OneTimeFlag(CardScalingPresenterFlag::ChangeFooter)) {
    if (v) v->ChangeToggleFooter();
  }
}

namespace {

// Makes a 220 by 80 button whose image, click target and centred label are all bound to one
// CommonButtonViewItem. The caption is not set here.
CommonButtonViewItem& ScalingButton(eng::PrefabNode parent, std::string name, eng::Anchor anchor,
                                    eng::Vector2 position, CardScalingView& view, void (CardScalingView::*press)()) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, {220, 80});
  auto& item = node.Add<CommonButtonViewItem>();
  item.m_ButtonImage = &node.Add<eng::ui::Image>();
  auto& button = node.Add<eng::ui::Button>();
  button.onClick.AddPersistentListener(view, press);
  item.m_Button = &button;
  eng::PrefabNode label = node.Child("Label");
  label.Rect(eng::Anchor::StretchAll);
  auto& text = label.Add<eng::ui::Text>();
  text.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  item.m_Label = &text;
  return item;
}

void BuildCardScaling(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, CardScalingPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<CardScalingView>();
  // The whole screen is the footer toggle.
  eng::PrefabNode back = root.Child("FooterToggle");
  // Added before the other children, so that the anchors, band and buttons lie over it.
  back.Rect(eng::Anchor::StretchAll);
  back.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.85f));
  back.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &CardScalingView::OnPressFooter);
  eng::PrefabNode stand = root.Child("StandAnchor");
  stand.Rect(eng::Anchor::MiddleCenter, {0, 0}, {720, 1280});
  view.m_StandAnchor = &stand.transform();
  eng::PrefabNode card = root.Child("CardAnchor");
  // The scale enlarges the 250 by 350 card to 650 by 910 without changing the layout size inside
  // it.
  card.Rect(eng::Anchor::MiddleCenter, {0, 0}, {250, 350}).LocalScale({2.6f, 2.6f, 1});
  view.m_CardAnchor = &card.transform();
  // The face alone fills the screen and its buttons stay hidden until a tap: a band above it says what it is
  // and how to leave.
  eng::PrefabNode band = root.Child("HintGround");
  band.Rect(eng::Anchor::StretchTop, {0, -115}, {0, 130});
  auto& ground = band.Add<eng::ui::Image>();
  ground.SetColor(layouts::kWindowColor);
  // The band must not catch taps, or the part of the screen under it would no longer toggle the
  // footer.
  ground.raycastTarget = false;
  layouts::ReadableText(band, "Title", eng::Anchor::StretchTop, {0, -35}, {-40, 44}, 30,
                        eng::ui::TextAnchor::MiddleCenter, "Card_DetailScaling_Title");
  layouts::ReadableText(band, "Hint", eng::Anchor::StretchTop, {0, -90}, {-40, 40}, 22,
                        eng::ui::TextAnchor::MiddleCenter, "Card_DetailScaling_Hint");
  view.m_ChangeButton = &layouts::StyleLabelledButton(ScalingButton(
      root, "ChangeButton", eng::Anchor::BottomRight, {-140, 80}, view, &CardScalingView::OnPressChange));
  view.m_BackButton = &layouts::StyleLabelledButton(
      ScalingButton(root, "BackButton", eng::Anchor::BottomLeft, {140, 80}, view, &CardScalingView::OnPressClose));
}

}  // namespace

void RegisterCardScalingLayout(eng::PrefabRegistry& registry) {
  // Must be the same path that CardScalingPresenter::Setup loads; an entry already there is kept.
  const std::string path = PathUtility::GetUIPrefabPath(CardScalingPresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildCardScaling);
}

}  // namespace Vantor
