#include "core/sequence/SequenceBase.h"

#include <algorithm>

#include "core/app/VM.h"

namespace Vantor {

SequenceBase::SequenceBase(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

void SequenceBase::AbortRequest() {
  AddSequenceFlag(SequenceFlag::AbortRequest);
  VM* owner = vm();
  UIController* ui = owner ? owner->uiController.get() : nullptr;
  m_WaitUIs = ui ? ui->CloseAll() : std::vector<UIPresenterRef>{};
}

bool SequenceBase::IsEnableAbort() {
  if (!HasSequenceFlag(SequenceFlag::EnableAbort)) return false;
  if (m_WaitUIs.empty()) return true;
  if (HasSequenceFlag(SequenceFlag::WaitUIClosed))
    return std::all_of(m_WaitUIs.begin(), m_WaitUIs.end(), [](const UIPresenterRef& ui) { return ui.killed(); });
  // A screen already destroyed has certainly closed.
  return std::all_of(m_WaitUIs.begin(), m_WaitUIs.end(), [](const UIPresenterRef& ui) {
    IUIPresenter* presenter = ui.get();
    return !presenter || presenter->IsClosing();
  });
}

void SequenceBase::SetUndefinedCallback(Parameter& parameter) { SetUniqueConnectionCallBack(parameter); }

void SequenceBase::OnUpdateState() {
  if (state().IsState(static_cast<int>(State::Update))) OnUpdateSequence(state().GetChild());
}

}  // namespace Vantor
