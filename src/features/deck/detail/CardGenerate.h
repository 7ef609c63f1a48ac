#pragma once
// Crafting a card: the craft button part (Card_Generate) under the card detail, its count modal (Card_GenerateConfirm),
// which stays open for several crafts and answers how many were made, and the "card/create" call.

#include <cstdint>
#include <memory>
#include <vector>

#include "api/card/CardCreate.h"
#include "core/korvet/MaskFlag.h"
#include "features/deck/detail/CardCountParts.h"
#include "features/sdk/ISDKHandler.h"
#include "features/sdk/SDKType.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// "card/create" {id}; toasts "Card_Generate_Success" and "Card_Generate_Failed".
class CardCreateState : public CardRecordCallState<CardCreate> {
 public:
  CardCreateState(IBehaviour* parent, int32_t cardId);
};

class CardGenerateView : public eng::ComponentT<CardGenerateView, CardPointButtonView> {
 public:
  void Setup(const CardDetailViewModel& model);
};

enum class CardGenerateFlag : uint32_t { None = 0, GenerateConfirm = 1 };
using CardGeneratePresenterCardGenerateFlag = Korvet::MaskFlag<CardGenerateFlag>;

class CardGeneratePresenter : public CardPointPartPresenter {
 public:
  static constexpr const char* kViewAsset = "common_carddetail_generatebutton";
  using CardPointPartPresenter::CardPointPartPresenter;

  UIEvent::OnGenerateCard onGenerateCard;
  CardGeneratePresenterCardGenerateFlag cardGenerateFlag;

 protected:
  std::string ViewAsset() const override { return kViewAsset; }
  void SetupView(CardPointButtonView& view) override;
  void RaisePress() override { cardGenerateFlag.AddFlag(CardGenerateFlag::GenerateConfirm); }
  bool TakePress() override { return cardGenerateFlag.OneTimeFlag(CardGenerateFlag::GenerateConfirm); }
  IUIPresenter* OpenConfirm() override;
  void OnConfirmClosed(const UIAnswerPtr& answer) override;
};

struct CardGenerateConfirmViewModel {
  int32_t cardId = 0;
  int32_t buyPoint = 0;
  int32_t beforeDustNum = 0;
  int32_t afterDustNum = 0;
  int32_t beforeCardNum = 0;
  int32_t afterCardNum = 0;
};

class CardGenerateConfirmView : public eng::ComponentT<CardGenerateConfirmView, CardCountConfirmView> {
 public:
  void Setup(const CardGenerateConfirmViewModel& model);
};

enum class CardGenerateConfirmFlag : uint32_t { None = 0, Generate = 1 };
using CardGenerateConfirmPresenterFlag = Korvet::MaskFlag<CardGenerateConfirmFlag>;

class CardGenerateConfirmPresenter : public CardCountConfirmPresenter {
 public:
  enum class State : int32_t { WaitSelect = 0, Generate = 1 };
  static constexpr const char* kViewAsset = "common_cardgenerate_screenmodal";
  using CardCountConfirmPresenter::CardCountConfirmPresenter;

  virtual void Setup(const CardGenerateConfirmViewModel& model);
  void OnUpdateSelect(SubState& state) override;

  CardGenerateConfirmViewModel model;
  CardGenerateConfirmPresenterFlag flag;

 protected:
  void SetupView(CardCountConfirmView& view) override;
  void OnPressDecide() override;
  UIAnswerPtr CountAnswer() const override;
  // The call of one craft; a subclass may route statuses of its own.
  virtual NodeRef<ConnectionStateBase> MakeCreateState();
};

// The craft part and its modal.
void RegisterCardGenerateLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
