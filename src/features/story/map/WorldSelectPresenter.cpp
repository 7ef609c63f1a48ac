/*
 * Runs the world choice as a small state machine. View events only set flags; OnUpdateSelect picks
 * them up while in WaitSelect and moves on to the help pages or to Story, which closes the screen
 * with selectId as its answer. The help pages lead back to WaitSelect when they close.
 */
#include "features/story/map/WorldSelectPresenter.h"

#include "core/app/VM.h"
#include "features/story/map/MapSettings.h"
#include "features/story/map/MapViewModel.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/presenter/WeakClose.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor::UI {

// The model has to be stored before the load starts, because OnLoaded fills the view from it.
void WorldSelectPresenter::Setup(std::shared_ptr<MapViewModel> model) {
  mapViewModel = std::move(model);
  LoadViewAsync(MapSettings::worldSelectPrefabPath);
  Open(false);
}

void WorldSelectPresenter::OnLoaded(WorldSelectView& view) {
  if (mapViewModel) view.Setup(*mapViewModel);
  NodeRef<WorldSelectPresenter> self(this);
  view.onSelectWorld().AddListener(eng::WeakForward(self, &WorldSelectPresenter::OnSelectWorld));
  view.onPressClose().AddListener(WeakClose(self));
  view.onPressSubTutorial().AddListener(eng::WeakRelay(self, &WorldSelectPresenter::flag, Flag::OnPressSubTutorial));
}

// Only a world that is found and closed stops here. An id the model doesn't know goes on as a
// choice.
void WorldSelectPresenter::OnSelectWorld(const UIEvent::WorldInfo& info) {
  auto world = mapViewModel ? mapViewModel->worldViewModels().Find(info.id) : nullptr;
  if (world && !world->isOpened) {
    StartSubState(ToastData::Build(ToastType::CommonImpossible, world->worldName, world->locked)->SubState(*this));
    return;
  }
  // The id is kept beside the flag because the answer is built later, in the Story state; another
  // tap before that replaces it.
  selectId = info.id;
  flag.AddFlag(Flag::OnSelectWorld);
}

void WorldSelectPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      // A chosen world wins when both flags are set in the same update; the help flag isn't even
      // tested then.
      if (flag.OneTimeFlag(Flag::OnSelectWorld)) {
        state.SetState(static_cast<int>(State::Story), true);
      } else if (flag.OneTimeFlag(Flag::OnPressSubTutorial)) {
        state.SetState(static_cast<int>(State::SubTutorial), true);
      }
      break;
    case State::SubTutorial:
      // Opening only on entry keeps later updates in this state from creating more help screens.
      if (state.IsOnEnter()) OpenSubTutorial();
      break;
    case State::Story: {
      auto answer = std::make_shared<UIAnswer::WorldSelect>();
      answer->worldId = selectId;
      Close(answer, false);
      state.Term();
      break;
    }
  }
}

void WorldSelectPresenter::OpenSubTutorial() {
  IUIPresenter* screen = CreateScreen(vm(), UIType::SubTutorial);
  if (!screen) {
    // Without a screen no close event would ever come, so the state has to go back here or the
    // selection would hang.
    if (SubState* s = selectState()) s->SetState(static_cast<int>(State::WaitSelect));
    return;
  }
  NodeRef<WorldSelectPresenter> self(this);
  screen->onClose().AddListener([self](const UIAnswerPtr&) {
    // This presenter or its select state may be gone by the time the help closes, so both are
    // looked up again.
    if (WorldSelectPresenter* p = self.get())
      if (SubState* s = p->selectState()) s->SetState(static_cast<int>(State::WaitSelect));
  });
  // The pending notice, when the help pages are not registered, runs by itself.
  if (auto* help = dynamic_cast<SubTutorialPresenter*>(screen)) help->Setup(SubTutorialType::Story);
}

// The animation type is set before the base class closes, so that it is in place when closing
// begins. A null answer, or one of another kind, fails the cast and gives 0.
void WorldSelectPresenter::Close(UIAnswerPtr answer, bool force) {
  if (WorldSelectView* v = view()) {
    auto world = std::dynamic_pointer_cast<UIAnswer::WorldSelect>(answer);
    v->SetCloseAnimeType(world ? world->worldId : 0);
  }
  UIPresenterBase::Close(std::move(answer), force);
}

}  // namespace Vantor::UI
