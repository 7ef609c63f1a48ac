/*
 * Connects the shop's screens to the UI at start-up. RegisterShopScreens ties UI types to
 * presenters in UIPresenterFactory, hands the shop types without one to the pending presenters,
 * then looks in the running engine's PrefabRegistry for the shop's view templates. If one is
 * absent it calls RegisterShopLayouts, which adds the three menu builders defined here and lets
 * the sub-features add theirs. A builder assembles a node tree, adds the view component and fills
 * the view's pointers and button handlers. Presenter and template meet through the path made from
 * kViewAsset, so both sides must use the same constant.
 */
#include "features/shop/ShopScreens.h"

#include <algorithm>
#include <memory>
#include <string>

#include "assets/PathUtility.h"
#include "features/shop/GachaResultPresenter.h"
#include "features/shop/ShopBuyPackConfirm.h"
#include "features/shop/ShopPackContents.h"
#include "features/shop/ShopPackLayouts.h"
#include "features/shop/ShopPackStore.h"
#include "features/shop/ShopPresenter.h"
#include "features/shop/ShopSelectProductTypePresenter.h"
#include "features/shop/ShopView.h"
#include "features/shop/crystal/AgeVerification.h"
#include "features/shop/crystal/CrystalLayouts.h"
#include "features/shop/crystal/FirstPurchase.h"
#include "features/shop/crystal/ShopCrystalStore.h"
#include "features/shop/deckbuild/DeckBuildLayouts.h"
#include "features/shop/deckbuild/ShopDeckBuildAcquisition.h"
#include "features/shop/deckbuild/ShopDeckBuildDetail.h"
#include "features/shop/deckbuild/ShopDeckBuildStore.h"
#include "features/shop/gacha/GachaLayouts.h"
#include "features/shop/gacha/GachaPresenter.h"
#include "features/shop/onetime/OneTimeLayouts.h"
#include "features/shop/onetime/ShopOneTimeInformation.h"
#include "features/shop/onetime/ShopOneTimeStore.h"
#include "features/shop/passport/PassportLayouts.h"
#include "features/shop/passport/ShopPassportStore.h"
#include "features/shop/roulette/RouletteLayouts.h"
#include "features/shop/roulette/ShopPackStoreRouletteDetail.h"
#include "features/shop/roulette/ShopRoulettePresenter.h"
#include "features/shop/supply/ShopSupplyGachaResult.h"
#include "features/shop/supply/ShopSupplyStore.h"
#include "features/shop/supply/SlotMachine.h"
#include "features/shop/supply/SupplyLayouts.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/animation/HomeSelectAnimation.h"
#include "ui/animation/HomeSelectSecondAnimation.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

namespace Vantor {

namespace {

// The three menus take their animator from one layout helper. The builders store its address in
// the view, where the fast opening of the product-type menus reads it.
eng::anim::Animator& ShopMenuAnimator(eng::PrefabNode root) { return layouts::SelectMenuAnimator(root); }

// A gated button, its press bound to the view.
template <class V>
CommonActionLimitViewItem& ShopGateButton(eng::PrefabNode parent, const std::string& name, eng::Vector2 position,
                                          V& view, void (V::*handler)(), const std::string& label) {
  // Three side by side within the 720-wide canvas.
  auto& limit = layouts::ActionLimitButton(parent, name, position, {220, 420}, label);
  // The handler is bound to a live view, so the view has to exist before its buttons; the builders
  // therefore add it to the root first. No limit is given here: in the product-type menus the
  // presenter tests it when the press arrives.
  limit.Button()->onClick.AddPersistentListener(view, handler);
  // Returned so that the caller can keep the button in a view field; a caller with no such field
  // may drop it.
  return limit;
}

// Requires an OnPressCancel member in V. The main shop menu is built without this button.
template <class V>
void ShopCancelButton(eng::PrefabNode parent, V& view) {
  eng::PrefabNode node = parent.Child("CancelButton");
  node.Rect(eng::Anchor::BottomCenter, {0, 100}, {240, 90});
  node.Add<eng::ui::Image>();
  node.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &V::OnPressCancel);
  layouts::CaptionOn(node, "Common_Back");
}

// Builds the main menu: the view goes on the root, then the animator, title and three buttons are
// made beneath it and their addresses are stored in the view's fields.
void BuildShopMenu(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UIShop");
  auto& view = root.Add<ShopView>();
  view.m_Animator = &ShopMenuAnimator(root);
  eng::PrefabNode title = root.Child("Title");
  title.Rect(eng::Anchor::TopCenter, {0, -240}, {600, 60});
  view.m_Title = &title.Add<eng::ui::Text>();
  eng::PrefabNode menu = root.Child("Buttons");
  // The panel is 700 wide. Buttons of width 220 placed at -235, 0 and 235 span 2 * 235 + 220 =
  // 690, with 15 between neighbours, so a wider button or step no longer fits.
  menu.Rect(eng::Anchor::MiddleCenter, {0, -40}, {700, 440});
  view.m_LeftButton = &ShopGateButton(menu, "LeftButton", {-235, 0}, view, &ShopView::OnPressLeftButton, "Special");
  view.m_CenterButton = &ShopGateButton(menu, "CenterButton", {0, 0}, view, &ShopView::OnPressCenterButton, "Cards");
  view.m_RightButton = &ShopGateButton(menu, "RightButton", {235, 0}, view, &ShopView::OnPressRightButton, "Crystal");
}

void BuildCardProductMenu(eng::PrefabBuilder& b) {
  // Same text as ShopSelectCardProductTypePresenter::kViewAsset. The registry key is made from the
  // constant, not from this node name, so a rename has to cover both.
  eng::PrefabNode root = layouts::WindowRoot(b, "UIShop_PackMenuSelect");
  auto& view = root.Add<ShopSelectCardProductTypeView>();
  view.m_Animator = &ShopMenuAnimator(root);
  eng::PrefabNode menu = root.Child("Buttons");
  // With a step of 230 the row spans 2 * 230 + 220 = 680, leaving 10 between neighbours.
  menu.Rect(eng::Anchor::MiddleCenter, {0, -300}, {700, 440});
  // The first two fields and handlers are named by position, not by goods. The label is only a
  // caption: exchanging "One-time" and "Decks" here would not exchange what the handlers do, since
  // that is decided in the view.
  view.m_FirstButton =
      &ShopGateButton(menu, "FirstButton", {-230, 0}, view, &ShopSelectCardProductTypeView::OnPressFirstButton, "One-time");
  view.m_SecondButton = &ShopGateButton(menu, "SecondButton", {0, 0}, view,
                                        &ShopSelectCardProductTypeView::OnPressSecondButton, "Decks");
  // The card packs: gated at the press only.
  ShopGateButton(menu, "PackButton", {230, 0}, view, &ShopSelectCardProductTypeView::OnPressPackButton, "Packs");
  // Hung on the root rather than on the "Buttons" panel, so that its bottom-centre anchor refers
  // to the window and not to the panel.
  ShopCancelButton(root, view);
}

void BuildSpecialProductMenu(eng::PrefabBuilder& b) {
  // Same text as ShopSelectSpecialProductTypePresenter::kViewAsset, which supplies the registry
  // key.
  eng::PrefabNode root = layouts::WindowRoot(b, "UIShop_SpecialMenuSelect");
  auto& view = root.Add<ShopSelectSpecialProductTypeView>();
  view.m_Animator = &ShopMenuAnimator(root);
  eng::PrefabNode menu = root.Child("Buttons");
  menu.Rect(eng::Anchor::MiddleCenter, {0, -300}, {700, 440});
  // Here the fields are named by goods, and all three buttons are kept in the view, unlike the
  // card menu, whose pack button has no field.
  view.m_SupplyButton = &ShopGateButton(menu, "SupplyButton", {-230, 0}, view,
                                        &ShopSelectSpecialProductTypeView::OnPressSupplyButton, "Supply");
  view.m_PassportButton = &ShopGateButton(menu, "PassportButton", {0, 0}, view,
                                          &ShopSelectSpecialProductTypeView::OnPressPassportButton, "Passport");
  // One-time goods are offered by both product-type menus; either way the press is tested against
  // SHOP_ONETIME and leads to the same store sequence.
  view.m_OneTimeButton = &ShopGateButton(menu, "OneTimeButton", {230, 0}, view,
                                         &ShopSelectSpecialProductTypeView::OnPressOneTimeButton, "One-time");
  ShopCancelButton(root, view);
}

// The asset names by which RegisterShopScreens judges whether the shop's templates are present. A
// screen whose template is not listed is not looked for, so its absence alone would not cause the
// layouts to be registered.
constexpr const char* kShopTemplates[] = {ShopPresenter::kViewAsset, ShopSelectCardProductTypePresenter::kViewAsset,
                                          ShopSelectSpecialProductTypePresenter::kViewAsset,
                                          ShopBuyPackConfirmPresenter::kViewAsset, GachaResultPresenter::kViewAsset,
                                          ShopPackStorePresenter::kViewAsset, ShopCrystalStorePresenter::kViewAsset,
                                          FirstPurchasePresenter::kViewAsset,
                                          ShopPackStoreRouletteDetailPresenter::kViewAsset,
                                          ShopPassportStorePresenter::kViewAsset,
                                          ShopSupplyStorePresenter::kViewAsset,
                                          ShopDeckBuildStorePresenter::kViewAsset,
                                          ShopOneTimeStorePresenter::kViewAsset};

}  // namespace

// Adds the whole set without asking what the registry already holds; that test is made in
// RegisterShopScreens. The menu builders are handed over as functions and are not run here.
void RegisterShopLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath(ShopPresenter::kViewAsset), BuildShopMenu);
  registry.Add(PathUtility::GetUIPrefabPath(ShopSelectCardProductTypePresenter::kViewAsset), BuildCardProductMenu);
  registry.Add(PathUtility::GetUIPrefabPath(ShopSelectSpecialProductTypePresenter::kViewAsset), BuildSpecialProductMenu);
  RegisterShopPackLayouts(registry);
  RegisterGachaLayouts(registry);
  RegisterCrystalShopLayouts(registry);
  RegisterRouletteLayouts(registry);
  RegisterPassportLayouts(registry);
  RegisterSupplyLayouts(registry);
  RegisterDeckBuildLayouts(registry);
  RegisterOneTimeLayouts(registry);
}

// Works in three steps: the factory rows, the pending rows for what is left, and the templates.
// Only the last step needs an engine.
void RegisterShopScreens() {
  UIPresenterFactory::Register<ShopPresenter>(UIType::Shop);
  UIPresenterFactory::Register<ShopSelectCardProductTypePresenter>(UIType::Shop_SelectCardProductType);
  UIPresenterFactory::Register<ShopSelectSpecialProductTypePresenter>(UIType::Shop_SelectSpecialProductType);
  UIPresenterFactory::Register<ShopBuyPackConfirmPresenter>(UIType::Shop_BuyPackConfirmAmount);
  UIPresenterFactory::Register<GachaPresenter>(UIType::Shop_Gacha);
  UIPresenterFactory::Register<GachaResultPresenter>(UIType::Shop_GachaResult);
  UIPresenterFactory::Register<GachaLegendCardPresenter>(UIType::Shop_GachaLegendCard);
  // The pack store runs without the header whatever the screen's settings say.
  UIPresenterFactory::Register(UIType::Shop_PackStore,
                               [](IBehaviour& parent, eng::Transform* transform, const UISetting& setting) -> IUIPresenter* {
                                 // The setting arrives as a const reference, so the header flag is
                                 // changed on a copy; the other settings reach the presenter as
                                 // they came.
                                 UISetting withoutHeader = setting;
                                 withoutHeader.headerFlag = HeaderFlag::Disable;
                                 return MakeNode<ShopPackStorePresenter>(parent, transform, withoutHeader).get();
                               });
  // A row added for a type numbered between Shop_PackStore and Shop_PassportStore also belongs in
  // `built` below; otherwise that type is handed to the pending presenters as well.
  UIPresenterFactory::Register<ShopExpansionPackagePresenter>(UIType::Shop_ExpansionPackage);
  UIPresenterFactory::Register<ShopPickupCardPresenter>(UIType::Shop_PickupCards);
  UIPresenterFactory::Register<ShopPackCardListPresenter>(UIType::Shop_CardList);
  UIPresenterFactory::Register<ShopPackHelpLegendCountPresenter>(UIType::Shop_PackHelpLegendCount);
  UIPresenterFactory::Register<ShopCrystalStorePresenter>(UIType::Shop_CrystalStore);
  UIPresenterFactory::Register<ShopBuyCrystalConfirmPresenter>(UIType::Shop_BuyCrystalConfirm);
  UIPresenterFactory::Register<ShopCrystalLackPresenter>(UIType::Shop_CrystalLack);
  UIPresenterFactory::Register<ShopCrystalThanksPresenter>(UIType::Shop_CrystalThanks);
  UIPresenterFactory::Register<AgeVerificationPresenter>(UIType::AgeVerification);
  UIPresenterFactory::Register<FirstPurchasePresenter>(UIType::FirstPurchase);
  UIPresenterFactory::Register<ShopRoulettePresenter>(UIType::Roulette);
  UIPresenterFactory::Register<ShopRouletteResultPresenter>(UIType::RouletteResult);
  UIPresenterFactory::Register<ShopRouletteOperationPresenter>(UIType::RouletteOperation);
  UIPresenterFactory::Register<ShopPackStoreRouletteDetailPresenter>(UIType::RouletteDetail);
  UIPresenterFactory::Register<ShopPackStoreRouletteConfirmPresenter>(UIType::RouletteConfirm);
  UIPresenterFactory::Register<ShopPassportStorePresenter>(UIType::Shop_PassportStore);
  UIPresenterFactory::Register<ShopBuyPassportConfirmPresenter>(UIType::Shop_BuyPassportConfirm);
  UIPresenterFactory::Register<ShopSupplyStorePresenter>(UIType::Shop_SupplyStore);
  UIPresenterFactory::Register<ShopBuySupplyConfirmPresenter>(UIType::Shop_BuySupplyConfirm);
  UIPresenterFactory::Register<ShopSupplyGachaConfirmPresenter>(UIType::SupplyGachaConfirm);
  UIPresenterFactory::Register<ShopSupplyGachaResultPresenter>(UIType::SupplyGachaResult);
  UIPresenterFactory::Register<SlotSkipPresenter>(UIType::SlotSkip);
  UIPresenterFactory::Register<ShopDeckBuildStorePresenter>(UIType::Shop_DeckBuildStore);
  UIPresenterFactory::Register<ShopDeckBuildDetailPresenter>(UIType::Shop_DeckBuildDetail);
  UIPresenterFactory::Register<ShopBuyDeckBuildConfirmPresenter>(UIType::Shop_BuyDeckBuildConfirm);
  UIPresenterFactory::Register<ShopDeckBuildAcquisitionPresenter>(UIType::Shop_DeckBuildAcquisition);
  UIPresenterFactory::Register<ShopOneTimeStorePresenter>(UIType::Shop_OneTimeStore);
  UIPresenterFactory::Register<ShopBuyOneTimeConfirmPresenter>(UIType::Shop_BuyOneTimeConfirm);
  UIPresenterFactory::Register<ShopOneTimeInformationPresenter>(UIType::Shop_OneTimeInformation);
  // The later shop screens stay pending until their own presenters arrive.
  const std::vector<UIType> built = {UIType::Shop_BuyPackConfirmAmount, UIType::Shop_Gacha, UIType::Shop_GachaResult,
                                     UIType::Shop_GachaLegendCard,
                                     UIType::Shop_PackStore, UIType::Shop_ExpansionPackage,
                                     UIType::Shop_PickupCards, UIType::Shop_CardList,
                                     UIType::Shop_PackHelpLegendCount, UIType::Shop_CrystalStore,
                                     UIType::Shop_BuyCrystalConfirm, UIType::Shop_CrystalLack,
                                     UIType::Shop_CrystalThanks, UIType::Shop_PassportStore,
                                     UIType::Shop_BuyPassportConfirm, UIType::Shop_SupplyStore,
                                     UIType::Shop_BuySupplyConfirm, UIType::Shop_DeckBuildStore,
                                     UIType::Shop_DeckBuildDetail, UIType::Shop_BuyDeckBuildConfirm,
                                     UIType::Shop_DeckBuildAcquisition, UIType::Shop_OneTimeStore,
                                     UIType::Shop_BuyOneTimeConfirm, UIType::Shop_OneTimeInformation};
  // Gathers by number the types from Shop_PackStore to Shop_PassportStore, both ends included,
  // that `built` does not name. Entries of `built` outside that range have no effect. The walk
  // relies on the order of the enum: a type inserted within the range becomes pending without
  // further change here, while one placed after Shop_PassportStore does not.
  std::vector<UIType> later;
  for (int32_t type = static_cast<int32_t>(UIType::Shop_PackStore);
       type <= static_cast<int32_t>(UIType::Shop_PassportStore); ++type)
    if (std::find(built.begin(), built.end(), static_cast<UIType>(type)) == built.end())
      later.push_back(static_cast<UIType>(type));
  RegisterPendingPresenters(later);
  // Asked before Current() is used. Without a running engine the function ends with the factory
  // rows alone, and the templates then need a direct call to RegisterShopLayouts.
  if (eng::Engine::HasCurrent()) {
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    // One absent template settles the answer; from then on the `||` skips the remaining lookups.
    bool missing = false;
    for (const char* name : kShopTemplates) missing = missing || !registry.Contains(PathUtility::GetUIPrefabPath(name));
    // Tested apart from the list because this constant is used as a registry path as it stands,
    // without GetUIPrefabPath.
    missing = missing || !registry.Contains(GachaPresenter::kDefaultViewPath);
    // All or nothing: if only "UIShop_SpecialMenuSelect" is absent, all three menu builders and
    // all eight sub-feature calls still run again, covering templates that are already there.
    if (missing) RegisterShopLayouts(registry);
  }
}

}  // namespace Vantor
