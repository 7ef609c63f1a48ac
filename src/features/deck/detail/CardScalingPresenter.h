#pragma once
// The enlarged card screen (Card_DetailScaling), opened by the card detail with a card face model. It
// closes with no answer.

#include <cstdint>

#include "cards/CardViewModel.h"
#include "core/korvet/MaskFlag.h"
#include "features/deck/detail/CardScalingView.h"
#include "ui/presenter/UIPresenter.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// The view requests waiting for the presenter, one served a frame.
enum class CardScalingPresenterFlag : uint32_t { None = 0, Close = 1, Change = 2, ChangeFooter = 4 };

class CardScalingPresenter : public UIPresenter<CardScalingView> {
 public:
  static constexpr const char* kViewAsset = "UICard_CardScaling";

  using UIPresenter::UIPresenter;

  virtual void Setup(const CardViewModel& model);
  void OnLoaded(CardScalingView& view) override;
  void OnUpdateSelect(SubState& state) override;

  CardViewModel model;
  CardScalingView::Type type = CardScalingView::Type::Card;
  Korvet::MaskFlag<CardScalingPresenterFlag> flag;
};

// "UICard_CardScaling" under the UI asset path.
void RegisterCardScalingLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
