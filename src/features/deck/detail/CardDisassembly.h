#pragma once
// Disassembling a card: the disassemble button part (Card_Disassembly) under the card detail, its count modal
// (Card_DisassemblyConfirm) with up to three warnings (Card_DisassemblyAlert) before each "card/break_up" call, and the
// least form of the card requests' confirm-and-toast pattern.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/card/CardBreakup.h"
#include "features/deck/detail/CardCountParts.h"
#include "features/sdk/ISDKHandler.h"
#include "features/sdk/SDKType.h"
#include "ui/connection/ConnectionWithConfirmStateBase.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/CommonScreenModalViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// "card/break_up" {id}; toasts "Card_Disassembly_Success" and "Card_Disassembly_Failed".
class CardDisassemblyState : public CardRecordCallState<CardBreakup> {
 public:
  CardDisassemblyState(IBehaviour* parent, int32_t cardId);
};

// A card request that asks first and reports with a toast; no request derives from it yet.
class CardConnectionBase : public ConnectionWithConfirmStateBase {
 public:
  CardConnectionBase(IBehaviour* parent, std::shared_ptr<ConnectionBase> record);
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;
  virtual std::shared_ptr<ToastData> GetSuccessToastData() = 0;
  virtual std::shared_ptr<ToastData> GetErrorToastData() = 0;

 private:
  bool ShowToast(SubState& child, const std::shared_ptr<ToastData>& toast);
};

class CardDisassemblyPresenter : public CardPointPartPresenter {
 public:
  static constexpr const char* kViewAsset = "common_carddetail_disassemblybutton";
  using CardPointPartPresenter::CardPointPartPresenter;

  UIEvent::OnDisassemblyCard onDisassemblyCard;

 protected:
  std::string ViewAsset() const override { return kViewAsset; }
  CardCountDirection Direction() const override { return CardCountDirection::Disassemble; }
  void OnConfirmClosed(const UIAnswerPtr& answer) override;
};

using CardDisassemblyConfirmViewModel = CardCountModel;

class CardDisassemblyConfirmPresenter : public CardCountConfirmPresenter {
 public:
  enum class State : int32_t {
    WaitSelect = 0,
    CheckNotGenerated = 1,
    CheckInDeckCard = 2,
    CheckSoulNum = 3,
    Disassembly = 4
  };
  static constexpr const char* kViewAsset = "common_carddisassembly_screenmodal";
  // Dust from here on is above the most a player holds.
  static constexpr int32_t kSoulOver = 1000000000;
  using CardCountConfirmPresenter::CardCountConfirmPresenter;

  void OnUpdateSelect(SubState& state) override;

  // The warning while it is open.
  UIPresenterRef alertPresenter;

 protected:
  std::string ViewAsset() const override { return kViewAsset; }
  CardCountDirection Direction() const override { return CardCountDirection::Disassemble; }
  UIAnswerPtr CountAnswer() const override;
  virtual NodeRef<ConnectionStateBase> MakeDisassemblyState();

 private:
  // One warning step: shows the alert when `warn`, else moves on; the alert's decide moves on too.
  void Check(SubState& state, bool warn, const char* textKey, State next);

  enum class AlertAnswer { Waiting, Decide, Cancel };
  AlertAnswer m_Alert = AlertAnswer::Waiting;
};

struct CardDisassemblyAlertViewModel {
  std::string titleText;
  std::string mainText;
  std::string decideText;
};

class CardDisassemblyAlertView : public eng::ComponentT<CardDisassemblyAlertView, ViewBase> {
 public:
  CardDisassemblyAlertView() = default;
  CardDisassemblyAlertView(const CardDisassemblyAlertView& other)
      : ComponentT(other), m_ScreenModal(other.m_ScreenModal) {}

  void Setup(const CardDisassemblyAlertViewModel& model);
  void OnPressDecideButton() { m_OnPressDecide.Invoke(); }
  void OnPressCancelButton() { m_OnPressCancel.Invoke(); }

  eng::Ref<CommonScreenModalViewItem> m_ScreenModal;
  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressCancel m_OnPressCancel;
};

// Answers UIAnswer::SystemDialog: Select01 for decide, Cancel for cancel.
class CardDisassemblyAlertPresenter : public UIPresenter<CardDisassemblyAlertView> {
 public:
  static constexpr const char* kViewAsset = "common_carddisassemblyalert_screenmodal";
  using UIPresenter::UIPresenter;

  virtual void Setup(const CardDisassemblyAlertViewModel& model);
  void OnLoaded(CardDisassemblyAlertView& view) override;

  CardDisassemblyAlertViewModel model;
};

// The disassemble part, its modal and the alert.
void RegisterCardDisassemblyLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
