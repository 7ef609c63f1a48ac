#pragma once
// A recycling scroll view: a few cell objects, copied from the cell template under the cell container, show
// the entries that are on screen. For a scroll position p the entry i stands at
//   t = scrollOffset + (i - p) * cellInterval
// and is shown while 0 <= t <= 1; with `loop` the entries repeat on both sides. A cell keeps its entry while
// it stays on screen (UpdateContent only for a new entry, or for all on Refresh); every shown cell gets
// UpdatePosition(t) on each position update. Who moves the position (a Scroller) is the derived view's choice.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/kits/scroll/Cell.h"

namespace kit::scroll {

template <class TData, class TContext>
class ScrollView : public eng::Behaviour {
 public:
  using CellType = Cell<TData, TContext>;

  float cellInterval = 0.2f;
  float scrollOffset = 0.5f;
  bool loop = false;
  // Where cells are made; the view's own transform when unset.
  eng::Ref<eng::Transform> cellContainer;

  ScrollView() = default;
  // Settings and entries are copied; the copy gets its own context and makes its own cells.
  ScrollView(const ScrollView& other)
      : eng::Behaviour(other),
        cellInterval(other.cellInterval),
        scrollOffset(other.scrollOffset),
        loop(other.loop),
        cellContainer(other.cellContainer),
        items_(other.items_),
        currentPosition_(other.currentPosition_) {}

  // The object copied for each cell; it (or its copy) must carry a CellType.
  virtual eng::SceneObject* CellPrefab() const = 0;

  TContext& context() const { return *context_; }
  const std::vector<TData>& ItemsSource() const { return items_; }
  float currentPosition() const { return currentPosition_; }
  // The cells made so far, in the order they were made.
  std::vector<CellType*> cells() const {
    std::vector<CellType*> out;
    for (const auto& s : *slots_)
      if (s.cell) out.push_back(s.cell.get());
    return out;
  }

  void UpdateContents(std::vector<TData> items) {
    items_ = std::move(items);
    Refresh();
  }
  void UpdatePosition(float position) { Request(position, false); }
  // Binds every shown cell again.
  void Refresh() { Request(currentPosition_, true); }

 private:
  static constexpr double kMaxShown = 4096;
  struct Slot {
    eng::Ref<CellType> cell;
    bool shown = false;
    long long virtualIndex = 0;
  };
  struct Wanted {
    long long virtualIndex;
    int index;
    float position;
  };

  void Request(float position, bool force) {
    pendingPosition_ = position;
    pendingForce_ = pendingForce_ || force;
    hasPending_ = true;
    if (updating_) return;  // a cell moved the view from inside its callback: run again after this pass
    updating_ = true;
    while (hasPending_) {
      hasPending_ = false;
      bool f = pendingForce_;
      pendingForce_ = false;
      UpdateCells(pendingPosition_, f);
    }
    updating_ = false;
  }

  std::vector<Wanted> Visible(float position) {
    std::vector<Wanted> out;
    const long long count = static_cast<long long>(items_.size());
    if (count == 0 || !(cellInterval > 0) || !std::isfinite(position)) return out;
    constexpr double kSlack = 1e-5;  // positions meant to sit exactly on an edge stay shown
    const double interval = cellInterval, offset = scrollOffset;
    double firstD = std::ceil(position - offset / interval) - 1;
    double lastD = std::floor(position + (1.0 - offset) / interval) + 1;
    if (!loop) {
      firstD = std::max(firstD, 0.0);
      lastD = std::min(lastD, static_cast<double>(count - 1));
    }
    if (lastD < firstD) return out;
    // A span of thousands of entries is a broken layout, not something to walk.
    if (lastD - firstD > kMaxShown || std::fabs(firstD) > 1e15 || std::fabs(lastD) > 1e15) {
      ReportOnce("the cell interval or position puts too many entries on screen; nothing shown");
      return out;
    }
    const long long first = static_cast<long long>(firstD), last = static_cast<long long>(lastD);
    for (long long i = first; i <= last; ++i) {
      double t = offset + (static_cast<double>(i) - position) * interval;
      if (t < -kSlack || t > 1 + kSlack) continue;
      long long index = ((i % count) + count) % count;
      out.push_back({i, static_cast<int>(index), static_cast<float>(t)});
    }
    return out;
  }

  bool MakeCell() {
    eng::SceneObject* prefab = CellPrefab();
    if (!prefab) {
      ReportOnce("no cell template");
      return false;
    }
    eng::Transform* parent = cellContainer ? cellContainer.get() : &transform();
    eng::SceneObject& copy = eng::Instantiate(*prefab, parent);
    auto* cell = copy.GetComponent<CellType>();
    if (!cell) {
      ReportOnce("the cell template \"" + prefab->name() + "\" has no cell of this view's kind");
      eng::DestroyImmediate(copy);
      return false;
    }
    cell->SetupContext(&context());
    cell->SetVisible(false);
    slots_->push_back(Slot{eng::Ref<CellType>(cell), false, 0});
    return true;
  }

  void ReportOnce(const std::string& why) {
    if (*reported_) return;
    *reported_ = true;
    eng::Log::Error("Scroll view \"" + sceneObject().name() + "\": " + why);
  }

  void UpdateCells(float position, bool force) {
    currentPosition_ = position;
    std::vector<Wanted> wanted = Visible(position);
    std::erase_if(*slots_, [](const Slot& s) { return !s.cell; });
    auto& slots = *slots_;

    // Cells whose entry stays on screen keep it; the others are free.
    std::vector<int> owner(wanted.size(), -1);
    for (std::size_t s = 0; s < slots.size(); ++s) {
      if (!slots[s].shown) continue;
      bool kept = false;
      for (std::size_t w = 0; w < wanted.size(); ++w)
        if (owner[w] < 0 && wanted[w].virtualIndex == slots[s].virtualIndex) {
          owner[w] = static_cast<int>(s);
          kept = true;
          break;
        }
      if (!kept) slots[s].shown = false;
    }
    std::vector<bool> fresh(wanted.size(), false);
    for (std::size_t w = 0; w < wanted.size(); ++w) {
      if (owner[w] >= 0) continue;
      int free = -1;
      for (std::size_t s = 0; s < slots.size(); ++s) {
        bool taken = slots[s].shown;
        for (int o : owner) taken = taken || o == static_cast<int>(s);
        if (!taken) {
          free = static_cast<int>(s);
          break;
        }
      }
      if (free < 0) {
        if (!MakeCell()) break;
        free = static_cast<int>(slots.size()) - 1;
      }
      owner[w] = free;
      fresh[w] = true;
    }
    // Hide the cells that show nothing now, before the others are bound.
    std::vector<bool> used(slots.size(), false);
    for (int o : owner)
      if (o >= 0) used[static_cast<std::size_t>(o)] = true;
    for (std::size_t s = 0; s < slots.size(); ++s)
      if (!used[s] && slots[s].cell && slots[s].cell->IsVisible()) {
        slots[s].shown = false;
        slots[s].cell->SetVisible(false);
      }
    for (std::size_t w = 0; w < wanted.size(); ++w) {
      if (owner[w] < 0) continue;
      Slot& slot = slots[static_cast<std::size_t>(owner[w])];
      eng::Ref<CellType> cell = slot.cell;
      slot.shown = true;
      slot.virtualIndex = wanted[w].virtualIndex;
      if (!cell) continue;
      if (force || fresh[w] || cell->Index() != wanted[w].index || !cell->IsVisible()) {
        cell->SetIndex(wanted[w].index);
        cell->SetVisible(true);
        if (cell) cell->UpdateContent(items_[static_cast<std::size_t>(wanted[w].index)]);
      }
      if (cell) cell->UpdatePosition(wanted[w].position);
    }
  }

  std::vector<TData> items_;
  float currentPosition_ = 0;
  std::shared_ptr<TContext> context_ = std::make_shared<TContext>();
  eng::Transient<std::vector<Slot>> slots_;
  eng::Transient<bool> reported_;
  bool updating_ = false;
  bool hasPending_ = false;
  bool pendingForce_ = false;
  float pendingPosition_ = 0;
};

}  // namespace kit::scroll
