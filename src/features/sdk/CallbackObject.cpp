/*
 * Receives engine messages by name and hands their text to the matching listener stored in
 * SDKBridge. Both constructors register the handlers, and each handler passes through Forward,
 * which looks the listener up on arrival, so one set or replaced later is still found.
 */
#include "features/sdk/CallbackObject.h"

#include "features/sdk/ISDKHandler.h"
#include "features/sdk/SDKBridge.h"

namespace Vantor {

namespace {

// The member pointer selects which of the bridge's listeners to call. An empty listener means the
// message is logged by name and then dropped.
void Forward(const char* name, SDKBridge::Listener SDKBridge::*listener, const std::string& message) {
  SDKDebug::DebugLog(std::string("This is ") + name, SDKBridge::kColour);
  // Copied first: the listener may replace itself while it runs.
  SDKBridge::Listener call = SDKBridge::Instance().*listener;
  if (call) call(message);
}

}  // namespace

CallbackObject::CallbackObject() { RegisterHandlers(); }

// The handlers capture `this`, so a copy registers its own; handlers taken from `other` would call
// the original object.
CallbackObject::CallbackObject(const CallbackObject& other) : eng::ComponentT<CallbackObject, eng::Behaviour>(other) {
  RegisterHandlers();
}

// The strings are the names senders address, so renaming a method here must leave its string
// unchanged.
void CallbackObject::RegisterHandlers() {
  // Engine messages carry their text in MessageArg::text.
  RegisterMessage("OnSdkInitResult", [this](const eng::MessageArg& a) { OnSdkInitResult(a.text); });
  RegisterMessage("OnSdkLoginResult", [this](const eng::MessageArg& a) { OnSdkLoginResult(a.text); });
  RegisterMessage("OnSdkLogout", [this](const eng::MessageArg& a) { OnSdkLogout(a.text); });
  RegisterMessage("OnSdkPay", [this](const eng::MessageArg& a) { OnSdkPay(a.text); });
  RegisterMessage("OnSdkExit", [this](const eng::MessageArg& a) { OnSdkExit(a.text); });
}

void CallbackObject::OnSdkInitResult(const std::string& message) {
  Forward("OnSdkInitResult", &SDKBridge::OnSdkInitResult, message);
}
void CallbackObject::OnSdkLoginResult(const std::string& message) {
  Forward("OnSdkLoginResult", &SDKBridge::OnSdkLoginResult, message);
}
void CallbackObject::OnSdkLogout(const std::string& message) {
  Forward("OnSdkLogout", &SDKBridge::OnSdkLogout, message);
}
void CallbackObject::OnSdkPay(const std::string& message) { Forward("OnSdkPay", &SDKBridge::OnSdkPay, message); }
void CallbackObject::OnSdkExit(const std::string& message) { Forward("OnSdkExit", &SDKBridge::OnSdkExit, message); }

}  // namespace Vantor
