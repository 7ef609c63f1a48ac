/*
 * Feeds the header bar from the player record and runs the profile screen behind its avatar. Setup
 * and the hub's player event both copy the record into the presenter's fields, and Model() packs
 * those fields for the view, so values that arrive before the view has loaded are shown by
 * OnLoaded. A tap only raises a flag; OnUpdateSelect takes it up, opens the screen on entering
 * Profile and goes back to Main once that screen is gone.
 */
#include "ui/bars/HeaderPresenter.h"

#include <exception>

#include "assets/PathUtility.h"
#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/screens/UIHost.h"
#include "ui/widgets/ViewItemData.h"

namespace Vantor {

namespace {

// The first row of the table whose id matches; tables are read in their order, not through an index.
template <class R>
std::shared_ptr<R> FirstRow(const MasterData::MasterTable<R>& table, int32_t id) {
  // A null table and null rows are tolerated, so callers need only check the result.
  if (!table) return nullptr;
  for (const auto& row : *table)
    if (row && row->id == id) return row;
  return nullptr;
}

}  // namespace

HeaderPresenter::~HeaderPresenter() = default;

void HeaderPresenter::TakeValues(const PlayerData::TPlayer& player) {
  const auto master = ViewItemData::Master();
  const auto icon = master ? FirstRow(master->m_icon_list, player.m_icon_id) : nullptr;
  const auto rank = master ? FirstRow(master->m_rank_list, player.m_rank_id) : nullptr;
  // Without master data or a matching row the number falls to 0, so the previous record's picture
  // is not kept.
  iconAssetId = icon ? icon->icon_id : 0;
  rankAssetId = rank ? rank->asset_id : 0;
  userName = player.name.value_or("");
  playerPoint = player.player_point;
}

HeaderViewModel HeaderPresenter::Model() const {
  HeaderViewModel model;
  model.iconAssetId = iconAssetId;
  model.userName = userName;
  model.rankAssetId = rankAssetId;
  model.playerPoint = playerPoint;
  return model;
}

void HeaderPresenter::Setup(std::shared_ptr<PlayerData::TPlayer> playerInfo) {
  if (playerInfo) TakeValues(*playerInfo);
  Setup();
}

void HeaderPresenter::Setup() {
  Subscribe();
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewName));
  Open(false);
}

void HeaderPresenter::Subscribe() {
  VM* vm = BarOwnerVM(*this);
  SubscriptionManager* hub = vm ? vm->subscription.get() : nullptr;
  // Without a VM or hub the bar keeps the values it has and gets no player events.
  if (!hub) return;
  NodeRef<HeaderPresenter> self(this);
  Using("Player",
        hub->OnUpdatePlayerAsObservable().Subscribe(eng::WeakForward(self, &HeaderPresenter::OnUpdatePlayer)));
}

void HeaderPresenter::OnUpdatePlayer(const std::shared_ptr<PlayerData::TPlayer>& player) {
  if (!player) return;
  TakeValues(*player);
  // Before the view has loaded there is nothing to refresh; the fields hold the values until
  // OnLoaded builds its model from them.
  if (HeaderView* headerView = view()) headerView->Setup(Model());
}

void HeaderPresenter::Update(HeaderFlag value) {
  m_HeaderFlag = value;
  ApplyFlags(value);
}

void HeaderPresenter::OnLoaded(HeaderView& headerView) {
  headerView.Setup(Model());
  NodeRef<HeaderPresenter> self(this);
  headerView.m_OnPressAvatarIcon.AddListener(eng::WeakListener(self, &HeaderPresenter::OnPressAvatarIcon));
  // Flags passed to Update before the view existed were stored, and are applied again now that it
  // is there.
  Update(m_HeaderFlag);
}

void HeaderPresenter::OnPressAvatarIcon() {
  Debug::Log("アバターアイコンがクリックされました");
  flag.AddFlag(HeaderPresenterFlag::OnPressProfile);
}

void HeaderPresenter::OnUpdateSelect(SubState& s) {
  switch (static_cast<State>(s.GetState())) {
    case State::Main:
      if (flag.OneTimeFlag(HeaderPresenterFlag::OnPressProfile)) s.SetState(static_cast<int>(State::Profile), true);
      break;
    case State::Profile:
      if (s.IsOnEnter()) OpenProfile();
      // Opening the profile may already have led back to Main through BackToMain; the steps below
      // must then not act on a state that has been left.
      if (!s.IsState(static_cast<int>(State::Profile))) break;
      // Waits while the screen lives. If OpenProfile could not create one there is nothing to wait
      // for, and the same pass goes on to Main.
      if (profilePresenter && !profilePresenter.killed()) break;
      profilePresenter.Reset();
      s.SetState(static_cast<int>(State::Main), true);
      break;
  }
}

void HeaderPresenter::OpenProfile() {
  VM* vm = BarOwnerVM(*this);
  UIController* controller = vm ? vm->uiController.get() : nullptr;
  if (!controller) return;
  UIPresenterBase* profile = nullptr;
  // A throwing Create is logged and ends like a missing screen: `profile` stays null and
  // OnUpdateSelect finds nothing to wait for.
  try {
    profile = UIHost().ProfileScreen(controller->Create(UIType::Menu_Profile));
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
  if (!profile) return;
  profilePresenter = NodeRef<UIPresenterBase>(profile);
  std::shared_ptr<PlayerData::PlayerDataSet> data = PlayerDataManager::GetPlayerDataSet();
  NodeRef<HeaderPresenter> self(this);
  UIHost().SetUpProfile(*profile, data ? data->t_player : nullptr,
                        eng::WeakListener(self, &HeaderPresenter::BackToMain));

  // The listener holds a node reference, since the header may be gone by the time the profile
  // closes.
  profile->onClose().AddListener([self](const UIAnswerPtr& answer) {
    HeaderPresenter* header = self.get();
    if (!header) return;
    auto switched = std::dynamic_pointer_cast<UIAnswer::ProfileSwitched>(answer);
    // Only an answer that reports a switch notifies the hub; another kind of answer, or a null
    // one, just leads back to Main.
    if (switched && switched->isSwitched) {
      VM* owner = BarOwnerVM(*header);
      if (SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr) hub->NotifyUpdateNewbieMission();
    }
    header->BackToMain();
  });
}

void HeaderPresenter::BackToMain() {
  if (SubState* s = selectState()) s->SetState(static_cast<int>(State::Main));
}

}  // namespace Vantor
