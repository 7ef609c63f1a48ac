#pragma once
// A VM for the home sequence and the home screen: the HTTP facade (fake or real transport), a text table,
// the invitation manager, a sequence manager that only records changes, the cache and the hub, and a
// screen controller that makes a recording home screen, real system dialogs (their view never loads; the
// test answers them) and stand-in screens for everything else.

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/CoroutineObject.h"
#include "sequence/SequenceBaseWorld.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "features/entry/InviteManager.h"
#include "features/home/HomePresenter.h"
#include "features/home/HomeSequence.h"
#include "net/HttpManager.h"
#include "net/Serializer.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "support/KeyTexts.h"
#include "support/ScriptedAuthClient.h"
#include "support/ScriptedScreens.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "ui/toast/ToastPresenter.h"
#include "support/RealTime.h"

namespace home_test {

using Vantor::NodeRef;
using Vantor::UIType;

// The home screen as the sequence sees it: it records what it was given and opens no view.
class RecordingHome : public Vantor::HomePresenter {
 public:
  using HomePresenter::HomePresenter;
  void Setup(std::shared_ptr<Vantor::HomeGet::ResponseData> home,
             std::shared_ptr<Vantor::OneTimeShopNew::ResponseData> oneTime,
             std::shared_ptr<Vantor::MissionNewbieList::ResponseData> newbie,
             std::shared_ptr<Vantor::ConnectionDatas::LoginBonus::Result> bonus) override {
    ++setups;
    gotHome = std::move(home);
    gotOneTime = std::move(oneTime);
    gotNewbie = std::move(newbie);
    gotBonus = std::move(bonus);
  }
  int setups = 0;
  std::shared_ptr<Vantor::HomeGet::ResponseData> gotHome;
  std::shared_ptr<Vantor::OneTimeShopNew::ResponseData> gotOneTime;
  std::shared_ptr<Vantor::MissionNewbieList::ResponseData> gotNewbie;
  std::shared_ptr<Vantor::ConnectionDatas::LoginBonus::Result> gotBonus;
};

class HomeUIController : public eng::ComponentT<HomeUIController, vantor_test::ScriptedUIController> {
 public:
  Vantor::IUIPresenter* Create(UIType type, bool) override {
    types.push_back(type);
    Vantor::IUIPresenter* made = nullptr;
    if (std::find(factoryTypes.begin(), factoryTypes.end(), type) != factoryTypes.end()) {
      made = ScriptedUIController::Create(type, false);
    } else if (type == UIType::Home_Top && recordHome) {
      made = Vantor::MakeNode<RecordingHome>(*this, nullptr, Vantor::UISetting{}).get();
    } else if (type == UIType::SystemDialog) {
      made = Vantor::MakeNode<Vantor::SystemDialogPresenter>(*this, nullptr, Vantor::UISetting{}).get();
    } else if (type == UIType::WebView && realWebView) {
      made = Vantor::MakeNode<Vantor::WebViewPresenter>(*this, nullptr, Vantor::UISetting{}).get();
    } else if (type == UIType::Toast) {
      made = Vantor::MakeNode<Vantor::ToastPresenter>(*this, nullptr, Vantor::UISetting{}).get();
    } else {
      made = Vantor::MakeNode<seqbase_test::PromptScreen>(*this, type).get();
    }
    made->SetUiType(type);
    screens.emplace_back(made);
    return made;
  }
  // The last live screen of the type.
  template <class T = Vantor::IUIPresenter>
  T* Last(UIType type) const {
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
      if (Vantor::IUIPresenter* s = it->get(); s && s->uiType() == type) return dynamic_cast<T*>(s);
    return nullptr;
  }
  int Count(UIType type) const {
    int n = 0;
    for (UIType t : types) n += t == type ? 1 : 0;
    return n;
  }
  // Screens made, in order, without the loading indicators.
  std::vector<UIType> Opened() const {
    std::vector<UIType> out;
    for (UIType t : types)
      if (t != UIType::NowLoading_Simple) out.push_back(t);
    return out;
  }
  // Answers a system dialog (or any screen) the way its close does, then removes it.
  static void Answer(Vantor::IUIPresenter& screen, Vantor::UIAnswerPtr answer = nullptr) {
    screen.onClose().Invoke(std::move(answer));
    if (auto* node = dynamic_cast<Vantor::NUIBehaviour*>(&screen.node())) node->Kill();
  }

  bool recordHome = true;
  // Types made by the screen factory, as the real controller does.
  std::vector<UIType> factoryTypes;
  // The web view screen is the real one (its URL readable) rather than a prompt.
  bool realWebView = false;
  std::vector<UIType> types;
  std::vector<Vantor::UIPresenterRef> screens;
};

struct HomeWorld {
  explicit HomeWorld(eng::testing::HostOptions options = {}) : host(std::move(options)) {
    auth->authData = Vantor::AuthData("uuid-1", "pw-1");
    auth->token = "tok-1";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    auth->autoToken = "tok";  // a client made again (a new host URL) logs in at once
    Vantor::HttpManager::SetAuthClientFactory(Vantor::Testing::ScriptedAuthClient::Factory(auth));
    Vantor::Serializer::RegistResolver();
    Vantor::HttpManager::SetHostUrl(std::string(seqbase_test::kBase));
    ::CoroutineObject::Create();
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    core = std::make_unique<Vantor::Core>(*vm);
    vm->SetVm(vm);
    eng::Transform* own = &vm->transform();
    vm->httpManager = http = Vantor::MakeNode<Vantor::HttpManager>(*vm, own, Korvet::nsLanguageType::JAPANESE);
    // The facade hands the (absent) stored credentials to its client when it starts: log in again.
    auth->authData = Vantor::AuthData("uuid-1", "pw-1");
    auth->token = "tok-1";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    vm->localizeManager = texts = Vantor::MakeNode<Vantor::testkit::TextTable>(*vm, own);
    vm->inviteManager = invites = Vantor::MakeNode<Vantor::InviteManager>(*vm, own);
    vm->sequence = manager = Vantor::MakeNode<seqbase_test::ProbeManager>(*vm, own);
    vm->assetBundles = Vantor::MakeNode<seqbase_test::ScriptedBundles>(*vm);
    vm->cache = std::make_shared<Vantor::CacheManager>();
    vm->subscription = std::make_shared<Vantor::SubscriptionManager>();
    ui = &eng::CreateObject("SingleDisplay").AddComponent<HomeUIController>();
    Vantor::MasterDataManager::Create();
    master = std::make_shared<MasterData::MasterDataSet>();
    master->Setup();
    Vantor::MasterDataManager::SetMasterDataSet(master);
    Vantor::PlayerDataManager::Create();
    Vantor::PlayerDataManager::SetPlayerDataSet(std::make_shared<PlayerData::PlayerDataSet>());
  }
  ~HomeWorld() {
    Vantor::SequenceBaseUtility::findEventFirstStage = nullptr;
    Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
    Vantor::MasterDataManager::SetMasterDataSet(nullptr);
    Vantor::HttpManager::SetHostUrl(std::nullopt);
    Vantor::HttpManager::SetAuthClientFactory({});
  }

  // Beginner missions in the master data, or none.
  void SetNewbieMissions(bool present) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    if (present) {
      auto row = std::make_shared<MasterData::MNewbieMission>();
      row->id = 1;
      row->sheet_no = 1;
      set->m_newbie_mission_list = std::vector<std::shared_ptr<MasterData::MNewbieMission>>{row};
    } else {
      set->m_newbie_mission_list.reset();
    }
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
  }

  // An event shown around `now` whose first story is still to be seen: a jump to the event world goes to it.
  void SetEventWithFirstStory(int64_t now) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    auto event = std::make_shared<MasterData::MEvent>();
    event->id = 3;
    event->show_start_at = now - 10;
    event->show_end_at = now + 10;
    set->m_event_list = std::vector<std::shared_ptr<MasterData::MEvent>>{event};
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
    Vantor::SequenceBaseUtility::findEventFirstStage = [](int32_t) -> std::optional<Vantor::EventFirstStage> {
      Vantor::EventFirstStage stage{Vantor::UI::StageType::Story, 0, nullptr};
      stage.BuildScenario = [] { return std::make_shared<int>(1); };
      return stage;
    };
  }

  // The home sequence as the manager would make it, current and the facade's status handler.
  Vantor::HomeSequence& StartHome() {
    home = Vantor::MakeNode<Vantor::HomeSequence>(*manager, manager->refTransform());
    home->sequenceType = Vantor::SequenceType::Home;
    home->AddSequenceFlag(Vantor::SequenceFlag::Ready | Vantor::SequenceFlag::EnableAbort);
    manager->SetCurrentSequence(home);
    http->SetErrorHandler(home.get());
    return *home;
  }

  // A sequence stand-in of `type` (the base's defaults), current and the facade's status handler: the parent
  // of the calls a test runs by themselves.
  NodeRef<seqbase_test::Probe> StartProbe(Vantor::SequenceType type) {
    auto probe = Vantor::MakeNode<seqbase_test::Probe>(*manager, manager->refTransform());
    probe->sequenceType = type;
    probe->AddSequenceFlag(Vantor::SequenceFlag::Ready | Vantor::SequenceFlag::EnableAbort);
    manager->SetCurrentSequence(probe);
    http->SetErrorHandler(probe.get());
    return probe;
  }

  // Frames with real elapsed time until done (false after the limit).
  bool RunReal(const std::function<bool()>& done, double limitSeconds = 10) {
    return Vantor::testkit::RunReal(host, done, limitSeconds);
  }

  const std::optional<Vantor::SequenceManager::SequenceChangeInfo>& Requested() const {
    return manager->reserveChangeSequence();
  }
  // The change asked for, whether the manager has taken it up yet or not.
  std::optional<Vantor::SequenceManager::SequenceChangeInfo> Change() const {
    return Requested() ? Requested() : manager->progressChangeSequence();
  }
  RecordingHome* Home() const { return ui->Last<RecordingHome>(UIType::Home_Top); }

  eng::testing::Host host;
  std::shared_ptr<Vantor::Testing::ScriptedAuthClient::Shared> auth =
      std::make_shared<Vantor::Testing::ScriptedAuthClient::Shared>();
  Vantor::VM* vm = nullptr;
  std::unique_ptr<Vantor::Core> core;
  NodeRef<Vantor::HttpManager> http;
  NodeRef<Vantor::testkit::TextTable> texts;
  NodeRef<Vantor::InviteManager> invites;
  NodeRef<seqbase_test::ProbeManager> manager;
  HomeUIController* ui = nullptr;
  std::shared_ptr<MasterData::MasterDataSet> master;
  NodeRef<Vantor::HomeSequence> home;
};

}  // namespace home_test
