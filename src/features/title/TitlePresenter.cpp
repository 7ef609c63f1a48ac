/*
 * Runs the title screen: picks its layout, shows version and user texts, and takes the player to
 * support, the age notice, logout or the game. Button listeners only add state flags;
 * OnUpdateSelect takes them one at a time while in Wait and moves to the matching state. Animation
 * requests use the same flags when the view is not loaded yet, and OnLoaded replays them. Events
 * raised to the owner can destroy the presenter, so code that goes on after such a call first
 * checks a NodeRef to itself.
 */
#include "features/title/TitlePresenter.h"

#include <charconv>
#include <exception>
#include <utility>

#include "api/PlayerActionType.h"
#include "api/PlayerNotifyActionNoAuth.h"
#include "assets/PathUtility.h"
#include "assets/Resource.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "data/player/PlayerPrefsController.h"
#include "features/sdk/SDKManager.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "features/title/TitleInfoScreens.h"
#include "features/title/TitleScreenSettingDataAsset.h"
#include "net/HttpManager.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

using TFlag = TitlePresenter::StateTriggerFlag;

namespace {

// Longest wait for the SDK's logout answer before the title carries on without it.
constexpr float kLogOutWaitSeconds = 5.0f;

// The ids of a comma-separated list; nullopt when any piece is not an integer (an empty one included).
std::optional<std::vector<int32_t>> ParseIds(std::string_view text) {
  // " 3, +7" gives 3 and 7. "1,,2", "1," and an empty text give nullopt, because each contains an
  // empty piece; one bad piece rejects the whole list.
  std::vector<int32_t> ids;
  size_t start = 0;
  while (true) {
    size_t end = text.find(',', start);
    std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so it is removed by hand, as the spaces are
    // above.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The end pointer check rejects trailing characters such as "12a", and the error code rejects
    // numbers that do not fit in 32 bits.
    if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size()) return std::nullopt;
    ids.push_back(value);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return ids;
}

// Fisher-Yates from the back: with four ids, i runs 4, 3, 2 and each place swaps with one at or
// before it. The clamp to i - 1 keeps the index inside the list even if the draw returns its upper
// bound. Lists of zero or one id are left alone.
void Shuffle(std::vector<int32_t>& ids) {
  for (size_t i = ids.size(); i > 1; --i) {
    const size_t j = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(i)));
    std::swap(ids[i - 1], ids[j < i ? j : i - 1]);
  }
}

}  // namespace

TitlePresenter::~TitlePresenter() = default;

void TitlePresenter::Setup(std::optional<ConnectionDatas::TitleScreen::Result> _data) {
  data = std::move(_data);
  std::string asset = kDefaultTitleAsset;
  // A layout of its own needs title type 2 and a name. Type 2 without a name keeps its data and
  // shows the default layout, so IsNormal is still false for it.
  if (data && data->asset_path && !data->asset_path->empty() && data->title_type == 2) {
    // A reference into `data`: it must be copied to `asset` before any reset and not be read after
    // one.
    const std::string& named = *data->asset_path;
    if (PathUtility::IsPlainAssetName(named) && ResourceExist::Check(PathUtility::GetLocalUIPrefabPath(named))) {
      asset = named;
    } else {
      // Dropping the data makes IsNormal true, so the fallback behaves like a plain title and also
      // shows the download animation.
      data.reset();
      Debug::LogError("指定したタイトルが見つからないのでデフォルトを表示します");
    }
  }
  m_ViewPath = PathUtility::GetLocalUIPrefabPath(asset);

  // Subscribed before the view load starts, so a download that begins meanwhile is not missed:
  // StartDownloadOpenAnim keeps it as a flag. States other than Begin are ignored.
  if (VM* owner = vm(); owner && owner->subscription) {
    NodeRef<TitlePresenter> self(this);
    Using("DownloadAssets",
          owner->subscription->OnUpdateAssetsDownload().Subscribe(
              [self](const SubscriptionManager::NotifyAssetsDownloadInfo& info) {
                TitlePresenter* presenter = self.get();
                if (!presenter || info.state != SubscriptionManager::NotifyAssetsDownloadInfo::State::Begin) return;
                if (presenter->IsNormal()) presenter->StartDownloadOpenAnim();
              }));
  }
  LoadViewAsync(m_ViewPath);
  Open(false);
}

bool TitlePresenter::IsNormal() const { return !data || data->title_type == 1; }

// True means the request was stored for OnLoaded to replay; false means the view is loaded and the
// caller must play the trigger now.
bool TitlePresenter::Defer(StateTriggerFlag flag) {
  if (IsLoadingDone()) return false;
  AddStateFlag(flag);
  return true;
}

void TitlePresenter::PlayTrigger(int32_t key) {
  if (TitleView* v = view()) v->SetTrigger(key);
}

// The later of two opposite asks wins, whether the view is loaded yet or not.
void TitlePresenter::StartDownloadOpenAnim() {
  DelStateFlag(TFlag::OnDownloadClose);
  if (!Defer(TFlag::OnDownloadOpen)) PlayTrigger(TitleView::lodingOpenKey);
}

void TitlePresenter::StartDownloadCloseAnim() {
  DelStateFlag(TFlag::OnDownloadOpen);
  if (!Defer(TFlag::OnDownloadClose)) PlayTrigger(TitleView::lodingCloseKey);
}

void TitlePresenter::StartTapOpenAnim() {
  DelStateFlag(TFlag::OnTapClose);
  if (!Defer(TFlag::OnTapOpen)) PlayTrigger(TitleView::tapOpenKey);
}

// The flag is kept after the load too: the game is starting, so Wait hands over to WaitStart.
void TitlePresenter::StartTapCloseAnim() {
  // Does not use Defer, since the flag has to be set in both cases. In this class only
  // StartTapOpenAnim lifts it for good: while it stands, Wait moves straight on to WaitStart, so a
  // Reset without StartTapOpenAnim does not keep the title in Wait.
  DelStateFlag(TFlag::OnTapOpen);
  AddStateFlag(TFlag::OnTapClose);
  if (IsLoadingDone()) PlayTrigger(TitleView::tapCloseKey);
}

// Ignored before the load is done; afterwards WaitStart takes the flag and returns to Wait.
void TitlePresenter::Reset() {
  if (IsLoadingDone()) AddStateFlag(TFlag::OnReset);
}

int32_t TitlePresenter::selectStateValue() const {
  SubState* select = selectState();
  // -1 stands for no select state running, as the numbers of real states come from the State enum.
  return select ? select->GetState() : -1;
}

// Asset version and user id are filled only when stored, the id only from 1 up. The animation ids
// come from the title data if the whole list parses, so "1,x" falls back to the settings asset;
// without that asset too the list stays nullopt, which differs from an empty list.
TitleViewModel TitlePresenter::CreateViewModel() const {
  TitleViewModel model;
  model.appVersion = UI::T::_("Title_ApplicationVersion", {eng::Application::version()});
  const std::string assetVersion = PlayerPrefsController::LoadAssetBundleVersion();
  if (!assetVersion.empty()) model.assetVersion = UI::T::_("Title_AssetVersion", {assetVersion});
  const int64_t displayId = PlayerPrefsController::GetPlayerDisplayId();
  if (displayId >= 1) model.userId = UI::T::_("Title_UserId", {displayId});

  std::optional<std::vector<int32_t>> ids;
  if (data && data->anim_ids) ids = ParseIds(*data->anim_ids);
  if (!ids)
    if (auto settings = TitleScreenSettingDataAsset::Load()) ids = settings->animIdList;
  if (ids) Shuffle(*ids);
  model.animIdList = std::move(ids);
  return model;
}

void TitlePresenter::OnLoaded(TitleView& view) {
  TitleViewModel model = CreateViewModel();
  animIdList = model.animIdList;
  view.Setup(model);

  NodeRef<TitlePresenter> self(this);
  // Makes one listener per button. The screen press is silent here because State::Start plays its
  // own sound when it handles the tap.
  auto press = [self](TFlag flag, bool sound) {
    return [self, flag, sound] {
      TitlePresenter* presenter = self.get();
      if (!presenter) return;
      if (sound)
        if (TitleView* v = presenter->view()) v->PlayBasicSE(PlayBasicSEType::Common);
      presenter->AddStateFlag(flag);
    };
  };
  view.m_OnPressSupport.AddListener(press(TFlag::OnPressSupport, true));
  view.m_OnPressScreen.AddListener(press(TFlag::OnPressScreen, false));
  view.m_OnPressAge12.AddListener(press(TFlag::OnPressAge12, true));
  view.m_OnPressResetAuthData.AddListener(press(TFlag::OnPressResetAuthData, false));

  // Replays what was asked before the view existed. Each Start method deletes the opposite flag,
  // so an open followed by a close arrives here as the close alone.
  if (HasStateFlag(TFlag::OnDownloadClose))
    view.SetTrigger(TitleView::lodingCloseKey);
  else if (HasStateFlag(TFlag::OnDownloadOpen))
    view.SetTrigger(TitleView::lodingOpenKey);
  if (HasStateFlag(TFlag::OnTapClose))
    view.SetTrigger(TitleView::tapCloseKey);
  else if (HasStateFlag(TFlag::OnTapOpen))
    view.SetTrigger(TitleView::tapOpenKey);
}

namespace {

UIController* ControllerOf(VM* owner) { return owner ? owner->uiController.get() : nullptr; }

}  // namespace

// Clears m_ChildClosed before anything else, so the close of an earlier child cannot end the new
// one. An empty result means no controller or a failed Create, which is logged, and sends the
// calling state back to Wait. The listener is attached before the caller runs the child's Setup,
// so a close during Setup is noticed too.
UIPresenterRef TitlePresenter::OpenChild(UIType type) {
  m_ChildClosed = false;
  UIController* ui = ControllerOf(vm());
  if (!ui) return {};
  try {
    IUIPresenter* child = ui->Create(type);
    NodeRef<TitlePresenter> self(this);
    child->onClose().AddListener([self](const UIAnswerPtr&) {
      if (TitlePresenter* presenter = self.get()) presenter->m_ChildClosed = true;
    });
    return child;
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("{0}: {1}", Korvet::EnumMemberName(type), e.what());
    return {};
  }
}

// Reached from the SDK's answer, from the timeout or directly when no SDK runs. m_LogOutRaised
// lets just the first of them through, so an answer after the timeout does not raise the event
// again.
void TitlePresenter::RaiseLogOut() {
  if (m_LogOutRaised) return;
  m_LogOutRaised = true;
  NodeRef<TitlePresenter> self(this);
  m_OnLogOut.Invoke();
  // A listener of the event may have destroyed this presenter, so no member may be touched before
  // this check.
  if (!self) return;
  if (SubState* select = selectState()) select->SetState(static_cast<int>(State::WaitStart));
}

void TitlePresenter::OnUpdateSelect(SubState& state) {
  NodeRef<TitlePresenter> self(this);
  switch (static_cast<State>(state.GetState())) {
    case State::Wait: {
      if (state.IsOnEnter()) {
        // A tap-close asked while the screen was still coming up means the game already started.
        const bool starting = HasStateFlag(TFlag::OnTapClose);
        // Drops presses collected while another state was active, for example taps made behind the
        // support menu. The entry pass ends here, so new presses are read from the next pass on.
        ResetStateFlag();
        if (starting) AddStateFlag(TFlag::OnTapClose);
        break;
      }
      // The start of the game comes first and the screen tap last. If Support and the screen were
      // both pressed, Support opens, and the leftover tap is wiped when Wait is entered again.
      if (HasStateFlag(TFlag::OnTapClose)) {
        state.SetState(static_cast<int>(State::WaitStart));
      } else if (OneTimeStateFlag(TFlag::OnPressSupport)) {
        state.SetState(static_cast<int>(State::Support));
      } else if (OneTimeStateFlag(TFlag::OnPressAge12)) {
        state.SetState(static_cast<int>(State::ShowAge12));
      } else if (OneTimeStateFlag(TFlag::OnPressResetAuthData)) {
        state.SetState(static_cast<int>(State::ResetAuthData));
      } else if (OneTimeStateFlag(TFlag::OnPressScreen)) {
        state.SetState(static_cast<int>(State::Start));
      }
      break;
    }
    case State::Support:
      if (state.IsOnEnter()) {
        supportPresenter = OpenChild(UIType::CustomerSupport);
        if (auto* support = dynamic_cast<CustomerSupportPresenter*>(supportPresenter.get())) support->Setup();
      }
      // Also runs in the entry pass, so a child that could not be created leads back to Wait at
      // once.
      if (m_ChildClosed || !supportPresenter) {
        supportPresenter.Reset();
        state.SetState(static_cast<int>(State::Wait));
      }
      break;
    case State::Start:
      if (state.IsOnEnter()) {
        TitleView* v = view();
        if (v) v->PlayBasicSE(PlayBasicSEType::TapScreen);
        // A tap during the opening only skips it; the player has to tap again to start.
        if (v && v->IsTransitionAnim()) {
          v->SkipTransitionAnim();
          state.SetState(static_cast<int>(State::Wait));
          break;
        }
        m_OnTapScreen.Invoke();
        // The owner may tear the title down on this tap, and `state` would then belong to a
        // destroyed screen.
        if (!self) return;
        state.SetState(static_cast<int>(State::WaitStart));
      }
      break;
    case State::WaitStart:
      // Only a reset leads out of here; presses made meanwhile stay flagged and are cleared on
      // entry to Wait.
      if (OneTimeStateFlag(TFlag::OnReset)) state.SetState(static_cast<int>(State::Wait));
      break;
    case State::ShowAge12:
      if (state.IsOnEnter()) {
        m_Age12Presenter = OpenChild(UIType::WebView);
        if (auto* web = dynamic_cast<WebViewPresenter*>(m_Age12Presenter.get()))
          web->Setup(WebViewUtility::GetURL(WebViewType::Age12), WebViewUtility::GetUIPath(WebViewUIType::Age12));
      }
      if (m_ChildClosed || !m_Age12Presenter) {
        m_Age12Presenter.Reset();
        state.SetState(static_cast<int>(State::Wait));
      }
      break;
    case State::ResetAuthData:
      if (state.IsOnEnter()) {
        // Cleared on each entry, otherwise a second logout would be swallowed by the guard in
        // RaiseLogOut.
        m_LogOutRaised = false;
        if (HttpManager* http = vm() ? vm()->httpManager.get() : nullptr) {
          http->NoAuthWWW(std::make_shared<ConnectionDatas::PlayerNotifyActionNoAuth>(PlayerActionType::ChangeUser, ""));
          http->LogOutAuthData();
        }
        // Without a started SDK no logout answer ever comes; a started one may stay silent too (a channel
        // without a logout), so the title goes on after a while either way.
        if (!SDKManager::IsInited()) {
          RaiseLogOut();
          // Returns at once because RaiseLogOut may have ended this presenter.
          return;
        }
        CoroutineObject::Create();
        // Runs on the shared coroutine object and not on this screen, and the listener holds the
        // presenter weakly, so a late answer does not reach one that is gone.
        CoroutineObject::Instance()->StartCoroutine(SDKManager::Instance().Logout(
            eng::WeakListener(self, &TitlePresenter::RaiseLogOut)));
        break;
      }
      // The timeout applies only while no answer has come; nothing after this call touches the
      // presenter.
      if (!m_LogOutRaised && state.WaitTime(kLogOutWaitSeconds)) RaiseLogOut();
      break;
    default:
      break;
  }
}

}  // namespace Vantor
