#pragma once
// The area select screen's view: one area's page (its name, the cleared battle count, the stage carousel,
// the paging control) and the navigator of the selected stage.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "core/tree/UIBaseBehaviour.h"
#include "data/master/MCard.h"
#include "features/story/map/AreaSelectScrollView.h"
#include "features/story/map/MapViewModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor::UI {

class NaviCharacterViewItem : public eng::ComponentT<NaviCharacterViewItem, UIBaseBehaviour> {
 public:
  // The card is not shown.
  void Setup(IBehaviour* parent, int32_t characterId, const std::string& characterName,
             const std::shared_ptr<MasterData::MCard>& card);
  // Made on first use under the character anchor.
  ManagedPrefab<eng::SceneObject>& standSlot();

  eng::Ref<eng::Transform> m_CharacterAnchor;
  eng::Ref<eng::ui::Text> m_CharacterName;
  eng::Ref<eng::Transform> m_CardTransform;
  eng::Ref<eng::Transform> m_CardAnchor;

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_StandSlot;
};

class AreaSelectView : public eng::ComponentT<AreaSelectView, AnimatorView> {
 public:
  // Fills the page of `area`; the world's area count decides whether the paging control shows.
  void Setup(const AreaViewModel& area, int32_t selectStageIndex, int32_t areaCount, int32_t clearStageIndex);
  // The navigator of another stage of the page.
  void UpdateStage(const AreaViewModel& area, int32_t selectStageIndex);

  // Bound to the buttons and the carousel's events on the asset.
  void OnPressNextChapter();
  void OnPressPrevChapter();
  void OnPressLatest();
  void OnPressBack();
  void OnSelectStage(int32_t index);
  void OnActiveStage(int32_t index);
  void OnPressCardDetail(MasterData::MCard& card);

  UIEvent::OnPagerAction& onSelectChapter() { return m_OnSelectChapter; }
  UIEvent::OnSelectStage& onSelectStage() { return m_OnSelectStage; }
  UIEvent::OnSelectStage& onActiveStage() { return m_OnActiveStage; }
  UIEvent::OnPressCardDetail& onPressCardDetail() { return m_OnPressCardDetail; }
  UIEvent::OnPressLatest& onPressLatest() { return m_OnPressLatest; }
  UIEvent::OnPressCancel& onPressCancel() { return m_OnPressCancel; }

  eng::Ref<eng::ui::Text> m_ChapterText;
  eng::Ref<eng::ui::Text> m_SubTitle;
  eng::Ref<eng::ui::Text> m_BattleCount;
  eng::Ref<AreaSelectScrollView> m_StageSelectScrollView;
  eng::Ref<eng::SceneObject> m_SelectCursor;
  eng::Ref<NaviCharacterViewItem> m_NaviCharacterViewItem;
  eng::Ref<CommonButtonViewItem> m_BackButton;
  eng::Ref<CommonButtonViewItem> m_LatestButton;
  UIEvent::OnPagerAction m_OnSelectChapter;
  UIEvent::OnSelectStage m_OnSelectStage;
  UIEvent::OnSelectStage m_OnActiveStage;
  UIEvent::OnPressCardDetail m_OnPressCardDetail;
  UIEvent::OnPressLatest m_OnPressLatest;
  UIEvent::OnPressCancel m_OnPressCancel;
};

}  // namespace Vantor::UI
