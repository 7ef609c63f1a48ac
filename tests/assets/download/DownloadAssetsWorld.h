/*
 * Builds the world that download tests run in and gives them the tools to drive it. A test makes
 * bundles, publishes them with Serve, begins a run with Start, then steps frames through one of
 * the Run helpers until the flow reaches the point of interest. In between it finds screens on the
 * controller's stack and answers them, and afterwards it compares what the peers were asked for
 * with what was saved. Serve has to come before the flow asks for its version, because the api's
 * answer is filled from the served set. Several settings are static, so the constructor and
 * destructor work as a pair.
 */
#pragma once
// A VM for the asset download flow over real HTTP: the local API peer answers "master/ab", the local
// download peer serves the lists and bundles, the screen controller makes real dialogs and download screens,
// and the key-value store and data folder are the host's fresh ones.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <zlib.h>

#include "ApiPeer.h"
#include "DownloadPeer.h"
#include "assets/AssetBundleManager.h"
#include "assets/download/RemoteDownloadRepository.h"
#include "core/app/SubscriptionManager.h"
#include "core/korvet/CoroutineObject.h"
#include "data/player/PlayerPrefsController.h"
#include "features/download/DownloadAssets.h"
#include "features/tutorial/TutorialManager.h"
#include "net/HttpManager.h"
#include "net/Serializer.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "support/ScriptedAuthClient.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIPresenterFactory.h"
#include "support/RealTime.h"

namespace dlflow_test {

using Vantor::DownloadAssets;
using Vantor::DownloadAssetsSettings;
using Vantor::NodeRef;
using Vantor::UIType;
using State = Vantor::DownloadAssets::State;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;

// The bytes depend only on name, size and position, so the same arguments give the same file on
// each run, while different names usually give different content. For the name "ab", byte 0 is 0 +
// 2*7 + 97 = 111 and byte 1 is 31 more, 142; the mask wraps larger sums into one byte.
inline download_peer::AssetBundleFile Bundle(std::string name, std::optional<int32_t> chunk, size_t size = 3000,
                                             std::vector<std::string> deps = {}) {
  download_peer::AssetBundleFile b;
  b.file = "b/" + name + ".ab";
  b.bytes.resize(size);
  for (size_t i = 0; i < size; ++i) b.bytes[i] = static_cast<char>((i * 31 + name.size() * 7 + name[0]) & 0xFF);
  // Moved only now, because the file path and the byte loop above still read the name.
  b.name = std::move(name);
  b.chunk = chunk;
  b.deps = std::move(deps);
  // A fixed number, not computed from the bytes, so it says nothing about what FileCrc returns for
  // the file.
  b.contentCrc = 77;
  return b;
}

// Takes the zlib CRC-32 of the whole file, read in binary so that no byte is translated. A missing
// file reads as empty and gives 0, the same as an empty file, so check existence separately where
// that matters.
inline uint32_t FileCrc(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string bytes = text.str();
  return static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

struct FlowWorld : dialog_test::DialogWorld {
  // The peers start first because the host URL is read from the api peer. The transport, host URL
  // and auth factory are in place before the HttpManager is made, so it never sees the defaults.
  FlowWorld() {
    api.Start();
    peer.Start();
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    Vantor::Serializer::RegistResolver();
    Vantor::HttpManager::SetHostUrl(api.BaseUrl());
    Vantor::HttpManager::SetAuthClientFactory(Vantor::Testing::ScriptedAuthClient::Factory(auth));
    ::CoroutineObject::Create();
    vm->httpManager = Vantor::MakeNode<Vantor::HttpManager>(*vm, &vm->transform(), Korvet::nsLanguageType::JAPANESE);
    // A logged-in account (the manager's set-up starts its auth client without one).
    auth->authData = Vantor::AuthData("uuid-1", "pw-1");
    auth->token = "tok-1";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    vm->assetBundles = Vantor::MakeNode<Vantor::AssetBundleManager>(*vm);
    vm->tutorialManager = Vantor::MakeNode<Vantor::TutorialManager>(*vm, &vm->transform());
    // Kept if the base world has already made one, so anything holding that one stays connected.
    if (!vm->subscription) vm->subscription = std::make_shared<Vantor::SubscriptionManager>();
    Vantor::RegisterDownloadLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::RegisterDownloadScreens();
    Vantor::layouts::RegisterLoadingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::RegisterLoadingScreens();
    DownloadAssetsSettings::allowPlainLoopback = true;
    texts->texts.insert({{"Download_Error_Connection", "接続エラー{0}"},
                         {"Download_Error", "エラー{0}"},
                         {"Download_GetAssetInfomationFailed", "アセット情報の取得に失敗"},
                         {"Common_Close", "閉じる"},
                         {"Common_Error", "エラー"},
                         {"Common_Retry", "再試行"},
                         {"Common_Cancel", "キャンセル"},
                         {"Title_Tutorial_Title", "チュートリアル"},
                         {"Title_Tutorial_ApplyButton", "DLする"},
                         {"Title_Tutorial_OnlyButton", "DLだけ"},
                         {"Title_Tutorial_NotApplyButton", "しない"},
                         {"Download", "ダウンロード"},
                         {"Download_Downloading", "ダウンロード中"},
                         {"Sub_Download", "DL {0}%"},
                         {"Sub_Download_Complete", "DL完了"},
                         {"Download_Title", "データ更新"},
                         {"Download_StartDescription", "{0}MB"}});
  }

  // Undoes the static registrations and settings, which would otherwise leak into the next test in
  // the same process. A screen type newly registered in the constructor needs its entry in this
  // list too. The body runs before members and the base are destroyed, so the VM still exists
  // here.
  ~FlowWorld() {
    for (UIType t : {UIType::Download_Confirm, UIType::Download, UIType::SubDownload, UIType::NowLoading_Simple})
      Vantor::UIPresenterFactory::Unregister(t);
    DownloadAssetsSettings::allowPlainLoopback = false;
    Vantor::HttpManager::SetAuthClientFactory({});
    Vantor::HttpManager::SetHostUrl(std::nullopt);
    api.Stop();
    peer.Stop();
  }

  // Serves the set and has "master/ab" name it.
  download_peer::AssetServed Serve(const download_peer::AssetSet& set, const std::string& tag = "v1") {
    // Kept in the member as well, so a test can read the version, hash and URL later; a second
    // call overwrites it.
    served = peer.ServeAssets(set, tag);
    api.SetResult("master/ab", {{"version", served.version}, {"hash", served.hash}, {"url", served.url}});
    return served;
  }

  static std::shared_ptr<DownloadAssetsSettings> Settings(DownloadAssetsSettings::ConfirmUIType confirm =
                                                              DownloadAssetsSettings::ConfirmUIType::None,
                                                          DownloadAssetsSettings::ProgressUIType progress =
                                                              DownloadAssetsSettings::ProgressUIType::None) {
    // A new object for each call, so a test can change further fields without affecting another
    // run.
    auto s = std::make_shared<DownloadAssetsSettings>();
    s->confirmUIType = confirm;
    s->progressUiType = progress;
    return s;
  }

  // Each call makes a new repository and replaces both members, so a second run in one test shares
  // no repository object with the first. Frames still have to be stepped with a Run helper
  // afterwards.
  NodeRef<DownloadAssets> Start(std::shared_ptr<DownloadAssetsSettings> settings) {
    repository = std::make_shared<Vantor::RemoteDownloadRepository>();
    flow = Vantor::MakeNode<DownloadAssets>(*vm, repository, std::move(settings));
    return flow;
  }

  // Steps frames with the real time between them until `done`; false after `limitSeconds`.
  bool RunReal(const std::function<bool()>& done, double limitSeconds = 15) {
    return Vantor::testkit::RunReal(host, done, limitSeconds);
  }
  bool RunUntilState(State s, double limitSeconds = 15) {
    // A missing flow counts as not there yet, so the wait runs to its limit. A state entered and
    // left between two checks goes unnoticed.
    return RunReal([&] { return flow && flow->GetState() == s; }, limitSeconds);
  }
  // True for completion, cancelling and failure alike; the caller must still check which of them
  // happened.
  bool RunUntilEnd(double limitSeconds = 15) {
    return RunReal([&] { return flow && (flow->IsComplete() || flow->IsCanceled() || flow->IsFailed()); },
                   limitSeconds);
  }

  // The topmost live screen of the type on the stack; null when none.
  Vantor::IUIPresenter* Front(UIType type) const {
    // Walked from the back, where the top of the stack is. The returned pointer is borrowed from
    // the controller, so look it up again after stepping frames.
    const auto& stack = controller->presenters();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
      if (Vantor::IUIPresenter* p = it->get(); p && !it->killed() && p->uiType() == type && !p->IsClosing()) return p;
    return nullptr;
  }
  // Live screens that ask or show the download.
  int Screens() const {
    // Sub-download and loading screens are not counted.
    return Stacked(UIType::Download_Confirm) + Stacked(UIType::Download) + Stacked(UIType::SystemDialog);
  }
  // Counts each non-null entry of the type, even one that is closing. With two system dialogs
  // stacked and the upper one closing, this gives 2 while Front returns the lower one.
  int Stacked(UIType type) const {
    int n = 0;
    for (const auto& p : controller->presenters())
      if (p && p->uiType() == type) ++n;
    return n;
  }
  // Answers a screen as its button would: its close event with a system-dialog answer.
  static void AnswerWith(Vantor::IUIPresenter& screen, Answer answer) {
    auto reply = std::make_shared<Vantor::UIAnswer::SystemDialog>();
    reply->answerType = answer;
    // Only the event is raised here; what follows is up to its listeners.
    screen.onClose().Invoke(reply);
  }

  // The flow's state and the log so far, for a failure message.
  std::string Trace() const {
    // -1 stands for no flow started.
    std::string out = "state " + std::to_string(flow ? static_cast<int>(flow->GetState()) : -1) + ", api calls " +
                      std::to_string(api.RequestCount()) + ", downloads " + std::to_string(peer.RequestCount()) + "\n";
    // The cast is needed because this method is const; the log is only read.
    for (const auto& line : const_cast<FlowWorld*>(this)->host.log().lines()) out += line.message + "\n";
    return out;
  }

  // Counts under the tag "v1" only, Serve's default, so requests for a set served with another tag
  // are not included.
  size_t Fetched(const std::string& path) const { return peer.AssetRequestCount("v1", path); }
  std::filesystem::path DataPath() const { return Vantor::AssetBundleManager::remoteAssetBundleDir(); }
  // The bundle files requested, in order.
  std::vector<std::string> BundleRequests() const {
    std::vector<std::string> out;
    // Matches the "b/" folder that Bundle puts its files in, which leaves list requests out. A
    // path ending in "/b/x.ab" is recorded as "x.ab", and a file requested twice appears twice.
    for (const auto& r : peer.Requests())
      if (r.path.find("/b/") != std::string::npos) out.push_back(r.path.substr(r.path.rfind('/') + 1));
    return out;
  }
  static std::vector<std::string> SavedNames() {
    std::vector<std::string> names;
    // No saved progress and saved progress without bundles both give an empty list.
    if (auto saved = Vantor::PlayerPrefsController::LoadAssetBundleDownloadProgress())
      for (const auto& b : saved->bundles) names.push_back(b.n);
    return names;
  }

  api_peer::ApiPeer api;
  download_peer::DownloadPeer peer;
  // Shared with the factory set in the constructor, which is how a test scripts the auth client
  // from outside.
  std::shared_ptr<Vantor::Testing::ScriptedAuthClient::Shared> auth =
      std::make_shared<Vantor::Testing::ScriptedAuthClient::Shared>();
  download_peer::AssetServed served;
  std::shared_ptr<Vantor::RemoteDownloadRepository> repository;
  // Declared last, so this reference is released before the repository, the peers and the base
  // world's VM.
  NodeRef<DownloadAssets> flow;
};

}  // namespace dlflow_test
