#pragma once
// Cutting a sequence into consecutive chunks, lazily: the source is read while the result is
// enumerated, and every enumeration starts again from the source's beginning.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <vector>

namespace Korvet {

template <std::ranges::input_range V>
  requires std::ranges::view<V>
class nsChunkView : public std::ranges::view_interface<nsChunkView<V>> {
 public:
  using value_type = std::vector<std::ranges::range_value_t<V>>;

  nsChunkView() = default;
  // size 0: one chunk of everything; a negative size acts as its magnitude.
  nsChunkView(V base, int32_t chunkSize)
      : base_(std::move(base)),
        size_(chunkSize == 0 ? 0 : (chunkSize < 0 ? -static_cast<int64_t>(chunkSize) : chunkSize)) {}

  class iterator {
   public:
    using value_type = nsChunkView::value_type;
    using difference_type = std::ptrdiff_t;
    using iterator_concept = std::input_iterator_tag;

    iterator() = default;
    iterator(nsChunkView* parent) : parent_(parent), it_(std::ranges::begin(parent->base_)) { Fill(); }

    const value_type& operator*() const { return chunk_; }
    const value_type* operator->() const { return &chunk_; }
    iterator& operator++() {
      Fill();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return chunk_.empty(); }

   private:
    void Fill() {
      chunk_.clear();
      auto end = std::ranges::end(parent_->base_);
      while (it_ != end && (parent_->size_ == 0 || static_cast<int64_t>(chunk_.size()) < parent_->size_)) {
        chunk_.push_back(*it_);
        ++it_;
      }
    }

    nsChunkView* parent_ = nullptr;
    std::ranges::iterator_t<V> it_{};
    value_type chunk_;
  };

  iterator begin() { return iterator(this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  V base_{};
  int64_t size_ = 0;
};

class nsLinqExtensions {
 public:
  // Keep the source alive while the result is enumerated (an rvalue source is moved into it).
  template <std::ranges::viewable_range R>
  static auto Chunk(R&& source, int32_t chunkSize) {
    return nsChunkView<std::views::all_t<R>>(std::views::all(std::forward<R>(source)), chunkSize);
  }
};

}  // namespace Korvet
