/*
 * Builds the phone verification, user policy and language windows in code and registers them by
 * asset path. Each builder adds the view component to the root first, because the listeners below
 * bind to that instance, and then places the controls in a modal window. Controls the view needs
 * again are stored in it; the others only report their presses.
 */
#include <string>

#include "assets/PathUtility.h"
#include "core/korvet/nsInputFieldView.h"
#include "features/title/TitleConsentScreens.h"
#include "features/title/TitleScreenParts.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

void BuildSms(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, SMSVerificationPresenter::kViewAsset);
  auto& view = root.Add<SMSVerificationView>();
  eng::PrefabNode window = TitleModalWindow(root, {640, 560});
  // Both text fields are kept in the view and also report their end of editing to it, so the view
  // gets a number or code once the player leaves the field.
  view.m_PhoneNumberInputText = &TitleInputField(window, "PhoneNumber", {0, 140});
  view.m_PhoneNumberInputText->InputField->onEndEdit.AddPersistentListener(view, &SMSVerificationView::OnEndEditPhoneNum);
  view.m_VerificationCodeInputText = &TitleInputField(window, "VerificationCode", {0, 20});
  view.m_VerificationCodeInputText->InputField->onEndEdit.AddPersistentListener(
      view, &SMSVerificationView::OnEndEditVerificationCode);
  CommonButtonViewItem& send = layouts::LabelledButton(window, "SendButton", {-150, -140}, {240, 72});
  send.m_Button->onClick.AddPersistentListener(view, &SMSVerificationView::OnPressSend);
  // Send and confirm are both stored, so the view can reach the buttons after the layout is built.
  view.m_SendButton = &send;
  CommonButtonViewItem& confirm = layouts::LabelledButton(window, "ConfirmButton", {150, -140}, {240, 72});
  confirm.m_Label->SetText("OK");
  confirm.m_Button->onClick.AddPersistentListener(view, &SMSVerificationView::OnPressConfirm);
  view.m_ConfirmButton = &confirm;
}

void BuildPolicy(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, UserPolicyPresenter::kViewAsset);
  auto& view = root.Add<UserPolicyView>();
  eng::PrefabNode window = TitleModalWindow(root, {640, 720});
  CommonButtonViewItem& terms = layouts::LabelledButton(window, "TermsButton", {0, 220}, {420, 72});
  terms.m_Label->SetText("Terms");
  terms.m_Button->onClick.AddPersistentListener(view, &UserPolicyView::OnPressTermsOfService);
  CommonButtonViewItem& privacy = layouts::LabelledButton(window, "PrivacyButton", {0, 120}, {420, 72});
  privacy.m_Label->SetText("Privacy");
  privacy.m_Button->onClick.AddPersistentListener(view, &UserPolicyView::OnPressPrivacyPolicy);
  eng::PrefabNode agree = window.Child("AgreeToggle");
  agree.Rect(eng::Anchor::MiddleCenter, {0, 0}, {72, 72});
  agree.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 1));
  auto& toggle = agree.Add<eng::ui::Toggle>();
  // The toggle reports each change to the view, which also holds the toggle and the decide button,
  // so it has both at hand when the consent changes.
  toggle.onValueChanged.AddPersistentListener(view, &UserPolicyView::OnChangedPolicyToggle);
  view.m_Agree = &toggle;
  CommonButtonViewItem& decide = layouts::LabelledButton(window, "DecideButton", {150, -200}, {240, 72});
  decide.m_Label->SetText("OK");
  decide.m_Button->onClick.AddPersistentListener(view, &UserPolicyView::OnPressDecide);
  view.m_Decide = &decide;
  CommonButtonViewItem& cancel = layouts::LabelledButton(window, "CancelButton", {-150, -200}, {240, 72});
  // Cancel gets its caption with a text key, while the other captions in this window are set as
  // fixed text.
  TitleButtonCaption(cancel, "Cancel", "Common_Cancel");
  cancel.m_Button->onClick.AddPersistentListener(view, &UserPolicyView::OnPressCancel);
}

// Each language is named in its own script and as fixed text, so a player can find it whatever
// language is current. The view keeps neither button; a press alone is the choice.
void BuildLanguage(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, LanguagePresenter::kViewAsset);
  auto& view = root.Add<LanguageView>();
  eng::PrefabNode window = TitleModalWindow(root, {640, 400});
  CommonButtonViewItem& ja = layouts::LabelledButton(window, "JaButton", {0, 80}, {420, 80});
  ja.m_Label->SetText("日本語");
  ja.m_Button->onClick.AddPersistentListener(view, &LanguageView::OnPressJa);
  CommonButtonViewItem& en = layouts::LabelledButton(window, "EnButton", {0, -60}, {420, 80});
  en.m_Label->SetText("English");
  en.m_Button->onClick.AddPersistentListener(view, &LanguageView::OnPressEn);
}

}  // namespace

void RegisterTitleConsentLayouts(eng::PrefabRegistry& registry) {
  auto add = [&registry](const std::string& path, eng::PrefabRegistry::Builder builder) {
    // The first builder registered for a path stays, so calling this again is harmless and an
    // earlier layout is not replaced.
    if (!registry.Contains(path)) registry.Add(path, std::move(builder));
  };
  // Three different path helpers are used here, one for each screen. A builder registered under
  // another helper's path would not be found by a presenter that loads through its own.
  add(PathUtility::GetLocalUIPrefabKVTNPath(SMSVerificationPresenter::kViewAsset), BuildSms);
  add(PathUtility::GetLocalUIPrefabPath(UserPolicyPresenter::kViewAsset), BuildPolicy);
  add(PathUtility::GetLocalUIPrefabTutorialPath(LanguagePresenter::kViewAsset), BuildLanguage);
}

}  // namespace Vantor
