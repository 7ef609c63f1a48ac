/*
 * Takes a name from the input field to the server and shows how it went. Setup starts loading the
 * view and opens the pop-up, and OnLoaded connects the view's events; a decided name is stored and
 * flagged. OnUpdateSelect picks up the flag in Main and asks for confirmation, and a yes moves it
 * to ChangeUserName, where it creates the request node and polls it. Success closes the pop-up,
 * failure leads back to Main with the view still open for another try.
 */
#include "features/home/profile/MenuChangeUserNamePresenter.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "data/master/ServerConst.h"
#include "data/player/AccountRecords.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "net/ReadReply.h"
#include "features/tutorial/UserNameRegisterView.h"
#include "features/shop/CrystalShopState.h"
#include "features/title/account/AccountScreenParts.h"
#include "ui/connection/ConnectionHookSteps.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

// Gives 0 while the player data or its status is absent. It is read anew on each call, so the
// confirmation shows the cost at that moment, not the one shown when the view was set up.
int64_t RenameCost() {
  const auto set = PlayerDataManager::GetPlayerDataSet();
  return set && set->t_player_status ? set->t_player_status->change_user_name_cost : 0;
}

}  // namespace

void MenuChangeUserNameView::Setup(const MenuChangeUserNameViewModel& viewModel) {
  // Stored first, because the text below and each later end of editing read the length limit from
  // it.
  model = viewModel;
  if (eng::ui::Text* sub = m_SubText.get())
    sub->SetText(UI::T::_("UserName_Change_Sub", {static_cast<int64_t>(model.max_length), RenameCost()}));
  if (Korvet::nsInputFieldView* field = m_nameChangeInputFieldView.get()) {
    field->Clear();
    field->Setup(UI::T::_("Common_InputField_UserName"), 0, eng::ui::InputField::ContentType::Standard);
  }
}

void MenuChangeUserNameView::OnEndEditName(std::string text) {
  TakeEditedUserName(std::move(text), model, m_nameChangeInputFieldView.get(), inputName);
}

// ---- the request

ChangeUserNameState::ChangeUserNameState(IBehaviour* parent, std::string name)
    : FetchDataState(parent, std::make_shared<PlayerUpdateName>(), true, true, SystemDialogType::SubmitOK),
      editUserName(std::move(name)) {}

void ChangeUserNameState::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<PlayerUpdateName::RequestData>(editUserName);
}

bool ChangeUserNameState::HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  auto response = ReadReply<PlayerUpdateName::ResponseData>(reply, "player/update_name");
  // Kept in the state because GetErrorText and ErrorAction need it after this call; each reply
  // overwrites the result of the one before.
  result = response ? response->result : nullptr;
  return result && (result->exist_ng_word || result->not_enough_crystal);
}

bool ChangeUserNameState::CompleteAction(SubState& child) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonSuccess, "", UI::T::_("UserName_Change_Success"));
}

std::string ChangeUserNameState::GetErrorText(ResponseStatus) {
  if (!result) return "";
  // Checked before the crystals, so when both refusals are set the text names the banned word.
  if (result->exist_ng_word) return UI::T::_("UserName_Change_FailedNGWord");
  if (result->not_enough_crystal) return UI::T::_("UserName_Change_FailedNotEnoughCrystal");
  return UI::T::_("UserName_Change_Failed");
}

// Called again and again until it returns true; false means that the dialog or the shop is still
// open.
bool ChangeUserNameState::ErrorAction(SubState& child, ResponseStatus status) {
  // The dialog first (the base's steps 0 and 1), then for too few crystals the shop until it has ended.
  if (child.GetState() < 2) {
    if (!FetchDataState::ErrorAction(child, status)) return false;
    // A transport failure leaves no result, so it ends with the dialog and opens no shop.
    if (!result || !result->not_enough_crystal) return true;
    child.SetState(2);
    // Cleared before the shop exists, so an end it reports cannot be overwritten.
    m_ShopEnded = false;
    m_CrystalShop = MakeNode<CrystalShopState>(*this, refTransform());
    // The shop's event may fire after this state is gone, hence a handle that is checked instead
    // of a captured `this`.
    NodeRef<ChangeUserNameState> self(this);
    m_CrystalShop->m_OnEnd.AddListener([self] {
      if (ChangeUserNameState* s = self.get()) s->m_ShopEnded = true;
    });
    return false;
  }
  // The second test ends the wait when the shop node has vanished without reporting its end;
  // otherwise this step would never finish.
  if (!m_ShopEnded && m_CrystalShop) return false;
  if (CrystalShopState* shop = m_CrystalShop.get()) shop->Kill();
  m_CrystalShop.Reset();
  return true;
}

// ---- presenter

void MenuChangeUserNamePresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void MenuChangeUserNamePresenter::OnLoaded(MenuChangeUserNameView& v) {
  MenuChangeUserNameViewModel model;
  model.max_length = MenuChangeUserNameViewModel::MaxLengthOf(ServerConst::MAX_PLAYER_NAME());
  v.Setup(model);
  NodeRef<MenuChangeUserNamePresenter> self(this);
  v.m_OnPressDecide.AddListener(eng::WeakForward(self, &MenuChangeUserNamePresenter::OnPressDecide));
  v.m_OnPressCancel.AddListener([self] {
    // The IsClosing test keeps a second press from starting another close.
    if (MenuChangeUserNamePresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

void MenuChangeUserNamePresenter::OnPressDecide(const std::string& name) {
  editUserName = name;
  // An empty name counts as blank too, since all_of is true for an empty range; that is also how a
  // view without an accepted name arrives here. "" and "  " are refused, " a" passes. The
  // parameter is unsigned char because isspace is undefined for negative values.
  const bool blank =
      std::all_of(editUserName.begin(), editUserName.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) {
    StartSubState(ToastData::Build(ToastType::CommonImpossible, "", UI::T::_("UserName_Change_NoName"))->SubState(*this));
    return;
  }
  m_Flags.AddFlag(Flag::OnPressChangeUserName);
}

void MenuChangeUserNamePresenter::Confirm() {
  VM* owner = vm();
  NodeRef<MenuChangeUserNamePresenter> self(this);
  auto model = SystemDialogViewModel::BuildYesNo("", UI::T::_("UserName_Change_Confirm", {RenameCost()}))
                   ->CloseListener([self](const UIAnswerPtr& answer) {
                     MenuChangeUserNamePresenter* p = self.get();
                     // The dialog may outlive the presenter, so the handle is checked first; an
                     // answer other than IsSelect01 leaves the state as it is.
                     if (!p || p->IsKilled() || !IsSelect01(answer)) return;
                     // Moves on from Main only, so a late second answer cannot restart a request
                     // already under way.
                     if (SubState* select = p->selectState(); select && select->IsState(static_cast<int>(State::Main)))
                       select->SetState(static_cast<int>(State::ChangeUserName));
                   });
  if (owner) model->Presenter(*owner);
}

void MenuChangeUserNamePresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Main:
      // Reading the flag also clears it, so one press opens one dialog and not one on every
      // update.
      if (m_Flags.OneTimeFlag(Flag::OnPressChangeUserName)) Confirm();
      return;
    case State::ChangeUserName: {
      // Created on entry only; later updates poll the same node, so the name is sent once per
      // confirmation.
      if (state.IsOnEnter()) changeUserNameState = MakeNode<ChangeUserNameState>(*this, editUserName);
      ChangeUserNameState* send = changeUserNameState.get();
      // Without a node there is nothing to wait for, and staying here would lock the pop-up.
      if (!send) {
        state.SetState(static_cast<int>(State::Main));
        return;
      }
      if (send->IsSucceed()) {
        send->Kill();
        changeUserNameState.Reset();
        if (!IsClosing()) Close(nullptr, false);
        state.Term();
      } else if (send->IsFailed()) {
        send->Kill();
        changeUserNameState.Reset();
        state.SetState(static_cast<int>(State::Main));
      }
      return;
    }
  }
}

}  // namespace Vantor
