/*
 * Carries the adapter's operations to the bound store SDK and turns its answers into the callbacks
 * of ISDKHandler. Init checks the settings and keeps the client id; Login fills the user fields,
 * which the request headers, the anti-addiction kit and the analytics user then read. Analytics
 * calls arrive by three routes, TrackEvent, UserUpdate and UserAdd, each with its own choice of
 * events, and all end in Send. The store SDK is looked up again at each use, so each method
 * handles its absence itself.
 */
#include "features/sdk/TapTapSDKHandler.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Format.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/sdk/StoreSdk.h"
#include "features/sdk/TapTapSettings.h"
#include "platform/engine/core/Engine.h"
#include "platform/services/device/Device.h"

namespace Vantor {

namespace {

void TapLog(const std::string& message) { SDKDebug::DebugLog(message, TapTapSDKHandler::kColour); }
void TapError(const std::string& message) { SDKDebug::DebugError(message, TapTapSDKHandler::kColour); }

eng::Task AnswerStart(ISDKHandler::BoolCallback callback) {
  if (callback) callback(true);
  // The wait comes after the answer and makes this function a coroutine; placed first, it would
  // delay the answer by a frame.
  co_await eng::NextFrame{};
}

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

}  // namespace

// The user fields are static, since callbacks without an instance write them, so they are emptied
// here rather than left to the destructor.
void TapTapSDKHandler::OnDestroy() {
  objectId_.clear();
  nickname_.clear();
  avatarUrl_.clear();
  token_.clear();
  clientId_.clear();
  InitSuccess = nullptr;
  Singleton<TapTapSDKHandler>::OnDestroy();
}

IStoreSdk* TapTapSDKHandler::Sdk() { return StoreSdk::Current(); }

void TapTapSDKHandler::Init(BoolCallback InitCallback, VoidCallback) {
  TapLog("Start TapTapSDK Init");
  const auto loaded = TapTapSettings::Load();
  // Settings that fail to load become default ones and go through the same Missing check, so there
  // is one failure path for both cases.
  const TapTapSettings settings = loaded ? loaded->value() : TapTapSettings{};
  const std::vector<std::string> missing = settings.Missing();
  IStoreSdk* sdk = Sdk();
  // Without its configuration or its SDK a build cannot start the store: one error, and the start fails.
  if (!missing.empty() || !sdk) {
    TapError(!missing.empty() ? "TapTap settings missing: " + Join(missing) : "TapTap store SDK not bound");
    if (InitCallback) InitCallback(false);
    return;
  }
  // Kept for AntiAddiction, which passes it to the kit as the game id. It is set only once the
  // checks above have passed.
  clientId_ = settings.clientId;
  sdk->InitBootstrap(StoreSdkConfig{settings.clientId, settings.clientToken, settings.serverUrl, true});
  sdk->InitAnalytics(settings.clientId, "", plat::device::DeviceInfo::applicationVersion(), true);
  InitSuccess = std::move(InitCallback);
  // The task's first step runs as it starts: the start is reported before Init returns.
  if (CoroutineObject* runner = CoroutineObject::Instance()) {
    runner->StartCoroutine(AnswerStart(InitSuccess));
  } else if (InitSuccess) {
    InitSuccess(true);
  }
}

// Must run before TrackLogin, which gives the object id stored here to the analytics service.
void TapTapSDKHandler::TakeUser(const StoreUser& user) {
  objectId_ = user.objectId;
  nickname_ = user.nickname;
  avatarUrl_ = user.avatar;
  token_ = user.loginToken;
}

void TapTapSDKHandler::TrackLogin() {
  // The analytics user is set first so that the two events below are sent after the service knows
  // whose they are.
  if (IStoreSdk* sdk = Sdk()) sdk->SetAnalyticsUser(objectId_);
  Instance().TrackEvent(DataEventType::online_role, {});
  Instance().TrackEvent(DataEventType::login_account, {});
}

// First asks for a user who is already logged in and shows the store's login screens only if there
// is none. Both ways to success take the user, track the login and then answer true, so the
// callback already sees the new user fields. The failures handled here answer false.
void TapTapSDKHandler::Login(BoolCallback loginCallback) {
  TapLog("Start TapTapSDK Login");
  IStoreSdk* sdk = Sdk();
  if (!sdk) {
    TapError("Login Error:store SDK not bound");
    if (loginCallback) loginCallback(false);
    return;
  }
  // The lambdas below are copied into std::function objects; sharing the callback means each copy
  // of the answer calls the same one.
  auto done = std::make_shared<BoolCallback>(std::move(loginCallback));
  auto answer = [done](bool ok) {
    if (*done) (*done)(ok);
  };
  sdk->CurrentUser([answer](std::optional<StoreUser> current) {
    if (current) {
      TapLog("已登录");
      TakeUser(*current);
      TrackLogin();
      answer(true);
      return;
    }
    TapLog("当前未登录，开始登录");
    // Looked up again because the answer may come later, when the SDK found at the start is no
    // longer the bound one.
    IStoreSdk* store = Sdk();
    if (!store) return answer(false);
    store->LoginWithStore([answer](std::optional<StoreUser> user, std::optional<StoreFailure> failure) {
      // Success needs a user and no failure; if both arrive, the failure wins.
      if (user && !failure) {
        TakeUser(*user);
        // The nickname is personal data: the line says only that the login succeeded.
        TapLog("用户登录成功");
        TrackLogin();
        answer(true);
        return;
      }
      // With neither a user nor a failure, this substitute gives the error line a text and takes
      // the branch without a code.
      const StoreFailure f = failure.value_or(StoreFailure{false, 0, "no user"});
      if (f.isStoreError) {
        TapError(Korvet::Format("Login Error:{0} message:{1}", f.code, f.message));
        // A cancelled login gets an extra line but still counts as a failed one: the caller
        // receives false and cannot tell the two apart.
        if (f.code == kLoginCancelled) TapLog("登录取消");
      } else {
        TapError(Korvet::Format("Login Error:{0}", f.message));
      }
      answer(false);
    });
  });
}

// The callback runs only after a successful logout. With no SDK bound or a store failure it is not
// called, so a caller must not wait for it without another way out.
void TapTapSDKHandler::Logout(VoidCallback logoutCallback) {
  TapLog("Start TapTapSDK Logout");
  IStoreSdk* sdk = Sdk();
  if (!sdk) return;
  sdk->Logout([logoutCallback = std::move(logoutCallback)](std::optional<StoreFailure> failure) {
    if (failure) {
      TapError(Korvet::Format("Logout Error:{0}", failure->message));
      return;
    }
    if (IStoreSdk* store = Sdk()) store->ClearAnalyticsUser();
    if (logoutCallback) logoutCallback();
  });
}

ISDKHandler::Headers TapTapSDKHandler::PortwellLoginRequestHeaders() {
  return {{"X-SDK-UID", objectId_}, {"X-UNION-ID", plat::device::DeviceInfo::deviceUniqueIdentifier()}};
}

// Depends on earlier calls: the client id comes from Init and the object id from Login. The
// callback is set up before the start call so that it is in place for the kit's first answer. Only
// kAntiAddictionPass is reported as true.
void TapTapSDKHandler::AntiAddiction(BoolCallback callback) {
  IStoreSdk* sdk = Sdk();
  if (!sdk) {
    if (callback) callback(false);
    return;
  }
  // The kit is set up anew at each call; every answer it gives is passed on.
  sdk->InitAntiAddiction(clientId_, false, [callback = std::move(callback)](int32_t code, std::string message) {
    TapLog(Korvet::Format("AntiAddiction code: {0} error Message: {1}", code, message));
    if (callback) callback(code == kAntiAddictionPass);
  });
  sdk->StartAntiAddiction(objectId_, true);
}

void TapTapSDKHandler::CreateRole(SDK::PlayerData) {
  TrackEvent(DataEventType::first_time_start, {});
  TrackEvent(DataEventType::build_account, {});
}

void TapTapSDKHandler::NotifyPlayerInGame(SDK::PlayerData) {
  if (IStoreSdk* sdk = Sdk()) sdk->EnterGame();
}

void TapTapSDKHandler::Pay(SDK::PayData, PayCallback callback) {
  TapError(" [SDK Pay] TapTap 未接入支付");
  if (callback) callback(false, "");
}

// The offline event goes out before the kit is told that the player leaves. The result is true
// with or without a bound SDK.
bool TapTapSDKHandler::Exit(VoidCallback) {
  UserUpdate(DataEventType::offline_role, {});
  if (IStoreSdk* sdk = Sdk()) sdk->LeaveGame();
  return true;
}

bool TapTapSDKHandler::GetPayDataFromResponse(const Headers& responseHeaders, SDK::PayData& payData) {
  return SDK::ReadOrderId(responseHeaders, payData, kColour);
}

// ---- analytics

std::string TapTapSDKHandler::CurrentTimeText(std::chrono::system_clock::time_point local) {
  // The wall-clock time point reads its local fields as UTC fields.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(local);
  // gmtime_r applies no time zone; the value passed in is already local, and localtime_r would
  // shift it a second time.
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  // Turns the hour into 1 to 12: 0 and 12 both give 12, and 15 gives 3. So 15:04:05 is written as
  // 03:04:05, with no morning or afternoon mark.
  const int hour12 = fields.tm_hour % 12 == 0 ? 12 : fields.tm_hour % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", fields.tm_year + 1900, fields.tm_mon + 1,
                fields.tm_mday, hour12, fields.tm_min, fields.tm_sec);
  return text;
}

// Tries integer, then floating point, and takes what is left as a string. If SDKEventValue gains
// another alternative, it needs a branch here, because std::get throws when the held type differs.
std::string TapTapSDKHandler::ValueText(const SDKEventValue& value) {
  if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&value)) return Korvet::Format("{0}", *d);
  return std::get<std::string>(value);
}

// The common end of the analytics routes; without a bound SDK the event is dropped silently. The
// time goes in first and ordered_json keeps insertion order, so the extras follow in the order
// given. An extra with a key already present replaces that value.
void TapTapSDKHandler::Send(DataEventType type, const std::vector<Property>& extra) {
  IStoreSdk* sdk = Sdk();
  if (!sdk) return;
  nlohmann::ordered_json properties;
  const auto now = eng::Engine::HasCurrent() ? eng::Engine::Current().clock().LocalNow() : std::chrono::system_clock::now();
  properties["#current_time"] = CurrentTimeText(now);
  for (const Property& p : extra) properties[p.key] = p.value;
  sdk->TrackAnalyticsEvent("#" + std::string(Korvet::EnumMemberName(type)),
                           properties.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void TapTapSDKHandler::TrackEvent(DataEventType type, const std::vector<SDKEventValue>& properties) {
  using T = DataEventType;
  switch (type) {
    case T::build_role:
    case T::online_role:
    case T::first_time_start:
    case T::build_account:
    case T::login_account:
      Send(type, {});
      return;
    case T::start_newbie2: {
      const auto set = PlayerDataManager::GetPlayerDataSet();
      const auto tutorial = set ? set->t_tutorial : nullptr;
      // Without a file name or tutorial data the event is skipped. This check also makes the
      // access to properties[0] below valid.
      if (properties.empty() || !tutorial) return;
      Send(type, {{"#player_id", std::to_string(tutorial->t_player_id)},
                  {"#player_name", tutorial->name.value_or("")},
                  {"#newbie_file_name", ValueText(properties[0])}});
      return;
    }
    default:
      return;
  }
}

void TapTapSDKHandler::UserUpdate(DataEventType type, const std::vector<SDKEventValue>&) {
  const int32_t n = static_cast<int32_t>(type);
  // By number, this accepts build_role (0) to player_buy_card_packet (6) and player_compose_card
  // (9); 7, 8 and 10 upwards send nothing. The properties passed in are ignored.
  if ((n >= 0 && n <= 6) || n == 9) Send(type, {});
}

// Picks a row of keys for the event, then pairs them with the properties by position. For
// player_decompose_card, the values 12 and 30 become "#card_id" "12" and "#sell_point" "30". Types
// without a row send nothing.
void TapTapSDKHandler::UserAdd(DataEventType type, const std::vector<SDKEventValue>& p) {
  using T = DataEventType;
  struct Row {
    // Must be at least the number of keys, since the loop below reads one property for each key.
    // In the present rows the two are equal.
    size_t needed;
    std::vector<const char*> keys;  // property i under keys[i]; the player's own keys are added below
  };
  Row row;
  switch (type) {
    case T::start_main: row = {0, {}}; break;
    case T::file_main: row = {1, {"wait_timer"}}; break;
    case T::player_surrender: row = {3, {"player_id", "opponent_id", "battle_timer"}}; break;
    case T::player_buy_card_packet: row = {1, {"#count"}}; break;
    case T::player_extract_card: row = {1, {"#count"}}; break;
    case T::player_decompose_card: row = {2, {"#card_id", "#sell_point"}}; break;
    case T::player_compose_card: row = {2, {"#card_id", "#buy_point"}}; break;
    case T::first_gacha: row = {0, {}}; break;
    case T::skip_tutorial: row = {2, {"#skip_type", "#tutorial_number"}}; break;
    default: return;
  }
  // Too few properties drop the whole event; surplus ones are ignored.
  if (p.size() < row.needed) return;
  std::vector<Property> extra;
  if (type == T::player_extract_card) {
    const auto set = PlayerDataManager::GetPlayerDataSet();
    const auto player = set ? set->t_player : nullptr;
    // A missing player gives empty texts and the event is still sent, unlike start_newbie2 in
    // TrackEvent, which is skipped without its tutorial data.
    extra.push_back({"#player_id", player ? std::to_string(player->id) : ""});
    extra.push_back({"#player_name", player ? player->name.value_or("") : ""});
  }
  for (size_t i = 0; i < row.keys.size(); ++i) extra.push_back({row.keys[i], ValueText(p[i])});
  Send(type, extra);
}

}  // namespace Vantor
