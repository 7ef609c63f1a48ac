/*
 * Draws one sheet of beginner missions and reports how far its animations have come. Setup fills
 * the slots and pictures from the view model and puts every filled slot in its resting state; the
 * presenter then triggers the stamps, the overlay and the sheet animation, and polls the
 * completion checks between them. Presses travel the other way, from slot to view to the
 * presenter's listeners, and the view does not change the model itself.
 */
#include "features/home/mission/NewbieMissionView.h"

#include <algorithm>

#include "assets/PathUtility.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

namespace Vantor {

namespace {

bool AnimationEnded(const eng::anim::Animator* animator) {
  // A missing animator counts as finished, so whoever waits on it is not held up forever.
  if (!animator) return true;
  // normalizedTime reaches 1.0 after one full pass of the state's animation; only layer 0 is
  // looked at.
  return animator->GetCurrentStateInfo(0).normalizedTime >= 1.0f;
}

}  // namespace

const char* NewbieMissionItem::TriggerOf(AnimeType type) {
  switch (type) {
    case AnimeType::Idle: return "idle";
    case AnimeType::Online: return "online";
    case AnimeType::Offline: return "offline";
  }
  return "idle";
}

void NewbieMissionItem::Play(AnimeType type) {
  if (eng::anim::Animator* a = m_Animator.get()) a->SetTrigger(TriggerOf(type));
}

bool NewbieMissionItem::IsAnimCompleted() const { return AnimationEnded(m_Animator.get()); }

void NewbieMissionItem::OnPressChangeSequence() {
  // A slot has no mission until ChangeSheet gives it a row, and a press before that is dropped.
  if (newbieMission) m_OnPressChangeSequence.Invoke(newbieMission->id, newbieMission->sequence_id);
}

// Idle and Open carry the sheet number while Close is shared: sheet 2 gives "Idle2", "Open2" and
// "Close", sheet 3 gives an empty string, which Play takes as nothing to do.
std::string NewbieMissionCompleteView::TriggerOf(int32_t sheetNo, AnimeType type) {
  if (sheetNo != 1 && sheetNo != 2) return {};
  switch (type) {
    case AnimeType::Idle: return Korvet::Format("Idle{0}", sheetNo);
    case AnimeType::Open: return Korvet::Format("Open{0}", sheetNo);
    case AnimeType::Close: return "Close";
  }
  return {};
}

void NewbieMissionCompleteView::Play(int32_t sheetNo, AnimeType type) {
  const std::string trigger = TriggerOf(sheetNo, type);
  if (eng::anim::Animator* a = m_Animator.get(); a && !trigger.empty()) a->SetTrigger(trigger);
}

bool NewbieMissionCompleteView::IsOpenAnimCompleted(int32_t sheetNo) const {
  const eng::anim::Animator* a = m_Animator.get();
  if (!a) return true;
  const eng::anim::AnimatorStateInfo info = a->GetCurrentStateInfo(0);
  // The name is tested as well as the time, because the state shown before Open may itself stand
  // at 1.0 or more and would pass for a finished opening.
  return info.IsName(Korvet::Format("Open{0}", sheetNo)) && info.normalizedTime >= 1.0f;
}

void NewbieMissionView::Setup(std::shared_ptr<NewbieMissionViewModel> value, IManagedResourceUser& user) {
  model = std::move(value);
  if (!model) return;
  ChangeSheet();
  const std::string& atlas = PathUtility::UIAtlasBeginnerMissionPath;
  const std::pair<ManagedAtlasSprite*, const char*> pictures[] = {
      {&m_TitleImage, NewbieMissionViewModel::kTitleSprite},
      {&m_WindowFrameImage, NewbieMissionViewModel::kWindowFrameSprite},
      {&m_BackgroundImage, NewbieMissionViewModel::kBackgroundSprite},
      {&m_RewardImage, NewbieMissionViewModel::kCompleteRewardSprite},
  };
  // A picture without an image is skipped. The pattern takes the sheet number, so sheet 2 loads
  // "ui_beginner_logo2" as its title.
  for (const auto& [picture, pattern] : pictures)
    if (picture->image()) picture->LoadAsync(user, atlas, model->SpriteName(pattern), false);
  const int32_t sheet = model->currentSheetNo;
  const bool complete = model->IsCompleteSheet(sheet);
  if (m_PrevObj) m_PrevObj->SetActive(sheet >= 2);
  // The way forward opens only from a completed sheet with another one behind it: with sheetNoMax
  // 2, sheet 1 shows the arrow once complete and sheet 2 never does.
  if (m_NextObj) m_NextObj->SetActive(complete && model->sheetNoMax >= sheet + 1);
  if (NewbieMissionCompleteView* overlay = m_CompleteView.get()) {
    const bool completedJustNow = model->newbieList && model->newbieList->completed_sheet_no >= 1;
    // A sheet completed earlier shows its overlay at rest. One completed just now starts closed,
    // so that the presenter can play the opening after the stamps.
    overlay->Play(sheet, !completedJustNow && complete ? NewbieMissionCompleteView::AnimeType::Idle
                                                       : NewbieMissionCompleteView::AnimeType::Close);
  }
}

void NewbieMissionView::ChangeSheet() {
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return;
  MasterData::MasterRows<MasterData::MNewbieMission> rows = master->GetNewbieMissionList(model->currentSheetNo);
  // Null rows and rows at position 0 get no slot. They are removed before the slots are filled, so
  // the remaining rows take the slots without gaps.
  rows.erase(std::remove_if(rows.begin(), rows.end(), [](const auto& row) { return !row || row->position == 0; }),
             rows.end());
  // With no rows left the slots keep what they showed before.
  if (rows.empty()) return;
  for (size_t i = 0; i < m_ItemList.size(); ++i) {
    NewbieMissionItem* item = m_ItemList[i].get();
    if (!item) continue;
    // Spare slots beyond the sheet's rows show nothing.
    item->sceneObject().SetActive(i < rows.size());
    if (i >= rows.size()) continue;
    const auto& row = rows[i];
    item->newbieMission = row;
    if (item->m_Description) item->m_Description->SetText(row->description.value_or(""));
    if (item->m_RewardItem)
      item->m_RewardItem->Setup(nullptr, CommonRewardViewItemModel::Build(row->reward1_type, row->reward1_id,
                                                                         row->reward1_num, "",
                                                                         ConstDefines::CardDisplayType::Type_05,
                                                                         ConstDefines::CardDetailPlace::HOME));
    // Setup runs again on paging and on the next sheet; without the removal a slot would gather
    // listeners and pass one press on several times.
    item->m_OnPressChangeSequence.RemoveAllListeners();
    eng::Ref<NewbieMissionView> self(this);
    item->m_OnPressChangeSequence.AddListener([self](int32_t id, int32_t sequence) {
      if (self) self->m_OnPressChangeSequence.Invoke(id, sequence);
    });
    Debug::Log(Korvet::Format("初心者ミッション: id={0}", row->id));
    // Missions achieved just now are not in clearedList, so they start as Idle like open ones and
    // wait for PlayStamp.
    if (model->IsClearedBefore(row->id)) {
      item->Play(NewbieMissionItem::AnimeType::Offline);
      Debug::Log(Korvet::Format("Cleard Mission:{0}", row->id));
    } else {
      item->Play(NewbieMissionItem::AnimeType::Idle);
      Debug::Log(Korvet::Format("No Clear Mission:{0}", row->id));
    }
  }
}

void NewbieMissionView::PlayStamp() {
  if (!model) return;
  for (int32_t id : model->recievedIdList)
    for (const auto& ref : m_ItemList) {
      NewbieMissionItem* item = ref.get();
      // A spare slot keeps the mission of an earlier sheet when it is hidden, so the id alone
      // could match a slot the player can't see.
      if (!item || !item->newbieMission || item->newbieMission->id != id || !item->sceneObject().activeSelf()) continue;
      item->Play(NewbieMissionItem::AnimeType::Online);
      Debug::Log(Korvet::Format("PlayStamp:id = {0}", id));
    }
}

bool NewbieMissionView::IsCompleteAllAnimation() const {
  for (const auto& ref : m_ItemList)
    // A hidden spare slot does not animate.
    if (const NewbieMissionItem* item = ref.get(); item && item->sceneObject().activeSelf() && !item->IsAnimCompleted())
      return false;
  return true;
}

void NewbieMissionView::PlaySheet(const char* trigger) {
  if (eng::anim::Animator* a = m_SheetAnimator.get()) a->SetTrigger(trigger);
}

void NewbieMissionView::OnPressNext() {
  if (model) m_OnSelectPage.Invoke(model->PageFrom(1), PagingType::Next);
}

void NewbieMissionView::OnPressPrev() {
  if (model) m_OnSelectPage.Invoke(model->PageFrom(-1), PagingType::Prev);
}

}  // namespace Vantor
