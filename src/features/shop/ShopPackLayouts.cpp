/*
 * Builds the pack shop's screens and button parts in code, as prefabs that a registry looks up by
 * path. Each builder makes a root node, puts a view component on it, then creates child nodes and
 * stores pointers to them in the view's fields, so the view has to exist before the buttons that
 * report to it. Presses travel the other way, through persistent listeners to the view's or the
 * item's own methods. The helpers outside the unnamed namespace place centred texts and images and
 * build the purchase confirmation panel that several dialogs can share. Registration stores the
 * builders, keyed by the same asset names that the presenters carry.
 */
#include "features/shop/ShopPackLayouts.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/deck/card/CardListScrollView.h"
#include "features/shop/CommonGachaBuyViewItem.h"
#include "features/shop/GachaResultPresenter.h"
#include "features/shop/ItemPayment.h"
#include "features/shop/ShopBuyPackConfirm.h"
#include "features/shop/ShopPackContents.h"
#include "features/shop/ShopPackStore.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/kits/scroll/Scroller.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

// Position and size count from the parent's centre, so a child of a moved node moves along with
// it. The returned reference points into the tree being built; callers keep its address in a view
// field or set a fixed text on it.
eng::ui::Text& ShopText(eng::PrefabNode parent, const std::string& name, eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  return layouts::OutlinedLabel(node);
}

// The two lines touch without overlapping: the title is 50 high around -175 and ends at -200,
// where the line, 40 high around -220, begins. Changing either height means moving the other.
void StoreHeading(eng::PrefabNode root, const std::string& titlePhrase, const std::string& linePhrase) {
  layouts::Ground(root, "StoreGround", layouts::kWindowColor, true);
  layouts::ReadableText(root, "StoreTitle", eng::Anchor::TopCenter, {0, -175}, {660, 50}, 30,
                        eng::ui::TextAnchor::MiddleCenter, titlePhrase);
  layouts::ReadableText(root, "StoreLine", eng::Anchor::TopCenter, {0, -220}, {660, 40}, 22,
                        eng::ui::TextAnchor::MiddleCenter, linePhrase);
}

eng::ui::Image& ShopImage(eng::PrefabNode parent, const std::string& name, eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  return node.Add<eng::ui::Image>();
}

// Gives the cell a controller of its own with one layer and two states: "idle" without a clip and
// "select" with a clip one second long. The layer is filled before the controller goes to the
// animator. Code that plays these states depends on the two names.
eng::anim::Animator& ShopCarouselCellAnimator(eng::PrefabNode cell) {
  auto& animator = cell.Add<eng::anim::Animator>();
  auto controller = eng::anim::AnimatorController::Create("PackSelectCell");
  controller->layers.emplace_back();
  controller->layers.back().AddState("idle");
  controller->layers.back().AddState("select", eng::anim::AnimationClip::Create("select", 1.0f));
  animator.SetController(controller);
  return animator;
}

// Builds the shared lower half of a purchase dialog: the question, then either the payment block
// or the line for a free purchase. Nothing is bound to a view here; the pointers go back in the
// parts for BindPurchaseConfirm to hand out. Children of the payment block count from its centre
// at -190, so the amounts at -75 stand at -265 in the panel.
PurchaseConfirmParts PurchaseConfirmPanel(eng::PrefabNode root) {
  PurchaseConfirmParts parts(layouts::TitledPanel(root, "Shop_BuyConfirmTitle", {kPurchaseConfirmWidth, kPurchaseConfirmHeight}));
  eng::PrefabNode panel = parts.panel;
  // The question hangs from the bottom of the offer area: its centre is 50 below and it is 84
  // high, so its top edge keeps a gap of 8 whatever kPurchaseOfferBottom is.
  parts.question = &layouts::ReadableText(panel, "Question", eng::Anchor::MiddleCenter, {0, kPurchaseOfferBottom - 50},
                                          {kPurchaseConfirmWidth - 60, 84}, 26, eng::ui::TextAnchor::MiddleCenter);
  parts.payment = panel.Child("Payment");
  parts.payment.Rect(eng::Anchor::MiddleCenter, {0, -190}, {kPurchaseConfirmWidth - 40, 200});
  eng::PrefabNode payment = parts.payment;
  parts.price = payment.Child("Price");
  parts.price.Rect(eng::Anchor::MiddleCenter, {0, 60}, {kPurchaseConfirmWidth - 40, 56});
  layouts::ReadableText(parts.price, "PriceHeading", eng::Anchor::MiddleCenter, {-170, 0}, {260, 48}, 24,
                        eng::ui::TextAnchor::MiddleLeft, "Shop_BuyConfirmPrice");
  parts.paymentIcon = &ShopImage(parts.price, "PaymentIcon", {0, 0}, {52, 52});
  parts.paymentAmount = &ShopText(parts.price, "PaymentAmount", {170, 0}, {240, 48});
  parts.resultTitle = &ShopText(payment, "ResultTitle", {0, -10}, {kPurchaseConfirmWidth - 80, 44});
  parts.holdingIcon = &ShopImage(payment, "HoldingIcon", {-260, -75}, {52, 52});
  parts.preAmount = &ShopText(payment, "PreAmount", {-110, -75}, {200, 48});
  // The arrow is fixed text between the amount before and the amount after, so it is not part of
  // the returned parts.
  ShopText(payment, "AmountArrow", {20, -75}, {60, 48}).SetText("\u2192");
  parts.afterAmount = &ShopText(payment, "AfterAmount", {160, -75}, {200, 48});
  parts.free = panel.Child("Free");
  // Stands at the same spot as the payment block and starts inactive, so the two do not cover each
  // other. Whoever shows this one has to hide the payment block.
  parts.free.Rect(eng::Anchor::MiddleCenter, {0, -190}, {400, 60}).Active(false);
  layouts::ReadableText(parts.free, "Label", eng::Anchor::StretchAll, {0, 0}, {0, 0}, 30,
                        eng::ui::TextAnchor::MiddleCenter, "Shop_BuyConfirmFree");
  return parts;
}

// Copies the built parts into a view's own fields, so views with different field names can share
// one panel. The last two pointers are optional: with null, the view gets no handle on that block
// and the layout's initial state, payment shown and free hidden, is left as built.
void BindPurchaseConfirm(const PurchaseConfirmParts& parts, eng::Ref<eng::ui::Text>& question,
                         eng::Ref<eng::ui::Text>& resultTitle, std::vector<ManagedAtlasSprite>& icons,
                         eng::Ref<eng::ui::Text>& paymentAmount, eng::Ref<eng::ui::Text>& preAmount,
                         eng::Ref<eng::ui::Text>& afterAmount, eng::Ref<eng::SceneObject>* payment,
                         eng::Ref<eng::SceneObject>* free) {
  question = parts.question;
  resultTitle = parts.resultTitle;
  // The order is a contract with the view: into an empty vector, index 0 becomes the icon beside
  // the price and index 1 the icon beside the holding. The entries are appended, so icons already
  // in the vector would shift both.
  for (eng::ui::Image* icon : {parts.paymentIcon, parts.holdingIcon}) {
    icons.emplace_back();
    icons.back().m_Image = icon;
  }
  paymentAmount = parts.paymentAmount;
  preAmount = parts.preAmount;
  afterAmount = parts.afterAmount;
  if (payment) *payment = &parts.payment.object();
  if (free) *free = &parts.free.object();
}

// Builds the panel with its answers wired to the view's decide and cancel handlers, then binds the
// view's fields. With marks false, m_PaymentObject and m_FreeObject stay unset. The parts are
// returned so that the caller can add to the same panel.
PurchaseConfirmParts ItemPaymentConfirmLayout(eng::PrefabNode root, ItemPaymentConfirmView& view, bool marks) {
  using V = ItemPaymentConfirmView;
  PurchaseConfirmParts parts = PurchaseConfirm(root, view, &V::OnPressDecide, &V::OnPressCancel);
  BindPurchaseConfirm(parts, view.m_Description, view.m_ResultAmountTitle, view.m_PaymentImageIcons,
                      view.m_PaymentAmount, view.m_PreAmount, view.m_AfterAmount,
                      marks ? &view.m_PaymentObject : nullptr, marks ? &view.m_FreeObject : nullptr);
  return parts;
}

namespace {

// On its own dimmed ground and panel (it opens over the pack screen), everything inside the panel: the title
// and what is paid, the pack and the count with its buttons, what is left, and the three answers.
void BuildBuyPackConfirm(eng::PrefabBuilder& b) {
  // The root takes the presenter's asset name, and RegisterShopPackLayouts derives the path from
  // the same constant, so the two stay in step if the name changes.
  eng::PrefabNode root = layouts::WindowRoot(b, ShopBuyPackConfirmPresenter::kViewAsset);
  auto& view = root.Add<ShopBuyPackConfirmView>();
  using V = ShopBuyPackConfirmView;
  layouts::Ground(root, "Ground", layouts::kDimColor, true);
  eng::PrefabNode panel = root.Child("Panel");
  panel.Rect(eng::Anchor::MiddleCenter, {0, 0}, {kBuyPackConfirmPanelWidth, 820});
  layouts::Ground(panel, "PanelGround", layouts::kWindowColor);
  // Makes a button on the panel, wires its press to the view and styles it. The size is set last,
  // so the one given here is the one that stands after styling. The two buy buttons pass no
  // phrase.
  const auto button = [&](const std::string& name, eng::Vector2 position, eng::Vector2 size, void (V::*press)(),
                          const std::string& phrase = {}) -> CommonButtonViewItem& {
    CommonButtonViewItem& item = layouts::StyleLabelledButton(ShopButton(panel, name, position, view, press), phrase);
    eng::PrefabNode(item.sceneObject()).rect().SetSizeDelta(size);
    return item;
  };
  view.m_Title = &ShopText(panel, "Title", {0, 340}, {640, 56});
  view.m_Description = &ShopText(panel, "Description", {0, 280}, {640, 44});
  view.m_PackImage.m_Image = &ShopImage(panel, "PackImage", {-230, 150}, {160, 160});
  view.m_Description2 = &ShopText(panel, "Description2", {90, 210}, {400, 44});
  view.m_PackAmount = &ShopText(panel, "PackAmount", {90, 150}, {400, 48});
  // The three count buttons are 120 wide with centres 140 apart, which leaves gaps of 20. The row
  // runs from -100 to 300 and so clears the pack image, whose right edge is at -150.
  view.m_DecButton = &button("DecButton", {-40, 70}, {120, 72}, &V::OnPressSubPack, "CardShop_BuyConfirmLess");
  view.m_IncButton = &button("IncButton", {100, 70}, {120, 72}, &V::OnPressAddPack, "CardShop_BuyConfirmMore");
  view.m_MaxButton = &button("MaxButton", {240, 70}, {120, 72}, &V::OnPressMaxPack, "CardShop_BuyConfirmMost");
  view.m_ResultTitle = &ShopText(panel, "ResultTitle", {0, -30}, {640, 44});
  view.m_PaymentIcon.m_Image = &ShopImage(panel, "PaymentIcon", {-270, -100}, {64, 64});
  view.m_BeforeAmount = &ShopText(panel, "BeforeAmount", {-130, -100}, {180, 48});
  ShopText(panel, "AmountArrow", {10, -100}, {80, 48}).SetText("\u2192");
  view.m_AfterAmount = &ShopText(panel, "AfterAmount", {150, -100}, {180, 48});
  view.m_ExchangeRate = &ShopText(panel, "ExchangeRate", {0, -170}, {640, 44});
  view.m_PurchaseTenButton = &button("PurchaseTenButton", {-220, -300}, {200, 96}, &V::OnPressBuyPackTen);
  // The icon is a child of the button, so it moves and hides with it, and the button must be built
  // first. At -75 and 40 wide it covers -95 to -55, just inside the left edge at -100.
  view.m_PurchaseTenIcon.m_Image =
      &ShopImage(eng::PrefabNode(view.m_PurchaseTenButton->sceneObject()), "Icon", {-75, 0}, {40, 40});
  view.m_PurchaseButton = &button("PurchaseButton", {0, -300}, {200, 96}, &V::OnPressBuyPack);
  view.m_PurchaseIcon.m_Image =
      &ShopImage(eng::PrefabNode(view.m_PurchaseButton->sceneObject()), "Icon", {-75, 0}, {40, 40});
  // No view field keeps this button; its press still arrives through the listener that ShopButton
  // adds.
  button("CancelButton", {220, -300}, {200, 96}, &V::OnPressCancel, "Common_Cancel");
}

// The payment options' buttons side by side from the centre; at one spot the last would cover the others.
void BuyButtonRow(eng::PrefabNode anchor) {
  auto& row = anchor.Add<eng::ui::HorizontalLayoutGroup>();
  row.spacing = 40;
  row.childAlignment = eng::ui::TextAnchor::MiddleCenter;
  // The group only positions its children and leaves their sizes alone, as the buy button parts
  // bring their own. Two parts 280 wide with the spacing of 40 take 600, so their centres land at
  // -160 and 160.
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
}

void BuildGachaResult(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, GachaResultPresenter::kViewAsset);
  auto& view = root.Add<GachaResultView>();
  // A dark ground of its own, as the tutorial's draw has: the shop and Home would show through between the cards.
  layouts::Ground(root, "Ground", layouts::kWindowColor, true);
  view.m_Title = &ShopText(root, "Title", {0, 560});
  view.m_PackIcon.m_Image = &ShopImage(root, "PackIcon", {-280, 560}, {120, 120});
  // The drawn cards between the title and the buy-again buttons.
  eng::PrefabNode cards = root.Child("CardList");
  cards.Rect(eng::Anchor::StretchAll);
  // Offsets from the stretched edges: 20 at either side, 360 from the bottom and 140 from the top.
  // The 360 keeps the cards clear of the buy-again area, which is 120 high and stands at 220.
  cards.rect().SetOffsetMin({20, 360});
  cards.rect().SetOffsetMax({-20, -140});
  view.m_CardListScrollView = &layouts::CardListScrollViewLayout(cards, layouts::kPortraitCardGrid);
  // Only the colour turns transparent; the image component stays, so the dark ground shows through
  // while the list keeps its touch area.
  if (auto* hit = cards.object().GetComponent<eng::ui::Image>()) hit->SetColor({0, 0, 0, 0});
  eng::PrefabNode area = root.Child("BuyButtonArea");
  area.Rect(eng::Anchor::BottomCenter, {0, 220}, {900, 120});
  // The view gets two handles: the area as an object, to show or hide the whole row, and the
  // stretched anchor inside it as the transform under which buttons are laid out.
  view.m_BuyButtonArea = &area.object();
  eng::PrefabNode anchor = area.Child("BuyButtonAnchor");
  anchor.Rect(eng::Anchor::StretchAll);
  BuyButtonRow(anchor);
  view.m_BuyButtonAnchor = &anchor.transform();
  view.m_CloseButton = &ShopButton(root, "CloseButton", {0, -560}, view, &GachaResultView::OnPressClose);
}

void BuildPackStore(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ShopPackStorePresenter::kViewAsset);
  auto& view = root.Add<ShopPackStoreView>();
  using V = ShopPackStoreView;
  eng::PrefabNode legend = root.Child("LegendCounter");
  // The counter's title, count and help button are children of this node, so switching
  // m_LegendCounter off hides all three. Their positions count from here: the help button at {120,
  // 30} stands at {-60, 150} on the screen.
  legend.Rect(eng::Anchor::MiddleCenter, {-180, 120}, {300, 120});
  view.m_LegendCounter = &legend.object();
  view.m_LegendCounterTitle = &ShopText(legend, "Title", {0, 30}, {280, 40});
  view.m_LegendCounterText = &ShopText(legend, "Count", {0, -20}, {280, 40});
  layouts::Captioned(ShopButton(legend, "HelpButton", {120, 30}, view, &V::OnPressHelpLegendCounter), "Common_Help");
  view.m_LimitText = &ShopText(root, "LimitText", {180, 120}, {300, 48});
  // The carousel is a template over the list and item types. It takes the view's previous and next
  // handlers and the item's icon field as member pointers, so the same code can wire other
  // carousels.
  view.m_ScrollView = &ShopCarousel<ShopPackSelectScrollView, ShopPackSelectScrollItem>(
      root, "PackSelectScrollView", view, &V::OnPrevExpansion, &V::OnNextExpansion, &ShopPackSelectScrollItem::m_Icon);
  eng::PrefabNode panel = root.Child("ExpansionAnchor");
  panel.Rect(eng::Anchor::MiddleCenter, {0, -60}, {900, 300});
  // The place for a pack's contents panel. The panel's root stretches, so under this anchor it
  // takes the 900 by 300 given here, and its buttons at -100 end up at -160 on the screen.
  view.m_ExpansionAnchor = &panel.transform();
  eng::PrefabNode buttons = root.Child("BuyButtonAnchor");
  buttons.Rect(eng::Anchor::BottomCenter, {0, 220}, {900, 120});
  BuyButtonRow(buttons);
  view.m_BuyButtonAnchor = &buttons.transform();
  eng::PrefabNode toggleNode = root.Child("ShortcutToggle");
  toggleNode.Rect(eng::Anchor::BottomRight, {-160, 80}, {240, 60});
  auto& toggle = toggleNode.Add<eng::ui::Toggle>();
  // The toggle reports straight to the view; the item added next to it holds the toggle and its
  // label for the view to reach through m_ShortcutToggle.
  toggle.onValueChanged.AddPersistentListener(view, &V::OnValueChangedShortcut);
  auto& toggleItem = toggleNode.Add<CommonToggleViewItem>();
  toggleItem.m_Toggle = &toggle;
  toggleItem.m_Label = &ShopText(toggleNode, "Label", {0, 0}, {240, 40});
  view.m_ShortcutToggle = &toggleItem;
  eng::PrefabNode none = root.Child("NoItem");
  // Starts inactive, since it lies at the centre of the screen over the other content; it is for
  // the case where there is nothing to show.
  none.Rect(eng::Anchor::MiddleCenter, {0, 0}, {600, 100}).Active(false);
  auto& noItem = none.Add<ScrollViewNoItem>();
  noItem.m_NoItemText = &ShopText(none, "Text", {0, 0});
  view.m_NoItem = &noItem;
  eng::PrefabNode roulette = root.Child("RouletteItem");
  roulette.Rect(eng::Anchor::TopRight, {-160, -380}, {240, 80});
  auto& rouletteItem = roulette.Add<ShopPackStoreRouletteItem>();
  rouletteItem.m_ItemImage.m_Image = &ShopImage(roulette, "Icon", {-80, 0}, {60, 60});
  rouletteItem.m_ItemNum = &ShopText(roulette, "Num", {40, 0}, {140, 40});
  // The button sits on the item's own node rather than on a child, so the icon and the number
  // belong to one press.
  roulette.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &V::OnPressRouletteDetail);
  view.m_RouletteItem = &rouletteItem;
  eng::PrefabNode timerNode = root.Child("LimitTimer");
  timerNode.Rect(eng::Anchor::MiddleCenter, {180, 60}, {300, 40});
  auto& timer = timerNode.Add<LimitTimer>();
  // The label is on the timer's own node, so the text hides with the timer. It stands below the
  // limit text: that one ends at 96, and the timer, 40 high around 60, starts at 80.
  timer.m_Text = &layouts::OutlinedLabel(timerNode);
  view.m_LimitTimer = &timer;
  // Inside the 720-wide canvas, below the header: the help page on the left, the close on the right.
  layouts::Captioned(ShopButton(root, "SubTutorialButton", {-225, 190}, view, &V::OnPressSubTutorial),
                     "CardShop_HelpButton");
  layouts::Captioned(ShopButton(root, "CloseButton", {225, 190}, view, &V::OnPressClose), "Common_Close");
}

// The contents panel of a pack: the same for every pack until a pack has art of its own. The pickup button comes
// back after the panel hides it when the pack has pickups.
void BuildExpansionPanel(eng::PrefabBuilder& b, int32_t expansionId) {
  // The id only goes into the root's name; everything else is the same for any id. This is a plain
  // root and not a window root, because the panel is placed inside the store and stretches to its
  // parent.
  eng::PrefabNode root = b.Root("Expansion" + std::to_string(expansionId));
  root.Rect(eng::Anchor::StretchAll);
  auto& view = root.Add<ShopExpansionPackageView>();
  using V = ShopExpansionPackageView;
  view.m_CardListButton = &ShopButton(root, "CardListButton", {-235, -100}, view, &V::OnPressDisplayCards);
  view.m_RateButton = &ShopButton(root, "RateButton", {0, -100}, view, &V::OnPressDisplayRate);
  view.m_RecommendButton = &ShopButton(root, "RecommendButton", {235, -100}, view, &V::OnPressRecommend);
  layouts::ReadableText(root, "Caption", eng::Anchor::MiddleCenter, {0, -30}, {680, 40}, 24,
                        eng::ui::TextAnchor::MiddleCenter, "CardShop_PackContentsTitle");
  // Three side by side within the 720-wide canvas.
  for (CommonButtonViewItem* button : {view.m_CardListButton.get(), view.m_RateButton.get(), view.m_RecommendButton.get()}) {
    // With centres 235 apart and a width of 220 the gaps are 15, and the outer edges lie at 345,
    // inside the half width of 360. A wider button or a longer row would leave the canvas.
    button->sceneObject().rectTransform()->SetSizeDelta({220, 72});
    layouts::StyleLabelledButton(*button);
  }
  // The component needs this pointer to read hasPickupCards and reach the pickup button. It shares
  // the root with the view, so both live exactly as long as the panel.
  root.Add<ShopExpansionPickupReveal>().m_View = &view;
}

// A full screen over the pack store: its own opaque ground, its title and a line saying what it is for.
eng::PrefabNode ContentsScreenRoot(eng::PrefabBuilder& b, const char* asset, const char* hintPhrase) {
  // The ground goes in first, so that what the callers add to the returned root afterwards is
  // drawn over it.
  eng::PrefabNode root = layouts::WindowRoot(b, asset);
  layouts::Ground(root, "Ground", layouts::kWindowColor, true);
  layouts::ReadableText(root, "Hint", eng::Anchor::TopCenter, {0, -150}, {680, 40}, 22,
                        eng::ui::TextAnchor::MiddleCenter, hintPhrase);
  return root;
}

void BuildPackCardList(eng::PrefabBuilder& b) {
  eng::PrefabNode root = ContentsScreenRoot(b, ShopPackCardListPresenter::kViewAsset, "CardShop_CardListHint");
  auto& view = root.Add<ShopPackCardListView>();
  // The title is narrower here than on the pickup screen to leave room for the icon: its left edge
  // is at -230 and the icon's right edge at -240.
  view.m_Title = &ShopText(root, "Title", {0, 570}, {460, 56});
  view.m_PackIcon.m_Image = &ShopImage(root, "PackIcon", {-290, 570}, {100, 100});
  eng::PrefabNode owned = root.Child("OwnedCount");
  owned.Rect(eng::Anchor::TopCenter, {0, -200}, {400, 44});
  // The heading, both numbers and the slash share this parent, so the view can hide the whole line
  // at once, as SetupHeader does until the list is set up.
  view.m_OwnedCount = &owned.object();
  layouts::ReadableText(owned, "Title", eng::Anchor::MiddleCenter, {-90, 0}, {200, 40}, 24,
                        eng::ui::TextAnchor::MiddleRight, "CardShop_CardListOwnedTitle");
  view.m_CurrentText = &ShopText(owned, "Current", {40, 0}, {70, 40});
  ShopText(owned, "Slash", {85, 0}, {30, 40}).SetText("/");
  view.m_MaxText = &ShopText(owned, "Max", {130, 0}, {70, 40});
  // The cards between the owned count and the close button.
  eng::PrefabNode cards = root.Child("CardList");
  cards.Rect(eng::Anchor::StretchAll);
  // The top inset of 240 starts the cards below the owned count, which is 44 high around -200 and
  // ends at -222; the bottom inset of 140 leaves room for the close button.
  cards.rect().SetOffsetMin({20, 140});
  cards.rect().SetOffsetMax({-20, -240});
  view.m_CardListScrollView = &layouts::CardListScrollViewLayout(cards, layouts::kPortraitCardGrid);
  if (auto* hit = cards.object().GetComponent<eng::ui::Image>()) hit->SetColor({0, 0, 0, 0});
  view.m_CloseButton = &ShopButton(root, "CloseButton", {0, -570}, view, &ShopPackCardListView::OnPressClose);
  layouts::StyleLabelledButton(*view.m_CloseButton);
}

// One pickup of the list: its small card with the selected marker round it.
void PickupListItem(ShopPickupScrollViewItem& item, eng::PrefabNode node) {
  using Base = ScrollItemBase<ShopPickupScrollViewEntry>;
  if (auto* hit = node.object().GetComponent<eng::ui::Image>()) hit->SetColor(eng::Color(1, 1, 1, 0));
  // OnPressItem is declared in the item's base class, so the listener is bound by the base type.
  // The whole item is the button, which makes its transparent image the touch area.
  node.Add<eng::ui::Button>().onClick.AddPersistentListener<Base>(item, &Base::OnPressItem);
  eng::PrefabNode marker = node.Child("SelectedMarker");
  marker.Rect(eng::Anchor::StretchAll);
  // The marker is a filled image 6 larger than the item on each side. It is created before the
  // card anchor, so the card is drawn over it and only the rim shows. For an item of 180 by 250 it
  // measures 192 by 262, which still fits the list's height of 270.
  marker.rect().SetOffsetMin({-6, -6});
  marker.rect().SetOffsetMax({6, 6});
  auto& frame = marker.Add<eng::ui::Image>();
  frame.SetColor(eng::Color(1.0f, 0.8f, 0.2f, 1));
  // Without this the marker would take taps meant for the item.
  frame.raycastTarget = false;
  // Items start unmarked; the marker is turned on for the entry whose isSelected is set.
  marker.Active(false);
  item.m_SelectedMarker = &marker.object();
  eng::PrefabNode anchor = node.Child("CardAnchor");
  anchor.Rect(eng::Anchor::StretchAll);
  item.m_CardAnchor = &anchor.transform();
}

void BuildPickupCards(eng::PrefabBuilder& b) {
  eng::PrefabNode root = ContentsScreenRoot(b, ShopPickupCardPresenter::kViewAsset, "CardShop_PickupCardHint");
  auto& view = root.Add<ShopPickupCardView>();
  using V = ShopPickupCardView;
  layouts::ReadableText(root, "Title", eng::Anchor::TopCenter, {0, -70}, {680, 56}, 34,
                        eng::ui::TextAnchor::MiddleCenter, "CardShop_PickupCardTitle");
  view.m_CardName = &ShopText(root, "CardName", {0, 430}, {680, 48});
  // The big card's face (250 x 350) stands at its anchor's centre.
  eng::PrefabNode card = root.Child("CardAnchor");
  // The card covers 395 down to 45. The name above it ends at 406 and the description below begins
  // at 40, so there is little room to move any of the three alone.
  card.Rect(eng::Anchor::MiddleCenter, {0, 220}, {250, 350});
  view.m_CardAnchor = &card.transform();
  view.m_Description = &ShopText(root, "Description", {0, 0}, {660, 80});
  // Hidden: the screen does not fill it.
  eng::PrefabNode skill = root.Child("SkillView");
  // It overlaps the description, which is also centred at 0, so it must stay inactive as long as
  // both keep these places. Its texts are bound all the same, which leaves the view without empty
  // references.
  skill.Rect(eng::Anchor::MiddleCenter, {0, 0}, {660, 120}).Active(false);
  auto& skillView = skill.Add<ShopPickupCardSkillView>();
  skillView.m_TitleText = &ShopText(skill, "Title", {0, 40}, {640, 36});
  skillView.m_SkillNameText = &ShopText(skill, "SkillName", {0, 0}, {640, 36});
  skillView.m_DescriptionText = &ShopText(skill, "Description", {0, -40}, {640, 36});
  view.m_SkillView = &skillView;
  layouts::ReadableText(root, "ListHint", eng::Anchor::MiddleCenter, {0, -80}, {680, 36}, 22,
                        eng::ui::TextAnchor::MiddleCenter, "CardShop_PickupCardListHint");
  eng::PrefabNode list = root.Child("PickupList");
  // Three small cards (175 x 245 faces) across, more by scrolling sideways.
  list.Rect(eng::Anchor::MiddleCenter, {0, -245}, {680, 270});
  layouts::ScrollListOptions options;
  options.layout = PoolScrollContent::Layout::Horizontal;
  // Three whole cards and a slice of one more at either end can be in view while scrolling, which
  // makes five. A wider list or narrower items would call for a higher number.
  options.dispNum = 5;
  // Slightly larger than the card face of 175 by 245, which leaves a border of 2.5 on each side.
  options.itemSize = {180, 250};
  options.margin = {20, 10};
  options.padding = {30, 0};
  auto made = layouts::ScrollListWithItem<ShopPickupScrollView, ShopPickupScrollViewItem>(list, options);
  if (auto* hit = list.object().GetComponent<eng::ui::Image>()) hit->SetColor(layouts::kRowColor);
  // Fills the template item that the list takes its entries from, so the marker and the anchor are
  // set up once here and not per pickup.
  PickupListItem(made.item, made.parts.itemTemplate);
  view.m_ScrollView = &made.list;
  view.m_DetailButton = &ShopButton(root, "DetailButton", {-180, -540}, view, &V::OnPressCardDetail);
  view.m_CloseButton = &ShopButton(root, "CloseButton", {180, -540}, view, &V::OnPressClose);
  // The styling works on buttons already bound to the view, so both fields must be set before this
  // loop.
  for (CommonButtonViewItem* button : {view.m_DetailButton.get(), view.m_CloseButton.get()})
    layouts::StyleLabelledButton(*button);
}

void BuildLegendHelp(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ShopPackHelpLegendCountPresenter::kViewAsset);
  // The view has nothing to fill in: the title and the explanation are fixed phrases, and closing
  // is its one action.
  auto& view = root.Add<ShopPackHelpLegendCountView>();
  // What the legend counter counts and what reaching it gives.
  eng::PrefabNode panel = layouts::TitledPanel(root, "CardShop_LegendCountHelp_Title", {660, 700});
  layouts::Explanation(panel, "Explanation", 120, 420, "CardShop_LegendCountHelp_Text");
  layouts::CaptionedButton(panel, "CloseButton", {0, -260}, {280, 84}, view, &ShopPackHelpLegendCountView::OnPressClose,
                           "Common_Close");
}

// A payment option's button part: holding, price, the exchange button and its icon.
void BuildGachaBuyButton(eng::PrefabBuilder& b, bool withLimit) {
  // The root's name matches the part name under which RegisterShopPackLayouts adds it. The variant
  // with a limit differs by one extra text and its phrase. Presses go to the item itself, which
  // passes them on, as the part is built apart from any screen.
  eng::PrefabNode root = b.Root(withLimit ? "GachaBuyButtonLimit" : "GachaBuyButton");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {280, 120});
  auto& item = root.Add<CommonGachaBuyViewItem>();
  // The rows are stacked tightly: the holding ends at 22, where the rate begins, and the rate ends
  // at -10, above the exchange button, whose top is at -14.
  item.m_ItemNum = &ShopText(root, "ItemNum", {0, 40}, {260, 36});
  // As wide as the options' spacing allows: "50 crystals for 1 pack" ran out of 260.
  item.m_ItemExchangeRate = &ShopText(root, "ExchangeRate", {0, 6}, {310, 32});
  // Below the rate, not over it.
  item.m_ExchangeButton = &ShopButton(root, "ExchangeButton", {0, -40}, item, &CommonGachaBuyViewItem::OnPressBuyPack);
  eng::PrefabNode(item.m_ExchangeButton->sceneObject()).rect().SetSizeDelta({240, 52});
  item.m_ItemImage.m_Image = &ShopImage(root, "ItemIcon", {-110, 40}, {32, 32});
  if (withLimit) {
    // The limit text, 32 high around 76, starts at 60, exactly the upper edge of the 120-high
    // part, so it stands above the button without moving the other rows. Without a limit this
    // field and the label keep their defaults.
    item.m_LimitAmountText = &ShopText(root, "LimitAmount", {0, 76}, {260, 32});
    item.m_LimitAmountTextLabel = "CardShop_LimitAmount";
  }
}

}  // namespace

// Can be called again for the same pack: if the path is already taken, the layout that was
// registered first stays. That also lets a pack's own panel win, provided it is registered before
// this call.
void RegisterShopExpansionPanelLayout(eng::PrefabRegistry& registry, int32_t expansionId) {
  const std::string path = PathUtility::GetExpansionPrefab(expansionId);
  if (!registry.Contains(path))
    registry.Add(path, [expansionId](eng::PrefabBuilder& b) { BuildExpansionPanel(b, expansionId); });
}

// Meant to run once per registry: apart from the contents panels, the paths are added without
// asking whether they are already there. The builders are only stored here.
void RegisterShopPackLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath(ShopPackStorePresenter::kViewAsset), BuildPackStore);
  registry.Add(PathUtility::GetUIPrefabPath(ShopPackCardListPresenter::kViewAsset), BuildPackCardList);
  registry.Add(PathUtility::GetUIPrefabPath(ShopPickupCardPresenter::kViewAsset), BuildPickupCards);
  registry.Add(PathUtility::GetUIPrefabPath(ShopPackHelpLegendCountPresenter::kViewAsset), BuildLegendHelp);
  // Covers the ids 1, 2 and 3. A pack with another id needs its own call to
  // RegisterShopExpansionPanelLayout before its panel is opened.
  for (int32_t id = 1; id <= 3; ++id) RegisterShopExpansionPanelLayout(registry, id);
  registry.Add(PathUtility::GetUIPrefabPath(ShopBuyPackConfirmPresenter::kViewAsset), BuildBuyPackConfirm);
  registry.Add(PathUtility::GetUIPrefabPath(GachaResultPresenter::kViewAsset), BuildGachaResult);
  // The parts are registered under the parts path and not among the screens. The lambdas fix the
  // limit flag, since a stored builder takes only the PrefabBuilder.
  registry.Add(PathUtility::GetUIPrefabPartsPath("GachaBuyButton"),
               [](eng::PrefabBuilder& b) { BuildGachaBuyButton(b, false); });
  registry.Add(PathUtility::GetUIPrefabPartsPath("GachaBuyButtonLimit"),
               [](eng::PrefabBuilder& b) { BuildGachaBuyButton(b, true); });
}

}  // namespace Vantor
