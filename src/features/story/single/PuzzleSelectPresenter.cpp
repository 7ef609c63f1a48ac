/*
 * Derives the state of each puzzle row from one progress number and reacts to the view's presses.
 * Setup fills the model before loading the view, and OnLoaded hands it over and connects the
 * events. A stage press acts at once, with a toast or a change to the battle sequence, while a
 * help press just sets a flag that OnUpdateSelect notices on a later update.
 */
#include "features/story/single/PuzzleSelectPresenter.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/rules/BattleConstDefines.h"
#include "core/app/ConstDefines.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor::UI {

void PuzzleSelectPresenter::Setup() {
  const auto player = PlayerDataManager::GetPlayerDataSet();
  // Without a progress record nothing is cleared yet.
  m_Progress = player && player->t_puzzle_progress ? player->t_puzzle_progress->progress : 0;
  model = std::make_shared<PuzzleSelectViewModel>();
  const auto master = MasterDataManager::MasterDataSet();
  if (master && master->m_puzzle_list) {
    for (const auto& puzzle : *master->m_puzzle_list) {
      if (!puzzle) continue;
      PuzzleSelectScrollCellData cell;
      cell.id = puzzle->id;
      cell.title = puzzle->name.value_or("");
      cell.reward = CommonRewardViewItemModel::Build(puzzle->reward_type, puzzle->reward_id, puzzle->reward_num, "",
                                                     ConstDefines::CardDisplayType::Type_05,
                                                     ConstDefines::CardDetailPlace::HOME);
      // With a progress of 3, ids 1 to 3 are cleared, 4 is neither cleared nor locked, and 5
      // onwards are locked. With 0, id 1 is the open one.
      cell.cleared = puzzle->id <= m_Progress;
      cell.locked = puzzle->id > m_Progress + 1;
      cell.onEndAutoScroll = OnEndAutoScroll();
      model->cells.push_back(std::move(cell));
    }
  }
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void PuzzleSelectPresenter::OnLoaded(PuzzleSelectView& view) {
  view.Setup(model);
  // The listeners live in the view and may be called when the presenter is gone, so they hold this
  // reference and look the presenter up at each call.
  NodeRef<PuzzleSelectPresenter> self(this);
  view.m_OnPressPuzzleStage.AddListener([self](int32_t id) {
    if (PuzzleSelectPresenter* p = self.get()) p->OnPressPuzzleStage(id);
  });
  // Progress serves as a row index counted from 0: a progress of 3 scrolls to the fourth row,
  // which is the open puzzle 4 as long as the ids run from 1 in list order.
  view.m_OnPressGoToLatest.AddListener([self] {
    if (PuzzleSelectPresenter* p = self.get())
      if (PuzzleSelectView* v = p->view()) v->ScrollToIndex(p->m_Progress);
  });
  view.m_OnPressSubTutorial.AddListener(eng::WeakRelay(self, &PuzzleSelectPresenter::m_Flag, Flag::OnPressSubTutorial));
  // Passes the view's event on to the stream that Setup gave to the cells.
  view.m_OnEndAutoScroll.AddListener([self] {
    if (PuzzleSelectPresenter* p = self.get()) p->onEndAutoScroll->OnNext(rx::Unit{});
  });
  view.m_OnPressClose.AddListener(WeakClose(self));
}

void PuzzleSelectPresenter::OnPressPuzzleStage(int32_t puzzleId) {
  // The same limit as the locked mark in Setup, so the two must change together: with a progress
  // of 3, id 4 passes and id 5 gets the toast.
  if (m_Progress + 1 < puzzleId) {
    StartSubState(ToastData::Build(ToastType::CommonImpossible, T::_("Puzzle_Stage"), T::_("Puzzle_StageDescription"))
                      ->SubState(*this));
    return;
  }
  VM* owner = vm();
  if (owner && owner->cache) {
    // The cache entry names the battle type and puzzle, and is stored before the sequence change
    // so that it is in place when the match sequence starts.
    auto entry = std::make_shared<BattleMatchCache>();
    entry->battleType = BattleConstDefines::BattleType::Puzzle;
    entry->puzzleId = puzzleId;
    owner->cache->Set(CacheKey::BattleMatch, entry);
  }
  if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
    manager->ChangeSequence(SequenceType::BattleMatch, manager->GetSequenceChangeScreenEffectType(SequenceType::BattleMatch),
                            false);
}

void PuzzleSelectPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::SubTutorial: UpdateSubTutorial(state); break;
    case State::WaitSelect:
      // Tested, not taken: the help state clears it once the pages close.
      if (m_Flag.HasFlag(Flag::OnPressSubTutorial)) state.SetState(static_cast<int>(State::SubTutorial), true);
      break;
  }
}

// Serves both the first visit and the help press. On enter, pages already read are skipped unless
// the flag shows a request; without player data they count as unread and open.
void PuzzleSelectPresenter::UpdateSubTutorial(SubState& state) {
  if (state.IsOnEnter()) {
    const auto player = PlayerDataManager::GetPlayerDataSet();
    const bool read = player && player->IsReadSubTutorial(static_cast<int32_t>(SubTutorialType::Puzzle));
    if (!m_Flag.HasFlag(Flag::OnPressSubTutorial) && read) {
      state.SetState(static_cast<int>(State::WaitSelect), true);
      return;
    }
    IUIPresenter* screen = CreateScreen(vm(), UIType::SubTutorial);
    m_SubTutorial.Await(screen);
    if (auto* help = dynamic_cast<SubTutorialPresenter*>(screen)) help->Setup(SubTutorialType::Puzzle);
  }
  if (!m_SubTutorial.Take()) return;
  // Cleared before going back, since WaitSelect would otherwise find the flag still set and open
  // the help again.
  m_Flag.DelFlag(Flag::OnPressSubTutorial);
  state.SetState(static_cast<int>(State::WaitSelect), true);
}

}  // namespace Vantor::UI
