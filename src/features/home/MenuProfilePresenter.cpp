/*
 * Fills the profile screen from the player record and the master tables, and runs the actions
 * behind its buttons. MenuProfileData::Build gathers the values and MenuProfileView::Setup shows
 * them; a player update repeats both. Apart from copying the id, a press only raises a flag, which
 * OnUpdateSelect turns into a state while in Main, and EnterAction then opens the matching screen
 * or starts the action. Child screens lead back to Main through OnChildClosed, while the ways to
 * the title end the state in ChangeToTitle.
 */
#include "features/home/MenuProfilePresenter.h"

#include <utility>

#include "api/SDKInvite.h"
#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Format.h"
#include "core/korvet/nsBrowser.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerPrefsController.h"
#include "features/entry/RankPresenter.h"
#include "features/home/ItemListPresenter.h"
#include "net/ReadReply.h"
#include "features/home/menu/ConfigPresenter.h"
#include "features/home/profile/MenuChangeIconPresenters.h"
#include "features/home/profile/MenuChangeUserNamePresenter.h"
#include "features/home/support/MenuSupportPopups.h"
#include "features/sdk/SDKManager.h"
#include "features/title/account/AccountScreenParts.h"
#include "features/tutorial/GuidePresenter.h"
#include "net/HttpManager.h"
#include "platform/services/device/Device.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// ---- model

namespace {

// The first row that matches, as the tables are read in order.
template <class R, class Match>
std::shared_ptr<R> ProfileFirstRow(const MasterData::MasterTable<R>& table, Match match) {
  // The table is dereferenced here, so callers first check that the list is present. Null rows are
  // passed over.
  for (const auto& row : *table)
    if (row && match(*row)) return row;
  return nullptr;
}

}  // namespace

// The player's own fields are copied before the master data is looked up, so without it the ids,
// name and points are still there and only the asset ids, rank name and gauge range keep their
// defaults.
MenuProfileData MenuProfileData::Build(const PlayerData::TPlayer& player) {
  MenuProfileData data;
  data.userId = player.display_id;
  data.userName = player.name.value_or("");
  data.iconId = player.m_icon_id;
  data.titleId = player.m_title_id;
  data.rankId = player.m_rank_id;
  data.playerPoint = player.player_point;
  data.ratingPoint = player.rating_point;
  const auto master = MasterDataManager::MasterDataSet();
  if (!master) return data;
  // The player holds the id of a master row, and that row's icon_id is what the prefab path is
  // built from. The title and rank below are resolved in the same way through asset_id.
  if (master->m_icon_list && !master->m_icon_list->empty())
    if (const auto icon = ProfileFirstRow(master->m_icon_list, [&](const MasterData::MIcon& r) { return r.id == player.m_icon_id; }))
      data.iconAssetId = icon->icon_id;
  if (master->m_title_list && !master->m_title_list->empty())
    if (const auto title =
            ProfileFirstRow(master->m_title_list, [&](const MasterData::MTitle& r) { return r.id == player.m_title_id; }))
      data.titleAssetId = title->asset_id;
  if (master->m_rank_list && !master->m_rank_list->empty()) {
    const auto& ranks = master->m_rank_list;
    if (const auto rank = ProfileFirstRow(ranks, [&](const MasterData::MRank& r) { return r.id == player.m_rank_id; })) {
      data.rankAssetId = rank->asset_id;
      data.rankName = rank->name;
      data.rankGaugeMax = rank->range_max;
    }
    // The gauge starts where the rank below ends. For rank id 5, the row with id 4 gives the
    // minimum through its range_max and row 5 gives the maximum. When no row has the id one lower,
    // rankGaugeMin keeps its default.
    if (const auto below = ProfileFirstRow(ranks, [&](const MasterData::MRank& r) { return r.id + 1 == player.m_rank_id; }))
      data.rankGaugeMin = below->range_max;
  }
  return data;
}

// ---- view

std::string MenuProfileView::RankLabelSprite(int32_t rankId) {
  // The sign is taken off before padding and put back in front, so the zero lands between it and
  // the digit: 7 gives ui_rank_lbl_07, 12 gives ui_rank_lbl_12 and -3 gives ui_rank_lbl_-03.
  std::string digits = std::to_string(rankId < 0 ? -rankId : rankId);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return std::string("ui_rank_lbl_") + (rankId < 0 ? "-" : "") + digits;
}

namespace {

void ProfileSetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// Runs again on player updates, so visibility is set both ways: an asset id of 0 hides the object
// and loads nothing, and a later non-zero id shows it again.
void MenuProfileView::Setup(const MenuProfileData& data) {
  if (eng::Transform* anchor = m_AvatarAnchor.get()) {
    anchor->sceneObject().SetActive(data.iconAssetId != 0);
    if (data.iconAssetId != 0)
      PrefabOnAnchor(*m_Avatar, this, anchor).LoadAsync(*this, PathUtility::GetUserIconPrefabPath(data.iconAssetId), nullptr);
  }
  if (eng::Transform* anchor = m_TitleAnchor.get()) {
    anchor->sceneObject().SetActive(data.titleAssetId != 0);
    if (data.titleAssetId != 0)
      PrefabOnAnchor(*m_Title, this, anchor).LoadAsync(*this, PathUtility::GetTitlePrefabPath(data.titleAssetId), nullptr);
  }
  if (eng::ui::Image* image = m_RankImage.m_Image.get()) {
    image->sceneObject().SetActive(data.rankAssetId != 0);
    if (data.rankAssetId != 0) m_RankImage.LoadAsync(*this, PathUtility::GetRankImagePath(data.rankAssetId), false);
  }
  ProfileSetText(m_UserName, data.userName);
  // The label sprite is named from the rank id itself, not from rankAssetId, so it is requested
  // even when the master data has no row for the rank.
  if (ManagedAtlasSpriteExtension::IsEnable(&m_RankName))
    m_RankName.LoadAsync(*this, kRankAtlas, RankLabelSprite(data.rankId), false);
  ProfileSetText(m_userIdText, Korvet::Format("{0}", data.userId));
  ProfileSetText(m_playerPointText, Korvet::Format("{0}", static_cast<int64_t>(data.playerPoint)));
  ProfileSetText(m_ratingPointText, Korvet::Format("{0}", static_cast<int64_t>(data.ratingPoint)));
  // The gauge measures rating points, not player points. If the rank below ends at 1000 and this
  // one at 1500, a rating of 1200 stands 200 into a span of 500.
  if (Korvet::nsGuageSlider* gauge = m_rankingGuageSlider.get()) {
    gauge->Setup();
    gauge->SetMinValue(static_cast<float>(data.rankGaugeMin));
    gauge->SetMaxValue(static_cast<float>(data.rankGaugeMax));
    gauge->SetValue(static_cast<float>(data.ratingPoint));
  }
  ProfileSetText(m_rankingNameText, data.rankName.value_or(""));
  if (m_AccountCancelButton) m_AccountCancelButton->sceneObject().SetActive(SDKManager::ShowAccountCancelButton());
}

// ---- presenter

void MenuProfilePresenter::Setup(std::shared_ptr<PlayerData::TPlayer> player) {
  // Built before the view starts loading, so OnLoaded has the data to show. A null player leaves
  // profileData as it was and the screen still opens.
  if (player) profileData = MenuProfileData::Build(*player);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  NodeRef<MenuProfilePresenter> self(this);
  // An update can arrive while the view is still loading. Then only profileData is replaced, and
  // OnLoaded shows the newer values once the view is there.
  if (VM* owner = vm(); owner && owner->subscription)
    Using("Player", owner->subscription->OnUpdatePlayerAsObservable().Subscribe(
                        [self](const SubscriptionManager::TPlayer& updated) {
                          MenuProfilePresenter* p = self.get();
                          if (!p || !updated) return;
                          p->profileData = MenuProfileData::Build(*updated);
                          if (MenuProfileView* v = p->view()) v->Setup(p->profileData);
                        }));
  Open(false);
}

void MenuProfilePresenter::OnLoaded(MenuProfileView& v) {
  v.Setup(profileData);
  NodeRef<MenuProfilePresenter> self(this);
  v.m_OnPressMenuProfileButton.AddListener(eng::WeakForward(self, &MenuProfilePresenter::OnPress));
  // The close passes on profileSwitched, which tells the opener whether the icon or title was
  // switched. A press while the screen is already closing does nothing.
  v.m_OnPressClose.AddListener([self] {
    if (MenuProfilePresenter* p = self.get(); p && !p->IsClosing()) p->Close(p->profileSwitched, false);
  });
}

void MenuProfilePresenter::Toast(bool success, const std::string& subText) {
  StartSubState(ToastData::Build(success ? ToastType::CommonSuccess : ToastType::CommonFailed, "", subText)
                    ->SubState(*this));
}

void MenuProfilePresenter::OnPress(OnPressMenuProfileButtonType type) {
  using T = OnPressMenuProfileButtonType;
  using F = ProfileFlag;
  switch (type) {
    // Copying opens no screen, so it is done on the spot in whatever state the presenter is. The
    // other buttons only leave a flag, and flags are read in Main alone, which keeps two actions
    // from running at once.
    case T::CopyUserId:
      plat::device::Clipboard::SetText(Korvet::Format("{0}", profileData.userId));
      Toast(true, UI::T::_("Common_Copyed"));
      return;
    case T::ChangeUserIcon: profileFlag.AddFlag(F::OnPressChangeUserIcon); return;
    case T::ChangeUserTitle: profileFlag.AddFlag(F::OnPressChangeUserTitle); return;
    case T::ChangeUserName: profileFlag.AddFlag(F::OnPressChangeUserName); return;
    case T::Guide: profileFlag.AddFlag(F::OnPressGuide); return;
    case T::ItemList: profileFlag.AddFlag(F::OnPressItemList); return;
    case T::Reacquisition: profileFlag.AddFlag(F::OnPressReacquisition); return;
    case T::Setting: profileFlag.AddFlag(F::OnPressSetting); return;
    case T::RankingList: profileFlag.AddFlag(F::OnPressRankingList); return;
    case T::BackToTitle: profileFlag.AddFlag(F::OnPressBackToTitle); return;
    case T::GiftPackage: profileFlag.AddFlag(F::OnPressGiftPackage); return;
    case T::Share: profileFlag.AddFlag(F::OnPressShare); return;
    case T::Privacy: profileFlag.AddFlag(F::OnPressPrivacy); return;
    case T::AccountCancel: profileFlag.AddFlag(F::OnPressAccountCancel); return;
  }
}

void MenuProfilePresenter::OnUpdateSelect(SubState& state) {
  const State current = static_cast<State>(state.GetState());
  if (current == State::Main) {
    struct Entry {
      ProfileFlag flag;
      State state;
    };
    // The order here decides which press wins when several flags are up in one update. With
    // ChangeUserName and Guide both set, ChangeName is entered and the return comes before the
    // Guide flag is looked at.
    constexpr Entry order[] = {
        {ProfileFlag::OnPressChangeUserIcon, State::ChangeIcon},
        {ProfileFlag::OnPressChangeUserTitle, State::ChangeTitle},
        {ProfileFlag::OnPressChangeUserName, State::ChangeName},
        {ProfileFlag::OnPressRankingList, State::CheckRank},
        {ProfileFlag::OnPressGuide, State::Guide},
        {ProfileFlag::OnPressItemList, State::CheckItem},
        {ProfileFlag::OnPressReacquisition, State::Reacquisition},
        {ProfileFlag::OnPressSetting, State::CheckSetting},
        {ProfileFlag::OnPressBackToTitle, State::BackToTitle},
        {ProfileFlag::OnPressGiftPackage, State::GiftPackage},
        {ProfileFlag::OnPressShare, State::Share},
        {ProfileFlag::OnPressPrivacy, State::Privacy},
        {ProfileFlag::OnPressAccountCancel, State::AccountCancel},
    };
    for (const Entry& entry : order)
      if (profileFlag.OneTimeFlag(entry.flag)) {
        state.SetState(static_cast<int>(entry.state), true);
        return;
      }
    return;
  }
  // BackToTitle waits for an answer or a timeout and so needs every update. The other states act
  // once on entry; without the IsOnEnter test a child screen would be opened again on each update.
  if (current == State::BackToTitle) return UpdateBackToTitle(state);
  if (state.IsOnEnter()) EnterAction(state, current);
}

// A case added here needs its own way back to Main, or the buttons stop responding, since flags
// are not read in other states. OpenOver supplies one through its close listener, Privacy returns
// at once, and Share and AccountCancel wait for a callback.
void MenuProfilePresenter::EnterAction(SubState& state, State entry) {
  VM* owner = vm();
  const std::shared_ptr<PlayerData::PlayerDataSet> player = PlayerDataManager::GetPlayerDataSet();
  const auto master = MasterDataManager::MasterDataSet();
  switch (entry) {
    case State::ChangeIcon:
      // Missing master or player data is replaced by empty lists, so the picker is still set up,
      // with the current icon id as its selection input.
      if (auto* picker = dynamic_cast<MenuChangeUserIconPresenter*>(OpenOver(state, UIType::Menu_Change_UserIcon)))
        picker->Setup(MenuChangeUserIconData::Build(master ? master->m_icon_list.value_or(MasterData::MasterRows<MasterData::MIcon>{})
                                                           : MasterData::MasterRows<MasterData::MIcon>{},
                                                    player ? player->t_icon_list.value_or(std::vector<std::shared_ptr<PlayerData::TIcon>>{})
                                                           : std::vector<std::shared_ptr<PlayerData::TIcon>>{},
                                                    profileData.iconId));
      return;
    case State::ChangeTitle:
      if (auto* picker = dynamic_cast<MenuChangeTitleIconPresenter*>(OpenOver(state, UIType::Menu_Change_TitleIcon)))
        picker->Setup(MenuChangeTitleIconData::Build(
            master ? master->m_title_list.value_or(MasterData::MasterRows<MasterData::MTitle>{}) : MasterData::MasterRows<MasterData::MTitle>{},
            player ? player->t_title_list.value_or(std::vector<std::shared_ptr<PlayerData::TTitle>>{})
                   : std::vector<std::shared_ptr<PlayerData::TTitle>>{},
            profileData.titleId));
      return;
    case State::ChangeName:
      if (auto* rename = dynamic_cast<MenuChangeUserNamePresenter*>(OpenOver(state, UIType::Menu_Change_UserName)))
        rename->Setup();
      return;
    case State::CheckRank:
      if (auto* ranks = dynamic_cast<RankPresenter*>(OpenOver(state, UIType::Info_Rank)))
        ranks->Setup(master ? master->m_rank_list.value_or(MasterData::MasterRows<MasterData::MRank>{}) : MasterData::MasterRows<MasterData::MRank>{},
                     profileData.rankId, profileData.ratingPoint);
      return;
    case State::Guide:
      if (auto* guide = dynamic_cast<GuidePresenter*>(OpenOver(state, UIType::Menu_Guide))) {
        guide->Setup();
        NodeRef<MenuProfilePresenter> self(this);
        // The guide's battle event is relayed through this presenter's own event, so listeners on
        // the profile screen need not know about the guide.
        guide->onGuideTutorialBattle().AddListener(
            eng::WeakRelay(self, &MenuProfilePresenter::m_OnGuideTutorialBattle));
      }
      return;
    case State::CheckItem:
      if (auto* items = dynamic_cast<ItemListPresenter*>(OpenOver(state, UIType::Menu_ItemList))) items->Setup();
      return;
    case State::Reacquisition:
      if (auto* popup = dynamic_cast<MenuAssetReacquisitionPresenter*>(OpenOver(state, UIType::Menu_AssetReacquisition)))
        popup->Setup();
      return;
    case State::CheckSetting:
      if (auto* config = dynamic_cast<ConfigPresenter*>(OpenOver(state, UIType::Menu_Config)))
        config->Setup(owner ? owner->playerLocalData : nullptr, ConfigPresenter::ActivateFrom::Menu);
      return;
    case State::GiftPackage:
      if (auto* gift = dynamic_cast<MenuGiftPackagePresenter*>(OpenOver(state, UIType::MenuGiftPackage))) gift->Setup();
      return;
    case State::Share:
      StartShare(state);
      return;
    case State::Privacy:
      // No result is awaited, so the state goes back to Main in the same step.
      SDKManager::Privacy();
      state.SetState(static_cast<int>(State::Main));
      return;
    case State::AccountCancel: {
      // The dialog does not go through OpenOver, so it gets its own close listener here, which
      // reports to OnChildClosed in the same way.
      NodeRef<MenuProfilePresenter> self(this);
      auto model = SystemDialogViewModel::BuildYesNoNegative(
                       UI::T::_("Menu_AccountCancelTitle"), UI::T::_("Menu_AccountCancelContent"),
                       UI::T::_("Common_Decide"), UI::T::_("Common_Cancel"))
                       ->CloseListener([self](const UIAnswerPtr& answer) {
                         if (MenuProfilePresenter* p = self.get(); p && !p->IsKilled())
                           p->OnChildClosed(State::AccountCancel, answer);
                       });
      // If no dialog can be presented, no close event will follow, so Main has to be restored
      // here.
      if (!owner || !model->Presenter(*owner)) state.SetState(static_cast<int>(State::Main));
      return;
    }
    default:
      state.SetState(static_cast<int>(State::Main));
      return;
  }
}

// On failure the state is already back in Main when null is returned, so callers have nothing to
// undo and just skip Setup.
IUIPresenter* MenuProfilePresenter::OpenOver(SubState& state, UIType type) {
  IUIPresenter* screen = CreateScreen(vm(), type, false);
  if (!screen) {
    state.SetState(static_cast<int>(State::Main));
    return nullptr;
  }
  // The state is noted now because the listener runs later, when the current state may be a
  // different one; OnChildClosed compares the two.
  const State entry = static_cast<State>(state.GetState());
  NodeRef<MenuProfilePresenter> self(this);
  screen->onClose().AddListener([self, entry](const UIAnswerPtr& answer) {
    if (MenuProfilePresenter* p = self.get(); p && !p->IsKilled()) p->OnChildClosed(entry, answer);
  });
  return screen;
}

void MenuProfilePresenter::OnChildClosed(State entry, const UIAnswerPtr& answer) {
  SubState* select = selectState();
  // Only the close that belongs to the current state counts. A late one, say from ChangeIcon while
  // Guide is running, would otherwise push the guide's state back to Main.
  if (!select || !select->IsState(static_cast<int>(entry))) return;
  // The result is written into the object that the close button later hands to the opener. An
  // answer of another type, or none, leaves the mark as it stands.
  if (entry == State::ChangeIcon || entry == State::ChangeTitle) {
    // A later change that answers false resets the mark.
    if (auto switched = std::dynamic_pointer_cast<UIAnswer::ProfileSwitched>(answer))
      profileSwitched->isSwitched = switched->isSwitched;
  } else if (entry == State::Reacquisition && IsSelect01(answer)) {
    // Returns early, because the last line would put Main on a state that ChangeToTitle has just
    // ended.
    return ChangeToTitle(*select);
  } else if (entry == State::AccountCancel && IsSelect01(answer)) {
    // Reached only when the dialog was answered with IsSelect01. With other answers the login data
    // and the account are left alone and the state returns to Main.
    VM* owner = vm();
    if (HttpManager* http = owner ? owner->httpManager.get() : nullptr) http->LogOutAuthData();
    SDKManager::AccountCancel();
    return ChangeToTitle(*select);
  }
  select->SetState(static_cast<int>(State::Main));
}

void MenuProfilePresenter::ChangeToTitle(SubState& state) {
  VM* owner = vm();
  if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
    manager->ChangeSequence(SequenceType::Title, manager->GetSequenceChangeScreenEffectType(SequenceType::Title),
                            false);
  // Ends the state whether or not there was a sequence manager to request the title from.
  state.Term();
}

void MenuProfilePresenter::UpdateBackToTitle(SubState& state) {
  if (state.IsOnEnter()) {
    // Cleared on each entry, as a true left over from an earlier logout would end the wait at
    // once.
    m_LoggedOut = false;
    VM* owner = vm();
    if (HttpManager* http = owner ? owner->httpManager.get() : nullptr) http->LogOutAuthData();
    // Without a started SDK no logout answer ever comes; a started one may stay silent too (a channel
    // without a logout), so the screen goes on after a while either way.
    if (!SDKManager::IsInited()) {
      // With this set, the check at the end of the function goes on to the title in the same
      // update.
      m_LoggedOut = true;
    } else {
      // The coroutine runs on the shared CoroutineObject and not on this presenter, so the answer
      // may come after the screen is gone; the node reference is therefore checked before
      // m_LoggedOut is written.
      NodeRef<MenuProfilePresenter> self(this);
      CoroutineObject::Create();
      CoroutineObject::Instance()->StartCoroutine(SDKManager::Instance().Logout([self] {
        if (MenuProfilePresenter* p = self.get()) p->m_LoggedOut = true;
      }));
    }
  }
  // Whichever comes first, the logout answer or the end of kLogoutWaitSeconds, leads to the title.
  if (m_LoggedOut || state.WaitTime(kLogoutWaitSeconds)) ChangeToTitle(state);
}

void MenuProfilePresenter::StartShare(SubState& state) {
  VM* owner = vm();
  HttpManager* http = owner ? owner->httpManager.get() : nullptr;
  const std::optional<AuthData> auth = PlayerPrefsController::LoadAuthData();
  // Kept in a member because OnShareAnswered compares the reply with it. Missing credentials and a
  // missing uuid both become an empty string, so one test below covers them.
  m_ShareUuid = auth && auth->uuid ? *auth->uuid : std::string();
  // Without stored credentials there is nobody to invite for.
  if (!http || m_ShareUuid.empty()) {
    Toast(false, UI::T::_("Common_Failed"));
    state.SetState(static_cast<int>(State::Main));
    return;
  }
  // Opened only after the checks, so the early return above has no loading display to close. The
  // handle is kept for ShareEnded and OnKill.
  m_ShareLoading = OpenSimpleNowloading(owner, "MenuProfilePresenter");
  auto record = std::make_shared<SDKInvite>();
  record->Request = std::make_shared<SDKInvite::RequestData>(m_ShareUuid);
  NodeRef<MenuProfilePresenter> self(this);
  // Other statuses are left to the HTTP manager's default handling.
  record->SetCallbackResult(ResponseStatus::SUCCESS, [self](WWWKit::HKWWW& reply, ResponseStatus) {
    if (MenuProfilePresenter* p = self.get(); p && !p->IsKilled()) p->OnShareAnswered(reply);
  });
  // The record is moved away here, so its request data and callback have to be in place before
  // this call.
  http->WWW(std::move(record));
}

void MenuProfilePresenter::OnShareAnswered(WWWKit::HKWWW& reply) {
  auto response = ReadReply<SDKInvite::ResponseData>(reply, "sdk/invite");
  // An unreadable reply, or one without a result or url, becomes an empty address and goes through
  // the same test as a real one.
  const std::string url = response && response->result && response->result->url ? *response->result->url : "";
  // Only a web address goes to the clipboard, and never one that carries the account id.
  const bool usable = Korvet::nsBrowser::ValidateURL(url) && url.find(m_ShareUuid) == std::string::npos;
  if (usable) plat::device::Clipboard::SetText(url);
  // Has to come after the test above, since it clears m_ShareUuid. An empty text is found at
  // position 0 of every string, so with a cleared uuid no address would pass; StartShare sends the
  // request only with a non-empty one.
  ShareEnded(usable);
}

// Both outcomes of an answered request end here, so the loading display is closed and the uuid
// dropped whether or not an address was copied.
void MenuProfilePresenter::ShareEnded(bool copied) {
  Toast(copied, UI::T::_(copied ? "Common_CopyedShare" : "Common_Failed"));
  CloseSimpleNowloading(m_ShareLoading);
  m_ShareUuid.clear();
  // Main is set only if Share is still the current state, so that another state is not cut short.
  if (SubState* select = selectState(); select && select->IsState(static_cast<int>(State::Share)))
    select->SetState(static_cast<int>(State::Main));
}

void MenuProfilePresenter::OnKill() {
  // Covers a screen that goes away while the share request is still open. The reply callback skips
  // a killed presenter, so ShareEnded would not run to close the loading display.
  CloseSimpleNowloading(m_ShareLoading);
  UIPresenter::OnKill();
}

}  // namespace Vantor
