#pragma once
// The item toast: an item's picture with two lines of text; it closes itself a second after it becomes
// interactive, or at once when pressed.

#include <memory>

#include "assets/ManagedAtlasSprite.h"
#include "features/home/ItemToastModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class ItemToastView : public eng::ComponentT<ItemToastView, ViewBase> {
 public:
  // The item's icon from its atlas (when the picture is usable) and the two texts.
  void Setup(const ItemToastModel& model);
  void OnPressClose() { m_OnPressClose.Invoke(); }

  ManagedAtlasSprite m_ItemImage;
  eng::Ref<eng::ui::Text> m_TitleText;
  eng::Ref<eng::ui::Text> m_SubText;
  UIEvent::OnPressClose m_OnPressClose;
};

class ItemToastPresenter : public UIPresenter<ItemToastView> {
 public:
  static constexpr const char* kViewAsset = "UIItemToast";
  static constexpr float kShowSeconds = 1.0f;

  using UIPresenter::UIPresenter;

  // Keeps the model, loads the view and opens; no answer.
  virtual void Setup(std::shared_ptr<ItemToastModel> model);
  void OnLoaded(ItemToastView& view) override;
  void OnUpdateSelect(SubState& state) override;

  std::shared_ptr<ItemToastModel> model;
};

}  // namespace Vantor
