/*
 * Shows a dialog described by a view model and turns the pressed button into the answer that its
 * close carries. Setup stores the model and starts the load, OnLoaded fills the view and listens
 * to its menu event, and OnMenu maps that event and closes.
 */
#include "ui/dialog/SystemDialogPresenter.h"

#include "ui/presenter/UIAnswer.h"

namespace Vantor {

void SystemDialogPresenter::Setup(std::shared_ptr<SystemDialogViewModel> _model) {
  model = std::move(_model);
  // A null model becomes a default one, since its flag and path are read just below.
  if (!model) model = std::make_shared<SystemDialogViewModel>();
  // Before the load, so the screen is stacked with its priority from the start.
  if (model->isErrorDialog) AddUIFlag(Flag::TopPriority);
  LoadViewAsync(model->uiPath);
  Open(false);
}

void SystemDialogPresenter::OnLoaded(SystemDialogView& view) {
  if (model) view.Setup(*model);
  view.m_OnPressSystemDialogMenu.AddListener([this](SystemDialogView::SystemDialogMenuEvent e) { OnMenu(e); });
}

void SystemDialogPresenter::OnMenu(SystemDialogView::SystemDialogMenuEvent e) {
  using Answer = UIAnswer::SystemDialog::AnswerType;
  Answer type;
  switch (e) {
    case SystemDialogView::SystemDialogMenuEvent::Select01: type = Answer::Select01; break;
    case SystemDialogView::SystemDialogMenuEvent::Select02: type = Answer::Select02; break;
    case SystemDialogView::SystemDialogMenuEvent::Cancel: type = Answer::Cancel; break;
    // An event outside these three gives no answer and leaves the dialog open.
    default: return;
  }
  auto answer = std::make_shared<UIAnswer::SystemDialog>();
  answer->answerType = type;
  Close(answer, false);
}

}  // namespace Vantor
