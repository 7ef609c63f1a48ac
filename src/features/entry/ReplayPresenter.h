/*
 * Declares the chain that carries a battle record from a fetch to the screen and a press back
 * again. ReplayViewModel holds the cells of the current tab, the scroll views show them, and
 * events return the chosen record by way of ReplayView. ReplayPresenter owns the state that
 * outlasts a single list: the flags, the selected record, the shared favourites file and the
 * screen it is waiting for. The numeric values of the enums are used as states and indexes, so
 * their order is part of the behaviour.
 */
#pragma once
// The replay browser (Replay): tabs Mine ("replay/my_list"), Other ("replay/other_list", pairs of one match)
// and Favorite (the device's favourites), the old-version toggle, search by battle id, the detail screen,
// and copy and favourite presses on the Mine list. It reopens on the tab and toggle it was left at.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/korvet/nsFlag.h"
#include "features/entry/DownloadBattleRecord.h"
#include "features/entry/ReplayConnectionStates.h"
#include "features/entry/ReplayFavoriteOperation.h"
#include "features/entry/ReplayPlayerViewItem.h"
#include "features/entry/ReplayRecordFiles.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonFooterScrollItem.h"
#include "ui/widgets/CommonFooterScrollItemContext.h"
#include "ui/widgets/CommonFooterScrollView.h"
#include "ui/widgets/CommonToggleViewItem.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class ReplayDetailPresenter;

// The three tabs must stay contiguous from 1, since the value minus one is both the menu index and
// the outer state. None and Max are the exclusive bounds against which a cached value is checked.
enum class ReplayType : int32_t { None = 0, Mine = 1, Other = 2, Favorite = 3, Max = 4 };
KORVET_ENUM_NAMES(ReplayType, {ReplayType::None, "None"}, {ReplayType::Mine, "Mine"}, {ReplayType::Other, "Other"},
                  {ReplayType::Favorite, "Favorite"}, {ReplayType::Max, "Max"})

struct ReplayTypeExtension {
  // The menu cell asset of the tab.
  static std::string GetMenuCellName(ReplayType type);
};

// Stored under CacheKey ReplayType on every tab switch and toggle change.
struct ReplayUICache {
  ReplayType replayType = ReplayType::Mine;
  // Restored into both EnableOldVersion and DispOldVersion, so reopening does not count as a
  // toggle press.
  bool enableOldVersion = false;
};

// A menu cell is defined by its tab alone; the tab also selects the prefab, so one item class
// serves all three cells.
struct ReplayMenuScrollItemData {
  ReplayMenuScrollItemData() = default;
  explicit ReplayMenuScrollItemData(ReplayType type) : replayType(type) {}
  ReplayType replayType = ReplayType::None;
  bool operator==(const ReplayMenuScrollItemData&) const = default;
};
using ReplayMenuScrollItemContext = CommonFooterScrollItemContext<ReplayMenuScrollItemData>;

class ReplayMenuScrollItem
    : public eng::ComponentT<ReplayMenuScrollItem,
                             CommonFooterScrollItem<ReplayMenuScrollItemData, ReplayMenuScrollItemContext>> {
 public:
  std::string GetPrefabPath() override;
};

class ReplayMenuScrollView
    : public eng::ComponentT<ReplayMenuScrollView,
                             CommonFooterScrollView<ReplayMenuScrollItemData, ReplayMenuScrollItemContext>> {
 public:
  eng::ui::Event<ReplayType> m_OnSelectReplayType;

 protected:
  void OnWake() override;
};

struct ReplayMineScrollCellData {
  ReplayBattleData data;
  bool favorite = false;
  bool oldVersion = false;
  // Identity is the battle id alone: two cells for id 5 are equal even if just one is a favourite.
  bool operator==(const ReplayMineScrollCellData& o) const { return data.m_Id == o.data.m_Id; }
};

// Serves both the Other and the Favorite tab. Favorite cells have no opponent and set onlyPlayer.
struct ReplayOtherScrollCellData {
  bool onlyPlayer = false;
  bool oldVersion = false;
  std::string date;
  ReplayBattleData player;
  // Present only if the match had at least two listed records; it decides which record the
  // right-hand watch button reports.
  std::optional<ReplayBattleData> opponent;
  // Compares the left record and the single-or-pair form; the opponent, the date and the version
  // mark are not compared.
  bool operator==(const ReplayOtherScrollCellData& o) const {
    return player.m_Id == o.player.m_Id && onlyPlayer == o.onlyPlayer;
  }
};

// One load's result for one tab. Build leaves both item lists empty, and the presenter's Fill
// methods add to the one the tab uses.
struct ReplayViewModel {
  ReplayType replayType = ReplayType::None;
  std::vector<ReplayMenuScrollItemData> menuItems;
  std::vector<ReplayMineScrollCellData> mineItems;
  std::vector<ReplayOtherScrollCellData> otherItems;
  std::set<int64_t> favorites;
  // Set when loading has finished, even if records were found; the view combines it with an empty
  // list to show its text.
  bool isNoItem = false;

  // The tab, the three menu cells and the favourites set of the list and the folder.
  static ReplayViewModel Build(ReplayType type, const std::vector<ReplayBattleData>& favoriteList);
  bool IsFavorite(int64_t id) const { return favorites.count(id) != 0; }
};

using ReplayBattleDataEvent = eng::ui::Event<const ReplayBattleData&>;

class ReplayMineScrollViewItem : public eng::ComponentT<ReplayMineScrollViewItem, ScrollItemBase<ReplayMineScrollCellData>> {
 public:
  void OnSetup(const ReplayMineScrollCellData& cell) override;

  eng::Ref<ReplayPlayerViewItem> m_PlayerViewItem;
  eng::Ref<eng::SceneObject> m_OldVersion;
  ReplayBattleDataEvent m_OnPressReplay;
  eng::ui::Event<std::string> m_OnPressCopyBattleId;
  ReplayBattleDataEvent m_OnPressFavorite;

 private:
  eng::Transient<bool> bound_;
};

// Redeclaring Setup would hide the base class's overloads, so the using-declaration brings them
// back beside the one for a cell.
class ReplayOtherScrollViewItem
    : public eng::ComponentT<ReplayOtherScrollViewItem, ScrollItemBase<ReplayOtherScrollCellData>> {
 public:
  using ScrollItemBase::Setup;
  void OnSetup(const ReplayOtherScrollCellData& cell) override { Setup(cell); }
  // Also used alone by the confirm dialog.
  void Setup(const ReplayOtherScrollCellData& cell);

  eng::Ref<ReplayPlayerViewItem> m_PlayerViewItem;
  eng::Ref<ReplayPlayerViewItem> m_OpponentViewItem;
  ReplayPlayerViewItemModel playerViewItemModel;
  ReplayPlayerViewItemModel opponentViewItemModel;
  eng::Ref<eng::SceneObject> m_OldVersion;
  eng::Ref<eng::ui::Text> m_BattleDate;
  ReplayBattleDataEvent m_OnPressReplay;

 private:
  eng::Transient<bool> bound_;
  // The cell last set up, read by the press handlers; unlike data(), it is also filled when Setup
  // is called outside a list.
  eng::Transient<ReplayOtherScrollCellData> cell_;
};

class ReplayMineScrollView
    : public eng::ComponentT<ReplayMineScrollView, ScrollViewBase<ReplayMineScrollViewItem, ReplayMineScrollCellData>> {
 public:
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  ReplayBattleDataEvent m_OnPressReplay;
  eng::ui::Event<std::string> m_OnPressCopyBattleId;
  ReplayBattleDataEvent m_OnPressFavorite;

 protected:
  void OnCreateUIItem(ReplayMineScrollViewItem* item) override;
};

class ReplayOtherScrollView
    : public eng::ComponentT<ReplayOtherScrollView,
                             ScrollViewBase<ReplayOtherScrollViewItem, ReplayOtherScrollCellData>> {
 public:
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  ReplayBattleDataEvent m_OnPressReplay;

 protected:
  void OnCreateUIItem(ReplayOtherScrollViewItem* item) override;
};

enum class ReplayPageAction : int32_t { Prev = 0, Next = 1 };

// Holds no logic of its own about tabs or favourites: it shows the model it is given and turns
// input into events for the presenter.
class ReplayView : public eng::ComponentT<ReplayView, ViewBase> {
 public:
  static constexpr const char* kViewAsset = "UIReplay";

  // Called once from OnLoaded; selection is the zero-based menu index, not the ReplayType value.
  void Init(const ReplayViewModel& _model, int32_t selection, bool enableOldVersion);
  void Setup(const ReplayViewModel& _model);
  void SelectNextMenu(bool next);

  // Press handlers (bound by the layout and the lists).
  void OnPressReplay(const ReplayBattleData& entry) { m_OnPressReplay.Invoke(entry); }
  void OnPressCopyBattleId(const std::string& text) { m_OnPressCopyBattleId.Invoke(text); }
  void OnPressFavorite(const ReplayBattleData& entry) { m_OnPressFavorite.Invoke(entry); }
  void OnPressSearchReplay() { m_OnPressReplayButton.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressSubTutorial() { m_OnPressSubTutorial.Invoke(); }
  void OnChangedOldReplayDisp(bool on) { m_OnChangedReplayOldVersion.Invoke(on); }
  void OnPrevRankingMenuType() { m_OnPagerActionReplayMenuType.Invoke(ReplayPageAction::Prev); }
  void OnNextRankingMenuType() { m_OnPagerActionReplayMenuType.Invoke(ReplayPageAction::Next); }
  void OnChangeMenuMine(bool on) { ChangeMenu(on, ReplayType::Mine); }
  void OnChangeMenuOther(bool on) { ChangeMenu(on, ReplayType::Other); }
  void OnChangeMenuFavorite(bool on) { ChangeMenu(on, ReplayType::Favorite); }
  // A drag's first movement: sideways counts as a flick, and the Mine list stops scrolling until it ends.
  void OnBeginDrag(float dx, float dy);
  void OnEndDrag();
  // A recognised flick while the drag counted as one: left selects the next tab from Mine and Other,
  // right the previous one from Other and Favorite.
  void OnFlick(bool towardsLeft);

  eng::Ref<ReplayMenuScrollView> m_ReplayMenuScrollView;
  eng::Ref<ReplayMineScrollView> m_ReplayMineScrollView;
  eng::Ref<ReplayOtherScrollView> m_ReplayOtherScrollView;
  eng::Ref<CommonToggleViewItem> m_OldVersionToggle;
  ReplayViewModel model;
  // Decided at the start of a drag and kept until the next one, so OnFlick can read it.
  bool isFlick = false;

  eng::ui::Event<ReplayType> m_OnCangedReplayMenuType;
  eng::ui::Event<ReplayPageAction> m_OnPagerActionReplayMenuType;
  eng::ui::Event<> m_OnPressReplayButton;
  ReplayBattleDataEvent m_OnPressReplay;
  eng::ui::Event<std::string> m_OnPressCopyBattleId;
  ReplayBattleDataEvent m_OnPressFavorite;
  eng::ui::Event<> m_OnPressClose;
  eng::ui::Event<> m_OnPressSubTutorial;
  eng::ui::Event<bool> m_OnChangedReplayOldVersion;

 private:
  // A change of tab may report one control going off and another going on; only the "on" report
  // raises an event.
  void ChangeMenu(bool on, ReplayType type) {
    if (on) m_OnCangedReplayMenuType.Invoke(type);
  }
  void BindParts();
  eng::Transient<bool> bound_;
  // Separate from bound_ because it is set only once a menu exists to receive its cells.
  eng::Transient<bool> menuReady_;
};

class ReplayPresenter : public UIPresenter<ReplayView> {
 public:
  // The first four are presses waiting to be handled. OldVersionAlert records that the notice was
  // shown, so it appears at most once per presenter. EnableOldVersion is what the toggle says,
  // DispOldVersion the value last acted on.
  enum class Flag : int32_t {
    OnPressSubTutorial = 0,
    OnPressReplay = 1,
    OnPressFavorite = 2,
    OnPressSearchById = 3,
    OldVersionAlert = 4,
    DispOldVersion = 5,
    EnableOldVersion = 6,
  };
  // The child state inside a tab. Load is followed by Help and then Idle, and the other states
  // start from Idle, except that Search can also lead to OpenDetail.
  enum class TabState : int32_t {
    Load = 0, Help = 1, Idle = 2, VersionToggle = 3, OpenDetail = 4, AddFavorite = 5, RemoveFavorite = 6, Search = 7
  };

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(ReplayView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

  Korvet::nsFlag<Flag> flag;
  ReplayType replayType = ReplayType::Mine;
  ReplayViewModel model;
  NodeRef<FetchBattleMyReplayData> fetchMyBattleReplayData;
  NodeRef<FetchBattleOtherReplayData> fetchOtherBattleReplayData;
  // Set by presses and by both search steps, and read on entry to the detail and favourite states,
  // which go back to idle if it is empty.
  std::optional<ReplayBattleData> selectReplayData;
  NodeRef<DownloadBattleRecord> downloadBattleRecord;
  // Shared with the detail screen and the favourite operation, so the next load here reads the
  // same list they work on.
  std::shared_ptr<ReplayFavoriteFile> favoriteData;

 private:
  void To(SubState& tab, TabState next) { tab.SetState(static_cast<int>(next), true); }
  void StoreCache();
  void UpdateTab(SubState& tab);
  void UpdateLoad(SubState& tab);
  // True once the tab's list is in the model.
  bool RunFetch(bool enter);
  void FillMine(const std::vector<std::shared_ptr<ReplayBattleData>>& records);
  void FillOther(const std::vector<std::shared_ptr<ReplayBattleData>>& records);
  void FillFavorite();
  bool Listed(const ReplayBattleData& record) const;
  bool IsOld(const ReplayBattleData& record) const;
  void UpdateHelp(SubState& tab);
  void UpdateIdle(SubState& tab);
  void UpdateVersionToggle(SubState& tab);
  void UpdateDetail(SubState& tab);
  void UpdateFavorite(SubState& tab, ReplayFavoriteOperation::Kind kind);
  void UpdateSearch(SubState& tab);

  // Shared by the tutorial, detail, search and confirmation screens, so one answer is awaited at a
  // time. A tab switch resets it.
  ScreenAnswer m_Child;
  NodeRef<ReplayDetailPresenter> m_DetailNode;
  // Created anew for each detail screen; it receives that screen's Modified flag on close and
  // decides between reloading and idling.
  std::shared_ptr<bool> m_DetailModified;
  std::unique_ptr<ReplayFavoriteOperation> m_Operation;
  bool m_FetchFailed = false;
  // False until the first update, so the opening tab goes through the switch branch even if the
  // state number already matches.
  bool m_Started = false;
  // Becomes true when the notice closes or could not be shown; VersionToggle then moves on to
  // loading.
  std::shared_ptr<bool> m_NoticeClosed;
};

// The search dialog (ReplaySearchById): a battle id typed in, "replay/search", the first record found.
struct ReplaySearchAnswer : IUIAnswer {
  ReplayBattleData data;
};
// Has the same content as ReplaySearchAnswer but is a separate type, because UpdateSearch
// recognises an accepted step by the answer's type.
struct ReplayConfirmAnswer : IUIAnswer {
  ReplayBattleData data;
};

}  // namespace Vantor
