#pragma once
// The last N items added, read newest first. The slot array is reused; only Clear allocates.

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "core/korvet/ext/nsNumExtension.h"

namespace Korvet {

template <class T>
class nsRingBuffer {
 public:
  // A capacity below 1 leaves no slot for Add to write and is rejected (std::invalid_argument).
  explicit nsRingBuffer(int32_t bufferSize) {
    if (bufferSize < 1) throw std::invalid_argument("nsRingBuffer: bufferSize must be at least 1");
    m_Items.resize(static_cast<std::size_t>(bufferSize));
  }

  void Add(const T& addItem) {
    m_Items[static_cast<std::size_t>(m_HeadIndex)] = addItem;
    m_HeadIndex = nsNumExtension::CalLimitLoop(m_HeadIndex + 1, 0, capacity());
    m_ItemCount = m_ItemCount + 1 < capacity() ? m_ItemCount + 1 : capacity();
  }

  // Offset 0 is the newest item; outside 0 .. count - 1 the type's default value.
  T GetItem(int32_t offset) const {
    if (offset < 0 || offset >= m_ItemCount) return T{};
    return m_Items[static_cast<std::size_t>(nsNumExtension::CalLimitLoop(m_HeadIndex - 1 - offset, 0, capacity()))];
  }
  T operator[](int32_t i) const { return GetItem(i); }

  bool IsEnable() const { return m_ItemCount > 0; }
  int32_t GetEnableCount() const { return m_ItemCount; }

  T Head() const { return GetItem(0); }
  T Tail() const { return GetItem(m_ItemCount - 1); }
  // The slot the next Add overwrites: the oldest item when full, the default value before that.
  T Next() const {
    if (m_ItemCount == 0) return T{};
    return m_Items[static_cast<std::size_t>(m_HeadIndex)];
  }

  void Clear() {
    m_HeadIndex = 0;
    m_ItemCount = 0;
    m_Items = std::vector<T>(m_Items.size());
  }

  // Newest first, over the count taken when the enumeration starts.
  class Enumerator {
   public:
    explicit Enumerator(const nsRingBuffer& buffer) : buffer_(&buffer), count_(buffer.m_ItemCount) {}
    bool MoveNext() {
      if (index_ + 1 >= count_) {
        index_ = count_;
        return false;
      }
      ++index_;
      return true;
    }
    T Current() const { return buffer_->GetItem(index_); }
    [[noreturn]] void Reset() { throw std::logic_error("nsRingBuffer: resetting an enumerator is not supported"); }

   private:
    const nsRingBuffer* buffer_;
    int32_t count_;
    int32_t index_ = -1;
  };
  Enumerator GetEnumerator() const { return Enumerator(*this); }

  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using iterator_concept = std::input_iterator_tag;

    iterator() = default;
    explicit iterator(const nsRingBuffer& buffer) : buffer_(&buffer), count_(buffer.m_ItemCount) {}
    T operator*() const { return buffer_->GetItem(index_); }
    iterator& operator++() {
      ++index_;
      return *this;
    }
    void operator++(int) { ++index_; }
    bool operator==(std::default_sentinel_t) const { return index_ >= count_; }

   private:
    const nsRingBuffer* buffer_ = nullptr;
    int32_t count_ = 0;
    int32_t index_ = 0;
  };
  iterator begin() const { return iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  int32_t capacity() const { return static_cast<int32_t>(m_Items.size()); }

  std::vector<T> m_Items;
  int32_t m_HeadIndex = 0;
  int32_t m_ItemCount = 0;
};

}  // namespace Korvet
