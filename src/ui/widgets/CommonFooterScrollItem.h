#pragma once
// A banner cell of a footer carousel: its banner is loaded into the anchor, its "select" animation pose
// follows its scroll position, and it tells the context when it reaches the centre or is tapped.

#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "core/korvet/ext/nsNumExtension.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/widgets/RecyclingScrollViewCellBehaviour.h"

namespace Vantor {

// TContext: a CommonFooterScrollItemContext over TData (or derived from one).
template <class TData, class TContext>
class CommonFooterScrollItem : public RecyclingScrollViewCellBehaviour<TData, TContext> {
 public:
  eng::Ref<eng::Transform> m_Anchor;
  eng::Ref<eng::anim::Animator> m_Animator;

  const TData& data() const { return data_; }
  bool isCenter() const { return isCenter_; }
  float currentPosition() const { return currentPosition_; }
  ManagedPrefab<eng::SceneObject>* bannerPrefab() const { return m_BannerPrefab->get(); }

  void Setup(const TData& itemData) {
    data_ = itemData;
    OnSetup();
  }

  // A new entry: the cell joins the context's parent node, then shows the entry.
  void UpdateContent(const TData& itemData) override {
    TContext* context = this->Context();
    this->Attach(context ? context->parent.get() : nullptr);
    Setup(itemData);
  }

  void UpdatePosition(float position) override {
    currentPosition_ = position;
    positioned_ = true;
    if (m_Animator) {
      m_Animator->Play("select", -1, position);
      m_Animator->speed = 0;
    }
    TContext* context = this->Context();
    if (!context) return;
    const float half = context->interval / 2;
    const bool center = Korvet::nsNumExtension::isBetween(position, context->offset - half, context->offset + half);
    if (center == isCenter_) return;
    isCenter_ = center;
    if (center && context->onActiveCell) context->onActiveCell(data_);
  }

  virtual void OnSetup() {
    if (!m_Anchor) return;
    m_Anchor->sceneObject().SetActive(false);
    if (!*m_BannerPrefab)
      *m_BannerPrefab = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, m_Anchor.get());
    eng::Ref<eng::Transform> anchor = m_Anchor;
    (*m_BannerPrefab)->LoadAsync(*this, GetPrefabPath(), [anchor] {
      if (anchor) anchor->sceneObject().SetActive(true);
    });
  }

  // The banner asset of the current item.
  virtual std::string GetPrefabPath() = 0;

  // Bound to the cell's button.
  void OnPressedCell() {
    TContext* context = this->Context();
    if (context && context->onPressedCell) context->onPressedCell(data_);
  }

 protected:
  // A re-enabled cell takes its pose again; one never placed has none to take.
  void OnEnabled() override {
    if (positioned_) UpdatePosition(currentPosition_);
  }

 private:
  TData data_{};
  bool isCenter_ = false;
  float currentPosition_ = 0;
  bool positioned_ = false;
  // Made on first use with the cell as owner; a copied cell makes its own.
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_BannerPrefab;
};

}  // namespace Vantor
