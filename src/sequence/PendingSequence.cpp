/*
 * On entering sub-state 0 it opens a system dialog with the sequence type's name and number, and
 * it never moves the sub-state on.
 */
#include "sequence/PendingSequence.h"

#include "core/app/VM.h"
#include <exception>

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"

namespace Vantor {

PendingSequence::PendingSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

std::string PendingSequence::NoticeText(SequenceType type) {
  std::string_view name = Korvet::EnumMemberName(type);
  const std::string number = std::to_string(static_cast<int32_t>(type));
  // A value without an enum name shows its bare number: 99 gives "未実装: 99", while a named one
  // gives the name with the number in brackets.
  return "未実装: " + (name.empty() ? number : std::string(name) + " (" + number + ")");
}

void PendingSequence::OnUpdateSequence(SubState& state) {
  if (state.GetState() != 0 || !state.IsOnEnter()) return;
  VM* owner = vm();
  if (!owner) return;
  // The manager names the type only after construction, so the text is made here.
  auto model = SystemDialogViewModel::Build("未実装", NoticeText(sequenceType));
  try {
    notice = model->Presenter(*owner);
  } catch (const std::exception& e) {
    Debug::LogError(NoticeText(sequenceType) + ": " + e.what());
  }
}

}  // namespace Vantor
