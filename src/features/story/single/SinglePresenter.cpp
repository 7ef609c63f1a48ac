/*
 * Runs the single-player menu, from choosing its layout to leaving for another sequence. A press
 * travels from the view's event to OnPressSingleMode, which checks the action limit and raises a
 * flag. OnUpdateSelect later takes that flag, asks the sequence manager for the change and ends
 * the select phase. The press handler itself never changes the sequence.
 */
#include "features/story/single/SinglePresenter.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/TimeData.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "core/app/ActionLimitType.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "core/korvet/Debug.h"
#include "ui/widgets/ActionLimitGate.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor::UI {

namespace {

using SingleFlag = SinglePresenter::SingleFlag;

// Ties a menu choice to its limit, the toast title shown when limited, an optional log text and
// the flag to raise.
struct SingleChoice {
  UIEvent::SingleType type;
  ActionLimitType limit;
  const char* toastTitleKey;
  const char* log;  // null: none
  SingleFlag raised;
};

// Searched by type, so the order of rows does not matter, but a type may appear only once: the
// search stops at the first match.
constexpr SingleChoice kSingleChoices[] = {
    {UIEvent::SingleType::Story, ActionLimitType::STORY, "ActionLimit_Story", nullptr, SingleFlag::OnSelectStory},
    {UIEvent::SingleType::Practice, ActionLimitType::BATTLE_PRACTICE, "ActionLimit_BattlePractice", "プラクティス",
     SingleFlag::OnSelectPractice},
    {UIEvent::SingleType::Puzzle, ActionLimitType::BATTLE_PUZZLE, "ActionLimit_Puzzle", "パズル", SingleFlag::OnSelectPuzzle},
    {UIEvent::SingleType::Event, ActionLimitType::EVENT, "ActionLimit_Event", nullptr, SingleFlag::OnSelectEvent},
};

// effectOf names the sequence whose screen effect is used, which may differ from the target: the
// event world is entered with the effect of World. Without a VM or manager nothing happens.
void ChangeTo(VM* vm, SequenceType type, SequenceType effectOf, bool force) {
  SequenceManager* manager = vm ? vm->sequence.get() : nullptr;
  if (manager) manager->ChangeSequence(type, manager->GetSequenceChangeScreenEffectType(effectOf), force);
}

}  // namespace

// The tests matter for the event button, which the plain menu is built without.
void SingleView::Setup() {
  if (m_Title) m_Title->SetText(T::_("Single_HomeTitle"));
  if (m_PuzzleButton) m_PuzzleButton->Setup(static_cast<int>(ActionLimitType::BATTLE_PUZZLE));
  if (m_EventButton) m_EventButton->Setup(static_cast<int>(ActionLimitType::EVENT));
}

// The form is chosen once, by the events listed for the present time; one that starts or ends
// later does not switch an open menu. Without master data the plain form is loaded.
void SinglePresenter::Setup(UIEvent::SingleType singleType) {
  m_SingleType = singleType;
  const auto master = MasterDataManager::MasterDataSet();
  const bool eventShown = master && !master->GetEventList(TimeData::CreateTimeDataFromNow()).empty();
  LoadViewAsync(PathUtility::GetUIPrefabPath(eventShown ? kEventViewAsset : kViewAsset));
  Open(false);
}

void SinglePresenter::OnLoaded(SingleView& view) {
  view.Setup();
  NodeRef<SinglePresenter> self(this);
  // The listener holds the presenter weakly, so the view's event does not keep it alive.
  view.m_OnPressSingleMode.AddListener(eng::WeakForward(self, &SinglePresenter::OnPressSingleMode));
}

// A type without a row in the table, such as None, falls through the loop and does nothing.
void SinglePresenter::OnPressSingleMode(UIEvent::SingleType type) {
  for (const SingleChoice& choice : kSingleChoices) {
    if (choice.type != type) continue;
    if (ActionLimitGate::ToastIfLimited(*this, choice.limit, choice.toastTitleKey)) return;
    if (choice.log) Debug::Log(choice.log);
    flag.AddFlag(choice.raised);
    return;
  }
}

// Takes at most one choice per call, testing practice, puzzle, story and event in that order. With
// no flag raised it returns early, so the phase goes on waiting.
void SinglePresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm() || !state.IsState(0)) return;
  VM* owner = vm();
  if (flag.OneTimeFlag(SingleFlag::OnSelectPractice)) {
    Debug::Log("プラクティスに遷移します");
    ChangeTo(owner, SequenceType::Practice, SequenceType::Practice, false);
  } else if (flag.OneTimeFlag(SingleFlag::OnSelectPuzzle)) {
    Debug::Log("パズルに遷移します");
    ChangeTo(owner, SequenceType::Puzzle, SequenceType::Puzzle, false);
  } else if (flag.OneTimeFlag(SingleFlag::OnSelectStory)) {
    ChangeTo(owner, SequenceType::World, SequenceType::World, false);
  } else if (flag.OneTimeFlag(SingleFlag::OnSelectEvent)) {
    // When this check answers true, the event's first story is played before its world is shown,
    // and that change alone is forced.
    if (SequenceBaseUtility::CheckAndCacheEventFirstStory(owner))
      ChangeTo(owner, SequenceType::Story, SequenceType::Story, true);
    else
      ChangeTo(owner, SequenceType::EventWorld, SequenceType::World, false);
  } else {
    return;
  }
  // Reached only after a choice was taken; ending the phase keeps a second press from asking for
  // another change.
  state.Term();
}

}  // namespace Vantor::UI
