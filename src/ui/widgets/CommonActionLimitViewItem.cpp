/*
 * Derives grey-out, limit text and animator state from a single lookup made when Setup runs, so a
 * limit that starts or ends later shows after the next Setup.
 */
#include "ui/widgets/CommonActionLimitViewItem.h"

#include "core/app/ActionLimitType.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/widgets/ViewItemData.h"

namespace Vantor {

void CommonActionLimitViewItem::Setup(int _type) {
  std::shared_ptr<MasterData::MActionLimit> limit;
  if (auto master = ViewItemData::Master())
    limit = master->GetActionLimit(static_cast<ActionLimitType>(_type), TimeData::CreateTimeDataFromNow());
  if (m_GrayScaleGroup) m_GrayScaleGroup->SetEnable(limit != nullptr);
  if (m_Text) {
    m_Text->SetText(limit ? limit->ui_text.value_or("") : "");
    m_Text->sceneObject().SetActive(limit != nullptr);
  }
  if (m_Animator) m_Animator->SetEnabled(limit == nullptr);
}

// Setup does not call the button itself, so its interactable state has to be set separately here.
void CommonActionLimitViewItem::SetInteractable(bool _interactable) {
  if (m_Button) m_Button->SetInteractable(_interactable);
}

}  // namespace Vantor
