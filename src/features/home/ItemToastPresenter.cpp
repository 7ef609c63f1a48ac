/*
 * Shows one item as a toast that closes by time or by a press. Setup stores the model before it
 * starts the load, because OnLoaded fills the view from it.
 */
#include "features/home/ItemToastPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "ui/toast/ToastPresenter.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

void ItemToastView::Setup(const ItemToastModel& model) {
  // An unusable image or a null item skips just the picture; the two texts are set either way.
  if (ManagedAtlasSpriteExtension::IsEnable(&m_ItemImage) && model.item)
    m_ItemImage.LoadAsync(*this, model.item->GetAtlasPath(), PathUtility::GetItemIconPath(model.item->id), false);
  if (m_TitleText) m_TitleText->SetText(model.mainText);
  if (m_SubText) m_SubText->SetText(model.subText);
}

void ItemToastPresenter::Setup(std::shared_ptr<ItemToastModel> _model) {
  model = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ItemToastPresenter::OnLoaded(ItemToastView& view) {
  if (model) view.Setup(*model);
  NodeRef<ItemToastPresenter> self(this);
  view.m_OnPressClose.AddListener(WeakClose(self));
}

void ItemToastPresenter::OnUpdateSelect(SubState& state) { ToastPresenter::CloseAfter(*this, state, kShowSeconds); }

}  // namespace Vantor
