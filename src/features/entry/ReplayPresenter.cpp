/*
 * Runs the replay browser as a per-frame state machine fed by recorded presses. A press travels
 * from a cell through its list and ReplayView to ReplayPresenter, which mostly just stores a flag
 * and the chosen record. OnUpdateSelect later acts on them: the outer state is the tab, and its
 * child state goes from loading through help to idle, where one recorded press at a time starts a
 * detour that leads back to loading or idle. A load builds a fresh model and gives the view a
 * copy, and the favourites come from one file object shared with the detail screen and the
 * favourite operation.
 */
#include "features/entry/ReplayPresenter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/ConstDefines.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/entry/ReplayDetailPresenter.h"
#include "features/entry/ReplaySearchPresenters.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/services/device/Device.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

// None and Max only bound the range and are not tabs, so they have no cell; the menu is built from
// the three types between them.
std::string ReplayTypeExtension::GetMenuCellName(ReplayType type) {
  switch (type) {
    case ReplayType::Mine: return "UIReplay_MenuItem_Battle";
    case ReplayType::Other: return "UIReplay_MenuItem_Log";
    case ReplayType::Favorite: return "UIReplay_MenuItem_Fav";
    default: return "";
  }
}

std::string ReplayMenuScrollItem::GetPrefabPath() {
  return PathUtility::GetUIPrefabPartsPath(ReplayTypeExtension::GetMenuCellName(data().replayType));
}

// The base class wakes first, then the footer menu's generic "active item" event is narrowed to
// the tab type, which is all that ReplayView listens for.
void ReplayMenuScrollView::OnWake() {
  CommonFooterScrollView::OnWake();
  eng::Ref<ReplayMenuScrollView> self(this);
  const auto select = [self](const ReplayMenuScrollItemData& item) {
    if (self) self->m_OnSelectReplayType.Invoke(item.replayType);
  };
  m_OnActiveItem.AddListener(select);
}

ReplayViewModel ReplayViewModel::Build(ReplayType type, const std::vector<ReplayBattleData>& favoriteList) {
  ReplayViewModel m;
  m.replayType = type;
  // The order matters: a cell's position must equal its type value minus one, because Init and
  // OnUpdateSelect derive the menu index and the tab state that way (Favorite is 3, so index 2).
  for (ReplayType t : {ReplayType::Mine, ReplayType::Other, ReplayType::Favorite}) m.menuItems.emplace_back(t);
  m.favorites = ReplayFavoriteIds(favoriteList, ConstDefines::kBattleRecordAssetPath());
  return m;
}

// ---- items and lists

void ReplayMineScrollViewItem::OnSetup(const ReplayMineScrollCellData& cell) {
  // Runs again when the cell is given another record, so the widget and the old-version mark are
  // refreshed on each call, while the listeners are added on the first call only. Adding them
  // again would raise one press several times.
  if (ReplayPlayerViewItem* widget = m_PlayerViewItem.get()) {
    widget->Setup(this, ReplayPlayerViewItemModel::Build(cell.data, false, cell.favorite, false, false));
    if (!*bound_) {
      *bound_ = true;
      eng::Ref<ReplayMineScrollViewItem> self(this);
      widget->onPressReplay.AddListener([self] {
        // The record is read from data() at press time and not captured, so a reused cell reports
        // the record it shows now and not the one it was bound with.
        if (self) self->m_OnPressReplay.Invoke(self->data().data);
      });
      widget->onPressCopy.AddListener([self] {
        if (self) self->m_OnPressCopyBattleId.Invoke(std::to_string(self->data().data.m_Id));
      });
      widget->onPressFavorite.AddListener([self] {
        if (self) self->m_OnPressFavorite.Invoke(self->data().data);
      });
    }
  }
  if (m_OldVersion) m_OldVersion->SetActive(cell.oldVersion);
}

// Keeps its own copy of the cell in cell_, because this overload is also called directly, outside
// a list; the press handlers read that copy and so follow later calls.
void ReplayOtherScrollViewItem::Setup(const ReplayOtherScrollCellData& cell) {
  *cell_ = cell;
  playerViewItemModel = ReplayPlayerViewItemModel::Build(cell.player, true, false, cell.onlyPlayer, false);
  // Without an opponent the right side is built from the player's own record, with different
  // switches, so both widgets are set up in either case and nothing from an earlier pair stays on
  // screen.
  opponentViewItemModel = cell.opponent ? ReplayPlayerViewItemModel::Build(*cell.opponent, true, false, false, false)
                                        : ReplayPlayerViewItemModel::Build(cell.player, false, false, false, true);
  if (ReplayPlayerViewItem* left = m_PlayerViewItem.get()) left->Setup(this, playerViewItemModel);
  if (ReplayPlayerViewItem* right = m_OpponentViewItem.get()) right->Setup(this, opponentViewItemModel);
  if (m_OldVersion) m_OldVersion->SetActive(cell.oldVersion);
  if (m_BattleDate) m_BattleDate->SetText(cell.date);
  // What stands above must follow each new cell; what stands below binds listeners and must happen
  // once.
  if (*bound_) return;
  *bound_ = true;
  eng::Ref<ReplayOtherScrollViewItem> self(this);
  if (ReplayPlayerViewItem* left = m_PlayerViewItem.get())
    left->onPressReplay.AddListener([self] {
      if (self) self->m_OnPressReplay.Invoke(self->cell_->player);
    });
  // One record offers its only watch button on the right; a pair the opponent's record.
  if (ReplayPlayerViewItem* right = m_OpponentViewItem.get())
    right->onPressReplay.AddListener([self] {
      if (self) self->m_OnPressReplay.Invoke(self->cell_->opponent ? *self->cell_->opponent : self->cell_->player);
    });
}

// Passes the item's three events on under the list's own events, so ReplayView binds to one list
// and not to its individual cells.
void ReplayMineScrollView::OnCreateUIItem(ReplayMineScrollViewItem* item) {
  eng::Ref<ReplayMineScrollView> self(this);
  item->m_OnPressReplay.AddListener([self](const ReplayBattleData& e) {
    if (self) self->m_OnPressReplay.Invoke(e);
  });
  item->m_OnPressCopyBattleId.AddListener([self](std::string text) {
    if (self) self->m_OnPressCopyBattleId.Invoke(text);
  });
  item->m_OnPressFavorite.AddListener([self](const ReplayBattleData& e) {
    if (self) self->m_OnPressFavorite.Invoke(e);
  });
}

void ReplayOtherScrollView::OnCreateUIItem(ReplayOtherScrollViewItem* item) {
  eng::Ref<ReplayOtherScrollView> self(this);
  item->m_OnPressReplay.AddListener([self](const ReplayBattleData& e) {
    if (self) self->m_OnPressReplay.Invoke(e);
  });
}

// ---- view

void ReplayView::BindParts() {
  // Setup calls this for each model it shows, at least twice per load, so the guard keeps the
  // relays from piling up and one press from arriving repeatedly.
  if (*bound_) return;
  *bound_ = true;
  eng::Ref<ReplayView> self(this);
  if (ReplayMenuScrollView* menu = m_ReplayMenuScrollView.get())
    menu->m_OnSelectReplayType.AddListener([self](ReplayType type) {
      if (self) self->m_OnCangedReplayMenuType.Invoke(type);
    });
  if (ReplayMineScrollView* mine = m_ReplayMineScrollView.get()) {
    mine->m_OnPressReplay.AddListener([self](const ReplayBattleData& e) {
      if (self) self->OnPressReplay(e);
    });
    mine->m_OnPressCopyBattleId.AddListener([self](std::string text) {
      if (self) self->OnPressCopyBattleId(text);
    });
    mine->m_OnPressFavorite.AddListener([self](const ReplayBattleData& e) {
      if (self) self->OnPressFavorite(e);
    });
  }
  if (ReplayOtherScrollView* other = m_ReplayOtherScrollView.get())
    other->m_OnPressReplay.AddListener([self](const ReplayBattleData& e) {
      if (self) self->OnPressReplay(e);
    });
  if (CommonToggleViewItem* toggle = m_OldVersionToggle.get(); toggle && toggle->m_Toggle)
    toggle->m_Toggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnChangedOldReplayDisp(on);
    });
}

// First display after loading. Setup comes first because the menu must have its cells before one
// of them can be selected by index.
void ReplayView::Init(const ReplayViewModel& _model, int32_t selection, bool enableOldVersion) {
  Setup(_model);
  if (ReplayMenuScrollView* menu = m_ReplayMenuScrollView.get()) menu->UpdateSelection(selection, true);
  // Set without a notification, so restoring the stored toggle is not mistaken for the player
  // changing it.
  if (CommonToggleViewItem* toggle = m_OldVersionToggle.get()) toggle->SetIsOnWithoutNotify(enableOldVersion);
}

// Shows a model: the Mine list serves the Mine tab, and the Other list serves both Other and
// Favorite. The list not in use is hidden and reset, so it keeps no cells from the tab before.
void ReplayView::Setup(const ReplayViewModel& _model) {
  BindParts();
  model = _model;
  // The cells stay for the screen's life: a new tab only changes the lists.
  if (ReplayMenuScrollView* menu = m_ReplayMenuScrollView.get(); menu && !*menuReady_) {
    *menuReady_ = true;
    menu->Setup(this, model.menuItems);
  }
  const bool mine = model.replayType == ReplayType::Mine;
  const std::string noItem = UI::T::_("Home_Replay_NoItem");
  if (ReplayMineScrollView* list = m_ReplayMineScrollView.get()) {
    list->sceneObject().SetActive(mine);
    if (mine && !model.mineItems.empty()) {
      list->Setup(this, model.mineItems);
    } else {
      // The "no item" text needs both an empty list and isNoItem. While a load is running isNoItem
      // is still false, so the list is blank without claiming that there are no replays.
      list->Reset(mine && model.isNoItem, noItem);
    }
  }
  if (ReplayOtherScrollView* list = m_ReplayOtherScrollView.get()) {
    list->sceneObject().SetActive(!mine);
    if (!mine && !model.otherItems.empty()) {
      list->Setup(this, model.otherItems);
    } else {
      list->Reset(!mine && model.isNoItem, noItem);
    }
  }
}

// Moves the menu's selection and nothing else; the tab itself changes when the menu reports the
// new cell through m_OnSelectReplayType.
void ReplayView::SelectNextMenu(bool next) {
  ReplayMenuScrollView* menu = m_ReplayMenuScrollView.get();
  if (!menu) return;
  next ? menu->SelectNextCell() : menu->SelectPrevCell();
}

// Compares the sideways and vertical shares of the movement. For (-4, 3) the length is 5 and the
// shares are 0.8 and 0.6, so it is a flick; (3, 4) scrolls. An exact diagonal is not a flick, and
// a zero movement gives 0 and 0 without dividing by zero.
void ReplayView::OnBeginDrag(float dx, float dy) {
  const float length = std::hypot(dx, dy);
  const float x = length > 0 ? std::fabs(dx) / length : 0;
  const float y = length > 0 ? std::fabs(dy) / length : 0;
  isFlick = x > y;
  if (isFlick && m_ReplayMineScrollView && m_ReplayMineScrollView->m_ScrollRect)
    m_ReplayMineScrollView->m_ScrollRect->SetEnabled(false);
}

// Re-enables scrolling whether or not this drag had disabled it. isFlick is left alone, so OnFlick
// can still read it after the drag has ended; the next OnBeginDrag replaces it.
void ReplayView::OnEndDrag() {
  if (m_ReplayMineScrollView && m_ReplayMineScrollView->m_ScrollRect) m_ReplayMineScrollView->m_ScrollRect->SetEnabled(true);
}

// There is no wrap-around: a left flick on Favorite and a right flick on Mine do nothing.
void ReplayView::OnFlick(bool towardsLeft) {
  if (!isFlick) return;
  const ReplayType type = model.replayType;
  if (towardsLeft && (type == ReplayType::Mine || type == ReplayType::Other)) SelectNextMenu(true);
  if (!towardsLeft && (type == ReplayType::Other || type == ReplayType::Favorite)) SelectNextMenu(false);
}

// ---- presenter

void ReplayPresenter::Setup() {
  // The favourites are read before the view is requested, because OnLoaded builds its first model
  // from them.
  favoriteData = MakeReplayFavoriteFile();
  LoadReplayFavorites(*favoriteData);
  LoadViewAsync(PathUtility::GetUIPrefabPath(ReplayView::kViewAsset));
  Open(false);
}

void ReplayPresenter::OnLoaded(ReplayView& view) {
  // Covers a view that arrives without Setup having prepared the favourites; the code below
  // dereferences favoriteData.
  if (!favoriteData) {
    favoriteData = MakeReplayFavoriteFile();
    LoadReplayFavorites(*favoriteData);
  }
  model = ReplayViewModel::Build(ReplayType::Mine, favoriteData->data->list());
  replayType = ReplayType::Mine;
  bool enableOldVersion = false;
  VM* owner = vm();
  if (CacheManager* cache = owner ? owner->cache.get() : nullptr) {
    std::shared_ptr<ReplayUICache> stored;
    // An entry of another type under this key raises the cast exception; it is treated like no
    // entry, and the screen opens on Mine with old versions hidden.
    try {
      stored = cache->Get<ReplayUICache>(CacheKey::ReplayType);
    } catch (const Korvet::InvalidCastException&) {
      stored = nullptr;
    }
    // Accepts 1 to 3 only, since the value becomes a menu index and a tab state; 0 would give
    // index -1.
    if (stored && stored->replayType > ReplayType::None && stored->replayType < ReplayType::Max) {
      replayType = stored->replayType;
      enableOldVersion = stored->enableOldVersion;
    }
  }
  model.replayType = replayType;
  // Init runs before the listeners below are added, so events raised while the view is being
  // prepared do not reach the presenter.
  view.Init(model, static_cast<int32_t>(replayType) - 1, enableOldVersion);
  // Both flags start equal. UpdateIdle takes a difference between them as a toggle press, so
  // setting just one would start a reload on opening.
  flag.SetFlag(Flag::EnableOldVersion, enableOldVersion);
  flag.SetFlag(Flag::DispOldVersion, enableOldVersion);

  NodeRef<ReplayPresenter> self(this);
  view.m_OnCangedReplayMenuType.AddListener([self](ReplayType type) {
    if (ReplayPresenter* p = self.get()) {
      // Only notes the wanted tab. OnUpdateSelect sees that it differs from the current state on
      // its next run and does the switch there, with its cleanup.
      p->replayType = type;
      Debug::Log(Korvet::Format("リプレイタイプ切り替え:{0}", type));
    }
  });
  view.m_OnPagerActionReplayMenuType.AddListener([self](ReplayPageAction action) {
    ReplayPresenter* p = self.get();
    if (!p) return;
    Debug::Log(Korvet::Format("リプレイページャ切り替え:{0}", action == ReplayPageAction::Next ? "Next" : "Prev"));
    if (ReplayView* v = p->view()) v->SelectNextMenu(action == ReplayPageAction::Next);
  });
  view.m_OnPressReplay.AddListener([self](const ReplayBattleData& entry) {
    if (ReplayPresenter* p = self.get()) {
      // The record is copied, so it outlives the cell and the list it came from. The flag waits
      // until the tab is idle, even if the press comes during a load; a later press replaces the
      // record.
      p->selectReplayData = entry;
      p->flag.AddFlag(Flag::OnPressReplay);
    }
  });
  view.m_OnPressReplayButton.AddListener(eng::WeakRelay(self, &ReplayPresenter::flag, Flag::OnPressSearchById));
  view.m_OnPressCopyBattleId.AddListener([self](std::string text) {
    ReplayPresenter* p = self.get();
    if (!p) return;
    plat::device::Clipboard::SetText(text);
    if (VM* owner = p->vm()) ToastData::Build(ToastType::CommonSuccess, "", UI::T::_("Common_Copyed"))->Presenter(*owner);
  });
  view.m_OnPressFavorite.AddListener([self](const ReplayBattleData& entry) {
    if (ReplayPresenter* p = self.get()) {
      p->selectReplayData = entry;
      p->flag.AddFlag(Flag::OnPressFavorite);
    }
  });
  view.m_OnPressSubTutorial.AddListener(eng::WeakRelay(self, &ReplayPresenter::flag, Flag::OnPressSubTutorial));
  view.m_OnChangedReplayOldVersion.AddListener([self](bool on) {
    if (ReplayPresenter* p = self.get()) p->flag.SetFlag(Flag::EnableOldVersion, on);
  });
  view.m_OnPressClose.AddListener([self] {
    // Tests IsKilled so that a press reaching a presenter already on its way out does not close it
    // a second time.
    if (ReplayPresenter* p = self.get(); p && !p->IsKilled()) p->Close(nullptr, false);
  });
}

// Saves the current tab and toggle for the next opening. It does nothing without a VM or cache,
// and it stores a new object each time, so an entry handed out earlier is not altered.
void ReplayPresenter::StoreCache() {
  VM* owner = vm();
  if (!owner || !owner->cache) return;
  auto entry = std::make_shared<ReplayUICache>();
  entry->replayType = replayType;
  entry->enableOldVersion = flag.HasFlag(Flag::EnableOldVersion);
  owner->cache->Set(CacheKey::ReplayType, entry);
}

// Compares the wanted tab with the outer state. On a difference it drops whatever the old tab was
// waiting for, enters the new one and returns, so the new tab's own steps begin on the next run.
void ReplayPresenter::OnUpdateSelect(SubState& state) {
  const int tab = static_cast<int>(replayType) - 1;
  // The first frame enters the tab as a switch does, so its machine starts on entry.
  if (!m_Started || state.GetState() != tab) {
    m_Started = true;
    StoreCache();
    m_Child.Reset();
    m_Operation.reset();
    // Fetches of the tab being left are killed before their references are cleared; otherwise a
    // late answer could still be worked on for a list no longer shown.
    if (fetchMyBattleReplayData.get()) fetchMyBattleReplayData->Kill();
    if (fetchOtherBattleReplayData.get()) fetchOtherBattleReplayData->Kill();
    fetchMyBattleReplayData = {};
    fetchOtherBattleReplayData = {};
    state.SetState(tab, true);
    return;
  }
  UpdateTab(state.GetChild());
}

void ReplayPresenter::UpdateTab(SubState& tab) {
  switch (static_cast<TabState>(tab.GetState())) {
    case TabState::Load: UpdateLoad(tab); break;
    case TabState::Help: UpdateHelp(tab); break;
    case TabState::Idle: UpdateIdle(tab); break;
    case TabState::VersionToggle: UpdateVersionToggle(tab); break;
    case TabState::OpenDetail: UpdateDetail(tab); break;
    case TabState::AddFavorite: UpdateFavorite(tab, ReplayFavoriteOperation::Kind::Add); break;
    case TabState::RemoveFavorite: UpdateFavorite(tab, ReplayFavoriteOperation::Kind::Remove); break;
    case TabState::Search: UpdateSearch(tab); break;
  }
}

// On entry it shows an empty model at once, which clears the old cells, then starts the fetch.
// Later frames poll it until the list is filled. The rebuild also refreshes the favourites set,
// which is why favourite changes return here.
void ReplayPresenter::UpdateLoad(SubState& tab) {
  const bool enter = tab.IsOnEnter();
  if (enter) {
    m_FetchFailed = false;
    model = ReplayViewModel::Build(replayType, favoriteData->data->list());
    if (ReplayView* v = view()) v->Setup(model);
  }
  if (!RunFetch(enter)) return;
  // Set whatever the number of records: it means "loading is done", and the view shows the text
  // only if the list is empty as well.
  model.isNoItem = true;
  if (ReplayView* v = view()) v->Setup(model);
  To(tab, TabState::Help);
}

// A record with the server's current battle version, or a higher one, is not old.
bool ReplayPresenter::IsOld(const ReplayBattleData& record) const {
  return record.m_Version < ServerConst::BATTLE_VERSION();
}

bool ReplayPresenter::Listed(const ReplayBattleData& record) const {
  return flag.HasFlag(Flag::EnableOldVersion) || !IsOld(record);
}

// Polls a fetch and hands over its result once. An empty vector is a successful answer without
// records, while nullopt means there is nothing to fill in. A finished node is killed and its
// reference cleared, so the next poll finds no fetch.
template <class Fetch>
static std::optional<std::vector<std::shared_ptr<ReplayBattleData>>> ReplayTakeFetch(NodeRef<Fetch>& fetch,
                                                                                    bool& failed) {
  Fetch* running = fetch.get();
  if (!running) return std::nullopt;
  if (running->IsSucceed()) {
    std::vector<std::shared_ptr<ReplayBattleData>> records;
    // The list is copied before Kill, so the records stay alive through their shared pointers and
    // do not depend on the node.
    if (running->data && running->data->records) records = *running->data->records;
    running->Kill();
    fetch = {};
    return records;
  }
  if (running->IsFailed() || running->IsCanceled()) {
    running->Kill();
    fetch = {};
    failed = true;
  }
  return std::nullopt;
}

// Mine and Other create their fetch on entry and poll it in the same call. Favorite needs no
// request, so its list is complete on the first call.
bool ReplayPresenter::RunFetch(bool enter) {
  switch (replayType) {
    case ReplayType::Mine:
      if (enter) fetchMyBattleReplayData = MakeNode<FetchBattleMyReplayData>(*this);
      if (auto records = ReplayTakeFetch(fetchMyBattleReplayData, m_FetchFailed)) {
        FillMine(*records);
        return true;
      }
      return false;
    case ReplayType::Other:
      if (enter) fetchOtherBattleReplayData = MakeNode<FetchBattleOtherReplayData>(*this);
      if (auto records = ReplayTakeFetch(fetchOtherBattleReplayData, m_FetchFailed)) {
        FillOther(*records);
        return true;
      }
      return false;
    case ReplayType::Favorite: FillFavorite(); return true;
    default: return true;
  }
}

void ReplayPresenter::FillMine(const std::vector<std::shared_ptr<ReplayBattleData>>& records) {
  for (const auto& record : records) {
    if (!record || !Listed(*record)) continue;
    model.mineItems.push_back(ReplayMineScrollCellData{*record, model.IsFavorite(record->m_Id), IsOld(*record)});
  }
}

// Groups records by match, keeping the order in which matches first appear: the map gives the
// group's index and the vector keeps the order. Match ids 7, 9, 7 give groups {first, third} and
// {second}, so a pair followed by a single record. The raw pointers hold because the caller's
// vector owns the records throughout.
void ReplayPresenter::FillOther(const std::vector<std::shared_ptr<ReplayBattleData>>& records) {
  std::vector<std::vector<const ReplayBattleData*>> groups;
  std::map<int32_t, size_t> groupOf;
  for (const auto& record : records) {
    // The filter runs before the grouping, so a match with one unlisted record appears as a single
    // one.
    if (!record || !Listed(*record)) continue;
    const auto [it, added] = groupOf.emplace(record->m_MatchId, groups.size());
    if (added) groups.emplace_back();
    groups[it->second].push_back(record.get());
  }
  for (const auto& group : groups) {
    const ReplayBattleData& first = *group.front();
    ReplayOtherScrollCellData cell;
    cell.player = first;
    // A match of one record is shown as that record alone.
    cell.onlyPlayer = group.size() < 2;
    // The first two records make the pair; further records of the same match are not shown.
    if (group.size() >= 2) cell.opponent = *group[1];
    cell.oldVersion = IsOld(first);
    cell.date = TimeData::CreateTimeData(first.m_Date).ToDateTimeStrigMMDD_hhmm();
    model.otherItems.push_back(std::move(cell));
  }
}

// Walks the stored list backwards, so the entry added to its end last comes first on screen.
void ReplayPresenter::FillFavorite() {
  const std::vector<ReplayBattleData>& list = favoriteData->data->list();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    // Being in the list is not enough: the id must also be in the favourites set that UpdateLoad
    // has just rebuilt from the list and the record folder.
    if (!model.IsFavorite(it->m_Id) || !Listed(*it)) continue;
    ReplayOtherScrollCellData cell;
    cell.player = *it;
    cell.onlyPlayer = true;
    cell.oldVersion = IsOld(*it);
    cell.date = TimeData::CreateTimeData(it->m_Date).ToDateTimeStrigMMDD_hhmm();
    model.otherItems.push_back(std::move(cell));
  }
}

// Opens the tutorial if the player has not read it or has asked for it; otherwise it goes straight
// on to idle. Without player data it counts as unread.
void ReplayPresenter::UpdateHelp(SubState& tab) {
  if (tab.IsOnEnter()) {
    const auto player = PlayerDataManager::PlayerDataSet();
    const bool read = player && player->IsReadSubTutorial(static_cast<int32_t>(SubTutorialType::Replay));
    if (!flag.HasFlag(Flag::OnPressSubTutorial) && read) {
      To(tab, TabState::Idle);
      return;
    }
    auto* help = dynamic_cast<SubTutorialPresenter*>(CreateScreen(vm(), UIType::SubTutorial));
    m_Child.Await(help);
    if (help) help->Setup(SubTutorialType::Replay);
  }
  if (!m_Child.Take()) return;
  // Cleared only after the screen has closed, since the entry check reads it to reopen a tutorial
  // that was already read.
  flag.DelFlag(Flag::OnPressSubTutorial);
  To(tab, TabState::Idle);
}

// Starts at most one action per frame, in this order; flags further down stay set until the tab is
// idle again. The tutorial flag is only tested here, because UpdateHelp still needs it.
void ReplayPresenter::UpdateIdle(SubState& tab) {
  if (flag.HasFlag(Flag::OnPressSubTutorial)) {
    To(tab, TabState::Help);
  } else if (flag.OneTimeFlag(Flag::OnPressReplay)) {
    To(tab, TabState::OpenDetail);
  } else if (flag.OneTimeFlag(Flag::OnPressFavorite)) {
    if (!selectReplayData) return;
    To(tab, model.IsFavorite(selectReplayData->m_Id) ? TabState::RemoveFavorite : TabState::AddFavorite);
  } else if (flag.OneTimeFlag(Flag::OnPressSearchById)) {
    To(tab, TabState::Search);
  } else if (flag.HasFlag(Flag::EnableOldVersion) != flag.HasFlag(Flag::DispOldVersion)) {
    // Marks the toggle as handled before leaving. If the player flips it again meanwhile, the two
    // flags differ once more and the next idle frame starts another reload.
    flag.SetFlag(Flag::DispOldVersion, flag.HasFlag(Flag::EnableOldVersion));
    To(tab, TabState::VersionToggle);
  }
}

// Stores the new toggle, then reloads the tab. The notice appears the first time old versions are
// switched on, and the reload then waits for it to close.
void ReplayPresenter::UpdateVersionToggle(SubState& tab) {
  if (!tab.IsOnEnter()) {
    if (m_NoticeClosed && *m_NoticeClosed) To(tab, TabState::Load);
    return;
  }
  StoreCache();
  if (flag.HasFlag(Flag::OldVersionAlert) || !flag.HasFlag(Flag::EnableOldVersion)) {
    To(tab, TabState::Load);
    return;
  }
  // The listener holds the bool through its own shared pointer, so it can run even after the
  // presenter has let go of it.
  auto closed = std::make_shared<bool>(false);
  m_NoticeClosed = closed;
  auto toast = ToastData::Build(ToastType::None, UI::T::_("Home_Replay_Version_Alert_Title"),
                                UI::T::_("Home_Replay_Version_Alert_Text"))
                   ->CloseListener([closed](UIAnswerPtr) { *closed = true; });
  flag.AddFlag(Flag::OldVersionAlert);
  NodeRef<UISubState::Toast> shown = toast->SubState(*this);
  // The toast holds the screen; without one the tab loads at once.
  if (!shown.get()) {
    *closed = true;
    return;
  }
  StartSubState(std::move(shown));
}

// Opens the detail screen for the chosen record and waits for it to close. A reload follows only
// if it reports a modification; otherwise the list is kept as it is.
void ReplayPresenter::UpdateDetail(SubState& tab) {
  if (tab.IsOnEnter()) {
    if (!selectReplayData) {
      To(tab, TabState::Idle);
      return;
    }
    auto* detail = dynamic_cast<ReplayDetailPresenter*>(CreateScreen(vm(), UIType::ReplayDetail));
    m_Child.Await(detail);
    m_DetailNode = detail ? NodeRef<ReplayDetailPresenter>(detail) : NodeRef<ReplayDetailPresenter>();
    m_DetailModified = std::make_shared<bool>(false);
    if (detail) {
      // Held weakly, so a close that comes after m_DetailModified was replaced or destroyed writes
      // nothing.
      std::weak_ptr<bool> modified = m_DetailModified;
      detail->onClose().AddListener([modified, detail](const UIAnswerPtr&) {
        if (auto held = modified.lock()) *held = detail->flag.HasFlag(ReplayDetailPresenter::Flag::Modified);
      });
      detail->Setup(*selectReplayData, model.IsFavorite(selectReplayData->m_Id), favoriteData);
    }
    return;
  }
  if (!m_Child.Take()) return;
  To(tab, m_DetailModified && *m_DetailModified ? TabState::Load : TabState::Idle);
}

// Creates the operation on entry and advances it in that same frame, then once per frame while it
// is running. Added and Removed reload the tab so that the marks and the Favorite list follow;
// other results leave the list unchanged and return to idle.
void ReplayPresenter::UpdateFavorite(SubState& tab, ReplayFavoriteOperation::Kind kind) {
  using Result = ReplayFavoriteOperation::Result;
  if (tab.IsOnEnter()) {
    if (!selectReplayData) {
      To(tab, TabState::Idle);
      return;
    }
    m_Operation = std::make_unique<ReplayFavoriteOperation>(kind, *this, favoriteData, *selectReplayData,
                                                            ReplayFavoriteOperation::Limit(vm()));
  }
  const Result result = ReplayFavoriteOperation::Advance(m_Operation, downloadBattleRecord);
  if (result == Result::Running) return;
  To(tab, result == Result::Added || result == Result::Removed ? TabState::Load : TabState::Idle);
}

// Uses a third level of state: step 0 is the id dialog, step 1 the confirmation of the record
// found. Backing out of either returns to idle.
void ReplayPresenter::UpdateSearch(SubState& tab) {
  SubState& step = tab.GetChild();
  switch (step.GetState()) {
    case 0: {
      if (step.IsOnEnter()) {
        auto* search = dynamic_cast<ReplayIdSearchPresenter*>(CreateScreen(vm(), UIType::ReplaySearchById));
        m_Child.Await(search);
        if (search) search->Setup();
        return;
      }
      const std::optional<UIAnswerPtr> answer = m_Child.Take();
      if (!answer) return;
      // The answer's type tells success from a plain close; a null answer also casts to null and
      // counts as a close.
      const auto* found = dynamic_cast<const ReplaySearchAnswer*>(answer->get());
      if (!found) {
        To(tab, TabState::Idle);
        return;
      }
      selectReplayData = found->data;
      step.SetState(1, true);
      return;
    }
    case 1: {
      if (step.IsOnEnter()) {
        auto* confirm = dynamic_cast<ReplayConfirmPresenter*>(CreateScreen(vm(), UIType::ReplaySearchResult));
        m_Child.Await(confirm);
        if (confirm && selectReplayData) confirm->Setup(*selectReplayData);
        return;
      }
      const std::optional<UIAnswerPtr> answer = m_Child.Take();
      if (!answer) return;
      const auto* chosen = dynamic_cast<const ReplayConfirmAnswer*>(answer->get());
      if (!chosen) {
        To(tab, TabState::Idle);
        return;
      }
      // Takes the record from the confirmation and not the one found, because the two may differ;
      // UpdateDetail opens whatever is stored here.
      selectReplayData = chosen->data;
      To(tab, TabState::OpenDetail);
      return;
    }
  }
}

// Drops the operation and stops running fetches while the presenter is still intact, before the
// base class does its own part.
void ReplayPresenter::OnKill() {
  m_Operation.reset();
  if (fetchMyBattleReplayData.get()) fetchMyBattleReplayData->Kill();
  if (fetchOtherBattleReplayData.get()) fetchOtherBattleReplayData->Kill();
  UIPresenter::OnKill();
}

}  // namespace Vantor
