#pragma once
// The special selection before the battle (Battle_SpecialSelect): the offered specials as a carousel with
// the centred one's name and description, and what is known of the opponent (in story battles the stage
// rules instead). Decide sends the chosen special once and closes at once; the battle flow closes the
// dialog itself when the set-up phase moves on.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "battle/screen/hud/BattleStageRuleView.h"
#include "cards/DeckCardTypeNumModel.h"
#include "cards/DeckDetailCostGaugeModel.h"
#include "core/korvet/MaskFlag.h"
#include "data/player/CollectionRecords.h"
#include "data/player/DeckOrgData.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonFooterScrollItem.h"
#include "ui/widgets/CommonFooterScrollItemContext.h"
#include "ui/widgets/CommonFooterScrollView.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleController;
class CommonButtonViewItem;
class DeckDetailCostGaugeCollection;
class DeckDetailOrgViewItem;

struct BattleSpecialSelectViewModel {
  // One row per offered special, in offer order; only m_special_id is set.
  std::vector<PlayerData::TSpecial> specialList;
  std::string opponentName;
  // 0 hides the picture.
  int32_t titleAssetId = 0;
  int32_t iconAssetId = 0;
  DeckOrgData deckOrg;
  DeckDetailCostGaugeModel costGrafModel;
  DeckCardTypeNumModel cardTypeNumModel;
  // Chosen when the dialog opens: the own current special.
  int32_t specialId = 0;
};

struct BattleSpecialSelectScrollCellData {
  PlayerData::TSpecial special;
};
// Cells are compared by identity, so that an id offered twice still finds its own cell.
using BattleSpecialSelectCellPtr = std::shared_ptr<const BattleSpecialSelectScrollCellData>;
using BattleSpecialSelectScrollItemContext = CommonFooterScrollItemContext<BattleSpecialSelectCellPtr>;

// One special's icon in the carousel; its "select" pose follows its place, reaching the centre reports it.
class BattleSpecialSelectScrollItem
    : public eng::ComponentT<BattleSpecialSelectScrollItem,
                             CommonFooterScrollItem<BattleSpecialSelectCellPtr, BattleSpecialSelectScrollItemContext>> {
 public:
  // The icon, only for a special the master data has; otherwise the anchor stays hidden.
  void OnSetup() override;
  std::string GetPrefabPath() override;

  int32_t specialId() const;
  UIEvent::OnValueChangedScrollItem& onValueChangedScrollItem() { return m_OnValueChangedScrollItem; }

  UIEvent::OnValueChangedScrollItem m_OnValueChangedScrollItem;
};

class BattleSpecialSelectScrollView
    : public eng::ComponentT<BattleSpecialSelectScrollView,
                             CommonFooterScrollView<BattleSpecialSelectCellPtr, BattleSpecialSelectScrollItemContext>> {
 public:
  UIEvent::OnPressSpecialIcon& onPressSpecialIcon() { return m_OnPressSpecialIcon; }
  UIEvent::OnPressSpecialIcon& onActiveSpecialIcon() { return m_OnActiveSpecialIcon; }

  UIEvent::OnPressSpecialIcon m_OnPressSpecialIcon;
  UIEvent::OnPressSpecialIcon m_OnActiveSpecialIcon;

 protected:
  void OnWake() override;
};

class BattleSpecialSelectView : public eng::ComponentT<BattleSpecialSelectView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "battle_uispecialselect";

  // `ruleViewModel` only in story battles.
  void Setup(const BattleSpecialSelectViewModel& model, const BattleStageRuleViewModel* ruleViewModel);
  // Name and description with the turn it becomes usable; a special the master data lacks shows empty
  // texts and leaves the decide button off.
  void SelectSpecial(int32_t id);
  // Bound to the carousel's press and centring events and to the decide button.
  void OnSelectSpecial(int32_t id) { m_OnPressSpecialIcon.Invoke(id); }
  void OnActiveSpecial(int32_t id) { m_OnActiveSpecialIcon.Invoke(id); }
  void OnPressDecide() { m_OnPressDecide.Invoke(); }

  // Made on first use under their anchors.
  ManagedPrefab<>& iconPrefab();
  ManagedPrefab<>& title();

  eng::ui::Text* specialName() const { return m_SpecialName.get(); }
  eng::ui::Text* specialDescription() const { return m_SpecialDescription.get(); }
  BattleSpecialSelectScrollView* battleSpecialSelectScrollView() const { return m_BattleSpecialSelectScrollView.get(); }
  DeckDetailOrgViewItem* orgViewItem() const { return m_OrgViewItem.get(); }
  DeckDetailCostGaugeCollection* costGraf() const { return m_CostGraf.get(); }
  eng::ui::Text* minionNumText() const { return m_MinionNumText.get(); }
  eng::ui::Text* spellNumText() const { return m_SpellNumText.get(); }
  eng::ui::Text* relicNumText() const { return m_RelicNumText.get(); }
  eng::ui::Text* opponentName() const { return m_OpponentName.get(); }
  eng::Transform* iconAnchor() const { return m_IconAnchor.get(); }
  BattleStageRuleView* stageRuleView() const { return m_StageRuleView.get(); }
  eng::SceneObject* opponentAnchor() const { return m_OpponentAnchor.get(); }
  CommonButtonViewItem* decideButton() const { return m_DecideButton.get(); }
  UIEvent::OnPressSpecialIcon& onPressSpecialIcon() { return m_OnPressSpecialIcon; }
  UIEvent::OnPressSpecialIcon& onActiveSpecialIcon() { return m_OnActiveSpecialIcon; }
  UIEvent::OnPressDecide& onPressDecide() { return m_OnPressDecide; }

  eng::Ref<eng::ui::Text> m_SpecialName;
  eng::Ref<eng::ui::Text> m_SpecialDescription;
  eng::Ref<BattleSpecialSelectScrollView> m_BattleSpecialSelectScrollView;
  eng::Ref<DeckDetailOrgViewItem> m_OrgViewItem;
  eng::Ref<DeckDetailCostGaugeCollection> m_CostGraf;
  eng::Ref<eng::ui::Text> m_MinionNumText;
  eng::Ref<eng::ui::Text> m_SpellNumText;
  eng::Ref<eng::ui::Text> m_RelicNumText;
  eng::Ref<eng::ui::Text> m_OpponentName;
  eng::Ref<eng::Transform> m_IconAnchor;
  eng::Ref<eng::Transform> titleAnchor;
  eng::Ref<BattleStageRuleView> m_StageRuleView;
  eng::Ref<eng::SceneObject> m_OpponentAnchor;
  eng::Ref<CommonButtonViewItem> m_DecideButton;

 private:
  UIEvent::OnPressSpecialIcon m_OnPressSpecialIcon;
  UIEvent::OnPressSpecialIcon m_OnActiveSpecialIcon;
  UIEvent::OnPressDecide m_OnPressDecide;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_IconPrefab;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_Title;
};

enum class BattleSpecialSelectFlag : uint32_t { None = 0, OnPressSpecialSelectDecide = 1 };

class BattleSpecialSelectPresenter : public UIPresenter<BattleSpecialSelectView> {
 public:
  enum class State : int32_t { WaitSelect = 0, WaitConnection = 1 };
  using Flag = BattleSpecialSelectFlag;

  using UIPresenter::UIPresenter;

  // Keeps both, loads the view and opens without auto-run.
  void Setup(BattleController* battleController, std::vector<int32_t> ids);
  void OnLoaded(BattleSpecialSelectView& view) override;
  void OnUpdateSelect(SubState& state) override;

  BattleController* controller = nullptr;
  // The special that decide sends.
  int32_t selectSpecial = 0;
  std::vector<int32_t> selectSpecialIds;
  Korvet::MaskFlag<Flag> battleSpecialSelectFlag;
  // As built when the view loaded.
  BattleSpecialSelectViewModel viewModel;
  std::optional<BattleStageRuleViewModel> ruleViewModel;

 private:
  void OnChooseSpecial(int32_t id);
  void SendSelection();
};

// The dialog's view asset with its carousel cell.
void RegisterBattleSpecialSelectLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
