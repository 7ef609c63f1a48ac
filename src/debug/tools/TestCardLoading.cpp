/*
 * Times loading a list of cards one after another by two routes, plain prefab and pool, and writes
 * totals and averages to a text. A button press leaves a flag and a mode index on the presenter;
 * its Wait state picks them up and Run builds a runner node. The runner is polled through
 * OnUpdateState: it has at most one load pending, spreads cards over three reused slots, and
 * FinishMode selects the next mode until both are done. The presenter then formats the runner's
 * result fields and kills it.
 */
#include "debug/tools/TestCardLoading.h"

#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "cards/CardPoolManager.h"
#include "cards/ICardExtension.h"
#include "core/app/ConstDefines.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "data/master/MCard.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/ui/Controls.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

using RunnerState = TestCardLoadingRunner::State;

// `start` must be FromDefault or FromPool. A runner started in Complete would report itself
// finished at once, with all results still zero.
TestCardLoadingRunner::TestCardLoadingRunner(IBehaviour* parent, eng::Transform* transform,
                                             eng::Ref<TestCardLoadingView> view,
                                             std::vector<std::shared_ptr<const ICard>> tests, State start)
    : NUIBehaviour(parent, transform), view(std::move(view)), tests(std::move(tests)) {
  state().SetState(static_cast<int32_t>(start), true);
}

TestCardLoadingRunner::~TestCardLoadingRunner() = default;

// Without a view, or with an unassigned anchor, cards are parented to the runner's own transform
// instead.
eng::Transform* TestCardLoadingRunner::Anchor(int32_t slot) const {
  TestCardLoadingView* v = view.get();
  if (!v) return refTransform();
  const eng::Ref<eng::Transform>& anchor = slot == 0 ? v->m_CardAnchor : slot == 1 ? v->m_CardAnchor2 : v->m_CardAnchor3;
  return anchor ? anchor.get() : refTransform();
}

void TestCardLoadingRunner::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<RunnerState>(s.GetState())) {
    case RunnerState::FromDefault:
    case RunnerState::FromPool: {
      const bool pool = s.IsState(static_cast<int32_t>(RunnerState::FromPool));
      // Entering falls through to UpdateMode, so the first card is started in the same step that
      // resets the mode.
      if (s.IsOnEnter()) EnterMode(pool);
      UpdateMode(pool);
      break;
    }
    case RunnerState::Complete:
      break;
  }
}

void TestCardLoadingRunner::EnterMode(bool pool) {
  // Start each mode from the same memory state: nothing left over from the other one.
  eng::Resources::UnloadUnusedAssets();
  eng::GC::Collect();
  index = 0;
  m_Loading = false;
  m_Loaded = false;
  // Created after the cleanup above, so unloading and collecting stay out of the mode's total.
  watch = std::make_unique<Korvet::StopWatch>(pool ? "プールからのカード読み込み" : "基本的なカード読み込み");
}

// Each call starts at most one load, and a finished one is noticed only in a later call, so the
// measured time includes the wait for the next update. With four cards, index runs from 0 to 3,
// and the NextCard that makes it 4 leads straight into FinishMode. An empty list finishes in the
// step that enters the mode.
void TestCardLoadingRunner::UpdateMode(bool pool) {
  if (m_Loading) {
    if (m_Loaded) {
      NextCard();
    } else if (LoadFailed(pool)) {
      // Not reset between modes, so a card that fails by both routes counts twice.
      ++failedCount;
      Debug::LogError(Korvet::Format("card load failed: {0}", tests[static_cast<size_t>(index)]->GetName().value_or("")));
      NextCard();
    } else {
      return;
    }
  }
  if (index < static_cast<int32_t>(tests.size())) {
    StartLoad(pool);
    return;
  }
  FinishMode(pool);
}

// Cards take the slots in turn: cards 0, 1 and 2 use slots 0, 1 and 2, and card 3 reuses the
// handle in slot 0.
void TestCardLoadingRunner::StartLoad(bool pool) {
  const int32_t slot = index % kSlots;
  const std::shared_ptr<const ICard>& card = tests[static_cast<size_t>(index)];
  watch2 = std::make_unique<Korvet::StopWatch>("カード読み込み:" + card->GetName().value_or(""));
  // Both flags are set before LoadAsync. If `loaded` ran inside that call, clearing m_Loaded
  // afterwards would lose the signal.
  m_Loading = true;
  m_Loaded = false;
  // The callback may outlive the runner, so it looks the node up again rather than capturing
  // `this`.
  NodeRef<TestCardLoadingRunner> self(this);
  auto loaded = [self] {
    if (TestCardLoadingRunner* runner = self.get()) runner->m_Loaded = true;
  };
  if (pool) {
    auto& handle = poolCardPrefabs[static_cast<size_t>(slot)];
    if (!handle) handle = std::make_unique<ManagedCard>(this, false, Anchor(slot));
    handle->LoadAsync(*this, card, loaded);
  } else {
    auto& handle = cardPrefabs[static_cast<size_t>(slot)];
    if (!handle) handle = std::make_unique<ManagedPrefab<>>(this, false, Anchor(slot));
    handle->LoadAsync(*this, PathUtility::GetUIPrefabCardPath(card->GetId(), ConstDefines::CardDisplayType::Type_01),
                      loaded);
  }
}

// Asked only while a load is pending and its callback has not run, so a card reported as loaded is
// never judged here.
bool TestCardLoadingRunner::LoadFailed(bool pool) {
  const size_t slot = static_cast<size_t>(index % kSlots);
  if (pool) {
    const ManagedCard* handle = poolCardPrefabs[slot].get();
    return !handle || (handle->resource() && handle->resource()->IsLoadingDone() && handle->resource()->HasError());
  }
  // A finished resource the handle could not make an instance of (no template) ends the card as well.
  ManagedPrefab<>* handle = cardPrefabs[slot].get();
  return !handle || handle->IsLoadFailed() ||
         (handle->resource() && handle->resource()->IsLoadingDone() && !handle->IsLoadingDone());
}

// Closes the card's own watch and moves on. The slot handle is not released here; it waits for its
// next card or for FinishMode.
void TestCardLoadingRunner::NextCard() {
  if (watch2) watch2->Dispose();
  watch2.reset();
  m_Loading = false;
  m_Loaded = false;
  ++index;
}

void TestCardLoadingRunner::FinishMode(bool pool) {
  // Released before the watch is read, so the cost of letting go of the cards is part of the
  // total.
  for (auto& handle : cardPrefabs)
    if (handle) handle->Release();
  for (auto& handle : poolCardPrefabs)
    if (handle) handle->Release();
  const double total = watch ? watch->GetResult() : 0.0;
  if (watch) watch->Dispose();
  watch.reset();
  // Failed cards count in the divisor too. The empty case avoids 0.0 / 0, a NaN that ResultText
  // would then cast to an integer.
  const double average = tests.empty() ? 0.0 : total / static_cast<double>(tests.size());
  if (pool) {
    totalTimeByPool = total;
    aveTimeByPool = average;
    poolComp = true;
  } else {
    totalTime = total;
    aveTime = average;
    defaultComp = true;
  }
  // Picks whichever mode has not run. After a start in FromPool, poolComp is set and defaultComp
  // is not, so FromDefault follows, and then Complete.
  const RunnerState next = !defaultComp ? RunnerState::FromDefault : !poolComp ? RunnerState::FromPool : RunnerState::Complete;
  state().SetState(static_cast<int32_t>(next), true);
}

TestCardLoadingPresenter::~TestCardLoadingPresenter() = default;

void TestCardLoadingPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(TestCardLoadingView::kViewAsset));
  Open(false);
}

void TestCardLoadingPresenter::OnLoaded(TestCardLoadingView& view) {
  NodeRef<TestCardLoadingPresenter> self(this);
  // A press only stores its request. One made during a run does not disturb the runner, because
  // testIndex is read when Run is entered.
  view.m_OnPressRun.AddListener([self](int32_t index) {
    if (TestCardLoadingPresenter* presenter = self.get()) {
      presenter->flag.AddFlag(Flag::Run);
      presenter->testIndex = index;
    }
  });
}

std::vector<std::shared_ptr<const ICard>> TestCardLoadingPresenter::GetTestCards() {
  std::vector<std::shared_ptr<const ICard>> cards;
  const auto master = MasterDataManager::MasterDataSet();
  // Without master data the list is empty, and the runner completes with averages of zero.
  if (!master || !master->m_card_list) return cards;
  for (const auto& card : *master->m_card_list)
    if (card && ICardExtension::IsPremiumSignCard(*card)) cards.push_back(card);
  return cards;
}

std::string TestCardLoadingPresenter::ResultText(const TestCardLoadingRunner& runner) {
  // The cast drops the fraction: an average of 0.0125 s is shown as 12 ms. Totals stay in seconds.
  const auto ms = [](double seconds) { return static_cast<int64_t>(seconds * 1000.0); };
  return Korvet::Format("結果\n合計時間(s){0}\n1枚あたり平均時間(ms){1}\nプール\n合計時間(s){2}\n1枚あたり平均時間(ms){3}",
                        runner.totalTime, ms(runner.aveTime), runner.totalTimeByPool, ms(runner.aveTimeByPool));
}

void TestCardLoadingPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      if (flag.OneTimeFlag(Flag::Run)) state.SetState(static_cast<int32_t>(State::Run), true);
      break;
    case State::Run: {
      if (state.IsOnEnter()) {
        // The index comes from a button event, so it is checked before the cast; Complete (2) is
        // refused as well.
        if (testIndex != static_cast<int32_t>(RunnerState::FromDefault) &&
            testIndex != static_cast<int32_t>(RunnerState::FromPool)) {
          Debug::LogError(Korvet::Format("no card loading mode {0}", testIndex));
          state.SetState(static_cast<int32_t>(State::Wait));
          return;
        }
        VM* owner = vm();
        // With no VM or fixed updater, the runner hangs under this screen instead.
        IBehaviour* root = owner && owner->fixedUpdater ? static_cast<IBehaviour*>(owner->fixedUpdater.get()) : this;
        _runner = MakeNode<TestCardLoadingRunner>(*root, refTransform(), eng::Ref<TestCardLoadingView>(view()),
                                                  GetTestCards(), static_cast<RunnerState>(testIndex));
      }
      TestCardLoadingRunner* runner = _runner.get();
      // Covers a runner that disappeared during the run: the screen goes back to waiting for a
      // press.
      if (!runner) {
        state.SetState(static_cast<int32_t>(State::Wait));
        return;
      }
      if (!runner->IsComplete()) return;
      // The text is built before Kill because it reads the runner's fields.
      if (TestCardLoadingView* v = view(); v && v->m_ResultText) v->m_ResultText->SetText(ResultText(*runner));
      runner->Kill();
      _runner = {};
      state.SetState(static_cast<int32_t>(State::Wait));
      break;
    }
  }
}

void TestCardLoadingPresenter::OnKill() {
  // Matters when the screen closes in mid-run; a finished run has already emptied _runner.
  if (TestCardLoadingRunner* runner = _runner.get()) runner->Kill();
  _runner = {};
  UIPresenter::OnKill();
}

void RegisterTestCardLoadingLayouts(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(TestCardLoadingView::kViewAsset);
  // A repeated call leaves the registered prefab as it is.
  if (registry.Contains(path)) return;
  registry.Add(path, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = layouts::WindowRoot(b, TestCardLoadingView::kViewAsset);
    auto& view = root.Add<TestCardLoadingView>();
    eng::PrefabNode result = root.Child("ResultText");
    result.Rect(eng::Anchor::MiddleCenter, {0, 240}, {600, 240});
    view.m_ResultText = &layouts::OutlinedLabel(result);
    const char* anchors[] = {"CardAnchor", "CardAnchor2", "CardAnchor3"};
    eng::Ref<eng::Transform>* slots[] = {&view.m_CardAnchor, &view.m_CardAnchor2, &view.m_CardAnchor3};
    for (int i = 0; i < 3; ++i) {
      eng::PrefabNode anchor = root.Child(anchors[i]);
      // The three places sit at x = -300, 0 and 300, in slot order.
      anchor.Rect(eng::Anchor::MiddleCenter, {-300.0f + 300.0f * static_cast<float>(i), 0}, {200, 300});
      *slots[i] = &anchor.transform();
    }
    // The loop value is passed on as the mode index, so 0 and 1 must match FromDefault and
    // FromPool.
    for (int32_t mode = 0; mode < 2; ++mode) {
      CommonButtonViewItem& run = layouts::LabelledButton(root, mode == 0 ? "RunDefault" : "RunPool",
                                                          {-150.0f + 300.0f * static_cast<float>(mode), -260});
      // The lambda captures only the mode and receives the view as `target`, so it does not hold
      // the builder's local reference.
      if (run.m_Button) run.m_Button->onClick.AddPersistentListener(eng::Ref<eng::Object>(&view), [mode](eng::Object& target) {
        static_cast<TestCardLoadingView&>(target).OnPressRun(mode);
      });
    }
  });
}

}  // namespace Vantor
