#pragma once
// The server login of the title: with a token already held it succeeds at once; otherwise a new HTTP
// engine over the stored credentials logs in (the SDK login, the stored account, or the typed one). An
// error with a message is shown once and fails; one without offers a retry. A login whose account could not
// be stored (a full disk) says so in a dialog before it succeeds.

#include <cstdint>
#include <optional>
#include <string>

#include "core/tree/NUIBehaviour.h"
#include "ui/screens/UIController.h"

namespace Vantor {

class HttpManager;

class LoginState : public NUIBehaviour {
 public:
  enum class State : int32_t { Connect = 0, Error = 1, Succeed = 2, Failed = 3 };

  // The typed account and password; none when stored credentials or the SDK are used. Never logged.
  LoginState(IBehaviour* parent, eng::Transform* transform, std::optional<std::string> account,
             std::optional<std::string> password);

  bool IsSucceed() { return state().IsState(static_cast<int>(State::Succeed)); }
  bool IsFailed() { return state().IsState(static_cast<int>(State::Failed)); }

  void OnUpdateState() override;
  void OnKill() override;

  UIPresenterRef loadingPresenter;
  std::string errorMsg;

 private:
  void UpdateConnect(SubState& s);
  // Logged in: Succeed, after the save-failure dialog when the account could not be stored.
  void Connected(SubState& s, HttpManager& http);
  void UpdateError(SubState& s);
  // Answers of the error dialog: the next state, or none to ignore the answer.
  void OnDialogClosed(const UIAnswerPtr& answer, bool withMessage);

  std::optional<std::string> account_;
  std::optional<std::string> password_;
  bool notStoredShown_ = false;
};

}  // namespace Vantor
