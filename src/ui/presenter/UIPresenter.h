#pragma once
// The base of every screen's logic: a plain node whose per-frame state machine takes a screen from
// loading its view, through its opening animation and its interactive phase, out through its closing
// animation to its end, where it kills itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "core/screen/IUIPresenter.h"
#include "core/tree/NUIBehaviour.h"
#include "core/tree/SubState.h"
#include "platform/engine/core/Task.h"
#include "platform/rx/Disposable.h"
#include "ui/presenter/IUISubState.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class WindowHideState;

// The presenter's state numbers (the node's SubState).
enum class UIPresenterState : int32_t { NOP = 0, INITIALIZE = 1, ENTER = 2, SELECT = 3, LEAVE = 4, END = 5 };

// The presenter's own bit set (distinct from the screen setting's UIFlag).
enum class UIPresenterFlag : uint32_t {
  None = 0,
  AutoRun = 1,
  HaltInitialize = 2,
  HaltEnter = 4,
  TopPriority = 8,
  Hide = 0x8000,
  SetupDone = 0x10000,
  Close = 0x20000,
  Closed = 0x40000,
  ReserveChangeActive = 0x80000,
  ChangeActive = 0x100000,
};
constexpr UIPresenterFlag operator|(UIPresenterFlag a, UIPresenterFlag b) {
  return static_cast<UIPresenterFlag>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// Everything of the presenter that does not depend on its view class.
class UIPresenterBase : public NUIBehaviour, public IUIPresenter {
 public:
  using State = UIPresenterState;
  using Flag = UIPresenterFlag;
  using RoutineFactory = std::function<eng::Task()>;

  UIPresenterBase(IBehaviour* parent, eng::Transform* transform, UISetting setting);
  ~UIPresenterBase() override;

  // IUIPresenter.
  UIType uiType() const override { return m_UIType; }
  void SetUiType(UIType value) override { m_UIType = value; }
  const std::shared_ptr<UIContext>& uiContext() const override { return m_UIContext; }
  void SetUiContext(std::shared_ptr<UIContext> value) override { m_UIContext = std::move(value); }
  const UISetting& uiSetting() const override { return m_UISetting; }
  // The footer rule the screen follows from now on whenever it is in front, applied at once: for a sequence
  // that shows a screen with the footer where the screen's own settings would take it away.
  void SetFooterFlag(FooterFlag flag);
  eng::Transform* viewTransform() const override { return refTransform(); }
  bool ignoreCloseAll() const override { return m_IgnoreCloseAll; }
  void SetIgnoreCloseAll(bool value) override { m_IgnoreCloseAll = value; }
  void Open(bool autoRun) override;
  bool IsOpened() override;
  void Close(bool force) override;
  bool IsClosing() const override;
  void SetActive(bool active) override;
  void SetHide(bool hide) override;
  IUIPresenter* GetParent() const override;
  OnSetupDone& onSetupDone() override { return m_OnSetupDone; }
  OnClosePresenter& onClose() override { return m_OnClose; }
  OnKillPresenter& onKill() override { return m_OnKill; }
  IBehaviour& node() override { return *this; }
  ViewBase* viewBase() const override;

  // Stores the answer (none means UIAnswer::closeOneSelf), then Close(force).
  virtual void Close(UIAnswerPtr answer, bool force);

  void LoadViewAsync(const std::string& path);

  const UIAnswerPtr& uiAnswer() const { return m_UIAnswer; }
  void SetUiAnswer(UIAnswerPtr answer) { m_UIAnswer = std::move(answer); }
  State uiState() const { return static_cast<State>(const_cast<UIPresenterBase*>(this)->state().GetState()); }
  // Disposes the running routine, then enters the state with the loop bit (it runs again this frame).
  void SetUiState(State value);
  SubState* selectState() const { return m_SelectState; }
  void SetSelectState(SubState* value) { m_SelectState = value; }
  const NodeRef<WindowHideState>& windowHideState() const { return m_WindowHideState; }
  void SetWindowHideState(NodeRef<WindowHideState> value) { m_WindowHideState = std::move(value); }
  const IUISubState& uiSubState() const { return m_UISubState; }

  void AddUIFlag(Flag f) { m_UIFlag |= Bits(f); }
  void DelUIFlag(Flag f) { m_UIFlag &= ~Bits(f); }
  void SetUIFlag(Flag f, bool on) { on ? AddUIFlag(f) : DelUIFlag(f); }
  bool HasUIFlag(Flag f) const { return (m_UIFlag & Bits(f)) != 0; }
  bool OneTimeUIFlag(Flag f) {
    bool had = HasUIFlag(f);
    DelUIFlag(f);
    return had;
  }

  // True once the view exists.
  bool IsLoadingDone() const { return viewBase() != nullptr; }
  void EnableButton();
  void DisableButton();
  bool IsEnableButton();

  // Runs one animation routine; a new one, or any state change, disposes the old, whose `onExit` then
  // never runs. A routine that throws is logged as one exception line and counts as ended.
  void StartCoroutine(RoutineFactory factory, std::function<void()> onExit);
  void StartHide(std::function<void()> onExit);
  void StartShow(std::function<void()> onExit);
  // Accepted only in SELECT with no sub-state running; otherwise the offered state is killed at once.
  void StartSubState(IUISubState state);
  // Each direct child that is a presenter, in sibling order.
  void ExecChildFunction(const std::function<void(IUIPresenter&)>& action);
  bool HasFrontUIPresenter();

  virtual void UpdateCanvas() {}
  virtual void UpdateElements(bool enable);
  virtual eng::Task Initialize();
  virtual eng::Task Enter();
  virtual void OnUpdateSelect(SubState& state) {}
  virtual eng::Task Hide();
  virtual eng::Task Show();
  virtual eng::Task Leave();
  virtual void OnClose() {}
  virtual void OnChangeActive(bool active);

  void OnUpdateState() override;
  void OnKill() override;
  void OnBehaviourDestroy() override;

 protected:
  // Runs once the view has loaded, before ENTER; the typed presenter passes its view on.
  virtual void OnLoadedBase(ViewBase& view) {}
  ManagedPrefab<ViewBase>& viewSlot();

 private:
  static constexpr uint32_t Bits(Flag f) { return static_cast<uint32_t>(f); }
  static eng::Task OneFrame();
  void OnViewLoaded();
  void DisposeRoutine();
  void UpdateInitialize();
  void UpdateSelect();
  bool uiStateIs(State s) const { return uiState() == s; }

  UISetting m_UISetting;
  UIAnswerPtr m_UIAnswer;
  UIType m_UIType = UIType::NONE;
  std::shared_ptr<UIContext> m_UIContext;
  bool m_IgnoreCloseAll = false;
  uint32_t m_UIFlag = 0;
  OnSetupDone m_OnSetupDone;
  OnClosePresenter m_OnClose;
  OnKillPresenter m_OnKill;
  std::unique_ptr<ManagedPrefab<ViewBase>> m_View;
  rx::Disposable m_Routine;
  uint64_t m_RoutineGeneration = 0;
  SubState* m_SelectState = nullptr;
  NodeRef<WindowHideState> m_WindowHideState;
  IUISubState m_UISubState;
};

// The presenter over its view class.
template <class T>
class UIPresenter : public UIPresenterBase {
 public:
  using UIPresenterBase::UIPresenterBase;

  // The loaded view, or null while loading or when the load gave no view.
  T* view() const { return dynamic_cast<T*>(viewBase()); }

  virtual void OnLoaded(T& view) {}

 protected:
  void OnLoadedBase(ViewBase& view) override {
    if (T* typed = dynamic_cast<T*>(&view)) OnLoaded(*typed);
  }
};

// The base of the fader and transition presenters.
template <class T>
class ScreenEffectBase : public UIPresenter<T> {
 public:
  using UIPresenter<T>::UIPresenter;
};

}  // namespace Vantor
