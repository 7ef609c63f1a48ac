#pragma once
// A cell of a recycling scroll view: shows one entry (TData) at a time and places itself for its position
// on the view's curve (0 to 1 across the visible span). TContext is shared by all cells of one view.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"

namespace kit::scroll {

template <class TData, class TContext>
class ScrollView;

template <class TData, class TContext>
class Cell : public eng::Behaviour {
 public:
  // The entry shown; -1 before the first.
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  // The view's context; null until the view hands it over.
  TContext* Context() const { return *context_; }
  virtual void SetupContext(TContext* context) { *context_ = context; }

  // A cell is visible while its object is active.
  virtual void SetVisible(bool visible) { sceneObject().SetActive(visible); }
  virtual bool IsVisible() const { return sceneObject().activeSelf(); }

  // Binds the data of an entry.
  virtual void UpdateContent(const TData& itemData) = 0;
  // Places the cell for its position on the curve.
  virtual void UpdatePosition(float position) = 0;

 private:
  int index_ = -1;
  // A copied cell belongs to no view until one hands it its context.
  eng::Transient<TContext*> context_;
};

}  // namespace kit::scroll
