#pragma once
// The message sub-states: a presenter in SELECT hands one to StartSubState and waits, its own per-frame
// logic suspended, until the message is gone.

#include <functional>
#include <memory>

#include "core/tree/NUIBehaviour.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

class IUIPresenter;
class SystemDialogPresenter;
class SystemDialogViewModel;
class ToastData;
class ToastPresenter;

namespace UISubState {

// Shows a system dialog; ends as soon as the player has answered.
class Dialog : public NUIBehaviour {
 public:
  Dialog(IBehaviour* parent, std::shared_ptr<SystemDialogViewModel> data);
  // Attached under `parent`.
  static NodeRef<Dialog> Make(IUIPresenter& parent, std::shared_ptr<SystemDialogViewModel> data);

  SystemDialogPresenter* presenter() const;
  void SetPresenter(SystemDialogPresenter* value);
  const std::shared_ptr<SystemDialogViewModel>& data() const { return m_Data; }
  void SetData(std::shared_ptr<SystemDialogViewModel> value) { m_Data = std::move(value); }
  // The answer once given; empty for an answer of another class.
  const std::shared_ptr<UIAnswer::SystemDialog>& answer() const { return m_Answer; }
  void SetAnswer(std::shared_ptr<UIAnswer::SystemDialog> value) { m_Answer = std::move(value); }

  void OnUpdateState() override;
  void OnKill() override;

 private:
  NodeRef<IBehaviour> m_PresenterNode;
  SystemDialogPresenter* m_Presenter = nullptr;
  std::shared_ptr<SystemDialogViewModel> m_Data;
  std::shared_ptr<UIAnswer::SystemDialog> m_Answer;
};

// Shows a toast; ends only once the toast screen has been killed.
class Toast : public NUIBehaviour {
 public:
  using Listener = std::function<void(UIAnswerPtr)>;

  Toast(IBehaviour* parent, std::shared_ptr<ToastData> data);
  static NodeRef<Toast> Make(IUIPresenter& parent, std::shared_ptr<ToastData> data);

  ToastPresenter* presenter() const;
  void SetPresenter(ToastPresenter* value);
  const std::shared_ptr<ToastData>& data() const { return m_Data; }
  void SetData(std::shared_ptr<ToastData> value) { m_Data = std::move(value); }
  void AddOnCloseListener(Listener listener) { onCloseListener = std::move(listener); }

  void OnUpdateState() override;
  void OnKill() override;

 private:
  NodeRef<IBehaviour> m_PresenterNode;
  ToastPresenter* m_Presenter = nullptr;
  std::shared_ptr<ToastData> m_Data;
  Listener onCloseListener;
};

}  // namespace UISubState
}  // namespace Vantor
