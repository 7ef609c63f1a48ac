/*
 * Runs a screen from loading its view to its death as a state machine driven by OnUpdateState:
 * INITIALIZE, ENTER, SELECT, LEAVE, END. Opening and closing animations are coroutines whose exit
 * callbacks move the machine on, and a state change cancels the running one. An unforced Close
 * raises a flag and tells the listeners, the controller and the context at once; the machine then
 * acts on the flag in INITIALIZE or SELECT. Activation asked for before setup is done is likewise
 * stored and replayed in SELECT. Callbacks that may outlive the presenter hold it through NodeRef
 * and test it.
 */
#include "ui/presenter/UIPresenter.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "assets/ResourceManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/rx/MainThreadRunner.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/common/StandInFrames.h"
#include "ui/presenter/BackKeyObserver.h"
#include "ui/presenter/UIContext.h"
#include "ui/presenter/WindowHideState.h"
#include "ui/screens/ClosingScreens.h"
#include "ui/screens/UIController.h"

namespace Vantor {

namespace {

void LogRoutineError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogException(std::runtime_error("unknown error in an animation routine"));
  }
}

// The screen in front of `presenter` among the controller's stacked screens.
IUIPresenter* FrontUIPresenterOf(UIController* controller, IUIPresenter& presenter) {
  return controller ? controller->GetFrontUIPresenter(presenter) : nullptr;
}

}  // namespace

UIPresenterBase::UIPresenterBase(IBehaviour* parent, eng::Transform* transform, UISetting setting)
    : NUIBehaviour(parent, transform), m_UISetting(setting) {}

UIPresenterBase::~UIPresenterBase() = default;

ManagedPrefab<ViewBase>& UIPresenterBase::viewSlot() {
  if (!m_View) m_View = std::make_unique<ManagedPrefab<ViewBase>>(this, false, nullptr);
  return *m_View;
}

ViewBase* UIPresenterBase::viewBase() const { return m_View ? m_View->entity() : nullptr; }

void UIPresenterBase::LoadViewAsync(const std::string& path) {
  NodeRef<UIPresenterBase> self(this);
  viewSlot().LoadAsync(*this, path, [self] {
    if (self) self->OnViewLoaded();
  });
}

void UIPresenterBase::OnViewLoaded() {
  ViewBase* view = viewBase();
  if (m_UIContext) m_UIContext->OnCreateView(*this, view);
  // Read again, because the context call may have changed or removed the view.
  view = viewBase();
  if (!view) return;
  view->Initialize();
  view->Attach(this);
  // Code-built layouts carry no art: the common frames, once loaded, go on its plain controls.
  if (VM* owner = vm()) DressPlainImages(view->sceneObject(), owner->resources.get());
}

void UIPresenterBase::Open(bool autoRun) {
  SetUiState(HasUIFlag(Flag::SetupDone) ? State::ENTER : State::INITIALIZE);
  SetUIFlag(Flag::AutoRun, autoRun);
}

bool UIPresenterBase::IsOpened() {
  ViewBase* view = viewBase();
  return HasUIFlag(Flag::SetupDone) && view && view->IsOpened();
}

void UIPresenterBase::Close(UIAnswerPtr answer, bool force) {
  // A second close replaces the stored answer, but the close event has already gone out; OnKill
  // passes on the newer one.
  m_UIAnswer = answer ? std::move(answer) : UIAnswerPtr(UIAnswer::closeOneSelf);
  Close(force);
}

void UIPresenterBase::Close(bool force) {
  ExecChildFunction([force](IUIPresenter& child) { child.Close(force); });
  if (!HasUIFlag(Flag::Close)) {
    AddUIFlag(Flag::Close);
    auto* controller = dynamic_cast<UIController*>(parent());
    if (controller) NoteScreenClosing(*controller, *this);
    // With no stored answer, as after a plain Close(bool), the close event is not raised.
    if (m_UIAnswer) m_OnClose.Invoke(m_UIAnswer);
    // The listeners may have taken the controller down (the app leaving): it is looked up again.
    auto* still = dynamic_cast<UIController*>(parent());
    if (controller && still != controller) ForgetScreenClosing(controller, *this);
    if (still) still->Remove(*this);
    // The local copy keeps the context alive through the call; once the member is cleared,
    // SetFooterFlag just records its flag.
    if (std::shared_ptr<UIContext> context = m_UIContext) {
      context->OnClosePresenter(*this);
      m_UIContext.reset();
    }
  }
  if (m_UISubState) {
    // Taken out of the member before Kill, so code run by the kill finds none held. The explicit
    // clear is needed because a moved-from std::function has an unspecified state and could still
    // test true.
    IUISubState subState = std::move(m_UISubState);
    m_UISubState = IUISubState();
    subState.Kill();
  }
  if (force && !killed()) Kill();
}

bool UIPresenterBase::IsClosing() const {
  if (IsKilled()) return true;
  // A raised Close flag alone does not count: until the state machine reaches LEAVE, this is still
  // false.
  State s = uiState();
  return s == State::LEAVE || s == State::END;
}

void UIPresenterBase::SetActive(bool active) {
  SetUIFlag(Flag::ChangeActive, active);
  ExecChildFunction([active](IUIPresenter& child) { child.SetActive(active); });
  // Before setup the request is kept and the last value wins: true then false replays as false in
  // UpdateSelect.
  if (!HasUIFlag(Flag::SetupDone)) {
    AddUIFlag(Flag::ReserveChangeActive);
    return;
  }
  OnChangeActive(active);
}

void UIPresenterBase::OnChangeActive(bool active) {
  ViewBase* view = viewBase();
  if (!view) return;
  if (HasUIFlag(Flag::TopPriority) && !active) return;
  if (auto* group = view->BaseCanvasGroup()) group->interactable = active;
  if (auto* observer = view->GetComponent<BackKeyObserver>()) observer->OnChangeActive(active);
}

void UIPresenterBase::SetHide(bool hide) {
  SetUIFlag(Flag::Hide, hide);
  if (hide && (!m_WindowHideState || m_WindowHideState.killed()))
    m_WindowHideState = MakeNode<WindowHideState>(*this, *this);
  ExecChildFunction([hide](IUIPresenter& child) { child.SetHide(hide); });
}

IUIPresenter* UIPresenterBase::GetParent() const { return dynamic_cast<IUIPresenter*>(parent()); }

void UIPresenterBase::SetFooterFlag(FooterFlag flag) {
  m_UISetting.footerFlag = flag;
  UIController* controller = m_UIContext ? m_UIContext->uiController() : nullptr;
  if (FooterPresenter* footer = controller ? controller->GetFooter() : nullptr) footer->Update(flag);
}

void UIPresenterBase::SetUiState(State value) {
  // Cancelled first, so the old state's exit callback cannot move the new state on.
  DisposeRoutine();
  state().SetState(static_cast<int>(value), true);
}

void UIPresenterBase::EnableButton() {
  if (ViewBase* view = viewBase()) view->EnableButton();
}

void UIPresenterBase::DisableButton() {
  if (ViewBase* view = viewBase()) view->DisableButton();
}

bool UIPresenterBase::IsEnableButton() {
  ViewBase* view = viewBase();
  return view && view->IsEnableButton();
}

void UIPresenterBase::DisposeRoutine() {
  // Raised before disposal: an end callback that still arrives carries the old number and is
  // ignored.
  ++m_RoutineGeneration;
  rx::Disposable old = std::move(m_Routine);
  old.Dispose();
}

void UIPresenterBase::StartCoroutine(RoutineFactory factory, std::function<void()> onExit) {
  DisposeRoutine();
  const uint64_t generation = m_RoutineGeneration;
  NodeRef<UIPresenterBase> self(this);
  // Shared with the callback, which may run inside Run: an empty routine started at generation 5
  // ends there, its exit may raise the number to 6, and the finished subscription is not stored.
  auto ended = std::make_shared<bool>(false);
  eng::Task routine = factory ? factory() : OneFrame();
  rx::Disposable subscription = rx::MainThreadRunner::Instance().Run(
      std::move(routine), [self, generation, ended, exit = std::move(onExit)](std::exception_ptr error) {
        *ended = true;
        // An error is logged and the exit still runs, so a failing animation does not leave the
        // screen stuck in its state.
        if (error) LogRoutineError(error);
        UIPresenterBase* presenter = self.get();
        if (!presenter || presenter->m_RoutineGeneration != generation) return;
        // Cleared before the exit, which may start the next routine and would otherwise dispose
        // the one that is just ending.
        presenter->m_Routine = rx::Disposable();
        if (exit) exit();
      });
  // The first step runs at once: a routine that ended there may already have started the next one.
  if (!*ended && m_RoutineGeneration == generation) m_Routine = std::move(subscription);
}

void UIPresenterBase::StartHide(std::function<void()> onExit) {
  NodeRef<UIPresenterBase> self(this);
  StartCoroutine([self] { return self ? self->Hide() : OneFrame(); }, std::move(onExit));
}

void UIPresenterBase::StartShow(std::function<void()> onExit) {
  NodeRef<UIPresenterBase> self(this);
  StartCoroutine([self] { return self ? self->Show() : OneFrame(); }, std::move(onExit));
}

void UIPresenterBase::StartSubState(IUISubState subState) {
  // A held sub-state blocks a new one even after it was killed, until UpdateSelect drops it.
  if (uiState() == State::SELECT && !m_UISubState) {
    m_UISubState = std::move(subState);
    return;
  }
  subState.Kill();
}

void UIPresenterBase::ExecChildFunction(const std::function<void(IUIPresenter&)>& action) {
  for (IBehaviour* c = child(); c;) {
    // Read first, since the action may kill the child and unlink it.
    IBehaviour* next = c->next();
    if (auto* presenter = dynamic_cast<IUIPresenter*>(c)) action(*presenter);
    c = next;
  }
}

bool UIPresenterBase::HasFrontUIPresenter() {
  if (!viewBase()) return false;
  IUIPresenter* front = FrontUIPresenterOf(dynamic_cast<UIController*>(parent()), *this);
  // A screen in front whose view has not loaded covers nothing, so this one's elements stay
  // visible.
  return front && front->viewBase();
}

void UIPresenterBase::UpdateElements(bool enable) {
  ViewBase* view = viewBase();
  if (!view) return;
  for (const auto& attr : view->attrs())
    if (attr) attr->sceneObject().SetActive(enable);
}

eng::Task UIPresenterBase::OneFrame() { co_await eng::NextFrame{}; }

namespace {
// Ends in its first step, unlike OneFrame, so a screen without an Initialize of its own does not
// wait a frame for it.
eng::Task Immediate() { co_return; }
}  // namespace

eng::Task UIPresenterBase::Initialize() { return Immediate(); }

eng::Task UIPresenterBase::Enter() {
  if (ViewBase* view = viewBase()) return view->Open();
  return OneFrame();
}

eng::Task UIPresenterBase::Hide() {
  if (ViewBase* view = viewBase()) return view->Hide();
  return OneFrame();
}

eng::Task UIPresenterBase::Show() {
  if (ViewBase* view = viewBase()) return view->Show();
  return OneFrame();
}

eng::Task UIPresenterBase::Leave() {
  if (ViewBase* view = viewBase()) return view->Close();
  return OneFrame();
}

void UIPresenterBase::UpdateInitialize() {
  SubState& step = state().GetChild();
  NodeRef<UIPresenterBase> self(this);
  if (step.IsState(0) && step.IsOnEnter()) {
    if (HasUIFlag(Flag::HaltInitialize)) {
      step.SetState(1, true);
    } else {
      StartCoroutine([self] { return self ? self->Initialize() : OneFrame(); },
                     [self] {
                       if (self) self->state().GetChild().SetState(1, true);
                     });
    }
  }
  // Initialize or its exit may have changed the state; otherwise step 1 is polled until the view
  // is there.
  if (!uiStateIs(State::INITIALIZE) || !step.IsState(1)) return;
  if (HasUIFlag(Flag::Close)) {
    // Closed before the view was used: the slot is marked and the screen leaves without passing
    // SELECT, so SetupDone stays unset.
    viewSlot().isKill = true;
    SetUiState(State::LEAVE);
    return;
  }
  if (ViewBase* view = viewBase()) {
    OnLoadedBase(*view);
    // OnLoadedBase may itself have changed the state, which must not be overwritten with ENTER.
    if (uiStateIs(State::INITIALIZE)) SetUiState(State::ENTER);
  }
}

void UIPresenterBase::UpdateSelect() {
  if (m_UISubState) {
    if (!m_UISubState.IsKilled()) return;
    m_UISubState = IUISubState();
  }
  // A sub-state offered before SELECT's first pass outlives the enter flag; set up on the first pass
  // that gets here all the same.
  if (state().IsOnEnter() || !m_SelectState) {
    // Set before the event, so listeners already see a finished setup and SetActive takes effect
    // at once.
    AddUIFlag(Flag::SetupDone);
    m_OnSetupDone.Invoke();
    m_SelectState = &state().GetChild();
    // Raises the Close flag that the check below picks up, in this same pass unless a hide state
    // is alive.
    if (HasUIFlag(Flag::AutoRun)) Close(nullptr, false);
    if (killed()) return;
  }
  if (m_WindowHideState) {
    if (m_WindowHideState.killed()) {
      m_WindowHideState.Reset();
    } else {
      OnUpdateSelect(*m_SelectState);
      // While the hide state lives, a close or stored activation waits and the select step keeps
      // running.
      return;
    }
  }
  if (HasUIFlag(Flag::Close)) {
    SetUiState(State::LEAVE);
  } else if (OneTimeUIFlag(Flag::ReserveChangeActive)) {
    SetActive(HasUIFlag(Flag::ChangeActive));
  } else {
    OnUpdateSelect(*m_SelectState);
  }
}

void UIPresenterBase::OnUpdateState() {
  NodeRef<UIPresenterBase> self(this);
  switch (uiState()) {
    case State::NOP:
      break;
    case State::INITIALIZE:
      UpdateInitialize();
      break;
    case State::ENTER:
      if (!state().IsOnEnter()) break;
      if (HasUIFlag(Flag::HaltEnter)) {
        SetUiState(State::SELECT);
      } else {
        StartCoroutine([self] { return self ? self->Enter() : OneFrame(); },
                       [self] {
                         if (self) self->SetUiState(State::SELECT);
                       });
      }
      break;
    case State::SELECT:
      UpdateSelect();
      break;
    case State::LEAVE:
      if (!state().IsOnEnter()) break;
      OnClose();
      StartCoroutine([self] { return self ? self->Leave() : OneFrame(); },
                     [self] {
                       if (self) self->SetUiState(State::END);
                     });
      break;
    case State::END:
      if (!state().IsOnEnter()) break;
      AddUIFlag(Flag::Closed);
      if (!killed()) Kill();
      break;
  }
  if (killed() && destroyed()) return;
  UpdateCanvas();
  UpdateElements(!HasFrontUIPresenter());
}

void UIPresenterBase::OnKill() {
  m_OnKill.Invoke(m_UIAnswer);
  NUIBehaviour::OnKill();
}

void UIPresenterBase::OnBehaviourDestroy() {
  // The view's object dies with its presenter; dropping the routine keeps its exit from running
  // afterwards.
  if (ViewBase* view = viewBase()) eng::Destroy(view->sceneObject());
  DisposeRoutine();
  NUIBehaviour::OnBehaviourDestroy();
}

}  // namespace Vantor
