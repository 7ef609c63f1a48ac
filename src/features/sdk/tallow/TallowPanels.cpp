/*
 * Drives the publisher layer's panels. The login and the real-name form check their inputs, ask
 * the library through TallowSDKLayer and report through a stored callback; the alert and the pay
 * chooser only pass on a button press. A login answer leads to success, to the alert, to the
 * real-name form or to an error line, and the form can lead back to the login. Handlers given to
 * the library hold an eng::Ref instead of a plain pointer, because the answer may come after the
 * panel is gone.
 */
#include "features/sdk/tallow/TallowPanels.h"

#include <utility>

#include "core/korvet/Format.h"
#include "features/sdk/ISDKHandler.h"
#include "features/sdk/IdentityCard.h"
#include "features/sdk/tallow/TallowSDKLayer.h"
#include "features/sdk/tallow/TallowSDKManager.h"
#include "platform/engine/core/Time.h"

namespace Vantor::Tallow {

namespace {

void PanelError(const std::string& message) { SDKDebug::DebugError(message, TallowSDKLayer::kColour); }

void SetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

std::string TextOf(const eng::Ref<eng::ui::InputField>& input) { return input ? input->text() : std::string(); }

void HideCanvas(const eng::Ref<TallowCanvas>& canvas) {
  if (canvas) canvas->Hide();
}

// Lifts a panel above the on-screen keyboard: y = `first` while the first input is edited, `second` while
// the second is (it wins), else 0; x is kept.
void LiftPanel(eng::RectTransform* rt, const eng::ui::InputField* firstInput, float first,
               const eng::ui::InputField* secondInput, float second) {
  if (!rt) return;
  float y = 0;
  if (secondInput && secondInput->isFocused())
    y = second;
  else if (firstInput && firstInput->isFocused())
    y = first;
  rt->SetAnchoredPosition(eng::Vector2(rt->anchoredPosition().x, y));
}

}  // namespace

// ---- Alert

void Alert::ShowMsg(const std::string& msg, std::function<void()> cb) {
  sceneObject().SetActive(true);
  SetText(content, msg);
  // Replaces the callback of an alert that was not confirmed; that one never runs.
  callback = std::move(cb);
}

void Alert::Confirm() {
  // Taken out and cleared before it runs, and the panel is hidden first: a callback that calls
  // ShowMsg again keeps its new text, its new callback and a visible panel.
  std::function<void()> once = std::move(*callback);
  *callback = nullptr;
  sceneObject().SetActive(false);
  if (once) once();
}

// ---- Login

void Login::OnWake() {
  if (MobileTxt) {
    MobileTxt->SetContentType(eng::ui::InputField::ContentType::IntegerNumber);
    MobileTxt->SetCharacterLimit(kPhoneLength);
  }
  if (CodeTxt) {
    CodeTxt->SetContentType(eng::ui::InputField::ContentType::IntegerNumber);
    CodeTxt->SetCharacterLimit(kCodeLength);
  }
}

void Login::OnFrameUpdate() {
  LiftPanel(rt.get(), MobileTxt.get(), 200, CodeTxt.get(), 250);
  // The due time moves by exactly one second, not from the current time, so late frames do not add
  // up: a tick due at 10.0 and seen at 10.3 is followed by one at 11.0. After a long pause the
  // missed steps run one per frame.
  if (*coolingDown_ && eng::Time::timeAsDouble() >= *nextTick_) {
    *nextTick_ += 1.0;
    CoolDown();
  }
}

void Login::GetSmsCode() {
  SetText(errorText, "");
  eng::Ref<Login> self(this);
  // The number goes as typed; the input's limit is the only local check.
  TallowSDKLayer::GetInstance().GetSms(
      TextOf(MobileTxt),
      [self](std::string) {
        TallowSDKLayer::GetInstance().ShowToast("获取验证码成功！");
        if (Login* login = self.get()) login->StartSmsCoolDown();
      },
      [self](int32_t, std::string message) {
        if (Login* login = self.get()) SetText(login->errorText, message);
      });
}

// Shows "60s" at once, "1s" after 59 seconds, and kSend at 60, when curCoolDown has reached 0.
void Login::StartSmsCoolDown() {
  curCoolDown = kCoolDownSeconds;
  coolingDown_ = true;
  nextTick_ = eng::Time::timeAsDouble() + 1.0;
  CoolDown();
}

void Login::CoolDown() {
  // "1s" stays a second like every other step; the label turns back on the tick after it.
  if (curCoolDown <= 0) {
    coolingDown_ = false;
    SetText(CodeBtnTxt, kSend);
    curCoolDown = kCoolDownSeconds;
    return;
  }
  SetText(CodeBtnTxt, Korvet::Format("{0}s", curCoolDown));
  --curCoolDown;
}

void Login::ResetInput(bool clearPhone) {
  // The phone number is kept when the player returns from a refused real-name check, and cleared
  // after a successful login.
  if (clearPhone && MobileTxt) MobileTxt->SetText("");
  SetText(errorText, "");
  if (CodeTxt) CodeTxt->SetText("");
  coolingDown_ = false;
  SetText(CodeBtnTxt, kSend);
  curCoolDown = kCoolDownSeconds;
}

void Login::Answer(bool success, std::string accessToken) {
  // loginCallback stays set, so a failed try can be reported and the next try uses the same
  // callback.
  if (loginCallback) loginCallback(success, std::move(accessToken));
}

void Login::TryLogin() {
  SetText(errorText, "");
  if (!Tog || !Tog->isOn()) {
    TallowSDKLayer::GetInstance().ShowToast("请勾选条款！");
    return;
  }
  if (TextOf(CodeTxt).empty()) {
    TallowSDKLayer::GetInstance().ShowToast("请输入正确的手机号码和验证码！");
    return;
  }
  eng::Ref<Login> self(this);
  TallowSDKLayer::GetInstance().Login(
      TextOf(MobileTxt), TextOf(CodeTxt),
      [self](std::string data) {
        Login* login = self.get();
        if (!login) return;
        const std::optional<std::string> token = TallowSDKLayer::AccessTokenOf(data);
        if (!token) {
          // A login without its token cannot reach the game server: a failure, and the panel stays.
          PanelError("Tallow login: the answer holds no access token");
          login->Answer(false, "");
          return;
        }
        TallowSDKLayer::GetInstance().ShowToast("登录成功！");
        login->ResetInput(true);
        login->Answer(true, *token);
        login->sceneObject().SetActive(false);
        HideCanvas(login->twCanvas);
      },
      [self](int32_t code, std::string message) {
        Login* login = self.get();
        if (!login) return;
        // The library's message is its own text about the failure, never the typed number or code.
        SDKDebug::DebugLog(Korvet::Format("code:{0} message:{1}", code, message), TallowSDKLayer::kColour);
        SetText(login->errorText, message);
        // For this refusal the caller hears nothing until the player confirms the alert; the login
        // panel stays open below it.
        if (code == TallowSDKLayer::kMinorLoginRefused) {
          if (login->alert)
            login->alert->ShowMsg(kMinorRefused, [self] {
              if (Login* l = self.get()) l->Answer(false, "");
            });
        } else if (code == TallowSDKLayer::kNeedRealName) {
          login->sceneObject().SetActive(false);
          // No Answer here: loginCallback is handed on to StartRnver, because the login's outcome
          // now depends on the real-name check.
          if (login->twCanvas) login->twCanvas->StartRnver(login->loginCallback);
          login->RaiseStartRealNameVerify();
        } else {
          login->Answer(false, "");
        }
      });
}

int Login::AddStartRealNameVerifyEvent(std::function<void()> handler) {
  std::lock_guard lock(startRealNameVerifyEvent.lock);
  const int token = ++startRealNameVerifyEvent.last;
  startRealNameVerifyEvent.list.emplace_back(token, std::move(handler));
  return token;
}

void Login::RemoveStartRealNameVerifyEvent(int token) {
  std::lock_guard lock(startRealNameVerifyEvent.lock);
  std::erase_if(startRealNameVerifyEvent.list, [token](const auto& entry) { return entry.first == token; });
}

void Login::RaiseStartRealNameVerify() {
  std::vector<std::pair<int, std::function<void()>>> handlers;
  {
    std::lock_guard lock(startRealNameVerifyEvent.lock);
    // Handlers run from a copy, after the lock is released, because one that adds or removes a
    // handler would otherwise wait on the lock its own thread holds. One removed during the round
    // still runs in that round.
    handlers = startRealNameVerifyEvent.list;
  }
  for (auto& [token, handler] : handlers)
    if (handler) handler();
}

// ---- RNVer

void RNVer::OnFrameUpdate() { LiftPanel(rt.get(), IdNoInput.get(), 200, NameInput.get(), 250); }

bool RNVer::TestCardId(std::string_view cardId) {
  if (cardId.size() != 18) return false;
  for (size_t i = 0; i < 17; ++i)
    if (cardId[i] < '0' || cardId[i] > '9') return false;
  // A lowercase x is refused.
  const char last = cardId[17];
  if (!((last >= '0' && last <= '9') || last == 'X')) return false;
  // Characters 6 to 13 become a date text, for instance 19491231 gives 1949-12-31, and the number
  // is refused if ParseBirth does not accept it.
  const std::string birth = std::string(cardId.substr(6, 4)) + "-" + std::string(cardId.substr(10, 2)) + "-" +
                            std::string(cardId.substr(12, 2));
  if (!IdentityCard::ParseBirth(birth)) return false;
  return IdentityCard::CheckCharacter(cardId.substr(0, 17)) == last;
}

void RNVer::Confirm() {
  const std::string idNo = TextOf(IdNoInput);
  const std::string name = TextOf(NameInput);
  if (!TestCardId(idNo) || name.empty()) {
    SetText(ErrorText, kWrongInput);
    TallowSDKLayer::GetInstance().ShowToast(kWrongInput);
    return;
  }
  eng::Ref<RNVer> self(this);
  TallowSDKLayer::GetInstance().VerifyRealName(
      idNo, name,
      [self](std::string data) {
        RNVer* form = self.get();
        if (!form) return;
        TallowSDKLayer::GetInstance().ShowToast("实名验证成功！");
        // The check has passed even when data is empty or holds no token; the callback then gets
        // true with an empty token.
        std::string token;
        if (!data.empty()) {
          if (auto found = TallowSDKLayer::AccessTokenOf(data))
            token = std::move(*found);
          else
            PanelError("Tallow real-name check: the answer holds no access token");
        }
        if (form->rnverCallback) form->rnverCallback(true, token);
        form->sceneObject().SetActive(false);
        HideCanvas(form->twCanvas);
      },
      [self](int32_t code, std::string message) {
        RNVer* form = self.get();
        if (!form) return;
        SetText(form->ErrorText, message);
        TallowSDKLayer::GetInstance().ShowToast(message);
        // This refusal leads back to the login panel, with the phone number kept and the canvas
        // still shown. After any other code the form stays open for another try. rnverCallback
        // gets false in both cases.
        if (code == TallowSDKLayer::kRealNameRefused) {
          form->sceneObject().SetActive(false);
          if (form->twCanvas && form->twCanvas->login) {
            Login& login = *form->twCanvas->login;
            login.sceneObject().SetActive(true);
            login.ResetInput(false);
          }
        }
        if (form->rnverCallback) form->rnverCallback(false, "");
      });
}

// ---- SelectPayType

void SelectPayType::Select(int32_t type) {
  if (selectAction) selectAction(type);
}

void SelectPayType::Chosen(int32_t type) {
  // selectAction gets the type before the chooser and the canvas are hidden.
  Select(type);
  sceneObject().SetActive(false);
  HideCanvas(twCanvas);
}

}  // namespace Vantor::Tallow
