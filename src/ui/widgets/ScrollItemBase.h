#pragma once
// The base of a pooled list's item view: shows one entry (DATA) and tells its list when the pooled content
// assigns it another entry or when it is pressed. Concrete items derive through
// eng::ComponentT<Item, ScrollItemBase<Data>> and show their entry in OnSetup.

#include <cstdint>

#include "core/tree/IBehaviour.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/ui/Event.h"
#include "ui/widgets/IPoolScrollViewItem.h"

namespace Vantor {

template <class DATA>
class ScrollItemBase : public UIBaseBehaviour, public IPoolScrollViewItem {
 public:
  using OnChangeItemEvent = eng::ui::Event<ScrollItemBase<DATA>*, int32_t>;
  using OnPressItemEvent = eng::ui::Event<ScrollItemBase<DATA>*>;

  const DATA& data() const { return data_; }
  OnChangeItemEvent& onChange() { return m_OnChange; }
  OnPressItemEvent& onPressItem() { return m_OnPressItem; }
  OnPressItemEvent& onLongPressItem() { return m_OnLongPressItem; }

  int32_t id() const override { return id_; }
  void SetId(int32_t value) override { id_ = value; }
  eng::RectTransform* rectTransform() const override { return UIBaseBehaviour::rectTransform(); }
  void OnChanged(int32_t _nextId) override { m_OnChange.Invoke(this, _nextId); }
  virtual void OnSetup(const DATA& _data) = 0;

  // Attaches under `_parent` (leaving the former parent), keeps the entry, then shows it.
  void Setup(IBehaviour* _parent, const DATA& _data) {
    Attach(_parent);
    data_ = _data;
    OnSetup(data_);
  }

  // Bound to the item's button and long-press trigger in its view asset.
  void OnPressItem() { m_OnPressItem.Invoke(this); }
  void OnLongPressItem() { m_OnLongPressItem.Invoke(this); }

 private:
  DATA data_{};
  OnChangeItemEvent m_OnChange;
  OnPressItemEvent m_OnPressItem;
  OnPressItemEvent m_OnLongPressItem;
  int32_t id_ = 0;
};

}  // namespace Vantor
