/*
 * Runs one toast from set-up to close. Setup stores the data before it starts the load, because
 * OnLoaded fills the view from it. After that either the view's close event or the timer in
 * OnUpdateSelect closes the toast.
 */
#include "ui/toast/ToastPresenter.h"

#include "assets/PathUtility.h"

namespace Vantor {

void ToastPresenter::Setup(std::shared_ptr<ToastData> _data) {
  data = std::move(_data);
  // Null becomes default data: empty texts in white with the Exclamation icon.
  if (!data) data = std::make_shared<ToastData>();
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath("UIToast"));
  Open(false);
}

void ToastPresenter::OnLoaded(ToastView& view) {
  if (data) view.Setup(*data);
  view.m_OnPressClose.AddListener([this] { Close(nullptr, false); });
}

void ToastPresenter::OnUpdateSelect(SubState& state) { CloseAfter(*this, state, kShowSeconds); }

void ToastPresenter::CloseAfter(UIPresenterBase& presenter, SubState& state, float seconds) {
  switch (state.GetState()) {
    case 0:
      if (state.WaitTime(seconds)) state.SetState(1);
      break;
    case 1:
      if (state.IsOnEnter()) presenter.Close(nullptr, false);
      break;
    default:
      break;
  }
}

}  // namespace Vantor
