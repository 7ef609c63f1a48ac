/*
 * Builds the widget trees of five support pop-ups and registers them together with their
 * presenters. Each builder makes its window through SupportWindow, hangs texts and buttons on it,
 * and stores in the view the widgets that have to be reached later. Button presses go to handlers
 * of the view. RegisterSupportScreens adds the factory rows and, with an engine running, passes
 * its prefab registry on to RegisterSupportLayouts. SetupSupportScreen works on a screen that
 * already exists.
 */
#include "features/home/support/SupportScreens.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/home/support/MenuContactPresenter.h"
#include "features/home/support/MenuSupportPopups.h"
#include "features/home/support/SupportLayoutParts.h"
#include "features/title/TitleScreenParts.h"
#include "core/korvet/nsInputFieldView.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

// The versions above, the seven entries in two columns, close below.
void BuildContact(eng::PrefabBuilder& b) {
  // The view member of the returned struct is a reference, so this name stands for the component
  // on the root node and not for a copy; widgets assigned through it end up in the template.
  auto [view, window] = SupportWindow<MenuContactView>(b, MenuContactPresenter::kViewAsset, {660, 900}, "Menu_ContactUs");
  SupportText(window, "UseVersionLabel", {-150, 330}, {300, 40}, "Contact_UseVersion");
  // No phrase is passed, so no LocalizedText is attached, and the value can be written through the
  // reference kept in the view.
  view.m_UseVersion = &SupportText(window, "UseVersion", {150, 330}, {300, 40});
  SupportText(window, "NewestVersionLabel", {-150, 280}, {300, 40}, "Contact_NewestVersion");
  view.m_NewestVersion = &SupportText(window, "NewestVersion", {150, 280}, {300, 40});
  // One row holds a button's name, phrase and handler together, so rows can be reordered without
  // giving a button the handler of another.
  struct Entry {
    const char* name;
    const char* phrase;
    void (MenuContactView::*handler)();
  };
  const Entry entries[] = {
      {"FAQButton", "Contact_FAQ", &MenuContactView::OnPressFAQ},
      {"HelpButton", "Contact_Help", &MenuContactView::OnPressHelp},
      {"TroublesButton", "Contact_Troubles", &MenuContactView::OnPressTroubles},
      {"ReacquisitionButton", "Contact_Reacquisition", &MenuContactView::OnPressReacquisition},
      {"OpinionButton", "Contact_Opinion", &MenuContactView::OnPressOpinion},
      {"CautionButton", "Contact_Caution", &MenuContactView::OnPressCaution},
      {"InquiryButton", "Contact_Inquiry", &MenuContactView::OnPressInquiry},
  };
  int index = 0;
  for (const Entry& entry : entries) {
    // Even indexes go left and odd ones right, and the integer division index / 2 gives the row.
    // Index 3 lands at x 150, y 60; the last one, index 6, stands alone on the left at y -160.
    // Rows are 110 apart and buttons 84 high, which leaves 26 between them.
    const eng::Vector2 position{index % 2 == 0 ? -150.0f : 150.0f, 170.0f - 110.0f * static_cast<float>(index / 2)};
    SupportButton(window, entry.name, position, entry.phrase, view, entry.handler, {280, 84});
    ++index;
  }
  SupportButton(window, "CloseButton", {0, -380}, "Common_Close", view, &MenuContactView::OnPressClose);
}

// Two input events are bound to the view: one reports the text while it changes, the other when
// editing ends. The two count texts get no phrase, so their content is left to code.
void BuildOpinion(eng::PrefabBuilder& b) {
  auto [view, window] = SupportWindow<MenuOpinionView>(b, MenuOpinionPresenter::kViewAsset, {660, 760}, "Contact_Opinion");
  Korvet::nsInputFieldView& field = TitleInputField(window, "InputField", {0, 120});
  field.InputField->onValueChanged.AddPersistentListener(view, &MenuOpinionView::OnValueChangedSendText);
  field.InputField->onEndEdit.AddPersistentListener(view, &MenuOpinionView::OnEndEditSendText);
  view.m_InputFieldView = &field;
  view.m_InputCount = &SupportText(window, "InputCount", {-120, 40}, {240, 40});
  view.m_InputMax = &SupportText(window, "InputMax", {120, 40}, {240, 40});
  SupportButton(window, "DecideButton", {140, -260}, "Contact_Opinion_Send", view, &MenuOpinionView::OnPressDecide);
  SupportButton(window, "CloseButton", {-140, -260}, "Common_Close", view, &MenuOpinionView::OnPressClose);
}

// The view is needed only to bind the two handlers: title and message are fixed phrases, so no
// widget is stored in it. The buttons are 280 apart and 240 wide by default, which leaves 40
// between them.
void BuildOpinionConfirm(eng::PrefabBuilder& b) {
  auto [view, window] = SupportWindow<MenuOpinionConfirmView>(b, MenuOpinionConfirmPresenter::kViewAsset, {620, 460},
                                                     "Contact_Opinion_ConfirmTitle");
  SupportText(window, "Message", {0, 40}, {560, 120}, "Contact_Opinion_ConfirmMessage");
  SupportButton(window, "DecideButton", {140, -150}, "Contact_Opinion_Send", view,
                &MenuOpinionConfirmView::OnPressDecide);
  SupportButton(window, "CloseButton", {-140, -150}, "Common_Cancel", view, &MenuOpinionConfirmView::OnPressClose);
}

// The message is a fixed phrase, while m_AssetSize is stored in the view without one, so its text
// has to be set at run time.
void BuildAssetReacquisition(eng::PrefabBuilder& b) {
  auto [view, window] = SupportWindow<MenuAssetReacquisitionView>(b, MenuAssetReacquisitionPresenter::kViewAsset, {620, 520},
                                                         "Contact_Reacquisition");
  SupportText(window, "Message", {0, 90}, {560, 120}, "CustomerSupport_ReacquisitionMessage");
  view.m_AssetSize = &SupportText(window, "AssetSize", {0, -20}, {560, 48});
  SupportButton(window, "DecideButton", {140, -180}, "CustomerSupport_ReacquisitionDecide", view,
                &MenuAssetReacquisitionView::OnPressDecide);
  SupportButton(window, "CloseButton", {-140, -180}, "Common_Close", view, &MenuAssetReacquisitionView::OnPressClose);
}

// The view keeps the input field itself and no edit event is bound here, unlike in BuildOpinion,
// so the typed text has to be read from the field.
void BuildGiftPackage(eng::PrefabBuilder& b) {
  auto [view, window] = SupportWindow<MenuGiftPackageView>(b, MenuGiftPackagePresenter::kViewAsset, {620, 480},
                                                  "Gift_Package_Title");
  view.m_inputFieldView = &TitleInputField(window, "InputField", {0, 30});
  SupportButton(window, "DecideButton", {140, -150}, "Gift_Package_Decide", view, &MenuGiftPackageView::OnPressDecide);
  SupportButton(window, "CancelButton", {-140, -150}, "Common_Cancel", view, &MenuGiftPackageView::OnPressCancel);
}

// A path that is already present keeps its builder, so registering twice changes nothing and a
// template added earlier under the same path wins.
void AddSupportLayout(eng::PrefabRegistry& registry, const std::string& path, eng::PrefabRegistry::Builder builder) {
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

}  // namespace

// Each path is made from the same kViewAsset constant that the matching builder passes to
// SupportWindow, so a changed asset name reaches both. Keep each constant paired with its own
// builder.
void RegisterSupportLayouts(eng::PrefabRegistry& registry) {
  AddSupportLayout(registry, PathUtility::GetLocalUIPrefabPath(MenuContactPresenter::kViewAsset), BuildContact);
  AddSupportLayout(registry, PathUtility::GetLocalUIPrefabPath(MenuOpinionPresenter::kViewAsset), BuildOpinion);
  AddSupportLayout(registry, PathUtility::GetLocalUIPrefabPath(MenuOpinionConfirmPresenter::kViewAsset),
                   BuildOpinionConfirm);
  AddSupportLayout(registry, PathUtility::GetLocalUIPrefabPath(MenuAssetReacquisitionPresenter::kViewAsset),
                   BuildAssetReacquisition);
  // This template is keyed through GetUIPrefabPath and the four above through
  // GetLocalUIPrefabPath; the choice is part of the key under which a template is found.
  AddSupportLayout(registry, PathUtility::GetUIPrefabPath(MenuGiftPackagePresenter::kViewAsset), BuildGiftPackage);
}

void RegisterSupportScreens() {
  UIPresenterFactory::Register<MenuContactPresenter>(UIType::Menu_Contact);
  UIPresenterFactory::Register<MenuOpinionPresenter>(UIType::Menu_Opinion);
  UIPresenterFactory::Register<MenuOpinionConfirmPresenter>(UIType::Menu_OpinionConfirm);
  UIPresenterFactory::Register<MenuAssetReacquisitionPresenter>(UIType::Menu_AssetReacquisition);
  UIPresenterFactory::Register<MenuGiftPackagePresenter>(UIType::MenuGiftPackage);
  // Without a running engine only the factory rows are added; the templates then need their own
  // call to RegisterSupportLayouts with a registry.
  if (eng::Engine::HasCurrent()) RegisterSupportLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

// The casts give null for a screen of another type, so such a screen passes through untouched. The
// opinion confirmation gets its Setup from OpinionSendState::ConfirmAction instead.
void SetupSupportScreen(IUIPresenter& screen) {
  if (auto* contact = dynamic_cast<MenuContactPresenter*>(&screen)) contact->Setup();
  if (auto* popup = dynamic_cast<MenuAssetReacquisitionPresenter*>(&screen)) popup->Setup();
}

}  // namespace Vantor
