/*
 * Works out the open areas and the selected area and stage from a world and the player's progress,
 * and keeps view and map in step with them. Setup selects before the view exists; OnLoaded selects
 * again, draws the page and connects the view's events. Some events act at once, while others only
 * set a flag that OnUpdateSelect picks up in WaitSelect to open a child screen or dialog, whose
 * closing leads back there. Progress counts what is cleared, so the next area or stage is progress
 * + 1, and stageProgress belongs to the area after the last cleared one.
 */
#include "features/story/map/AreaSelectPresenter.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

#include "assets/T.h"
#include "cards/CardDetailViewModel.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/player/PlayerPrefsController.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/story/map/MapSettings.h"
#include "features/story/map/ScenarioSelectPresenter.h"
#include "features/story/map/StageScreenOpen.h"
#include "features/story/map/StageSelectPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor::UI {

namespace {

// The stored list of cleared worlds: a blank text is no entry.
std::vector<std::string> SplitWorldList(const std::string& text) {
  std::vector<std::string> out;
  if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return out;
  std::string entry;
  std::istringstream in(text);
  while (std::getline(in, entry, ',')) out.push_back(entry);
  // getline gives no empty last entry after a trailing comma, so it is added by hand: "1,2,"
  // becomes "1", "2" and "".
  if (!text.empty() && text.back() == ',') out.emplace_back();
  return out;
}

// The reverse of SplitWorldList: "1", "2" and "" become "1,2," again, so saving does not alter the
// other entries.
std::string JoinWorldList(const std::vector<std::string>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    out += list[i];
  }
  return out;
}

// The highest stage index of the area that passes `keep`, or 0.
template <class Keep>
int32_t HighestStage(const AreaViewModel* area, Keep keep) {
  // 0 stands for no area or no stage that passes. Null stages are skipped, and the stage's own
  // index counts, not its key in the map.
  int32_t best = 0;
  if (!area) return best;
  for (const auto& [index, stage] : area->stageViewModels)
    if (stage && keep(stage->stageIndex)) best = std::max(best, stage->stageIndex);
  return best;
}

}  // namespace

void AreaSelectPresenter::Setup(std::shared_ptr<WorldViewModel> world, StoryProgressModel _progress) {
  worldViewModel = std::move(world);
  progress = _progress;
  SelectLatestArea();
  // Must follow SelectLatestArea, because the stage is looked up in the area selected there.
  selectStageIndex = GetLastStageIndex();
  LoadViewAsync(MapSettings::GetAreaSelectPrefabPath(worldViewModel ? worldViewModel->assetName : std::string()));
  Open(false);
  // The map is told right away and does not wait for the view to load.
  Notity(MapControllData::Event::OnSelectStage);
}

// Areas up to one past the last cleared are open: with areaProgress 2 these are areas 1, 2 and 3.
std::vector<int32_t> AreaSelectPresenter::AreaIndexes() const {
  std::vector<int32_t> out;
  if (!worldViewModel) return out;
  for (const auto& [key, area] : worldViewModel->areaViewModels)
    if (area && area->areaIndex <= progress.areaProgress + 1) out.push_back(area->areaIndex);
  std::sort(out.begin(), out.end());
  // unique only removes neighbours, so the sort has to come first. Page relies on the list being
  // sorted and free of duplicates.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void AreaSelectPresenter::SelectLatestArea() {
  const std::vector<int32_t> indexes = AreaIndexes();
  // Without an open area both become 0. The last entry is the highest, as the list is ascending.
  maxAreaIndex = selectAreaIndex = indexes.empty() ? 0 : indexes.back();
}

std::shared_ptr<AreaViewModel> AreaSelectPresenter::SelectedArea() const {
  if (!worldViewModel) return nullptr;
  for (const auto& [key, area] : worldViewModel->areaViewModels)
    if (area && area->areaIndex == selectAreaIndex) return area;
  return nullptr;
}

bool AreaSelectPresenter::IsLastStageClear() const {
  return worldViewModel && worldViewModel->IsLastStageClear(progress);
}

// The stage to preselect is the furthest one within reach. With stageProgress 3 it is stage 4, or
// stage 3 if the area ends there; once the world's last stage is cleared it is the area's highest.
int32_t AreaSelectPresenter::GetLastStageIndex() const {
  const std::shared_ptr<AreaViewModel> area = SelectedArea();
  if (IsLastStageClear()) return HighestStage(area.get(), [](int32_t) { return true; });
  const int32_t reach = progress.stageProgress + 1;
  return HighestStage(area.get(), [reach](int32_t index) { return index <= reach; });
}

// The highest cleared stage of the selected area. With areaProgress 2 and stageProgress 3, area 3
// is cleared up to stage 3, while areas 1 and 2 count as cleared to their highest stage.
int32_t AreaSelectPresenter::GetAreaClearStageIndex() const {
  const std::shared_ptr<AreaViewModel> area = SelectedArea();
  if (selectAreaIndex >= progress.areaProgress + 1) {
    const int32_t cleared = progress.stageProgress;
    return HighestStage(area.get(), [cleared](int32_t index) { return index <= cleared; });
  }
  return HighestStage(area.get(), [](int32_t) { return true; });
}

void AreaSelectPresenter::ShowPage(AreaSelectView& view) {
  const std::shared_ptr<AreaViewModel> area = SelectedArea();
  if (!area) return;
  // This counts all areas of the world, not just the opened ones that AreaIndexes returns.
  const int32_t count = worldViewModel ? static_cast<int32_t>(worldViewModel->areaViewModels.size()) : 0;
  view.Setup(*area, selectStageIndex, count, GetAreaClearStageIndex());
}

void AreaSelectPresenter::SetLatest(AreaSelectView& view) {
  SelectLatestArea();
  selectStageIndex = GetLastStageIndex();
  ShowPage(view);
}

void AreaSelectPresenter::Notity(MapControllData::Event type) {
  VM* owner = vm();
  if (!owner || !owner->subscription) return;
  owner->subscription->Notify(std::make_shared<MapControllData>(
      MapControllData{type, worldViewModel ? worldViewModel->worldId : 0, selectAreaIndex, selectStageIndex}));
}

// The stored list makes the dialog appear once: the flag is raised only when the world is newly
// added. Stored "1,3" with world 2 cleared becomes "1,3,2". A listed world that no longer counts
// as cleared is taken out, so the dialog can come again later.
void AreaSelectPresenter::RememberLastStageClear() {
  const std::string stored = PlayerPrefsController::LoadWorldLastStageClaer();
  Debug::Log(Korvet::Format("Load lastStageClear:{0}", stored));
  std::vector<std::string> list = SplitWorldList(stored);
  const std::string key = std::to_string(progress.worldId);
  const auto found = std::find(list.begin(), list.end(), key);
  const bool clear = IsLastStageClear();
  if (clear && found == list.end()) {
    list.push_back(key);
    const std::string joined = JoinWorldList(list);
    PlayerPrefsController::SaveWorldLastStageClear(joined);
    Debug::Log(Korvet::Format("Add lastStageClear:{0}", joined));
    flag.AddFlag(Flag::OnLastStageClear);
  } else if (!clear && found != list.end()) {
    list.erase(found);
    const std::string joined = JoinWorldList(list);
    PlayerPrefsController::SaveWorldLastStageClear(joined);
    Debug::Log(Korvet::Format("Remove lastStageClear:{0}", joined));
  }
}

// Prev and Next move to another area; any other action keeps the area but still selects its stage
// anew, redraws and tells the map.
void AreaSelectPresenter::Page(UIEvent::PageAction action) {
  if (action == UIEvent::PageAction::Prev || action == UIEvent::PageAction::Next) {
    // The model leaves out areas without stages, so the neighbours are those of the sorted list.
    const std::vector<int32_t> indexes = AreaIndexes();
    if (!indexes.empty()) {
      const auto at = std::lower_bound(indexes.begin(), indexes.end(), selectAreaIndex);
      const int32_t count = static_cast<int32_t>(indexes.size());
      int32_t position = static_cast<int32_t>(at - indexes.begin());
      // When the selected area is not in the list, lower_bound points at the next higher one. With
      // areas 1, 2, 4 and area 3 selected it gives position 2; Next steps back first and lands on
      // area 4, Prev goes to position 1, area 2.
      if (at == indexes.end() || *at != selectAreaIndex) position = action == UIEvent::PageAction::Next ? position - 1 : position;
      position += action == UIEvent::PageAction::Next ? 1 : -1;
      // Wraps at both ends. The count is added because % keeps the minus sign: with 3 areas,
      // position -1 becomes 2 and position 3 becomes 0.
      position = ((position % count) + count) % count;
      selectAreaIndex = indexes[static_cast<size_t>(position)];
    }
  }
  selectStageIndex = GetLastStageIndex();
  if (AreaSelectView* v = view()) ShowPage(*v);
  Notity(MapControllData::Event::OnSelectStage);
}

void AreaSelectPresenter::OnLoaded(AreaSelectView& view) {
  SetLatest(view);
  // Event worlds are kept out of the stored list and so do not raise the dialog flag.
  if (worldViewModel && !worldViewModel->IsEventWorld()) RememberLastStageClear();

  NodeRef<AreaSelectPresenter> self(this);
  view.onSelectChapter().AddListener(eng::WeakForward(self, &AreaSelectPresenter::Page));
  view.onSelectStage().AddListener([self](int32_t index) {
    if (AreaSelectPresenter* p = self.get()) {
      p->selectStageIndex = index;
      // A press only sets a flag; the detail screen opens from OnUpdateSelect, and only while it
      // is in WaitSelect.
      p->flag.AddFlag(Flag::OnPressStage);
    }
  });
  view.onActiveStage().AddListener([self](int32_t index) {
    AreaSelectPresenter* p = self.get();
    if (!p) return;
    // Centring a stage takes effect at once, unlike a press: the view is updated and the map is
    // told, with no change of state.
    p->selectStageIndex = index;
    if (AreaSelectView* v = p->view())
      if (auto area = p->SelectedArea()) v->UpdateStage(*area, index);
    p->Notity(MapControllData::Event::OnSelectStage);
  });
  view.onPressCardDetail().AddListener([self](MasterData::MCard& card) {
    if (AreaSelectPresenter* p = self.get()) {
      // The card is copied, so selectCard does not depend on the view's own object when the detail
      // opens later.
      p->selectCard = std::make_shared<MasterData::MCard>(card);
      p->flag.AddFlag(Flag::OnPressCardDetail);
    }
  });
  view.onPressLatest().AddListener([self] {
    AreaSelectPresenter* p = self.get();
    if (!p) return;
    if (AreaSelectView* v = p->view()) p->SetLatest(*v);
    p->Notity(MapControllData::Event::OnSelectStage);
  });
  view.onPressCancel().AddListener([self] {
    AreaSelectPresenter* p = self.get();
    if (!p) return;
    // The world kind and the VM are read before Close, so that nothing needs the presenter
    // afterwards. Only a main-story world, with an eventId below 1, sends the map back to the
    // world select.
    const bool mainStory = p->worldViewModel && p->worldViewModel->eventId < 1;
    VM* owner = p->vm();
    p->Close(nullptr, false);
    if (mainStory && owner && owner->subscription)
      owner->subscription->Notify(std::make_shared<MapControllData>(
          MapControllData{MapControllData::Event::ReturnWorldSelect, 0, 0, 0}));
  });
}

void AreaSelectPresenter::OnUpdateSelect(SubState& state) {
  const bool entered = state.IsOnEnter();
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      // The order sets the priority. A flag further down is not tested while an earlier one is
      // set, so it waits for a later update in WaitSelect.
      if (flag.OneTimeFlag(Flag::OnPressStage)) {
        state.SetState(static_cast<int>(State::StageDetail), true);
      } else if (flag.OneTimeFlag(Flag::OnPressCardDetail)) {
        state.SetState(static_cast<int>(State::CardDetail), true);
      } else if (flag.OneTimeFlag(Flag::OnLastStageClear)) {
        state.SetState(static_cast<int>(State::LastStageClear), true);
      }
      break;
    case State::StageDetail:
      if (entered) OpenStageDetail();
      break;
    case State::CardDetail:
      if (entered) OpenCardDetail();
      break;
    case State::LastStageClear:
      if (entered) OpenLastStageClear();
      break;
  }
}

void AreaSelectPresenter::BackToWaitSelect() {
  if (SubState* s = selectState()) s->SetState(static_cast<int>(State::WaitSelect));
}

void AreaSelectPresenter::OpenStageDetail() {
  const std::shared_ptr<AreaViewModel> area = SelectedArea();
  const std::shared_ptr<StageViewModel> stage = area ? area->stageViewModels.Find(selectStageIndex) : nullptr;
  // Only battle and story stages have a screen; anything else goes straight back to waiting.
  const bool known = stage && (stage->stageType == StageType::Battle || stage->stageType == StageType::Story);
  // Runs when the child screen closes. The map is told of the plain selection again, which ends
  // the detail view there, before the presenter waits for input. The cast holds because this
  // presenter is the opener passed in below.
  auto back = [](UIPresenterBase& opener, const UIAnswerPtr&) {
    auto& self = static_cast<AreaSelectPresenter&>(opener);
    self.Notity(MapControllData::Event::OnSelectStage);
    self.BackToWaitSelect();
  };
  IUIPresenter* screen = nullptr;
  if (known && stage->stageType == StageType::Story) {
    screen = OpenStageChild(*this, UIType::Stage_Scenario, back);
    if (auto* scenario = dynamic_cast<ScenarioSelectPresenter*>(screen)) scenario->Setup(area, stage);
  } else if (known) {
    screen = OpenStageChild(*this, UIType::Stage_Select, back);
    if (auto* select = dynamic_cast<StageSelectPresenter*>(screen)) select->Setup(area, stage);
  }
  // Covers an unknown stage type, a missing stage and a screen that could not be created; in none
  // of them would a callback lead back to WaitSelect.
  if (!screen) {
    BackToWaitSelect();
    return;
  }
  // Sent only once a screen is there, so the map does not switch to the detail for nothing.
  Notity(MapControllData::Event::OnSelectStageDetail);
}

void AreaSelectPresenter::OpenCardDetail() {
  if (!selectCard) {
    BackToWaitSelect();
    return;
  }
  auto model = std::make_shared<CardDetailViewModel>(
      CardDetailViewModel::Build(selectCard->id, ConstDefines::CardDisplayType::Type_11, false));
  CardDetailPresenter::OpenFrom(*this, static_cast<int>(State::WaitSelect), ConstDefines::CardDetailPlace::PACK_CARDS,
                                std::move(model), {});
}

void AreaSelectPresenter::OpenLastStageClear() {
  NodeRef<AreaSelectPresenter> self(this);
  auto dialog = SystemDialogViewModel::Build(T::_("World_LastStageClearTitle"), T::_("World_LastStageClearMessage"))
                    ->CloseListener(eng::WeakListener(self, &AreaSelectPresenter::BackToWaitSelect));
  VM* owner = vm();
  // A dialog that was not shown never calls its close listener, so the return to WaitSelect is
  // made here; otherwise the screen would stay in LastStageClear and ignore presses.
  if (!owner || !dialog->Presenter(*owner)) BackToWaitSelect();
}

}  // namespace Vantor::UI
