#pragma once
// A VM with what the title road touches: the screen controller with the message screens, the title screen
// and the pending screens, the HTTP facade over a scripted login and a fake server that answers each
// method as the test says, the player data, the cache, the tutorial manager and the shared task host. The
// sequence manager records the change a title asks for and carries out none, so each title instance can
// be read after it has ended.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AssetListWriter.h"
#include "api/MasterAssetBundle.h"
#include "api/PlayerLogin.h"
#include "api/TitleMaintenance.h"
#include "api/TitleScreen.h"
#include "core/app/SubscriptionManager.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/CoroutineObject.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "assets/download/DownloadAssetsSettings.h"
#include "data/player/PlayerPrefsController.h"
#include "features/sdk/SDKManager.h"
#include "features/title/TitlePresenter.h"
#include "features/title/TitleSequence.h"
#include "features/tutorial/TutorialManager.h"
#include "net/HttpManager.h"
#include "net/Serializer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/ScriptedAuthClient.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/toast/ToastPresenter.h"

namespace title_test {

using plat::web::FakeReply;
using plat::web::FakeRequest;
using Vantor::ResponseStatus;
using Vantor::SequenceType;
using Vantor::UIType;
using TS = Vantor::TitleSequence::State;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;

inline constexpr const char* kBase = "http://127.0.0.1:8080/";
inline constexpr const char* kAssets = "http://127.0.0.1:8081/assets/v1/";

// Carries out no change: the requested one stays readable.
class RecordingManager : public Vantor::SequenceManager {
 public:
  using SequenceManager::SequenceManager;
  void OnUpdateState() override {}
};

// Replies are built before a world exists.
inline const bool kResolverReady = (Vantor::Serializer::RegistResolver(), true);

// Writes down every state it runs, passing states included (a looped change runs the step again).
class TracedTitle : public Vantor::TitleSequence {
 public:
  using TitleSequence::TitleSequence;
  void OnUpdateSequence(Vantor::SubState& state) override {
    if (trace.empty() || trace.back() != state.GetState()) trace.push_back(state.GetState());
    TitleSequence::OnUpdateSequence(state);
  }
  std::vector<int> trace;
};

// One answer of the fake server: a status and a MessagePack body.
struct Reply {
  ResponseStatus status = ResponseStatus::SUCCESS;
  std::vector<uint8_t> body;
  bool transportError = false;
  int64_t httpCode = 200;
  bool stall = false;  // never answers: the request's time-out ends it
};

template <class T>
Reply Body(const T& value, ResponseStatus status = ResponseStatus::SUCCESS) {
  return Reply{status, Vantor::Serializer::Serialize(value), false};
}

inline Reply Envelope(ResponseStatus status = ResponseStatus::SUCCESS) {
  return Body(Vantor::RPCParameter::ResponseData{}, status);
}

inline Reply LoginReply(std::shared_ptr<Vantor::ReversionParameter> reversion = nullptr, bool withConst = true) {
  Vantor::PlayerLogin::ResponseData reply;
  reply.result = std::make_shared<Vantor::PlayerLogin::Result>();
  if (withConst) reply.result->server_const = std::make_shared<Vantor::ServerConstDefine>();
  reply.result->reversion = std::move(reversion);
  return Body(reply);
}

inline Reply MaintenanceReply(bool underMaintenance) {
  Vantor::TitleMaintenance::ResponseData reply;
  if (underMaintenance) {
    reply.result = std::make_shared<Vantor::TitleMaintenance::Result>();
    reply.result->notice_text = "工事中";
  }
  return Body(reply);
}

struct TitleWorld : dialog_test::DialogWorld {
  // `sdkType`: the build's channel setting ("None" or "Bridge").
  explicit TitleWorld(const std::string& sdkType = "None") {
    std::ofstream(dir / "Settings" / "SDKSettings.json") << R"({"sdkType": ")" + sdkType + R"("})";
    Vantor::Serializer::RegistResolver();
    CoroutineObject::Create();
    Vantor::PlayerDataManager::Create();
    vm->subscription = std::make_shared<Vantor::SubscriptionManager>();
    vm->cache = std::make_shared<Vantor::CacheManager>();
    Vantor::HttpManager::SetHostUrl(std::string(kBase));
    Vantor::HttpManager::SetAuthClientFactory(Vantor::Testing::ScriptedAuthClient::Factory(auth));
    auth->autoToken = "tok";
    vm->httpManager = http =
        Vantor::MakeNode<Vantor::HttpManager>(*vm, &vm->transform(), Korvet::nsLanguageType::JAPANESE);
    vm->tutorialManager = tutorial = Vantor::MakeNode<Vantor::TutorialManager>(*vm, &vm->transform());
    vm->sequence = manager = Vantor::MakeNode<RecordingManager>(*vm, &vm->transform());

    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    Vantor::layouts::RegisterLoadingLayouts(registry);
    Vantor::RegisterTitleLayouts(registry);
    Vantor::RegisterLoadingScreens();
    Vantor::RegisterTitleScreens();

    texts->texts["Download_GetMaintenanceDataFailed"] = "メンテ情報失敗";
    texts->texts["Download_GetMaintenanceDataFailedTimeout"] = "メンテ情報タイムアウト";
    texts->texts["Download_PlayerLoginFailed"] = "ログイン失敗";
    texts->texts["Common_Connection_Error_Retry"] = "再試行しますか";
    texts->texts["Title_ConfirmReconnection"] = "対戦に戻りますか";

    Answer("title/screen", Envelope());
    Answer("title/maintenance", MaintenanceReply(false));
    Answer("player/login", LoginReply());
    Answer("player/notify_action_no_auth", Envelope());
    Answer("player/notify_action", Envelope());
    // The asset master names an empty bundle set: the asset step fetches both lists and downloads nothing.
    const asset_lists::Lists lists = asset_lists::Write(1, {});
    Vantor::MasterAssetBundle::ResponseData assets;
    assets.result = std::make_shared<Vantor::MasterAssetBundle::Result>();
    assets.result->version = "1.0.1";
    assets.result->hash = asset_lists::Sha256Hex(lists.bundleList);
    assets.result->url = std::string(kAssets);
    Answer("master/ab", Body(assets));
    host.web().Route("*", std::string(kAssets) + asset_lists::kBundleListName, FakeReply::Text(200, lists.bundleList));
    host.web().Route("*", std::string(kAssets) + asset_lists::kDependencyListName,
                     FakeReply::Text(200, lists.dependencyList));
    Vantor::DownloadAssetsSettings::allowPlainLoopback = true;
    host.web().Route("*", std::string(kBase) + "*", [this](const FakeRequest& request) {
      std::string method;
      for (const auto& [name, value] : request.FormFields())
        if (name == "method") method = value;
      calls.push_back(method);
      const std::string path = request.url.substr(std::string(kBase).size());
      auto byPath = pathReplies.find(path);
      auto it = replies.find(method);
      const Reply reply = byPath != pathReplies.end() ? byPath->second
                          : it == replies.end()       ? Envelope()
                                                      : it->second;
      if (reply.transportError) return FakeReply::Error();
      if (reply.stall) return FakeReply::Stall();
      FakeReply out = FakeReply::Text(reply.httpCode, std::string(reply.body.begin(), reply.body.end()));
      out.headers.Add("X-APP-STATUS", std::to_string(static_cast<int>(reply.status)));
      return out;
    });
  }

  ~TitleWorld() {
    if (Vantor::SequenceBase* s = title.get()) s->Kill();
    Vantor::DownloadAssetsSettings::allowPlainLoopback = false;
    if (Vantor::HttpManager* h = http.get()) h->SetErrorHandler(nullptr);
    Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
    Vantor::PlayerPrefsController::DeleteAuthData();
    Vantor::HttpManager::SetAuthClientFactory({});
    Vantor::HttpManager::SetHostUrl(std::nullopt);
    Vantor::SDKManager::Instance().OnDestroy();
    Vantor::UIPresenterFactory::Unregister(UIType::NowLoading_Simple);
  }

  void Answer(const std::string& method, Reply reply) { replies[method] = std::move(reply); }
  // Answers every request to the path under the base URL ("remove_associate_line"), whatever its method.
  void AnswerPath(const std::string& path, Reply reply) { pathReplies[path] = std::move(reply); }

  // A new title instance as the sequence manager makes one, the facade's error handler included.
  TracedTitle& Start() {
    if (Vantor::SequenceBase* s = title.get()) s->Kill();
    title = Vantor::MakeNode<TracedTitle>(*manager, manager->refTransform());
    title->sequenceType = SequenceType::Title;
    http->SetErrorHandler(title.get());
    http->SetIsEnableErrorHandler(true);
    return *title;
  }

  // The title's state; -1 once the instance is gone.
  int StateOf() const {
    Vantor::TitleSequence* s = title.get();
    return s ? s->state().GetChild().GetState() : -1;
  }
  bool Ended() const { return StateOf() == 99999; }

  bool RunTo(std::function<bool()> until, int maxFrames = 300) { return host.RunUntil(std::move(until), maxFrames); }
  // Until the state is set, then one frame so that its entry step has run.
  bool RunToState(TS state, int maxFrames = 300) {
    if (!RunTo([&] { return StateOf() == static_cast<int>(state); }, maxFrames)) return false;
    host.Frame();
    return true;
  }
  bool RunToEnd(int maxFrames = 300) {
    return RunTo([&] { return Ended(); }, maxFrames);
  }
  // The states the current instance ran, in order.
  std::vector<int> Trace() const { return title ? title->trace : std::vector<int>{}; }

  // The change the last title asked for.
  std::optional<Vantor::SequenceManager::SequenceChangeInfo> Change() const {
    if (Vantor::SequenceManager* m = manager.get()) return m->reserveChangeSequence();
    return std::nullopt;
  }
  bool WentTo(SequenceType type, bool force) const {
    auto change = Change();
    return change && change->nextSequenceType == type && change->force == force;
  }

  // Open screens of a type.
  std::vector<Vantor::IUIPresenter*> Open(UIType type) const {
    std::vector<Vantor::IUIPresenter*> out;
    for (const Vantor::UIPresenterRef& p : controller->presenters())
      if (p && !p.killed() && !p->IsClosing() && p->uiType() == type) out.push_back(p.get());
    return out;
  }
  // The sub texts of the toasts up now.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (Vantor::IUIPresenter* p : Open(UIType::Toast))
      if (auto* toast = dynamic_cast<Vantor::ToastPresenter*>(p); toast && toast->data) out.push_back(toast->data->subText);
    return out;
  }
  Vantor::SystemDialogPresenter* Dialog() const {
    auto dialogs = Open(UIType::SystemDialog);
    return dialogs.empty() ? nullptr : dynamic_cast<Vantor::SystemDialogPresenter*>(dialogs.back());
  }
  // Closes the newest open screen of `type` with the answer; false when none is open.
  bool Close(UIType type, Vantor::UIAnswerPtr answer) {
    auto open = Open(type);
    if (open.empty()) return false;
    auto* presenter = dynamic_cast<Vantor::UIPresenterBase*>(open.back());
    if (!presenter) return false;
    presenter->Close(std::move(answer), false);
    return true;
  }
  bool AnswerDialog(::title_test::Answer answer) {
    auto a = std::make_shared<Vantor::UIAnswer::SystemDialog>();
    a->answerType = answer;
    return Close(UIType::SystemDialog, a);
  }
  // Taps the title screen: what the title screen raises after a tap that starts the game.
  bool Tap() {
    Vantor::TitlePresenter* screen = title ? title->titlePresenter() : nullptr;
    if (!screen) return false;
    screen->onTapScreen().Invoke();
    return true;
  }
  size_t Count(const std::string& method) const { return static_cast<size_t>(std::count(calls.begin(), calls.end(), method)); }
  // The action reports sent so far as "type:extra" (a report goes out in a later frame than it is made).
  std::vector<std::string> Reports() const {
    std::vector<std::string> out;
    for (const FakeRequest& r : const_cast<TitleWorld*>(this)->host.web().requests()) {
      std::string method, params;
      for (const auto& [name, value] : r.FormFields()) {
        if (name == "method") method = value;
        if (name == "params") params = value;
      }
      if (method.rfind("player/notify_action", 0) != 0) continue;
      auto json = nlohmann::json::parse(params, nullptr, false);
      if (json.is_discarded()) continue;
      out.push_back(std::to_string(json.value("action_type", -1)) + ":" + json.value("extra", std::string("?")));
    }
    return out;
  }

  static void StoreCredentials() { Vantor::PlayerPrefsController::SaveAuthData(Vantor::AuthData("uuid-1", "pw-1")); }
  // The player data the login is to find: a finished tutorial and a player, or a tutorial at `step`.
  static void Player(std::optional<int32_t> tutorialStep = std::nullopt) {
    auto set = std::make_shared<PlayerData::PlayerDataSet>();
    if (tutorialStep) {
      set->t_tutorial = std::make_shared<PlayerData::TTutorial>();
      set->t_tutorial->step = *tutorialStep;
    } else {
      set->t_player = std::make_shared<PlayerData::TPlayer>();
      set->t_player->id = 0x100000007LL;
      set->t_player->name = "Rin";
      set->t_player->created_at_unix = 1700000000;
    }
    Vantor::PlayerDataManager::SetPlayerDataSet(set);
  }

  std::shared_ptr<Vantor::Testing::ScriptedAuthClient::Shared> auth =
      std::make_shared<Vantor::Testing::ScriptedAuthClient::Shared>();
  Vantor::NodeRef<Vantor::HttpManager> http;
  Vantor::NodeRef<Vantor::TutorialManager> tutorial;
  Vantor::NodeRef<RecordingManager> manager;
  Vantor::NodeRef<TracedTitle> title;
  std::map<std::string, Reply> replies;
  std::map<std::string, Reply> pathReplies;
  std::vector<std::string> calls;
};

inline std::vector<int> States(std::initializer_list<TS> states) {
  std::vector<int> out;
  for (TS s : states) out.push_back(static_cast<int>(s));
  return out;
}

}  // namespace title_test
