/*
 * Looks up the limit at the moment of the press and, when one is in force, starts a toast
 * sub-state on the presenter and reports the action as closed.
 */
#include "ui/widgets/ActionLimitGate.h"

#include "assets/T.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

bool ActionLimitGate::ToastIfLimited(UIPresenterBase& presenter, ActionLimitType type, std::string_view titleKey) {
  auto master = MasterDataManager::MasterDataSet();
  auto limit = master ? master->GetActionLimit(type, TimeData::CreateTimeDataFromNow()) : nullptr;
  // Without master data no limit can be found, so the action counts as open.
  if (!limit) return false;
  presenter.StartSubState(
      ToastData::Build(ToastType::CommonImpossible, UI::T::_(titleKey), limit->toast_text.value_or(""))->SubState(presenter));
  return true;
}

}  // namespace Vantor
