#pragma once
// The stage carousel of the area select screen: the opened stages of one area, latest first. The centred
// cell is the active stage and shows the stage's reward card face up; a tap on an off-centre cell scrolls
// it to the centre, a tap on the centred one opens the stage, a tap on the card opens its detail.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/ManagedCard.h"
#include "assets/ManagedImage.h"
#include "core/tree/IBehaviour.h"
#include "data/master/MCard.h"
#include "core/sequence/StageType.h"
#include "features/story/map/MapViewModel.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/scroll/ScrollView.h"
#include "platform/kits/scroll/Scroller.h"
#include "platform/tween/Tween.h"
#include "ui/events/UIEvent.h"
#include "ui/widgets/CommonToggleViewItem.h"
#include "ui/widgets/RecyclingScrollViewCellBehaviour.h"

namespace Vantor::UI {

class AreaSelectScrollCell;

struct AreaSelectScrollCellData {
  int32_t stageIndex = 0;
  std::string mainText;
  std::string description;
  std::optional<std::vector<StageSelectViewModel::Mission>> missions;
  StageType stageType = StageType::Battle;
  std::shared_ptr<MasterData::MCard> card;
  StageState stageState = StageState::None;
  // The story area whose picture the card shows; 0 (an event's area) shows none.
  int32_t areaId = 0;
};

struct AreaSelectScrollViewContext {
  NodeRef<IBehaviour> parent;
  std::function<void(AreaSelectScrollCell&)> onPressCell;
  std::function<void(AreaSelectScrollCell&)> onActiveCell;
  std::function<void(AreaSelectScrollCell&)> onPressCard;
  float interval = 0;
  float offset = 0;

  // Both ends of the band belong to it.
  bool IsCenter(float position) const;
};

class AreaSelectScrollCell
    : public eng::ComponentT<AreaSelectScrollCell,
                             RecyclingScrollViewCellBehaviour<AreaSelectScrollCellData, AreaSelectScrollViewContext>> {
 public:
  static constexpr float kCardSeconds = 0.24f;

  void UpdateContent(const AreaSelectScrollCellData& data) override;
  void UpdatePosition(float position) override;
  // Bound to the cell's buttons.
  void OnPressCell();
  void OnPressCard();
  void SetVisible(bool visible) override;

  // The card slot, made on first use under the card anchor.
  ManagedCard& cardSlot();
  bool HasCardSlot() const { return static_cast<bool>(*m_CardSlot); }
  const tw::Sequence& cardTween() const { return m_CardTween; }
  bool isCenter() const { return m_IsCenter; }
  int32_t index() const { return m_Index; }
  const std::shared_ptr<MasterData::MCard>& card() const { return m_Card; }
  float position() const { return IsVisible() ? m_Position : 0.0f; }
  UIEvent::OnValueChangedScrollItem& onValueChangedScrollItem() { return m_OnValueChangedScrollItem; }

  eng::Ref<eng::anim::Animator> m_Animator;
  std::string m_ScrollTrigger = "scroll";
  eng::Ref<eng::ui::Text> m_MainText;
  eng::Ref<eng::ui::Text> m_SubText;
  // The area's picture under the stage's name, behind the reward card.
  ManagedImage m_AreaImage;
  eng::Ref<eng::Transform> m_CardTransform;
  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<eng::ui::CanvasGroup> m_CardFade;
  eng::Ref<eng::SceneObject> m_MissionObject;
  std::vector<eng::Ref<CommonToggleViewItem>> m_Missions;
  eng::Ref<eng::SceneObject> m_BattleStageObject;
  eng::Ref<eng::SceneObject> m_TalkStageObejct;
  eng::Ref<eng::SceneObject> m_NewIcon;
  eng::Ref<eng::SceneObject> m_ClearIcon;
  UIEvent::OnValueChangedScrollItem m_OnValueChangedScrollItem;

 protected:
  // A cell shown again forgets that it was centred, so coming back into the band reports again.
  void OnEnabled() override;

 private:
  void LoadCard();
  // Fades the card to `alpha` while turning it to `turn` degrees about its vertical axis.
  void TurnCard(float alpha, float turn);

  float m_Position = 0;
  bool m_KitShowing = false;
  tw::Sequence m_CardTween;
  bool m_IsCenter = false;
  int32_t m_Index = 0;
  std::shared_ptr<MasterData::MCard> m_Card;
  eng::Transient<std::unique_ptr<ManagedCard>> m_CardSlot;
};

class AreaSelectScrollView
    : public eng::ComponentT<AreaSelectScrollView,
                             kit::scroll::ScrollView<AreaSelectScrollCellData, AreaSelectScrollViewContext>> {
 public:
  static constexpr float kSelectSeconds = 0.5f;

  eng::SceneObject* CellPrefab() const override { return m_CellPrefab.get(); }
  // The scroller on the same object when none is bound.
  kit::scroll::Scroller* scroller();

  void SetupData(IBehaviour* parent, std::vector<AreaSelectScrollCellData> cellData);
  // A position in the list scrolls there over 0.5 s; any other does nothing.
  void UpdateSelection(int32_t index);
  // The pool's cells, re-read after each content or position change.
  const std::vector<eng::Ref<AreaSelectScrollCell>>& cellList() const { return m_Cells; }

  UIEvent::OnSelectStage& onSelectStage() { return m_OnSelectStage; }
  UIEvent::OnSelectStage& onActiveStage() { return m_OnActiveStage; }
  UIEvent::OnPressCardDetail& onPressCardDetail() { return m_OnPressCardDetail; }

  eng::Ref<kit::scroll::Scroller> m_Scroller;
  eng::Ref<eng::SceneObject> m_CellPrefab;
  UIEvent::OnSelectStage m_OnSelectStage;
  UIEvent::OnSelectStage m_OnActiveStage;
  UIEvent::OnPressCardDetail m_OnPressCardDetail;

 protected:
  void OnWake() override;
  // The cell nearest the middle is drawn on top.
  void OnFrameUpdate() override;

 private:
  void ReadCells();
  void OnPressedCell(AreaSelectScrollCell& cell);
  void OnActiveCell(AreaSelectScrollCell& cell);
  void OnPressCardDetail(AreaSelectScrollCell& cell);

  std::vector<eng::Ref<AreaSelectScrollCell>> m_Cells;
  std::vector<AreaSelectScrollCell*> m_DrawOrder;
};

}  // namespace Vantor::UI
