/*
 * Creates the one shared CloseOneSelf that UIPresenterBase::Close stores when given no answer.
 */
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

const std::shared_ptr<UIAnswer::CloseOneSelf> UIAnswer::closeOneSelf = std::make_shared<UIAnswer::CloseOneSelf>();

}  // namespace Vantor
