/*
 * Asks for a player name, sends it and closes once the request has succeeded. The button listeners
 * only record what was pressed, in a flag and a bool; OnUpdateSelect acts on it, with state 0
 * waiting for input and state 1 running the request. A blank name never leaves state 0.
 */
#include "features/title/UserNameRegisterPresenter.h"

#include <memory>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/Utf8.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/sdk/SDKManager.h"
#include "features/title/TitleScreenParts.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

// Steps through the name by whole UTF-8 sequences, not bytes: an ideographic space (U+3000) takes
// three bytes, so the index moves from 0 to 3. The first character that is not a space ends the
// search, and an empty name skips the loop and counts as blank.
bool UserNameRegisterPresenter::IsBlank(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); i += Korvet::Utf8SequenceLength(name, i)) {
    const char32_t c = Korvet::Utf8CodePointAt(name, i);
    const bool space = (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
                       (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
                       c == 0x3000;
    if (!space) return false;
  }
  return true;
}

void UserNameRegisterPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabTutorialPath(kViewAsset));
  Open(false);
}

void UserNameRegisterPresenter::OnLoaded(UserNameRegisterView& view) {
  MenuChangeUserNameViewModel model;
  model.max_length = MenuChangeUserNameViewModel::MaxLengthOf(ServerConst::MAX_PLAYER_NAME());
  view.Setup(model);
  // The listeners hold a node reference instead of `this`, so a press that arrives after the
  // presenter is gone does nothing.
  NodeRef<UserNameRegisterPresenter> self(this);
  view.m_OnPressDecide.AddListener([self](std::string name) {
    if (UserNameRegisterPresenter* p = self.get()) p->OnDecide(std::move(name));
  });
  view.m_OnPressCancel.AddListener([self] {
    if (UserNameRegisterPresenter* p = self.get()) p->m_CancelRequested = true;
  });
}

void UserNameRegisterPresenter::OnDecide(std::string name) {
  userName = std::move(name);
  // A blank name only brings up a toast; the flag stays down, so no request starts and the player
  // can type again.
  if (IsBlank(userName)) {
    StartSubState(ToastData::Build(ToastType::CommonImpossible, "", UI::T::_("Tutorial_UserNameRegister_NoName"))
                      ->SubState(*this));
    return;
  }
  flag.AddFlag(Flag::OnPressDecide);
}

void UserNameRegisterPresenter::ReportRole() {
  if (!SDKManager::IsInited()) return;
  SDK::PlayerData data = SDK::PlayerData::GetDefault();
  data.playerName = userName;
  // Without a tutorial record the role id and creation time keep their defaults, and the role is
  // still reported with its name.
  if (auto players = PlayerDataManager::GetPlayerDataSet(); players && players->t_tutorial) {
    data.roleId = SDK::PlayerData::RoleIdOf(players->t_tutorial->t_player_id);
    data.createTime = players->t_tutorial->created_at_unix;
  }
  SDKManager::CreateRole(data);
}

void UserNameRegisterPresenter::OnUpdateSelect(SubState& state) {
  // A cancel is honoured only in state 0, so the screen does not close under a running name
  // request.
  if (state.IsState(0) && TakeCloseRequest(*this, m_CancelRequested)) return;
  switch (state.GetState()) {
    case 0:
      if (flag.OneTimeFlag(Flag::OnPressDecide)) state.SetState(1);
      break;
    case 1: {
      // Created on entry only; later updates in this state poll the same node.
      if (state.IsOnEnter()) connectionStateBase = MakeNode<TutorialUpdateNameState>(*this, userName);
      TutorialUpdateNameState* update = connectionStateBase.get();
      if (!update) break;
      if (update->IsSucceed()) {
        update->Kill();
        connectionStateBase = {};
        // Runs only after the name request has succeeded, so a refused name is never reported as a
        // role.
        ReportRole();
        auto answer = std::make_shared<UIAnswer::SystemDialog>();
        answer->answerType = UIAnswer::SystemDialog::AnswerType::Select01;
        Close(answer, false);
      } else if (update->IsFailed() || update->IsCanceled()) {
        update->Kill();
        connectionStateBase = {};
        state.SetState(0);
      }
      break;
    }
    default:
      break;
  }
}

void UserNameRegisterPresenter::OnKill() {
  // The screen can be killed while the request is still running, so the request is ended with it.
  if (TutorialUpdateNameState* update = connectionStateBase.get()) update->Kill();
  UIPresenter::OnKill();
}

}  // namespace Vantor
