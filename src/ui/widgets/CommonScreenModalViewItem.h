#pragma once
// The frame of a modal screen: four texts and a decide and a cancel button.

#include <string>

#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

struct CommonScreenModalViewModel {
  std::string titleText;
  std::string mainText;
  std::string subText;
  std::string warningText;
  std::string decideButtonText;
  std::string cancelButtonText;  // carried for the screens; the frame always shows "Common_Cancel"
  bool emphasisWarning = true;
};

class CommonScreenModalViewItem : public eng::ComponentT<CommonScreenModalViewItem, UIBaseBehaviour> {
 public:
  // The warning's colour while it is emphasised; plain white otherwise.
  static constexpr eng::Color kEmphasisColor{1.0f, 0.35f, 0.3f, 1.0f};

  void Setup(IBehaviour* _parent, const CommonScreenModalViewModel& _model);

  eng::Ref<eng::ui::Text> m_titleText;
  eng::Ref<eng::ui::Text> m_mainText;
  eng::Ref<eng::ui::Text> m_subText;
  eng::Ref<eng::ui::Text> m_warningText;
  eng::Ref<CommonButtonViewItem> m_decideButton;
  eng::Ref<CommonButtonViewItem> m_cancelButton;
};

}  // namespace Vantor
