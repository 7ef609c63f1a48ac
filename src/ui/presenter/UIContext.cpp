#include "ui/presenter/UIContext.h"

#include "ui/screens/UIController.h"

namespace Vantor {

UIContext::UIContext(UIController& uiController) : m_UIController(&uiController) {}

}  // namespace Vantor
