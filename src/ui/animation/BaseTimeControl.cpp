#include "ui/animation/BaseTimeControl.h"

namespace Vantor {

void BaseTimeControl::SetTime(double time) {
  if (m_Sequence && m_Sequence->IsActive()) {
    m_Sequence->Goto(static_cast<float>(time));
    return;
  }
  SetupAction();
}

void BaseTimeControl::InitSequence() {
  if (m_Sequence && m_Sequence->IsActive()) {
    m_Sequence->Goto(0);
    m_Sequence->Kill();
  }
  // The timeline moves it; it never plays by itself nor dies at its end.
  tw::Sequence fresh = tw::NewSequence();
  fresh.SetAutoKill(false).Pause();
  m_Sequence = fresh;
}

void BaseTimeControl::OnDestroyed() {
  if (m_Sequence) m_Sequence->Kill();
  m_Sequence.reset();
}

}  // namespace Vantor
