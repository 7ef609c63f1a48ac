#pragma once
// The battle log screen (Battle_Log): every entry published so far as rows of a pooled list, scrolled to
// the newest, with entries published while it is open appended below. A row is a turn header (whose turn,
// the turn, both hit points and standing characters) or a main or sub entry (its text in its side's
// colours, with its card, its player's standing character or its special's icon). A card press opens the
// HUD's card detail, a background press closes it, the close button closes both.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "battle/screen/BattleLog.h"
#include "cards/CardDetailViewModel.h"
#include "core/korvet/BaseBehaviour.h"
#include "core/korvet/nsFlag.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleController;
class BattleDataManager;
class BattleLogManager;
class UIBaseBehaviour;

struct BattleLogViewModel {
  BattleController* controller = nullptr;
  std::vector<IBattleLogPtr> logList;
};

struct BattleLogScrollCellData {
  IBattleLogPtr log;
  const BattleDataManager* battleDataManager = nullptr;
};
using BattleLogCellPtr = std::shared_ptr<const BattleLogScrollCellData>;

// A main or sub entry of a row. Its card, standing character and icon slots are made on first use, owned
// by the row, and released when a later entry of the row needs them no more.
class BattleLogParts : public eng::ComponentT<BattleLogParts, Korvet::BaseBehaviour> {
 public:
  void Setup(UIBaseBehaviour* owner, std::shared_ptr<const BattleLog> log, const BattleDataManager* battleDataManager);
  // Bound to the row's card button.
  void OnPressCard();

  UIEvent::OnPressCard& onPressCard() { return m_OnPressCard; }
  const std::shared_ptr<const BattleLog>& data() const { return *m_Data; }
  ManagedCard* cardPrefab() const { return m_CardPrefab->get(); }
  ManagedPrefab<>* userIconPrefab() const { return m_UserIconPrefab->get(); }
  ManagedPrefab<>* specialIconPrefab() const { return m_SpecialIconPrefab->get(); }

  eng::Ref<eng::SceneObject> m_BGYourColor;
  eng::Ref<eng::SceneObject> m_BGEnemyColor;
  eng::Ref<eng::SceneObject> m_YourContent;
  eng::Ref<eng::SceneObject> m_EnemyContent;
  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<eng::Transform> m_UserIconAnchor;
  eng::Ref<eng::Transform> m_SpecialIconAnchor;
  eng::Ref<eng::ui::Text> m_LogText;

 private:
  void SetupCard(UIBaseBehaviour* owner, const BattleLog& log);
  void SetupUserIcon(UIBaseBehaviour* owner, const BattleLog& log, const BattleDataManager* battleDataManager);
  void SetupSpecialIcon(UIBaseBehaviour* owner, const BattleLog& log);

  UIEvent::OnPressCard m_OnPressCard;
  eng::Transient<std::unique_ptr<ManagedCard>> m_CardPrefab;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_UserIconPrefab;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_SpecialIconPrefab;
  eng::Transient<std::shared_ptr<const BattleLog>> m_Data;
};

// The turn header's numbers and both standing characters.
class BattleLogPlayerParts : public eng::ComponentT<BattleLogPlayerParts, Korvet::BaseBehaviour> {
 public:
  void Setup(UIBaseBehaviour* owner, const BattleLogPlayer& log, const BattleDataManager* battleDataManager);

  ManagedPrefab<>* yourPlayerIconPrefab() const { return m_YourPlayerIconPrefab->get(); }
  ManagedPrefab<>* enemyPlayerIconPrefab() const { return m_EnemyPlayerIconPrefab->get(); }

  eng::Ref<eng::ui::Text> m_YourHPText;
  eng::Ref<eng::ui::Text> m_EnemyHPText;
  eng::Ref<eng::ui::Text> m_TurnText;
  eng::Ref<eng::Transform> m_YourPlayerIconAnchor;
  eng::Ref<eng::Transform> m_EnemyPlayerIconAnchor;

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_YourPlayerIconPrefab;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_EnemyPlayerIconPrefab;
};

// The turn header's label: the player's turn or the opponent's.
class BattleLogTurnParts : public eng::ComponentT<BattleLogTurnParts, Korvet::BaseBehaviour> {
 public:
  void Setup(UIBaseBehaviour* owner, const BattleLogTurn& log);

  eng::Ref<eng::SceneObject> m_YourText;
  eng::Ref<eng::SceneObject> m_EnemyText;
};

class BattleLogScrollViewItem : public eng::ComponentT<BattleLogScrollViewItem, ScrollItemBase<BattleLogCellPtr>> {
 public:
  using ScrollItemBase<BattleLogCellPtr>::Setup;
  void OnSetup(const BattleLogCellPtr& cell) override { Setup(cell); }
  void Setup(const BattleLogCellPtr& cell);
  // Bound to the entry parts' card press.
  void OnPressCard(CardDetailViewModel& model) { m_OnPressCard.Invoke(model); }

  UIEvent::OnPressCard& onPressCard() { return m_OnPressCard; }

  eng::Ref<BattleLogParts> m_BattleLogMain;
  eng::Ref<BattleLogParts> m_BattleLogSub;
  eng::Ref<BattleLogPlayerParts> m_BattleLogPlayer;
  eng::Ref<BattleLogTurnParts> m_BattleLogTurnParts;

 private:
  UIEvent::OnPressCard m_OnPressCard;
};

class BattleLogScrollView
    : public eng::ComponentT<BattleLogScrollView, ScrollViewBase<BattleLogScrollViewItem, BattleLogCellPtr>> {
 public:
  UIEvent::OnPressCard& onPressCard() { return m_OnPressCard; }

  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;

 protected:
  void OnCreateUIItem(BattleLogScrollViewItem* item) override;

 private:
  UIEvent::OnPressCard m_OnPressCard;
};

class BattleLogView : public eng::ComponentT<BattleLogView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "battle_uilog";

  void Setup(const BattleLogViewModel& viewModel);
  void AddDataList(const std::vector<IBattleLogPtr>& logs);
  // Bound to the list's card press, the close button and the background.
  void OnPressCard(CardDetailViewModel& model) { m_OnPressCard.Invoke(model); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressScreen() { m_OnPressScreen.Invoke(); }

  BattleLogScrollView* scrollView() const { return m_BattleLogScrollView.get(); }
  UIEvent::OnPressCard& onPressCard() { return m_OnPressCard; }
  UIEvent::OnPressClose& onPressClose() { return m_OnPressClose; }
  UIEvent::OnPressScreen& onPressScreen() { return m_OnPressScreen; }

  eng::Ref<BattleLogScrollView> m_BattleLogScrollView;

 private:
  std::vector<BattleLogCellPtr> Cells(const std::vector<IBattleLogPtr>& logs) const;

  UIEvent::OnPressCard m_OnPressCard;
  UIEvent::OnPressClose m_OnPressClose;
  UIEvent::OnPressScreen m_OnPressScreen;
  eng::Transient<const BattleLogViewModel*> m_ViewModel;
};

// The presses kept until the next frame.
enum class BattleLogFlag : int32_t { None = 0, OnPressBattleLogCardDetail = 1, OnPressBattleLogScreen = 2 };

class BattleLogPresenter : public UIPresenter<BattleLogView> {
 public:
  using BattleLogFlag = Vantor::BattleLogFlag;

  using UIPresenter::UIPresenter;

  // Keeps the controller and its log manager, loads the view and opens without auto-run.
  void Setup(BattleController* battleController);
  // The log manager's publication.
  void OnExecuteLog(const std::vector<IBattleLogPtr>& logs);

  void OnKill() override;
  void OnLoaded(BattleLogView& view) override;
  void OnUpdateSelect(SubState& state) override;

  BattleController* controller = nullptr;
  BattleLogManager* logManager = nullptr;
  BattleLogViewModel viewModel;
  CardDetailViewModel cardModel;
  Korvet::nsFlag<BattleLogFlag> battleLogFlag;

 private:
  int m_ExecuteLogToken = 0;
  std::weak_ptr<const void> m_LogManagerLife;
};

// The screen's view asset with its row.
void RegisterBattleLogLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
