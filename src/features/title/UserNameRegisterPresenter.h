#pragma once
// The first player name (UIType::UserNameRegister), asked once at the start of the tutorial: a decided name
// goes out with the tutorial's name step, the new role is reported to the channel SDK and the screen closes
// with Select01; a refusal leaves it open for another name; cancel closes it without an answer.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/korvet/nsFlag.h"
#include "features/tutorial/TutorialConnectionStates.h"
#include "features/tutorial/UserNameRegisterView.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class UserNameRegisterPresenter : public UIPresenter<UserNameRegisterView> {
 public:
  enum class Flag : int32_t { OnPressDecide = 0 };
  static constexpr const char* kViewAsset = "UIUserNameRegister";

  using UIPresenter::UIPresenter;

  void Setup();
  // Empty, or white space only (Unicode's white space, the ideographic space included).
  static bool IsBlank(std::string_view name);

  std::string userName;
  NodeRef<TutorialUpdateNameState> connectionStateBase;

  void OnLoaded(UserNameRegisterView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

 private:
  void OnDecide(std::string name);
  void ReportRole();
  Korvet::nsFlag<Flag> flag;
  bool m_CancelRequested = false;
};

}  // namespace Vantor
