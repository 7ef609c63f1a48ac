/*
 * Builds the publisher layer's template in code: a root with the manager, a hidden canvas under it
 * and four hidden panels on that canvas. RegisterTallowLayouts hands BuildManager to the registry
 * under the path that TallowSDKLayer loads. BuildManager makes the panels with the small helpers,
 * stores their controls in the panels' fields and binds the buttons to the panels' methods. The
 * panel code reads those fields later, so a control that is built but not stored there stays out
 * of its reach.
 */
#include "features/sdk/tallow/TallowLayouts.h"

#include <string>

#include "features/sdk/tallow/TallowPanels.h"
#include "features/sdk/tallow/TallowSDKLayer.h"
#include "features/sdk/tallow/TallowSDKManager.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor::layouts {

namespace {

eng::ui::Text& TallowLabel(eng::PrefabNode parent, std::string name, eng::Vector2 position, eng::Vector2 size,
                           std::string text = {}) {
  eng::PrefabNode node = parent.Child(std::move(name));
  // The anchor is the parent's centre, so position is an offset from there with y growing upwards:
  // the login title at 400 stands above its button at -330.
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  auto& label = node.Add<eng::ui::Text>();
  label.SetFontSize(36);
  label.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  // Labels lie over inputs and panels; with raycasts off they do not take the touch meant for the
  // control beneath.
  label.raycastTarget = false;
  label.SetText(std::move(text));
  return label;
}

eng::ui::InputField& TallowInput(eng::PrefabNode parent, std::string name, eng::Vector2 position,
                                 std::string hint) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, {760, 110});
  node.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 1));
  auto& input = node.Add<eng::ui::InputField>();
  // Both texts are 720 wide in a box of 760, which leaves 20 on each side.
  input.placeholder = &TallowLabel(node, "Placeholder", {0, 0}, {720, 100}, std::move(hint));
  input.textComponent = &TallowLabel(node, "Text", {0, 0}, {720, 100});
  return input;
}

CommonButtonViewItem& TallowButton(eng::PrefabNode parent, std::string name, eng::Vector2 position,
                                   std::string label) {
  CommonButtonViewItem& button = LabelledButton(parent, std::move(name), position, {360, 110});
  // A button without a label is left as it is, so callers must not count on m_Label.
  if (button.m_Label) button.m_Label->SetText(std::move(label));
  return button;
}

eng::PrefabNode TallowPanel(eng::PrefabNode canvas, std::string name, eng::Vector2 size) {
  eng::PrefabNode panel = canvas.Child(std::move(name));
  panel.Rect(eng::Anchor::MiddleCenter, {0, 0}, size);
  panel.Add<eng::ui::Image>().SetColor(eng::Color(0.95f, 0.95f, 0.95f, 1));
  // Panels start inactive: showing the canvas alone reveals none of them, and the code that opens
  // a panel must activate it.
  panel.Active(false);
  return panel;
}

Tallow::Alert& BuildAlert(eng::PrefabNode canvas) {
  eng::PrefabNode panel = TallowPanel(canvas, "Alert", {900, 700});
  auto& alert = panel.Add<Tallow::Alert>();
  // With a height of 460 around y 80 the text ends at -150, and the button, 110 high around -250,
  // begins at -195.
  eng::ui::Text& content = TallowLabel(panel, "Content", {0, 80}, {820, 460});
  content.SetAlignment(eng::ui::TextAnchor::UpperLeft);
  alert.content = &content;
  TallowButton(panel, "ConfirmButton", {0, -250}, "确定").m_Button->onClick.AddPersistentListener(alert, &Tallow::Alert::Confirm);
  return alert;
}

void BuildManager(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("TallowSDKManager");
  auto& manager = root.Add<TallowSDKManager>();

  eng::PrefabNode canvasNode = root.Child("TallowCanvas");
  canvasNode.Rect(eng::Anchor::StretchAll);
  auto& canvas = canvasNode.Add<eng::ui::Canvas>();
  auto& scaler = canvasNode.Add<eng::ui::CanvasScaler>();
  scaler.referenceResolution = eng::Vector2(1080, 1920);
  canvasNode.Add<eng::ui::GraphicRaycaster>();
  auto& twCanvas = canvasNode.Add<TallowCanvas>();
  twCanvas.canvas = &canvas;
  twCanvas.CanvasScaler = &scaler;
  // Hidden until TallowSDKLayer::ShownCanvas shows it, so the manager draws nothing while no panel
  // is in use.
  canvasNode.Active(false);
  manager.canvas = &twCanvas;

  Tallow::Alert& alert = BuildAlert(canvasNode);

  // Login: phone number, SMS code with its send button, terms toggle, error line.
  eng::PrefabNode loginNode = TallowPanel(canvasNode, "Login", {900, 1000});
  auto& login = loginNode.Add<Tallow::Login>();
  login.rt = &loginNode.rect();
  login.twCanvas = &twCanvas;
  login.alert = &alert;
  TallowLabel(loginNode, "Title", {0, 400}, {800, 80}, "手机号登录");
  login.MobileTxt = &TallowInput(loginNode, "MobileInput", {0, 240}, "请输入手机号");
  login.CodeTxt = &TallowInput(loginNode, "CodeInput", {-200, 90}, "验证码");
  // The shared helper makes inputs 760 wide. Narrowed to 360 around -200, this one spans -380 to
  // -20 and the send button spans 20 to 380, so the pair lines up with the phone input above.
  login.CodeTxt->sceneObject().rectTransform()->SetSizeDelta(eng::Vector2(360, 110));
  CommonButtonViewItem& send = TallowButton(loginNode, "CodeButton", {200, 90}, Tallow::Login::kSend);
  send.m_Button->onClick.AddPersistentListener(login, &Tallow::Login::GetSmsCode);
  // The countdown is written into this label, which shows kSend again when it ends.
  login.CodeBtnTxt = send.m_Label.get();
  eng::PrefabNode togNode = loginNode.Child("TermsToggle");
  togNode.Rect(eng::Anchor::MiddleCenter, {-330, -60}, {72, 72});
  togNode.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 1));
  auto& tog = togNode.Add<eng::ui::Toggle>();
  // Starts unticked: Login::TryLogin refuses until the player has ticked it.
  tog.SetIsOnWithoutNotify(false);
  login.Tog = &tog;
  TallowLabel(loginNode, "TermsText", {80, -60}, {700, 72}, "我已阅读并同意用户协议和隐私政策");
  login.errorText = &TallowLabel(loginNode, "ErrorText", {0, -170}, {800, 80});
  TallowButton(loginNode, "LoginButton", {0, -330}, "登录").m_Button->onClick.AddPersistentListener(login, &Tallow::Login::TryLogin);

  // Real-name form: identity number and name.
  eng::PrefabNode rnverNode = TallowPanel(canvasNode, "RNVer", {900, 900});
  auto& rnver = rnverNode.Add<Tallow::RNVer>();
  rnver.rt = &rnverNode.rect();
  rnver.twCanvas = &twCanvas;
  TallowLabel(rnverNode, "Title", {0, 350}, {800, 80}, "实名认证");
  rnver.IdNoInput = &TallowInput(rnverNode, "IdNoInput", {0, 180}, "请输入身份证号码");
  rnver.NameInput = &TallowInput(rnverNode, "NameInput", {0, 30}, "请输入姓名");
  rnver.ErrorText = &TallowLabel(rnverNode, "ErrorText", {0, -120}, {800, 80});
  TallowButton(rnverNode, "ConfirmButton", {0, -280}, "确认").m_Button->onClick.AddPersistentListener(rnver, &Tallow::RNVer::Confirm);

  // Pay-type chooser.
  eng::PrefabNode payNode = TallowPanel(canvasNode, "SelectPayType", {900, 600});
  auto& pay = payNode.Add<Tallow::SelectPayType>();
  pay.twCanvas = &twCanvas;
  TallowLabel(payNode, "Title", {0, 200}, {800, 80}, "请选择支付方式");
  CommonButtonViewItem& ali = TallowButton(payNode, "AliPayButton", {0, 50}, "支付宝");
  ali.m_Button->onClick.AddPersistentListener(pay, &Tallow::SelectPayType::OnPressAliPay);
  pay.aliPayButton = ali.m_Button.get();
  CommonButtonViewItem& wechat = TallowButton(payNode, "WeChatButton", {0, -110}, "微信支付");
  wechat.m_Button->onClick.AddPersistentListener(pay, &Tallow::SelectPayType::OnPressWeChat);
  pay.weChatButton = wechat.m_Button.get();

  // Panels are reached through these fields; RNVer, for one, finds the login panel by way of
  // twCanvas->login after a refusal.
  twCanvas.login = &login;
  twCanvas.rnver = &rnver;
  twCanvas.selectPayType = &pay;
  twCanvas.alert = &alert;
  // The alert lies over the other panels.
  alert.transform().SetAsLastSibling();
}

}  // namespace

void RegisterTallowLayouts(eng::PrefabRegistry& registry) {
  // A path that is already registered is kept, so a second call changes nothing.
  if (!registry.Contains(TallowSDKLayer::kManagerPath)) registry.Add(TallowSDKLayer::kManagerPath, BuildManager);
}

}  // namespace Vantor::layouts
