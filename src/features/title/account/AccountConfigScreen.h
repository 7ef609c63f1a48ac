/*
 * Connects a passive view with a presenter that makes the decisions. The view turns button presses
 * into events, and the presenter's listeners record them as Flag bits. In its Main state the
 * presenter trades one flag for a State, whose update method opens a dialog or runs a server
 * sub-state. Data flows the other way as an AccountConfigViewModel, built from the player data and
 * given to the view's Setup at load and after each successful fetch.
 */
#pragma once
// The account configuration screen: the player's links to outside accounts (Twitter, LINE, the developer
// ID) with their link and unlink buttons, the take-over id and password (the password masked until the
// reveal press), mailing them, and the take-over check. The server work is done by the account sub-states,
// the questions by the account dialogs.

#include <cstdint>
#include <memory>
#include <string>

#include "core/korvet/nsInputFieldView.h"
#include "features/title/account/AccountConnectionStates.h"
#include "features/title/account/AccountFetchStates.h"
#include "features/title/account/AccountScreenParts.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonPlayerViewItem.h"

namespace Vantor {

// Names the pressed button for the one event these buttons share. A new button needs a value here,
// a case in OnLoaded, a Flag and a row in UpdateMain's table; if one is left out, the press has no
// effect.
enum class OnPressAccountConfigButtonType : int32_t {
  CooperateTwitter = 0,
  CancelCooperateTwitter = 1,
  CooperateLine = 2,
  CancelCooperateLine = 3,
  CooperateHarwickId = 4,
  CancelCooperateHarwickId = 5,
  WhatIsHarwickId = 6,
};

// A snapshot for one Setup call. The defaults mean not linked and no take-over pair, which is what
// the screen shows while the player data is missing.
struct AccountConfigViewModel {
  CommonPlayerTextViewItemModel commonPlayerTextViewItemModel;
  bool twitterAccountCooperated = false;
  bool lineAccountCooperated = false;
  bool harwickIdCooperated = false;
  std::string takeOverId;
  std::string takeOverPw;
};

// Holds no link state of its own: which button of a pair is visible follows from the last model.
// The only things it remembers are the typed address, the password and whether that is revealed.
class AccountConfigView : public eng::ComponentT<AccountConfigView, ViewBase> {
 public:
  // Repeated once per byte of the password, so the masked text has the same length as the stored
  // string.
  static constexpr char kMaskChar = '*';
  using ButtonType = OnPressAccountConfigButtonType;

  void Setup(IBehaviour* parent, const AccountConfigViewModel& model);
  void OnPressCooperateTwitter() { m_OnPressAccountConfigButton.Invoke(ButtonType::CooperateTwitter); }
  void OnPressCancelCooperateTwitter() { m_OnPressAccountConfigButton.Invoke(ButtonType::CancelCooperateTwitter); }
  void OnPressCooperateLine() { m_OnPressAccountConfigButton.Invoke(ButtonType::CooperateLine); }
  void OnPressCancelCooperateLine() { m_OnPressAccountConfigButton.Invoke(ButtonType::CancelCooperateLine); }
  void OnPressCooperateHarwickId() { m_OnPressAccountConfigButton.Invoke(ButtonType::CooperateHarwickId); }
  void OnPressCancelCooperateHarwickId() { m_OnPressAccountConfigButton.Invoke(ButtonType::CancelCooperateHarwickId); }
  void OnPressWhatIsHarwickId() { m_OnPressAccountConfigButton.Invoke(ButtonType::WhatIsHarwickId); }
  // Sends the address as of the last finished edit, which is empty if the player never finished
  // one; the presenter refuses the empty case.
  void OnPressSendTakeOverId() { m_OnPressAccountConfigSendTakeOverInfoButton.Invoke(m_InputEmail); }
  void OnPressCheckTakeOverId() { m_OnPressAccountConfigCheckTakeOverInfoButton.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  // Bound to the reveal button: shows the take-over password as it is.
  void OnPressRevealTakeOverPw();
  bool passwordRevealed() const { return m_PwRevealed; }

  eng::Ref<CommonPlayerTextViewItem> m_CommonPlayerTextViewItem;
  // The scene objects come in link and unlink pairs per service, and Setup activates one of each
  // pair. The buttons beside them are separate references that Setup leaves alone.
  eng::Ref<eng::SceneObject> m_TwitterCooperate;
  eng::Ref<CommonButtonViewItem> m_TwitterCooperateButton;
  eng::Ref<eng::SceneObject> m_TwitterCancelCooperate;
  eng::Ref<CommonButtonViewItem> m_TwitterCancelCooperateButton;
  eng::Ref<eng::SceneObject> m_LineCooperate;
  eng::Ref<CommonButtonViewItem> m_LineCooperateButton;
  eng::Ref<eng::SceneObject> m_LineCancelCooperate;
  eng::Ref<CommonButtonViewItem> m_LineCancelCooperateButton;
  eng::Ref<eng::SceneObject> m_HarwickIdCooperate;
  eng::Ref<CommonButtonViewItem> m_HarwickIdCooperateButton;
  eng::Ref<eng::SceneObject> m_HarwickIdCancelCooperate;
  eng::Ref<CommonButtonViewItem> m_HarwickIdCancelCooperateButton;
  eng::Ref<CommonButtonViewItem> m_WhatIsHarwickIdButton;
  eng::Ref<eng::ui::Text> m_DisplayTakeOverIdText;
  eng::Ref<eng::ui::Text> m_DisplayTakeOverPwText;
  eng::Ref<Korvet::nsInputFieldView> m_TakeOverIdMailInputText;
  eng::Ref<CommonButtonViewItem> m_CheckTakeOverIdButton;
  eng::Ref<CommonButtonViewItem> m_TakeOverIdSendEmailButton;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::ui::Event<ButtonType> m_OnPressAccountConfigButton;
  eng::ui::Event<std::string> m_OnPressAccountConfigSendTakeOverInfoButton;
  eng::ui::Event<> m_OnPressAccountConfigCheckTakeOverInfoButton;
  eng::ui::Event<> m_OnPressClose;
  // Written by the input field's end-edit action and not cleared by Setup, so the address survives
  // a refresh of the screen.
  std::string m_InputEmail;

 private:
  void ShowPassword();

  // The plain password, kept so that the reveal press can show it without asking the presenter for
  // a new model.
  std::string m_Pw;
  bool m_PwRevealed = false;
};

// Flags say what was asked for, the State says what is being done. Only Main consumes flags, so
// requests are worked off one after the other.
class AccountConfigPresenter : public UIPresenter<AccountConfigView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_AccountConfig_FullScreen";
  // Each value except None is a separate bit, so several requests can be pending together: 1 and
  // 64 combine to 65 and can still be told apart.
  enum class Flag : uint32_t {
    None = 0,
    OnPressCooperateTwitter = 1,
    OnPressCancelCooperateTwitter = 2,
    OnPressCooperateLine = 4,
    OnPressCancelCooperateLine = 8,
    OnPressCooperateHarwickId = 16,
    OnPressCancelCooperateHarwickId = 32,
    OnPressWhatIsHarwickId = 64,
    OnPressSendTakeOverId = 128,
    OnCooperateAccountAlreadyUse = 256,
    OnCooperateAccountNotFound = 512,
    OnCooperateAccountSessionExpired = 1024,
    OnCooperateAccountInternalServerError = 2048,
    OnCooperateAccountUserCanceled = 4096,
    OnCooperateTwitter = 8192,
    OnFetchAssociationInfo = 16384,
    // The high value does not mean a late turn: UpdateMain tests this flag before
    // OnPressSendTakeOverId, which is 128.
    OnPressCheckTakeOverId = 32768,
  };
  // Stored in the SubState as an int and cast back in OnUpdateSelect, so a new state needs a case
  // in that switch or it would do nothing and never leave.
  enum class State : int32_t {
    Main = 0,
    TwitterGetOAuthToken = 1,
    TwitterCooperate = 2,
    TwitterCancelCooperateConfirm = 3,
    TwitterCancelCooperate = 4,
    LineCooperate = 5,
    LineCancelCooperateConfirm = 6,
    LineCancelCooperate = 7,
    HarwickIdCooperate = 8,
    HarwickIdCancelCooperateConfirm = 9,
    HarwickIdCancelCooperate = 10,
    WhatIsHarwickId = 11,
    CheckTakeOverId = 12,
    SendTakeOverIdConfirm = 13,
    SendTakeOverId = 14,
    FetchAssociationInfo = 15,
    FetchOpenIDAssociationInfo = 16,
    CooperateAccountAlreadyUse = 17,
    CooperateAccountNotFound = 18,
    CooperateAccountSessionExpired = 19,
    CooperateAccountInternalServerError = 20,
    CooperateAccountUserCanceled = 21,
  };

  using UIPresenter::UIPresenter;

  // Starts the asynchronous load and opens the presenter; listeners and content follow in
  // OnLoaded.
  void Setup();
  void OnLoaded(AccountConfigView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;
  // Reads the player data anew on each call, apart from the player text, which was copied in
  // Setup.
  AccountConfigViewModel CreateAccountConfigViewModel() const;
  void SetOpenIDAssociated() {}
  // The outside return links are not handled by this build.
  [[noreturn]] void OnTwitterDynamicLink();
  [[noreturn]] void OnLineDynamicLink();

  const std::string& email() const { return m_Email; }
  // Whether a fresh login for an outside page is awaited.
  bool waitingForLogin() const { return reLogin_.waiting(); }

 private:
  void GoTo(State next);
  // A toast (title and sub text keys, "" for none) whose close goes to `next`.
  void Toast(ToastType type, const std::string& titleKey, const std::string& subKey, State next);
  void Refresh();
  bool LineLinked() const;
  bool HarwickIdLinked() const;
  void UpdateMain(SubState& state);
  void EnterUnlinkConfirm(bool linked, State unlink);
  // The body is in the .cpp, which is enough because the calls are made there; a call from another
  // source file would not link.
  template <class Removal>
  void UpdateUnlink(SubState& state, NodeRef<Removal>& running, bool linked, const char* timeoutKey);
  void UpdateTwitterCooperate(SubState& state);
  void UpdateTwitterUnlink(SubState& state);
  void UpdateCheckTakeOverId(SubState& state);
  void UpdateSendTakeOverId(SubState& state);
  void UpdateFetchAssociationInfo(SubState& state);
  void UpdateFetchOpenIdAssociationInfo(SubState& state);

  bool m_TwitterAssociated = false;
  int m_CheckChild = 0;  // the check state's child: the question, then the check dialog
  CommonPlayerTextViewItemModel m_CommonPlayerTextViewItemModel;
  // Set by the send listener before its flag is raised, and kept after sending until the next
  // non-empty address replaces it.
  std::string m_Email;
  std::string m_TwitterOAuthToken;
  std::string m_TwitterOAuthSecret;
  NodeRef<FetchOpenIdAssociationInfoState> fetchOpenIdAssociationInfoState;
  NodeRef<FetchAccountAssociationInfoState> fetchAccountAssociationInfoState;
  NodeRef<CreateTakeOverIdPwState> createTakeOverIdPwState;  // never used
  // Each running sub-state is created on entry to its State and released when its result is taken.
  // An empty reference therefore means there is nothing to poll, and OnKill stops whatever is
  // still set.
  NodeRef<AssociateTwitterState> associateTwitterState;
  NodeRef<RemoveTwitterAssociationState> removeTwitterAssociationState;
  NodeRef<RemoveLineAssociationState> removeLineAssociationState;
  NodeRef<RemoveHarwickIdAssociationState> removeHarwickIdAssociationState;
  NodeRef<SendTakeOverInfoState> sendTakeOverInfoState;
  AccountFlagSet<Flag> flag;
  // Shared by the Twitter and LINE states, which start it on entry and must keep calling its
  // Update while they wait.
  AuthorizationPageOpener reLogin_;
};

}  // namespace Vantor
