#pragma once
// Crafting a card: the craft button part (Card_Generate) under the card detail, its count modal (Card_GenerateConfirm),
// which stays open for several crafts and answers how many were made, and the "card/create" call.

#include <cstdint>
#include <memory>
#include <vector>

#include "api/card/CardCreate.h"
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

class CardGeneratePresenter : public CardPointPartPresenter {
 public:
  static constexpr const char* kViewAsset = "common_carddetail_generatebutton";
  using CardPointPartPresenter::CardPointPartPresenter;

  UIEvent::OnGenerateCard onGenerateCard;

 protected:
  std::string ViewAsset() const override { return kViewAsset; }
  CardCountDirection Direction() const override { return CardCountDirection::Craft; }
  void OnConfirmClosed(const UIAnswerPtr& answer) override;
};

using CardGenerateConfirmViewModel = CardCountModel;

class CardGenerateConfirmPresenter : public CardCountConfirmPresenter {
 public:
  enum class State : int32_t { WaitSelect = 0, Generate = 1 };
  static constexpr const char* kViewAsset = "common_cardgenerate_screenmodal";
  using CardCountConfirmPresenter::CardCountConfirmPresenter;

  void OnUpdateSelect(SubState& state) override;

 protected:
  std::string ViewAsset() const override { return kViewAsset; }
  CardCountDirection Direction() const override { return CardCountDirection::Craft; }
  UIAnswerPtr CountAnswer() const override;
  // The call of one craft; a subclass may route statuses of its own.
  virtual NodeRef<ConnectionStateBase> MakeCreateState();
};

// The craft part and its modal.
void RegisterCardGenerateLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
