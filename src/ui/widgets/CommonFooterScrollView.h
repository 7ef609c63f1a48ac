#pragma once
// A horizontal carousel of banners: the centred one is selected, the arrow areas show while there is
// something on either side, a tapped banner scrolls to the centre. The first centring after Setup and a
// jump select silently; later centrings are reported through m_OnActiveItem.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/korvet/ext/nsNumExtension.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Event.h"
#include "platform/kits/scroll/ScrollView.h"
#include "platform/kits/scroll/Scroller.h"

namespace Vantor {

template <class TItemData, class TContext>
class CommonFooterScrollView : public kit::scroll::ScrollView<TItemData, TContext> {
  using Base = kit::scroll::ScrollView<TItemData, TContext>;

 public:
  class OnChangeItem : public eng::ui::Event<const TItemData&> {};

  static constexpr float kScrollDuration = 0.2f;

  eng::Ref<kit::scroll::Scroller> m_Scroller;
  eng::Ref<eng::SceneObject> m_CellPrefab;
  eng::Ref<eng::SceneObject> m_PrevButtonArea;
  eng::Ref<eng::SceneObject> m_NextButtonArea;
  OnChangeItem m_OnPressItem;
  OnChangeItem m_OnActiveItem;

  OnChangeItem& onPressItem() { return m_OnPressItem; }
  OnChangeItem& onActiveItem() { return m_OnActiveItem; }
  eng::SceneObject* CellPrefab() const override { return m_CellPrefab.get(); }
  eng::SceneObject* prevButtonArea() const { return m_PrevButtonArea.get(); }
  eng::SceneObject* nextButtonArea() const { return m_NextButtonArea.get(); }
  bool muteOnActiveExpansionIcon() const { return muteOnActiveExpansionIcon_; }
  void SetMuteOnActiveExpansionIcon(bool value) { muteOnActiveExpansionIcon_ = value; }

  // Looked up on the same object on first use.
  kit::scroll::Scroller* scroller() {
    if (!m_Scroller) m_Scroller = this->template GetComponent<kit::scroll::Scroller>();
    return m_Scroller.get();
  }

  void Setup(IBehaviour* parent, std::vector<TItemData> datas) {
    this->context().parent = NodeRef<IBehaviour>(parent);
    const int count = static_cast<int>(datas.size());
    this->UpdateContents(std::move(datas));
    if (kit::scroll::Scroller* s = scroller()) s->SetTotalCount(count);
    if (count == 0) {
      SetAreaActive(m_PrevButtonArea, false);
      SetAreaActive(m_NextButtonArea, false);
    }
  }

  // Scrolls to a valid index over 0.2 s and refreshes the cells; any other index does nothing.
  void UpdateSelection(int32_t index) {
    if (!IsValid(index)) return;
    if (kit::scroll::Scroller* s = scroller()) s->ScrollTo(index, kScrollDuration);
    this->Refresh();
  }
  // With `jump`, moves at once and reaching the centre stays silent.
  void UpdateSelection(int32_t index, bool jump) {
    if (!IsValid(index)) return;
    kit::scroll::Scroller* s = scroller();
    if (jump) {
      muteOnActiveExpansionIcon_ = true;
      if (s) s->JumpTo(index);
      muteOnActiveExpansionIcon_ = false;
    } else if (s) {
      s->ScrollTo(index, kScrollDuration);
    }
    this->Refresh();
  }

  // Wrapping: the last item's next is the first, the first item's previous the last.
  void SelectNextCell() { UpdateSelection(Wrapped(this->context().SelectedIndex() + 1)); }
  void SelectPrevCell() { UpdateSelection(Wrapped(this->context().SelectedIndex() - 1)); }

 protected:
  void OnWake() override {
    Base::OnWake();
    eng::Ref<CommonFooterScrollView> self(this);
    if (kit::scroll::Scroller* s = scroller())
      s->OnValueChanged([self](float position) {
        if (self) self->UpdatePosition(position);
      });
    TContext& context = this->context();
    context.onPressedCell = [this](const TItemData& item) { OnPressItem(item); };
    context.onActiveCell = [this](const TItemData& item) { OnActiveItem(item); };
    context.onSelectedIndexChanged = [this](int32_t index) { OnSelectedIndexChanged(index); };
    context.interval = this->cellInterval;
    context.offset = this->scrollOffset;
  }

 private:
  int32_t Count() const { return static_cast<int32_t>(this->ItemsSource().size()); }
  bool IsValid(int32_t index) const { return index >= 0 && index < Count(); }
  int32_t Wrapped(int32_t index) const { return Korvet::nsNumExtension::CalLimitLoop(index, 0, Count()); }
  int32_t IndexOf(const TItemData& item) const {
    const auto& items = this->ItemsSource();
    auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<int32_t>(it - items.begin());
  }
  static void SetAreaActive(const eng::Ref<eng::SceneObject>& area, bool on) {
    if (area) area->SetActive(on);
  }

  void OnPressItem(const TItemData& item) {
    UpdateSelection(IndexOf(item));
    m_OnPressItem.Invoke(item);
  }
  void OnActiveItem(const TItemData& item) {
    TContext& context = this->context();
    const int32_t index = IndexOf(item);
    if (index == context.SelectedIndex()) return;
    if (context.SelectedIndex() >= 0 && !muteOnActiveExpansionIcon_) m_OnActiveItem.Invoke(item);
    context.SetSelectedIndex(index);
  }
  void OnSelectedIndexChanged(int32_t index) {
    SetAreaActive(m_PrevButtonArea, index > 0);
    SetAreaActive(m_NextButtonArea, index < Count() - 1);
  }

  bool muteOnActiveExpansionIcon_ = false;
};

}  // namespace Vantor
