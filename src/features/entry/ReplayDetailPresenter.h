/*
 * Declares the data, view and presenter of this screen. The view forwards button presses as events
 * and decides nothing itself. The presenter holds the replay, its favourite mark and the shared
 * favourites file, and moves between the numbered states through GoTo. Marking and unmarking share
 * one update method that takes the operation's kind.
 */
#pragma once
// The replay detail half modal (ReplayDetail): one entry large, where a replay is started (its record file
// downloaded when missing), marked or unmarked as a favourite, and its battle id copied. It closes without
// an answer; the opener reads the flag Modified.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/korvet/nsFlag.h"
#include "features/entry/DownloadBattleRecord.h"
#include "features/entry/ReplayFavoriteOperation.h"
#include "features/entry/ReplayPlayerViewItem.h"
#include "features/entry/ReplayRecordFiles.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

struct ReplayDetailViewModel {
  ReplayPlayerViewItemModel playerViewModel;
};

class ReplayDetailView : public eng::ComponentT<ReplayDetailView, ViewBase> {
 public:
  static constexpr const char* kViewAsset = "UIReplay_HalfModal";

  void Setup(const ReplayDetailViewModel& model);

  // Bound to the buttons by the layout.
  void OnPressTwitter() { m_OnPressTwitter.Invoke(); }
  void OnPressFavorite() { m_OnPressFavorite.Invoke(); }
  void OnPressStartReplay() { m_OnPressStartReplay.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<ReplayPlayerViewItem> m_PlayerViewItem;
  eng::Ref<CommonButtonViewItem> m_ShareTwitterButton;
  eng::Ref<CommonButtonViewItem> m_FavoriteButton;
  eng::Ref<CommonButtonViewItem> m_CancelFavoriteButton;
  eng::Ref<CommonButtonViewItem> m_ReplayStart;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  // The one press event here that carries a value, a string; the OnPress methods above do not
  // raise it.
  eng::ui::Event<std::string> m_OnPressCopyBattleId;
  eng::ui::Event<> m_OnPressTwitter;
  eng::ui::Event<> m_OnPressFavorite;
  eng::ui::Event<> m_OnPressStartReplay;
  eng::ui::Event<> m_OnPressClose;

 private:
  eng::Transient<bool> bound_;
};

class ReplayDetailPresenter : public UIPresenter<ReplayDetailView> {
 public:
  // Numbered 0, 1, 2 and not as bit masks, so the values must not be OR-ed by hand:
  // OnPressFavorite is 0 and would vanish.
  enum class Flag : int32_t { OnPressFavorite = 0, OnPressStartReplay = 1, Modified = 2 };
  enum class State : int32_t { Idle = 0, AddFavorite = 1, RemoveFavorite = 2, Refresh = 3, StartReplay = 4 };

  using UIPresenter::UIPresenter;

  void Setup(ReplayBattleData data, bool _favorite, std::shared_ptr<ReplayFavoriteFile> _favoriteData);
  void OnLoaded(ReplayDetailView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

  Korvet::nsFlag<Flag> flag;
  ReplayBattleData replayBattleData;
  bool favorite = false;
  NodeRef<DownloadBattleRecord> downloadBattleRecord;
  // Shared, not copied: a ReplayFavoriteOperation given this pointer edits the same list in
  // memory, so its changes are visible here at once.
  std::shared_ptr<ReplayFavoriteFile> favoriteData;

 private:
  // State is a scoped enum, so it needs the cast to become the number SetState takes; StartReplay
  // goes in as 4.
  void GoTo(SubState& state, State next) { state.SetState(static_cast<int>(next), true); }
  void UpdateFavorite(SubState& state, ReplayFavoriteOperation::Kind kind);
  void UpdateStartReplay(SubState& state);
  void StartReplay();
  void ToastOver(ToastType type, const std::string& title, const std::string& text);

  // Owned here, so destroying the presenter also destroys a running operation, whose destructor
  // kills its download.
  std::unique_ptr<ReplayFavoriteOperation> m_Operation;
};

namespace layouts {
void RegisterReplayDetailLayout(eng::PrefabRegistry& registry);
}  // namespace layouts

}  // namespace Vantor
