/*
 * Fills the area page from the area's view model and passes presses and carousel events on to the
 * page's own listeners. Setup builds the carousel's list, then calls UpdateStage for the
 * navigator, which can also be called alone when only the stage changes. The view keeps no copy of
 * the model, so both calls need the area passed in.
 */
#include "features/story/map/AreaSelectView.h"

#include <algorithm>
#include <vector>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"

namespace Vantor::UI {

// The slot is kept between calls, so a later navigator is loaded through the same one.
ManagedPrefab<eng::SceneObject>& NaviCharacterViewItem::standSlot() {
  if (!*m_StandSlot) *m_StandSlot = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, m_CharacterAnchor.get());
  return **m_StandSlot;
}

void NaviCharacterViewItem::Setup(IBehaviour* parent, int32_t characterId, const std::string& characterName,
                                  const std::shared_ptr<MasterData::MCard>&) {
  Attach(parent);
  standSlot().LoadAsync(*this, PathUtility::GetCharaStandPrefabPath(characterId), nullptr);
  if (m_CharacterName) m_CharacterName->SetText(characterName);
}

void AreaSelectView::Setup(const AreaViewModel& area, int32_t selectStageIndex, int32_t areaCount,
                           int32_t clearStageIndex) {
  if (m_ChapterText) m_ChapterText->SetText(area.areaName);
  if (m_SubTitle) m_SubTitle->SetText(area.description);
  if (AreaSelectScrollView* carousel = m_StageSelectScrollView.get()) {
    std::vector<AreaSelectScrollCellData> cells;
    for (const auto& [index, stage] : area.stageViewModels) {
      if (!stage || !stage->opened) continue;
      // The values are matched to the cell data by position, so their order must follow the fields
      // of AreaSelectScrollCellData.
      cells.push_back({stage->stageIndex, stage->stageName, stage->description, stage->missions, stage->stageType,
                       stage->rewardCard, stage->stageState, area.eventId == 0 ? area.id : 0});
    }
    std::reverse(cells.begin(), cells.end());
    // The carousel scrolls by list position, so the stage index is looked up after the reversal.
    // Opened stages 1, 2, 3 become 3, 2, 1, and selecting stage 3 gives position 0. A stage that
    // is closed or unknown leaves -1, which UpdateSelection ignores.
    int32_t selected = -1;
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i].stageIndex == selectStageIndex) selected = static_cast<int32_t>(i);
    // The list must be set before the selection, because UpdateSelection checks the position
    // against the carousel's current items.
    carousel->SetupData(this, std::move(cells));
    carousel->UpdateSelection(selected);
  }
  if (m_SelectCursor) m_SelectCursor->SetActive(areaCount > 1);
  UpdateStage(area, selectStageIndex);
  if (m_BackButton) m_BackButton->Setup(T::_("Common_Back"));
  if (m_LatestButton) m_LatestButton->Setup(T::_("World_LatestStageButton"));
  if (m_BattleCount)
    m_BattleCount->SetText(
        T::_("World_StageBattleCount", {area.ClearBattleStageCount(clearStageIndex), area.BattleStageCount()}));
}

// A stage that is not found or has no navigator leaves the previous one on show. The lookup uses
// the whole area, so unlike the carousel it also finds stages that are not opened.
void AreaSelectView::UpdateStage(const AreaViewModel& area, int32_t selectStageIndex) {
  NaviCharacterViewItem* item = m_NaviCharacterViewItem.get();
  if (!item) return;
  auto stage = area.stageViewModels.Find(selectStageIndex);
  if (!stage || !stage->navi) return;
  item->Setup(this, stage->navi->playerStandId, stage->navi->characterName, stage->rewardCard);
}

void AreaSelectView::OnPressNextChapter() { m_OnSelectChapter.Invoke(UIEvent::PageAction::Next); }

void AreaSelectView::OnPressPrevChapter() { m_OnSelectChapter.Invoke(UIEvent::PageAction::Prev); }

void AreaSelectView::OnPressLatest() { m_OnPressLatest.Invoke(); }

void AreaSelectView::OnPressBack() { m_OnPressCancel.Invoke(); }

void AreaSelectView::OnSelectStage(int32_t index) {
  Debug::Log(Korvet::Format("OnSelectStage:{0}", index));
  m_OnSelectStage.Invoke(index);
}

void AreaSelectView::OnActiveStage(int32_t index) {
  Debug::Log(Korvet::Format("OnActiveStage:{0}", index));
  m_OnActiveStage.Invoke(index);
}

void AreaSelectView::OnPressCardDetail(MasterData::MCard& card) { m_OnPressCardDetail.Invoke(card); }

}  // namespace Vantor::UI
