/*
 * Draws the missions screen from a MissionViewModel and passes input on as events.
 * MissionView::Setup refreshes the toggles and badges of all three tabs, then shows the one list
 * and footer that match the model's type. Presses climb through listeners, from a row's
 * presentation to the row and from the row to its list. A tab change is only announced through
 * m_OnChangedMissionType, so the screen redraws when Setup is called with a model of the new type.
 */
#include "features/home/mission/MissionView.h"

#include <string>
#include <vector>

#include "assets/T.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

void ShowMissionArea(eng::SceneObject* area, bool on) {
  if (area) area->SetActive(on);
}

void ShowMissionList(MissionScrollView* list, bool on) {
  if (list) list->sceneObject().SetActive(on);
}

// Zero or a negative count hides the badge instead of printing a number.
void SetMissionBadge(CommonBadgeIcon* badge, int32_t count) {
  if (!badge) return;
  if (count > 0)
    badge->DispText(std::to_string(count));
  else
    badge->Hide();
}

// A kind missing from the map counts as zero, and find leaves the const model untouched.
int32_t CountOf(const MissionViewModel& model, MissionType type) {
  const auto it = model.canReceiveMissionNumDic.find(type);
  return it == model.canReceiveMissionNumDic.end() ? 0 : it->second;
}

// Runs on every OnSetup of a row, so the old listeners are cleared first; otherwise a row set up
// twice would report one press twice. Clearing also drops listeners that others put on these two
// events.
void ForwardMissionEvents(MissionScrollViewItemDispData* data, MissionScrollViewItem& row) {
  if (!data) return;
  eng::Ref<MissionScrollViewItem> self(&row);
  data->m_OnPressMission.RemoveAllListeners();
  data->m_OnPressMission.AddListener([self](UIEvent::MissionActionData& action) {
    if (self) self->m_OnPressMission.Invoke(action);
  });
  data->m_OnPressCard.RemoveAllListeners();
  data->m_OnPressCard.AddListener([self](CardDetailViewModel& model) {
    if (self) self->m_OnPressCard.Invoke(model);
  });
}

}  // namespace

// ---- row

void MissionScrollViewItem::OnSetup(const MissionScrollCellData& cell) {
  // Without a mission or record both flags below stay false, which selects the in-progress
  // presentation.
  const auto& record = cell.mission ? cell.mission->missionData() : nullptr;
  const bool waiting = record && record->can_receive;
  const bool received = record && !record->can_receive && record->is_cleared;
  MissionScrollViewItemDispData* shown = waiting ? m_ClearData.get() : received ? m_AlreadyReceivedData.get() : m_BaseData.get();
  // All three parts are visited because a row set up again may still show the part of its previous
  // cell.
  for (MissionScrollViewItemDispData* part : {m_BaseData.get(), m_ClearData.get(), m_AlreadyReceivedData.get()}) {
    if (!part) continue;
    part->sceneObject().SetActive(part == shown);
    ForwardMissionEvents(part, *this);
  }
  if (shown) shown->Setup(this, cell);
}

void MissionScrollViewItem::OnUpdateState() {
  MissionScrollViewItemDispData* base = m_BaseData.get();
  // activeInHierarchy is also false when a parent is off, so rows in a hidden tab's list skip the
  // update.
  if (base && base->sceneObject().activeInHierarchy()) base->UpdateTimeLimit();
}

// Adds listeners without clearing any, unlike ForwardMissionEvents, so it must run once per item;
// a second run would double each press.
void MissionScrollView::OnCreateUIItem(MissionScrollViewItem* item) {
  eng::Ref<MissionScrollView> self(this);
  item->m_OnPressMission.AddListener([self](UIEvent::MissionActionData& action) {
    if (self) self->m_OnPressMission.Invoke(action);
  });
  item->m_OnPressCard.AddListener([self](CardDetailViewModel& model) {
    if (self) self->m_OnPressCard.Invoke(model);
  });
}

// ---- tab button

void MissionToggleViewItem::Setup(ActionLimitType limitType, int32_t count) {
  // The tab's own badge shows just a mark; the number goes to the separate badge that MissionView
  // fills through SetMissionBadge.
  if (CommonBadgeIcon* badge = m_BadgeIcon.get()) badge->DispExclamation(count > 0);
  if (CommonActionLimitViewItem* limit = m_ActionLimit.get()) limit->Setup(static_cast<int>(limitType));
}

void MissionToggleViewItem::SetIsOnWithoutNotify(bool on) {
  if (m_Toggle) m_Toggle->SetIsOnWithoutNotify(on);
}

// ---- view

void MissionView::Setup(const MissionViewModel& model) {
  const int32_t daily = CountOf(model, MissionType::MISSION);
  const int32_t achieve = CountOf(model, MissionType::ACHIEVEMENT);
  const int32_t special = CountOf(model, MissionType::EVENT);
  if (m_MissionToggle) m_MissionToggle->Setup(ActionLimitType::MISSION_DAILY, daily);
  if (m_AchieveToggle) m_AchieveToggle->Setup(ActionLimitType::MISSION_ACHIEVE, achieve);
  if (m_SpecialToggle) m_SpecialToggle->Setup(ActionLimitType::MISSION_EVENT, special);
  SetMissionBadge(m_MissionBadge.get(), daily);
  SetMissionBadge(m_AchiveBadge.get(), achieve);
  SetMissionBadge(m_SpecialBadge.get(), special);
  // Set without notification, so drawing a tab does not re-enter the OnChangedToggle handlers and
  // announce a type change.
  SetToggleIsOn(model.missionType);

  const char* title = nullptr;
  const char* overview = nullptr;
  MissionScrollView* shown = nullptr;
  eng::SceneObject* footer = nullptr;
  switch (model.missionType) {
    case MissionType::ACHIEVEMENT: {
      title = "Mission_Achieve";
      overview = "Mission_AchieveOverview";
      shown = m_AchieveScrollView.get();
      footer = m_FooterAchieveArea.get();
      if (m_AchieveClearNum) {
        // Counts cleared rows of this model, skipping null rows and rows without a record: two
        // cleared, one open and one null give 2.
        int32_t cleared = 0;
        if (model.missionModels)
          for (const auto& row : *model.missionModels)
            if (row && row->missionData() && row->missionData()->is_cleared) ++cleared;
        const auto master = MasterDataManager::MasterDataSet();
        // Without master data the total is shown as 0.
        const int64_t total = master ? static_cast<int64_t>(master->GetMissionList().size()) : 0;
        m_AchieveClearNum->SetText(UI::T::_("Mission_AchieveClearNum", {cleared, total}));
      }
      break;
    }
    case MissionType::EVENT:
      title = "Mission_Special";
      overview = "Mission_SpecialOverview";
      shown = m_SpecialScrollView.get();
      footer = m_FooterSpecialArea.get();
      break;
    case MissionType::MISSION:
      title = "Mission_Mission";
      overview = "Mission_MissionOverview";
      shown = m_MissionScrollView.get();
      footer = m_FooterMissionArea.get();
      break;
    // Any other type, such as NONE, stops here: toggles and badges are already updated, while
    // title, lists and footers keep their earlier state.
    default: return;
  }
  if (m_SubTitle) m_SubTitle->SetText(UI::T::_(title));
  if (m_Overview) m_Overview->SetText(UI::T::_(overview));
  for (MissionScrollView* list : {m_MissionScrollView.get(), m_AchieveScrollView.get(), m_SpecialScrollView.get()})
    ShowMissionList(list, list == shown);
  FillList(shown, model);
  for (eng::SceneObject* area : {m_FooterMissionArea.get(), m_FooterAchieveArea.get(), m_FooterSpecialArea.get()}) {
    ShowMissionArea(area, area == footer);
    // Two of the areas have just been switched off, so the search passes true to reach buttons on
    // inactive objects too.
    if (auto* receiveAll = area ? area->GetComponentInChildren<CommonButtonViewItem>(true) : nullptr)
      receiveAll->Setup(UI::T::_("Mission_ReceiveAll"));
  }
}

void MissionView::FillList(MissionScrollView* list, const MissionViewModel& model) {
  if (!list) return;
  // Unset and empty rows are treated alike; noItem travels along to decide on the empty notice.
  if (!model.missionModels || model.missionModels->empty()) {
    list->Reset(model.noItem, "");
    return;
  }
  std::vector<MissionScrollCellData> cells;
  // Each cell carries its own copy of canChange, so a later change in the model reaches the rows
  // only through another fill.
  for (const auto& row : *model.missionModels) cells.push_back({row, model.canChange});
  list->Setup(this, cells);
}

void MissionView::SetToggleIsOn(MissionType type) {
  if (m_MissionToggle) m_MissionToggle->SetIsOnWithoutNotify(type == MissionType::MISSION);
  if (m_AchieveToggle) m_AchieveToggle->SetIsOnWithoutNotify(type == MissionType::ACHIEVEMENT);
  if (m_SpecialToggle) m_SpecialToggle->SetIsOnWithoutNotify(type == MissionType::EVENT);
}

// The off half of a change is dropped, so moving between tabs reports only the newly chosen type.
void MissionView::OnChangedToggleMission(bool on) {
  if (on) m_OnChangedMissionType.Invoke(MissionType::MISSION);
}

void MissionView::OnChangedToggleAchieve(bool on) {
  if (on) m_OnChangedMissionType.Invoke(MissionType::ACHIEVEMENT);
}

void MissionView::OnChangedToggleSpecial(bool on) {
  if (on) m_OnChangedMissionType.Invoke(MissionType::EVENT);
}

}  // namespace Vantor
