#pragma once
// The take-over check dialog: shows the take-over id and password and lets the player have a new pair
// issued, after a yes/no question, any number of times. Cancel closes it without an answer.

#include <cstdint>
#include <string>

#include "core/korvet/nsFlag.h"
#include "features/title/account/AccountDialogViews.h"
#include "features/title/account/AccountFetchStates.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class AccountCheckPresenter : public UIPresenter<AccountCheckView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_AccountCheck_ScreenModal";
  enum class Flag : int32_t { OnPressRegenerate = 0 };
  enum class State : int32_t { WaitSelect = 0, Confirm = 1, Regenerate = 2 };

  using UIPresenter::UIPresenter;

  void Setup(std::string id, std::string secret);
  void OnLoaded(AccountCheckView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

  const std::string& id() const { return m_Id; }

 private:
  void UpdateConfirm(SubState& state);
  void UpdateRegenerate(SubState& state);

  Korvet::nsFlag<Flag> m_CheckFlag;
  std::string m_Id;
  std::string m_Secret;
  NodeRef<RegenerateTakeOverIdState> regenerateState;
};

}  // namespace Vantor
