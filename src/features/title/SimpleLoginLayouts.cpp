/*
 * Builds the login, registration and user name windows in code and registers each builder under an
 * asset path. A builder makes the root, adds the view component to it, then places fields and
 * buttons in a modal window and wires their events to the view's own methods. The view's
 * references are filled in along the way, and the view's Setup later works on the fields through
 * them.
 */
#include <string>
#include <string_view>

#include "assets/PathUtility.h"
#include "core/korvet/nsInputFieldView.h"
#include "features/title/SimpleLoginScreens.h"
#include "features/title/TitleScreenParts.h"
#include "features/title/UserNameRegisterPresenter.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

// The listener hangs on the end of editing, so the view's stored text changes when the player
// leaves a field, not with each key. The member pointer is typed on View, so a handler from
// another view doesn't compile.
template <class View>
Korvet::nsInputFieldView& BoundField(eng::PrefabNode window, View& view, const char* name, float y,
                                     void (View::*onEndEdit)(std::string)) {
  Korvet::nsInputFieldView& field = TitleInputField(window, name, {0, y});
  field.InputField->onEndEdit.AddPersistentListener(view, onEndEdit);
  return field;
}

// Returns the button so that a caller can keep it in the view; the press is already wired, so
// ignoring the result is fine too.
template <class View>
CommonButtonViewItem& BoundButton(eng::PrefabNode window, View& view, const char* name, const char* label, float x,
                                  float y, void (View::*onPress)()) {
  CommonButtonViewItem& button = layouts::LabelledButton(window, name, {x, y}, {240, 72});
  // A cancel says it in the player's language.
  TitleButtonCaption(button, label, std::string_view(name) == "CancelButton" ? "Common_Cancel" : nullptr);
  button.m_Button->onClick.AddPersistentListener(view, onPress);
  return button;
}

void BuildLogin(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, SimpleLoginPresenter::kViewAsset);
  auto& view = root.Add<SimpleLoginView>();
  eng::PrefabNode window = TitleModalWindow(root, {640, 480});
  view.m_AccountInputText = &BoundField(window, view, "Account", 120, &SimpleLoginView::OnEndEditAccount);
  view.m_PasswordInputText = &BoundField(window, view, "Password", 20, &SimpleLoginView::OnEndEditPassword);
  view.m_RegisterButton =
      &BoundButton(window, view, "RegisterButton", "Register", -150, -140, &SimpleLoginView::OnPressRegisterBtn);
  view.m_ConfirmButton = &BoundButton(window, view, "ConfirmButton", "OK", 150, -140, &SimpleLoginView::OnPressConfirmBtn);
}

void BuildRegister(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, SimpleRegisterPresenter::kViewAsset);
  auto& view = root.Add<SimpleRegisterView>();
  eng::PrefabNode window = TitleModalWindow(root, {640, 760});
  using V = SimpleRegisterView;
  // The five fields step down by 90 units, from 260 to -100, in the order in which FirstInputError
  // checks them. A field added here also needs a place in the confirm event's value list.
  view.m_AccountInputText = &BoundField(window, view, "Account", 260, &V::OnEndEditAccount);
  view.m_PasswordInputText = &BoundField(window, view, "Password", 170, &V::OnEndEditPassword);
  view.m_PasswordRepeatText = &BoundField(window, view, "PasswordRepeat", 80, &V::OnEndEditRepeatPassword);
  view.m_RealNameText = &BoundField(window, view, "RealName", -10, &V::OnEndEditRealName);
  view.m_IDNumberText = &BoundField(window, view, "IDNumber", -100, &V::OnEndEditIDNumber);
  view.m_CancelButton = &BoundButton(window, view, "CancelButton", "Cancel", -150, -260, &V::OnPressCancelBtn);
  view.m_ConfirmButton = &BoundButton(window, view, "ConfirmButton", "OK", 150, -260, &V::OnPressConfirmBtn);
}

void BuildUserName(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, UserNameRegisterPresenter::kViewAsset);
  auto& view = root.Add<UserNameRegisterView>();
  eng::PrefabNode window = TitleModalWindow(root, {640, 420});
  eng::PrefabNode sub = window.Child("SubText");
  sub.Rect(eng::Anchor::MiddleCenter, {0, 120}, {560, 60});
  view.m_SubText = &sub.Add<eng::ui::Text>();
  view.m_nameChangeInputFieldView = &BoundField(window, view, "UserName", 20, &UserNameRegisterView::OnEndEditName);
  // Neither button is stored in the view: the listeners alone carry the presses.
  BoundButton(window, view, "CancelButton", "Cancel", -150, -120, &UserNameRegisterView::OnPressCancel);
  BoundButton(window, view, "DecideButton", "OK", 150, -120, &UserNameRegisterView::OnPressDecide);
}

}  // namespace

void RegisterSimpleLoginLayouts(eng::PrefabRegistry& registry) {
  auto add = [&registry](const std::string& path, eng::PrefabRegistry::Builder builder) {
    // A path that is already registered keeps its builder, so a second call changes nothing and a
    // layout added earlier wins.
    if (!registry.Contains(path)) registry.Add(path, std::move(builder));
  };
  // The path helper and asset name must match what the presenter passes to LoadViewAsync, or the
  // builder is not found. The user name screen uses the tutorial path, unlike the other two.
  add(PathUtility::GetLocalUIPrefabKVTNPath(SimpleLoginPresenter::kViewAsset), BuildLogin);
  add(PathUtility::GetLocalUIPrefabKVTNPath(SimpleRegisterPresenter::kViewAsset), BuildRegister);
  add(PathUtility::GetLocalUIPrefabTutorialPath(UserNameRegisterPresenter::kViewAsset), BuildUserName);
}

}  // namespace Vantor
