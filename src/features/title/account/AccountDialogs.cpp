#include "features/title/account/AccountDialogs.h"

#include <memory>
#include <utility>

#include "assets/PathUtility.h"
#include "features/title/account/AccountCheckPresenter.h"
#include "features/title/account/AccountConfigScreen.h"
#include "features/title/account/AccountSwitchScreens.h"
#include "features/title/account/HarwickIdScreens.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

template <class View>
void AccountConfirmDialog<View>::StartLoading(const char* viewAsset) {
  this->LoadViewAsync(PathUtility::GetLocalUIPrefabPath(viewAsset));
  this->Open(false);
}

template <class View>
void AccountConfirmDialog<View>::ListenToButtons(View& view) {
  NodeRef<AccountConfirmDialog> self(this);
  view.buttonEvent().AddListener([self](typename View::ButtonType) {
    AccountConfirmDialog* node = self.get();
    if (!node || node->IsClosing()) return;
    auto answer = std::make_shared<UIAnswer::SystemDialog>();
    answer->answerType = UIAnswer::SystemDialog::AnswerType::Select01;
    node->Close(std::move(answer), false);
  });
  view.m_OnPressClose.AddListener([self] {
    AccountConfirmDialog* node = self.get();
    if (node && !node->IsClosing()) node->Close(nullptr, false);
  });
}

template class AccountConfirmDialog<AccountReleaseAlertView>;
template class AccountConfirmDialog<AccountMailConfirmView>;
template class AccountConfirmDialog<AccountLogoutAlertView>;

void AccountReleaseAlertPresenter::Setup() { StartLoading(kViewAsset); }

void AccountMailConfirmPresenter::Setup(std::string email) {
  m_Email = std::move(email);
  StartLoading(kViewAsset);
}

void AccountMailConfirmPresenter::OnLoaded(AccountMailConfirmView& view) {
  view.Setup(m_Email);
  ListenToButtons(view);
}

void AccountLogoutAlertPresenter::Setup(const CommonPlayerTextViewItemModel& model) {
  m_Model.commonPlayerTextViewItemModel = model;
  StartLoading(kViewAsset);
}

void AccountLogoutAlertPresenter::OnLoaded(AccountLogoutAlertView& view) {
  view.Setup(this, m_Model);
  ListenToButtons(view);
}

void RegisterAccountScreens() {
  UIPresenterFactory::Register<AccountReleaseAlertPresenter>(UIType::CancelCooperate);
  UIPresenterFactory::Register<AccountMailConfirmPresenter>(UIType::AccountMailConfirm);
  UIPresenterFactory::Register<AccountLogoutAlertPresenter>(UIType::AccountLogoutAlert);
  UIPresenterFactory::Register<AccountCheckPresenter>(UIType::Account_Check);
  UIPresenterFactory::Register<AccountConfigPresenter>(UIType::Menu_Account_Config);
  UIPresenterFactory::Register<AccountSwitchPresenter>(UIType::Menu_Account_Switch);
  UIPresenterFactory::Register<AccountLoginConfirmPresenter>(UIType::AccountLoginConfirm);
  UIPresenterFactory::Register<CooperateHarwickIdInputPresenter>(UIType::Cooperate_HarwickId_Input);
  UIPresenterFactory::Register<MenuHelpHarwickIIDPresenter>(UIType::Menu_HelpHarwickID);
}

}  // namespace Vantor
