#include "features/title/account/AccountDialogViews.h"

namespace Vantor {

void AccountMailConfirmView::Setup(const std::string& email) {
  if (eng::ui::Text* text = m_EmailText.get()) text->SetText(email);
}

void AccountLogoutAlertView::Setup(IBehaviour* parent, const AccountLogoutAlertViewModel& model) {
  if (CommonPlayerTextViewItem* item = m_CommonPlayerTextViewItem.get())
    item->Setup(parent, model.commonPlayerTextViewItemModel);
}

void AccountCheckView::Setup(const std::string& id, const std::string& secret) {
  if (eng::ui::Text* text = m_TakeOverId.get()) text->SetText(id);
  m_Secret = secret;
  m_SecretRevealed = false;
  ShowSecret();
}

void AccountCheckView::OnPressReveal() {
  m_SecretRevealed = true;
  ShowSecret();
}

void AccountCheckView::ShowSecret() {
  eng::ui::Text* text = m_TakeOverSecret.get();
  if (!text) return;
  text->SetText(m_SecretRevealed ? m_Secret : std::string(m_Secret.size(), kMaskChar));
}

}  // namespace Vantor
