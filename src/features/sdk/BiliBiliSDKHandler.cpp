/*
 * Turns each handler call into a call on the bound wrapper and turns the wrapper's JSON answers
 * back into stored state and listener calls. Init, Login and Pay put their listener in a static
 * list; OnCallback later parses the answer, stores what it carries and raises the matching list.
 * State is written before listeners run, so they can read the new uid, token or errorMsg. A start
 * sets the waiting flag, and OnCallback clears it before anything else. Pay also needs `sign` to
 * be filled beforehand.
 */
#include "features/sdk/BiliBiliSDKHandler.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "features/sdk/BiliBiliSdk.h"
#include "features/sdk/ChannelSettings.h"

namespace Vantor {

namespace {

void BiliLog(const std::string& message) { SDKDebug::DebugLog(message, BiliBiliSDKHandler::kColour); }
void BiliError(const std::string& message) { SDKDebug::DebugError(message, BiliBiliSDKHandler::kColour); }

// Copied and emptied before any runs, so a listener that adds another waits for the next answer.
template <class Callback, class... A>
void AnswerOnce(std::vector<Callback>& listeners, A... args) {
  std::vector<Callback> now;
  now.swap(listeners);
  for (Callback& listener : now)
    if (listener) listener(args...);
}

// An integer within 32 bits; none for anything else.
std::optional<int32_t> BiliInt32(const nlohmann::json& value) {
  // The parser stores non-negative integers as unsigned, so they are tested first: read as
  // int64_t, 18446744073709551615 would turn into -1 and pass the range check below. Here
  // 2147483647 is accepted and 2147483648 gives none.
  if (value.is_number_unsigned()) {
    const uint64_t n = value.get<uint64_t>();
    if (n > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
    return static_cast<int32_t>(n);
  }
  // Only negative numbers from parsed text get this far. A value with a fraction or exponent, such
  // as 1.0, is a float to the parser and gives none, as does a number inside quotes.
  if (!value.is_number_integer()) return std::nullopt;
  const int64_t n = value.get<int64_t>();
  if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(n);
}

}  // namespace

// The fields are static and outlive the instance, so they are reset by hand. Listeners still
// queued are dropped without being called.
void BiliBiliSDKHandler::OnDestroy() {
  isNotified = false;
  uid = 0;
  username.clear();
  token.clear();
  sign.clear();
  errorMsg.clear();
  isRealName = RealNameStatus::UNKNOWN;
  _waitingForCallBack = false;
  OnInitCallback.clear();
  OnLoginCallback.clear();
  OnPayCallback.clear();
  Singleton<BiliBiliSDKHandler>::OnDestroy();
}

void BiliBiliSDKHandler::SetWaitingForCallBack(bool waiting) {
  _waitingForCallBack = waiting;
  BiliLog(waiting ? "Set Waiting For Callback" : "Callback Success");
}

void BiliBiliSDKHandler::RaiseInit(bool success) { AnswerOnce(OnInitCallback, success); }
void BiliBiliSDKHandler::RaiseLogin(bool success) { AnswerOnce(OnLoginCallback, success); }
// Pay listeners also take a text, which is passed empty here; the message of a failed payment is
// found in errorMsg.
void BiliBiliSDKHandler::RaisePay(bool success) { AnswerOnce(OnPayCallback, success, std::string()); }

void BiliBiliSDKHandler::Init(BoolCallback InitCallback, VoidCallback) {
  // Queued before the waiting check, so a second Init during an outstanding start sends nothing
  // but shares the first one's answer.
  OnInitCallback.push_back(std::move(InitCallback));
  if (_waitingForCallBack) return;
  IBiliBiliSdk* sdk = BiliBiliSdk::Current();
  const BiliBiliSettings settings = BiliBiliSettings::Load();
  if (!sdk || settings.appKey.empty()) {
    BiliError(sdk ? "BiliBili settings missing: appKey" : "BiliBili SDK wrapper not bound");
    // Answers within this call, before Init returns, and reaches every start listener queued so
    // far. The waiting flag has not been set yet, so a later Init can try again.
    RaiseInit(false);
    return;
  }
  BiliLog("Start BiliBiliSDK Init");
  // Set before the wrapper is called: if an answer came from inside init, setting the flag
  // afterwards would leave it on with nothing left to clear it.
  SetWaitingForCallBack(true);
  sdk->init(true, std::to_string(settings.merchantId), std::to_string(settings.appId),
            std::to_string(settings.serverId), settings.appKey);
}

void BiliBiliSDKHandler::Login(BoolCallback loginCallback) {
  // The listener is stored even while a start is outstanding. No login is sent then, and the
  // listener stays queued until the next login answer is raised.
  OnLoginCallback.push_back(std::move(loginCallback));
  if (_waitingForCallBack) return;
  if (IBiliBiliSdk* sdk = BiliBiliSdk::Current()) sdk->login();
}

ISDKHandler::Headers BiliBiliSDKHandler::PortwellLoginRequestHeaders() {
  // Before a successful login these are "0" and an empty token.
  return {{"X-SDK-UID", std::to_string(uid)}, {"X-SDK-TOKEN", token}};
}

void BiliBiliSDKHandler::AntiAddiction(BoolCallback callback) {
  // Answered at once with true, without asking the wrapper.
  if (callback) callback(true);
}

void BiliBiliSDKHandler::CreateRole(SDK::PlayerData data) {
  if (_waitingForCallBack) return;
  BiliLog("Start BilibiliSDK CreateRole");
  // The role id sent is the account's uid as decimal text, the same id NotifyPlayerInGame reports;
  // the two must stay equal to name one role.
  if (IBiliBiliSdk* sdk = BiliBiliSdk::Current()) sdk->createRole(data.playerName.value_or(""), std::to_string(uid));
}

void BiliBiliSDKHandler::NotifyPlayerInGame(SDK::PlayerData data) {
  // Reports once until OnDestroy clears isNotified. The waiting test comes before the flag is set,
  // so a call made during a start does not use up the one report.
  if (_waitingForCallBack || isNotified) return;
  isNotified = true;
  // The player's name stays out of the log.
  BiliLog("Start BilibiliSDK NotifyZone: uid=" + std::to_string(uid));
  if (IBiliBiliSdk* sdk = BiliBiliSdk::Current())
    sdk->notifyZone(std::to_string(BiliBiliSettings::Load().serverId), SERVER_NAME, std::to_string(uid),
                    data.playerName.value_or(""));
}

void BiliBiliSDKHandler::Logout(VoidCallback logoutCallback) {
  if (_waitingForCallBack) return;
  if (IBiliBiliSdk* sdk = BiliBiliSdk::Current()) sdk->logout();
  // Runs straight after the request, without waiting for the SDK's answer; OnCallback raises
  // nothing for Logout.
  if (logoutCallback) logoutCallback();
}

void BiliBiliSDKHandler::Pay(SDK::PayData payData, PayCallback callback) {
  if (_waitingForCallBack) return;
  // The order only: the signature and the pay data stay out of the log.
  BiliLog("TradeNo: " + payData.orderId.value_or(""));
  // Each early return comes before the callback is queued, so a payment that was not sent leaves
  // no listener behind to receive a later payment's answer.
  if (sign.empty()) {
    BiliError("Sign is empty!");
    return;
  }
  IBiliBiliSdk* sdk = BiliBiliSdk::Current();
  if (!sdk) {
    BiliError("BiliBili SDK wrapper not bound");
    return;
  }
  OnPayCallback.push_back(std::move(callback));
  // Works on a copy, so `sign` keeps its delivered case: "AB12" is sent as "ab12". The lambda
  // takes unsigned char because tolower is undefined for negative values other than EOF.
  std::string lowerSign = sign;
  std::transform(lowerSign.begin(), lowerSign.end(), lowerSign.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Most parameters are strings or int32_t, so a swapped pair would still compile. The amount goes
  // in as totalFee and the count as gameMoney; missing optional texts are sent empty.
  sdk->pay(uid, username, payData.playerName.value_or(""), std::to_string(BiliBiliSettings::Load().serverId),
           payData.amount, payData.count, payData.orderId.value_or(""), payData.productName.value_or(""),
           payData.productDesc.value_or(""), payData.extraParam.value_or(""), payData.callbackUrl.value_or(""),
           lowerSign);
}

// Has no waiting check, so it works during a start too. The callback is not used, and the result
// is false whether or not a wrapper is bound.
bool BiliBiliSDKHandler::Exit(VoidCallback) {
  if (IBiliBiliSdk* sdk = BiliBiliSdk::Current()) sdk->exit();
  return false;
}

void BiliBiliSDKHandler::LoginCheck() {
  if (_waitingForCallBack) return;
  if (IBiliBiliSdk* sdk = BiliBiliSdk::Current()) sdk->checkLogin();
}

// The result is not returned: OnCallback writes it to isRealName, which stays UNKNOWN until the
// first readable answer.
void BiliBiliSDKHandler::IsRealNameAuth() {
  if (_waitingForCallBack) return;
  BiliLog("Start BilibiliSDK Real Name Check");
  if (IBiliBiliSdk* sdk = BiliBiliSdk::Current()) sdk->isRealNameAuth();
}

void BiliBiliSDKHandler::GetUserInfo() {
  if (_waitingForCallBack) return;
  if (IBiliBiliSdk* sdk = BiliBiliSdk::Current()) sdk->getUserInfo();
}

// ---- BSCallbackListerner

std::optional<BSCallbackListerner::CallbackType> BSCallbackListerner::TypeOf(std::string_view name) {
  // Names match exactly, so "login" gives none. Keep the size equal to the number of entries: one
  // entry too few still compiles and leaves a blank pair, which would make an empty name answer as
  // Init.
  static constexpr std::array<std::pair<std::string_view, CallbackType>, 12> kNames{{
      {"Init", CallbackType::Init},
      {"Login", CallbackType::Login},
      {"Logout", CallbackType::Logout},
      {"IsLogin", CallbackType::IsLogin},
      {"Register", CallbackType::Register},
      {"UserCenter", CallbackType::UserCenter},
      {"GetUserInfo", CallbackType::GetUserInfo},
      {"Pay", CallbackType::Pay},
      {"AccountInvalid", CallbackType::AccountInvalid},
      {"IsRealNameAuth", CallbackType::IsRealNameAuth},
      {"NotPayExit", CallbackType::NotPayExit},
      {"Exit", CallbackType::Exit},
  }};
  for (const auto& [text, type] : kNames)
    if (text == name) return type;
  return std::nullopt;
}

std::optional<BSCallbackListerner::Answer> BSCallbackListerner::ParseAnswer(std::string_view json) {
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so ends in none.
  const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  const auto code = j.find("code");
  const std::optional<int32_t> value = code == j.end() ? std::nullopt : BiliInt32(*code);
  if (!value) return std::nullopt;
  Answer answer;
  answer.code = *value;
  // Data given as an object is turned back into text, so {"code":10010,"data":{"uid":5}} yields
  // the same data as the quoted form. Missing or null data stays empty, while a number, boolean or
  // array rejects the whole answer.
  if (const auto data = j.find("data"); data != j.end()) {
    if (data->is_string())
      answer.data = data->get<std::string>();
    else if (data->is_object())
      answer.data = data->dump();
    else if (!data->is_null())
      return std::nullopt;
  }
  return answer;
}

std::optional<BSCallbackListerner::User> BSCallbackListerner::ParseUser(std::string_view data) {
  const nlohmann::json j = nlohmann::json::parse(data, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  const auto id = j.find("uid");
  const auto accessToken = j.find("access_token");
  const std::optional<int32_t> value = id == j.end() ? std::nullopt : BiliInt32(*id);
  // The uid must be a JSON integer, so "uid":"5" is refused. A missing or non-text nickname is
  // tolerated and stays empty.
  if (!value || accessToken == j.end() || !accessToken->is_string()) return std::nullopt;
  User user;
  user.uid = *value;
  user.accessToken = accessToken->get<std::string>();
  if (const auto nickname = j.find("nickname"); nickname != j.end() && nickname->is_string())
    user.nickname = nickname->get<std::string>();
  return user;
}

std::string BSCallbackListerner::MessageOf(std::string_view data) {
  const nlohmann::json j = nlohmann::json::parse(data, nullptr, false);
  if (!j.is_object()) return {};
  const auto message = j.find("message");
  return message != j.end() && message->is_string() ? message->get<std::string>() : std::string();
}

void BSCallbackListerner::OnCallback(CallbackType type, std::string_view json) {
  // Cleared before any listener runs, so one of them may call Login or Pay at once without being
  // turned away by the waiting check.
  BiliBiliSDKHandler::SetWaitingForCallBack(false);
  const std::optional<Answer> answer = ParseAnswer(json);
  if (!answer) BiliError("BiliBili answer is not a code and data JSON text");
  const bool success = answer && answer->code == kSuccess;
  switch (type) {
    case CallbackType::Init:
      BiliBiliSDKHandler::RaiseInit(success);
      break;
    case CallbackType::Login: {
      // Code 10010 alone is not enough: if the data lacks access_token, listeners get false and
      // the previously stored user stays untouched.
      std::optional<User> user = success ? ParseUser(answer->data) : std::nullopt;
      if (success && !user) BiliError("BiliBili login answer holds no user id and token");
      if (user) {
        BiliBiliSDKHandler::uid = user->uid;
        BiliBiliSDKHandler::username = std::move(user->nickname);
        BiliBiliSDKHandler::token = std::move(user->accessToken);
      }
      BiliBiliSDKHandler::RaiseLogin(user.has_value());
      break;
    }
    case CallbackType::IsRealNameAuth:
      // An unreadable answer leaves the status as it was; a readable one with any code but 10010
      // sets FALSE.
      if (answer) BiliBiliSDKHandler::isRealName = success ? RealNameStatus::TRUE : RealNameStatus::FALSE;
      break;
    case CallbackType::Pay:
      // Written before RaisePay so that listeners can read it. A successful payment does not clear
      // the text of an earlier failure.
      if (!success) BiliBiliSDKHandler::errorMsg = answer ? MessageOf(answer->data) : std::string();
      BiliBiliSDKHandler::RaisePay(success);
      break;
    // The remaining types raise nothing; their arrival only clears the waiting flag and logs an
    // unreadable answer.
    default:
      break;
  }
}

}  // namespace Vantor
