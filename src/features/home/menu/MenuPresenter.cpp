/*
 * Turns button presses on the home menu into screens opened above it, web pages or a change of
 * sequence. A press only sets a bit in `flag`; while the select state is in WaitSelect, its update
 * takes one bit and moves to the matching state, and the work is done on the update that enters
 * that state. Opened screens report back through OnEntryClosed, which returns to WaitSelect or
 * goes on to the title. Tables tie buttons to bits and bits to states, so a new entry needs a row
 * in both, plus a screen row or a case in EnterEntry.
 */
#include "features/home/menu/MenuPresenter.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"
#include "core/app/ActionLimitType.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerPrefsController.h"
#include "features/home/ItemListPresenter.h"
#include "features/home/MenuProfilePresenter.h"
#include "features/home/menu/ConfigPresenter.h"
#include "features/home/menu/MenuCache.h"
#include "features/home/support/SupportScreens.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/tutorial/GuidePresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "features/title/account/AccountConfigScreen.h"
#include "features/title/account/AccountScreenParts.h"
#include "features/title/account/AccountSwitchScreens.h"
#include "ui/connection/HeartBeat.h"
#include "net/HttpManager.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/screens/CreateScreen.h"
#include "ui/widgets/ActionLimitGate.h"

namespace Vantor {

using ButtonType = UIEvent::OnPressUIMenuButtonType;

// Null-tolerant on both levels: no cache, or a cache without a menu record, reads as false, so
// callers need not check first.
bool MenuCache::IsGuideTutorialBattle(const CacheManager* cache) {
  if (!cache) return false;
  std::shared_ptr<MenuCache> hint = cache->Get<MenuCache>(CacheKey::Menu);
  return hint && hint->isGuideTutorialBattle;
}

void MenuView::Setup() {
  // The layout may come without a ranking button. The limit set up here is for display; the press
  // itself is tested again in OnPressUIMenuButton.
  if (CommonActionLimitViewItem* ranking = m_RankingButton.get())
    ranking->Setup(static_cast<int>(ActionLimitType::RANKING));
}

namespace {

using Flag = MenuPresenter::Flag;
using State = MenuPresenter::State;

struct MenuPress {
  ButtonType button;
  Flag bit;
};
// Lookup for OnPressUIMenuButton. Each button type appears once, so row order does not matter
// here, unlike in kMenuEntries.
constexpr MenuPress kMenuPresses[] = {
    {ButtonType::Profile, Flag::OnPressProfile},
    {ButtonType::Setting, Flag::OnPressSetting},
    {ButtonType::Ranking, Flag::OnPressRanking},
    {ButtonType::Entertainment, Flag::OnPressEntertainment},
    {ButtonType::Guide, Flag::OnPressGuide},
    {ButtonType::AccountSetting, Flag::OnPressAccountSetting},
    {ButtonType::AccountSwitch, Flag::OnPressAccountSwitch},
    {ButtonType::Help, Flag::OnPressHelp},
    {ButtonType::Termsofservice, Flag::OnPressTermOfService},
    {ButtonType::PrivacyPolicy, Flag::OnPressPrivacyPolicy},
    {ButtonType::VariousNotation, Flag::OnPressVariousNotation},
    {ButtonType::ContactUs, Flag::OnPressContactUs},
    {ButtonType::BackToTitle, Flag::OnPressBackToTitle},
    {ButtonType::Reacquisition, Flag::OnPressReacquisition},
    {ButtonType::ItemList, Flag::OnPressItemList},
};

// WaitSelect's test order; the bits after the first one found stay for later visits.
struct MenuEntry {
  Flag bit;
  State state;
};
constexpr MenuEntry kMenuEntries[] = {
    {Flag::OnPressProfile, State::Profile},
    {Flag::OnPressSetting, State::Settings},
    {Flag::OnPressRanking, State::Ranking},
    {Flag::OnPressEntertainment, State::Entertainment},
    {Flag::OnPressGuide, State::Guide},
    {Flag::OnPressAccountSetting, State::AccountSetting},
    {Flag::OnPressAccountSwitch, State::AccountSwitch},
    {Flag::OnPressHelp, State::Help},
    {Flag::OnPressReacquisition, State::Reacquisition},
    {Flag::OnPressPrivacyPolicy, State::PrivacyPolicy},
    {Flag::OnPressTermOfService, State::TermOfService},
    {Flag::OnPressVariousNotation, State::VariousNotation},
    {Flag::OnPressContactUs, State::ContactUs},
    {Flag::OnPressBackToTitle, State::BackToTitle},
    {Flag::OnPressItemList, State::ItemList},
};

// The web pages of the menu: page and its screen layout.
struct MenuPage {
  State state;
  WebViewType page;
  WebViewUIType layout;
};
// These states share the one WebView screen type and differ only in the URL and layout path handed
// to its Setup.
constexpr MenuPage kMenuPages[] = {
    {State::Entertainment, WebViewType::Entame, WebViewUIType::Entame},
    {State::Help, WebViewType::Help, WebViewUIType::Help},
    {State::VariousNotation, WebViewType::Legal, WebViewUIType::Legal},
};

// The screens opened over the menu that take no argument of the menu's.
struct MenuScreen {
  State state;
  UIType type;
};
constexpr MenuScreen kMenuScreens[] = {
    {State::Guide, UIType::Menu_Guide},
    {State::Reacquisition, UIType::Menu_AssetReacquisition},
    {State::ContactUs, UIType::Menu_Contact},
};

}  // namespace

void MenuPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void MenuPresenter::OnLoaded(MenuView& v) {
  v.Setup();
  VM* owner = vm();
  // A stored guide hint is turned into an ordinary guide press, so WaitSelect opens the guide
  // without the player touching a button.
  if (MenuCache::IsGuideTutorialBattle(owner ? owner->cache.get() : nullptr)) flag.AddFlag(Flag::OnPressGuide);
  NodeRef<MenuPresenter> self(this);
  v.m_OnPressUIMenuButton.AddListener(eng::WeakForward(self, &MenuPresenter::OnPressUIMenuButton));
}

void MenuPresenter::OnPressUIMenuButton(ButtonType type) {
  for (const MenuPress& press : kMenuPresses) {
    if (press.button != type) continue;
    // Tested before the bit is set: while ranking is limited the toast is the whole reaction, and
    // no bit stays behind to open ranking later.
    if (press.bit == Flag::OnPressRanking && ActionLimitGate::ToastIfLimited(*this, ActionLimitType::RANKING,
                                                                            "ActionLimit_Ranking"))
      return;
    flag.AddFlag(press.bit);
    return;
  }
}

void MenuPresenter::OnUpdateSelect(SubState& state) {
  const State current = static_cast<State>(state.GetState());
  if (current == State::WaitSelect) {
    // The return ends the update after one entry. With Profile (1) and Help (128) both set,
    // Profile opens now and Help follows once the menu is back in WaitSelect.
    for (const MenuEntry& entry : kMenuEntries)
      if (flag.OneTimeFlag(entry.bit)) return GoTo(state, entry.state);
    return;
  }
  // Later updates in the same state do nothing, otherwise a new screen would be opened on each of
  // them; the close of the screen moves the state on.
  if (state.IsOnEnter()) EnterEntry(state, current);
}

void MenuPresenter::EnterEntry(SubState& state, State entry) {
  VM* owner = vm();
  switch (entry) {
    case State::Profile: {
      // On failure OpenOver has already gone back to WaitSelect and returns null, which
      // dynamic_cast passes through, so this case and the ones like it only skip their Setup.
      auto* profile = dynamic_cast<MenuProfilePresenter*>(OpenOver(state, UIType::Menu_Profile));
      std::shared_ptr<PlayerData::PlayerDataSet> data = PlayerDataManager::GetPlayerDataSet();
      if (profile) profile->Setup(data ? data->t_player : nullptr);
      return;
    }
    case State::Settings:
      if (auto* config = dynamic_cast<ConfigPresenter*>(OpenOver(state, UIType::Menu_Config)))
        config->Setup(owner ? owner->playerLocalData : nullptr, ConfigPresenter::ActivateFrom::Menu);
      return;
    case State::Ranking:
      // Ranking replaces the menu instead of opening over it, so there is no close to wait for and
      // no way back to WaitSelect from here.
      if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
        manager->ChangeSequence(SequenceType::Ranking, ScreenEffectType::None, false);
      return;
    case State::AccountSetting:
      if (auto* account = dynamic_cast<AccountConfigPresenter*>(OpenOver(state, UIType::Menu_Account_Config)))
        account->Setup();
      return;
    case State::AccountSwitch:
      if (auto* account = dynamic_cast<AccountSwitchPresenter*>(OpenOver(state, UIType::Menu_Account_Switch)))
        account->Setup();
      return;
    case State::ItemList:
      if (auto* items = dynamic_cast<ItemListPresenter*>(OpenOver(state, UIType::Menu_ItemList))) items->Setup();
      return;
    case State::PrivacyPolicy:
    case State::TermOfService:
      state.SetState(static_cast<int>(State::WaitSelect));
      return;
    case State::BackToTitle:
      BackToTitle(state);
      return;
    default:
      break;
  }
  // States without a case above are looked up in the two tables; none is in both, and the first
  // match returns.
  for (const MenuPage& page : kMenuPages)
    if (page.state == entry) {
      if (auto* web = dynamic_cast<WebViewPresenter*>(OpenOver(state, UIType::WebView)))
        web->Setup(WebViewUtility::GetURL(page.page), WebViewUtility::GetUIPath(page.layout));
      return;
    }
  for (const MenuScreen& screen : kMenuScreens)
    if (screen.state == entry) {
      IUIPresenter* opened = OpenOver(state, screen.type);
      if (!opened) return;
      SetupSupportScreen(*opened);
      // Of the screens in this table only the guide needs more: its own Setup, and a hook that
      // passes its tutorial-battle event on to the listeners of this menu.
      if (auto* guide = dynamic_cast<GuidePresenter*>(opened)) {
        guide->Setup();
        NodeRef<MenuPresenter> self(this);
        guide->onGuideTutorialBattle().AddListener(eng::WeakListener(self, &MenuPresenter::OnGuideTutorialBattle));
      }
      return;
    }
}

IUIPresenter* MenuPresenter::OpenOver(SubState& state, UIType type) {
  IUIPresenter* screen = CreateScreen(vm(), type, false);
  if (!screen) {
    // Without a screen no close event would ever arrive, and the menu would stay stuck in the
    // entry state.
    state.SetState(static_cast<int>(State::WaitSelect));
    return nullptr;
  }
  // Read at opening and captured by value, so the close is matched to the entry that opened the
  // screen even if the state has changed since.
  const State entry = static_cast<State>(state.GetState());
  NodeRef<MenuPresenter> self(this);
  screen->onClose().AddListener([self, entry](const UIAnswerPtr& answer) {
    // The close can arrive after the menu is gone, so the reference is resolved at that moment and
    // a killed menu ignores the answer.
    if (MenuPresenter* menu = self.get(); menu && !menu->IsKilled()) menu->OnEntryClosed(entry, answer);
  });
  return screen;
}

void MenuPresenter::OnEntryClosed(State entry, const UIAnswerPtr& answer) {
  SubState* select = selectState();
  // Drops a close that arrives after the select state has ended or moved to another entry; acting
  // on it would pull the menu out of a state that screen does not own.
  if (!select || !select->IsState(static_cast<int>(entry))) return;
  // The flag is what tells BackToTitle to log out and restore the credentials, so it is set before
  // that state is entered.
  if (entry == State::AccountSwitch && IsSwitched(answer)) {
    m_AccountSwitched = true;
    return GoTo(*select, State::BackToTitle);
  }
  if (entry == State::Reacquisition && IsSelect01(answer)) {
    // This answer leaves for the title directly, without passing through BackToTitle and its
    // log-out.
    ChangeToTitle();
    select->Term();
    return;
  }
  select->SetState(static_cast<int>(State::WaitSelect));
}

void MenuPresenter::ChangeToTitle() {
  VM* owner = vm();
  if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
    manager->ChangeSequence(SequenceType::Title, manager->GetSequenceChangeScreenEffectType(SequenceType::Title),
                            false);
}

void MenuPresenter::BackToTitle(SubState& state) {
  VM* owner = vm();
  HttpManager* http = owner ? owner->httpManager.get() : nullptr;
  // Only a confirmed switch logs out. The switch has just stored the new account's credentials and the
  // title can reach that account only through them, so they are put back after the log-out.
  if (http && m_AccountSwitched) {
    // Account data and version are both read before the log-out, because the restore below works
    // from these local copies alone.
    std::optional<AuthData> switched = http->authData();
    const std::string version = PlayerPrefsController::LoadAuthVersion();
    http->LogOutAuthData();
    if (switched) {
      PlayerPrefsController::SaveAuthData(*switched);
      http->SetAuthData(switched);
    }
    // An empty stored version means there was none to carry over, so nothing is set.
    if (!version.empty()) http->SetAuthVersion(version);
  }
  // From here on both routes are the same: a plain back-to-title press skips the block above and
  // performs no log-out.
  if (HeartBeat* beat = HeartBeat::Instance()) beat->SetStop();
  ChangeToTitle();
  state.Term();
}

}  // namespace Vantor
