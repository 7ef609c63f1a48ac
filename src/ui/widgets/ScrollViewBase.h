/*
 * Keeps a list's entries, its small pool of item views and the scroll content in step. Setup
 * replaces everything, while AddDataList and RemoveDataList edit the entries and then have the
 * content rebind its views. The content asks for an entry through a view's change event, which
 * leads back here to OnChangedUIItem. Each of these edits gives the content the new item count
 * before the no-item panel is updated, because the panel's state is read from that count.
 */
#pragma once
// The base of a pooled list view: owns the entries, creates at most the content's display count of item
// views from the template, binds each view to the entry the pooled content assigns it, forwards item presses
// with the entry's data and shows the no-item panel while the list is empty. Concrete lists derive through
// eng::ComponentT<List, ScrollViewBase<Item, Data>>.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Event.h"
#include "ui/common/StandInFrames.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/PoolScrollContent.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewNoItem.h"

namespace Vantor {

template <class T, class DATA>
class ScrollViewBase : public ViewBase {
  static_assert(std::is_base_of_v<ScrollItemBase<DATA>, T>, "list items derive from ScrollItemBase<DATA>");

 public:
  using OnPressItemEvent = eng::ui::Event<const DATA&>;

  ScrollViewBase() = default;
  ScrollViewBase(const ScrollViewBase& other) = default;

  PoolScrollContent* scrollContent() const { return m_ScrollContent.get(); }
  ScrollViewNoItem* noItem() const { return m_NoItem.get(); }
  OnPressItemEvent& onPressItem() { return m_OnPressItem; }
  OnPressItemEvent& onLongPressItem() { return m_OnLongPressItem; }
  // The item views made so far, in the order they were made (the list's pool).
  const std::vector<eng::Ref<T>>& items() const { return *itemList_; }
  // The entries; none before the first set-up and after Reset.
  const std::optional<std::vector<DATA>>& dataList() const { return *dataList_; }

  // The entries are stored before any view is made, because CreateItem reads them by index. With
  // 20 entries and a display count of 8, views 0 to 7 are made here, and the other entries appear
  // only when the content reassigns a view.
  void Setup(IBehaviour* _parent, const std::vector<DATA>& _dataList) {
    Attach(_parent);
    PoolScrollContent* content = m_ScrollContent.get();
    if (content) {
      content->Attach(this);
      content->Reset();
    }
    itemList_->clear();
    *dataList_ = _dataList;
    const int32_t count = static_cast<int32_t>(_dataList.size());
    if (content) {
      content->SetItemNum(count);
      for (int32_t i = 0; i < content->dispNum() && i < count; ++i) CreateItem(i);
      content->Setup(PoolOf());
    }
    UpdateNoItem();
  }

  // `_parent` matters only for the first set-up; later calls leave the list where it is attached.
  void AddDataList(IBehaviour* _parent, const std::vector<DATA>& _addDataList) {
    if (!dataList_->has_value()) {
      Setup(_parent, _addDataList);
      return;
    }
    std::vector<DATA>& entries = **dataList_;
    entries.insert(entries.end(), _addDataList.begin(), _addDataList.end());
    const int32_t count = static_cast<int32_t>(entries.size());
    if (PoolScrollContent* content = m_ScrollContent.get()) {
      content->SetItemNum(count);
      const int32_t pooled = static_cast<int32_t>(itemList_->size());
      // A pool below the display count grows first. With 5 views, a display count of 8 and 15
      // entries, views 5, 6 and 7 are made and the content receives the whole pool again. A full
      // pool needs no new views, only a rebind and a new layout size.
      if (pooled < content->dispNum()) {
        for (int32_t i = pooled; i < content->dispNum() && i < count; ++i) CreateItem(i);
        content->Setup(PoolOf());
      } else {
        content->OnChangedAll();
        content->SetupLayoutSize();
      }
    }
    UpdateNoItem();
  }

  // The two lists are independent: entries are removed by equality, views by identity. Each value
  // in `_removeDataList` removes only the first equal entry, so a duplicate has to be listed twice
  // to lose both. Values that are not found are ignored, and nothing happens before the first
  // set-up.
  void RemoveDataList(const std::vector<IPoolScrollViewItem*>& _removeViewItemList,
                      const std::vector<DATA>& _removeDataList) {
    if (!dataList_->has_value()) return;
    std::vector<DATA>& entries = **dataList_;
    for (const DATA& d : _removeDataList) {
      auto it = std::find(entries.begin(), entries.end(), d);
      if (it != entries.end()) entries.erase(it);
    }
    PoolScrollContent* content = m_ScrollContent.get();
    if (content) content->SetItemNum(static_cast<int32_t>(entries.size()));
    auto& pool = *itemList_;
    for (IPoolScrollViewItem* view : _removeViewItemList) {
      auto it = std::find_if(pool.begin(), pool.end(),
                             [&](const eng::Ref<T>& r) { return r && static_cast<IPoolScrollViewItem*>(r.get()) == view; });
      if (it == pool.end()) continue;  // not a view of this list
      // The object is reached through the pool's reference, so it is destroyed before that
      // reference is erased.
      eng::Destroy((*it)->sceneObject());
      pool.erase(it);
    }
    if (content) {
      // Numbers must run without gaps again after a removal: if view 1 of 5 goes, the remaining
      // four become 0 to 3. The content then takes the shortened pool and rebinds every view.
      const int32_t renumbered = std::min(content->dispNum(), static_cast<int32_t>(pool.size()));
      for (int32_t i = 0; i < renumbered; ++i)
        if (pool[static_cast<size_t>(i)]) pool[static_cast<size_t>(i)]->SetId(i);
      content->Setup(PoolOf());
      content->OnChangedAll();
      content->SetupLayoutSize();
    }
    UpdateNoItem();
  }

  // The caller decides whether the panel shows, since an emptied list may still be waiting for its
  // entries. An empty `_text` leaves the panel's text as it was. With the entries unset, the next
  // AddDataList runs a full Setup.
  void Reset(bool _noItem, const std::string& _text) {
    if (PoolScrollContent* content = m_ScrollContent.get()) content->Reset();
    itemList_->clear();
    dataList_->reset();
    if (ScrollViewNoItem* panel = m_NoItem.get()) {
      panel->SetActive(_noItem);
      if (!_text.empty()) panel->Setup(_text);
    }
  }

  // Only the former content is reset; the entries and the pool stay as they are until the next
  // Setup.
  void SetScrollContent(PoolScrollContent* _scrollContent) {
    if (PoolScrollContent* current = m_ScrollContent.get()) current->Reset();
    m_ScrollContent = _scrollContent;
  }

  void SetupNoItem(const std::string& _text) {
    if (ScrollViewNoItem* panel = m_NoItem.get()) panel->Setup(_text);
  }

  // A list without content counts as empty, even when it holds entries.
  bool IsNoItem() const {
    PoolScrollContent* content = m_ScrollContent.get();
    return !content || content->itemNum() == 0;
  }

  eng::Ref<PoolScrollContent> m_ScrollContent;
  eng::Ref<T> m_ItemPrefab;
  eng::Ref<ScrollViewNoItem> m_NoItem;

 protected:
  // Hooks for the lists: decorate a new item view, react to presses.
  virtual void OnCreateUIItem(T* _item) {}
  virtual void OnPressUIItem(ScrollItemBase<DATA>* _item) {}
  virtual void OnLongPressUIItem(ScrollItemBase<DATA>* _item) {}

  // Binds the entry the content assigned, or hides the view when the number lies outside the entries.
  void OnChangedUIItem(ScrollItemBase<DATA>* _item, int32_t _id) {
    // The entries may be unset, for instance after Reset, and then any number hides the view.
    const std::vector<DATA>* entries = dataList_->has_value() ? &**dataList_ : nullptr;
    if (entries && _id >= 0 && _id < static_cast<int32_t>(entries->size())) {
      _item->sceneObject().SetActive(true);
      _item->Setup(this, (*entries)[static_cast<size_t>(_id)]);
    } else {
      _item->Detach();
      _item->sceneObject().SetActive(false);
    }
  }

  // Listeners run before the subclass hook. They receive a reference to the view's own copy of the
  // entry, which the next rebind overwrites, so a listener that needs it later must copy it.
  void OnPressUIItemInternal(ScrollItemBase<DATA>* _item) {
    m_OnPressItem.Invoke(_item->data());
    OnPressUIItem(_item);
  }
  void OnLongPressUIItemInternal(ScrollItemBase<DATA>* _item) {
    m_OnLongPressItem.Invoke(_item->data());
    OnLongPressUIItem(_item);
  }

 private:
  // Needs stored entries and an `i` inside them. Without a template, a content or a T on the copy
  // it returns early and the pool does not grow.
  void CreateItem(int32_t i) {
    T* prefab = m_ItemPrefab.get();
    PoolScrollContent* content = m_ScrollContent.get();
    if (!prefab || !content) return;
    eng::SceneObject& copy = eng::Instantiate(prefab->sceneObject(), &content->transform(), false);
    // A cell made after its screen was dressed takes the common frames as the screen's parts did.
    DressPlainImagesOfNewPart(copy);
    T* view = copy.GetComponent<T>();
    if (!view) return;
    view->Setup(this, (**dataList_)[static_cast<size_t>(i)]);
    view->SetId(i);
    // The listeners hold a reference to the list and test it on each call, so an empty one skips
    // the call.
    eng::Ref<ScrollViewBase> self(this);
    view->onPressItem().AddListener([self](ScrollItemBase<DATA>* item) {
      if (self) self->OnPressUIItemInternal(item);
    });
    view->onLongPressItem().AddListener([self](ScrollItemBase<DATA>* item) {
      if (self) self->OnLongPressUIItemInternal(item);
    });
    view->onChange().AddListener([self](ScrollItemBase<DATA>* item, int32_t id) {
      if (self) self->OnChangedUIItem(item, id);
    });
    itemList_->push_back(eng::Ref<T>(view));
    // The hook comes last, so a subclass gets a view that is already bound, numbered and in the
    // pool.
    OnCreateUIItem(view);
  }

  // Gives the content plain pointers in pool order, leaving out empty references. It must be
  // passed on again whenever the pool changes.
  std::vector<IPoolScrollViewItem*> PoolOf() const {
    std::vector<IPoolScrollViewItem*> out;
    out.reserve(itemList_->size());
    for (const eng::Ref<T>& r : *itemList_)
      if (r) out.push_back(static_cast<IPoolScrollViewItem*>(r.get()));
    return out;
  }

  void UpdateNoItem() {
    if (ScrollViewNoItem* panel = m_NoItem.get()) panel->SetActive(IsNoItem());
  }

  OnPressItemEvent m_OnPressItem;
  OnPressItemEvent m_OnLongPressItem;
  // Unset means never set up or reset, which differs from a set but empty list.
  eng::Transient<std::optional<std::vector<DATA>>> dataList_;
  eng::Transient<std::vector<eng::Ref<T>>> itemList_;
};

}  // namespace Vantor
