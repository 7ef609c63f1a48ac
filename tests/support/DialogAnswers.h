#pragma once
// System dialog answers as a player's press makes them, and the check of a screen's dialog answer.

#include <memory>

#include "ui/presenter/UIAnswer.h"

namespace Vantor::Testing {

inline UIAnswerPtr DialogAnswer(UIAnswer::SystemDialog::AnswerType type) {
  auto answer = std::make_shared<UIAnswer::SystemDialog>();
  answer->answerType = type;
  return answer;
}

inline bool IsDialogAnswer(const UIAnswerPtr& answer, UIAnswer::SystemDialog::AnswerType type) {
  const auto* dialog = dynamic_cast<const UIAnswer::SystemDialog*>(answer.get());
  return dialog && dialog->answerType == type;
}

}  // namespace Vantor::Testing
