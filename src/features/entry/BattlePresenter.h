#pragma once
// The multiplayer menu (screen type Multi_Top): rank, free and room battle. A press only raises a bit after
// its check (an action limit or the rank penalty toasts instead); the select phase serves the bits: rank
// changes to its deck choice, room opens the room sub-menu over the menu, a second room press (or the
// sub-menu's cancel) closes it. The free battle is not open: its press always toasts.

#include <cstdint>
#include <string>

#include "core/korvet/MaskFlag.h"
#include "features/entry/MultiSequenceCache.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonActionLimitViewItem.h"
#include "ui/widgets/CommonBadgeIcon.h"
#include "ui/widgets/PenaltyTimer.h"

namespace Vantor {

class BattleView : public eng::ComponentT<BattleView, ViewBase> {
 public:
  // The title, the three gates, the rank penalty countdown and the room badge from the held invitations.
  void Setup(int64_t rankMatchPaneltyTimeAtUnix);
  void OnPressRankBattle() { m_OnPressUIBattleButton.Invoke(UIBattleType::Rank); }
  void OnPressFreeBattle() { m_OnPressUIBattleButton.Invoke(UIBattleType::Free); }
  void OnPressRoomBattle() { m_OnPressUIBattleButton.Invoke(UIBattleType::Room); }
  bool IsPenaltyActive() const { return IsPenaltyRunning(m_PaneltyTimer.get()); }

  void OnUpdateState() override;

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<CommonActionLimitViewItem> m_RankBattleButton;
  eng::Ref<CommonActionLimitViewItem> m_FreeBattleButton;
  eng::Ref<CommonActionLimitViewItem> m_RoomBattleButton;
  eng::Ref<PenaltyTimer> m_PaneltyTimer;
  eng::Ref<eng::anim::Animator> m_Animator;
  eng::Ref<CommonBadgeIcon> m_RoomBadge;
  UIEvent::OnPressUIBattleButton m_OnPressUIBattleButton;
};

class BattlePresenter : public UIPresenter<BattleView> {
 public:
  static constexpr const char* kViewAsset = "UIMulti";
  enum class BattleFlag : uint32_t { None = 0, OnPressRank = 1, OnPressFree = 2, OnPressRoom = 4 };
  enum class State : int32_t { WaitSelect = 0, Room = 1 };
  // The free battle's toast: fixed texts, not text keys.
  static constexpr const char* kFreeClosedTitle = "暂未开放";
  static constexpr const char* kFreeClosedText = "敬请期待";

  using UIPresenter::UIPresenter;

  virtual void Setup(UIBattleType type);
  void OnLoaded(BattleView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnPressUIBattleButton(UIBattleType type);

  UIPresenterRef battleRoomSelectPresenter;
  UIBattleType battleType = UIBattleType::None;
  bool fastAnim = false;
  Korvet::MaskFlag<BattleFlag> m_BattleFlag;

 private:
  void UpdateWaitSelect(SubState& state);
  void UpdateRoom(SubState& state);
  void SetButtonsInteractable(bool rank, bool free, bool room);
  void Toast(const std::string& title, const std::string& text);
};

using BattlePresenterBattleFlag = Korvet::MaskFlag<BattlePresenter::BattleFlag>;

}  // namespace Vantor
