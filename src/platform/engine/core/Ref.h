#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/core/Object.h"

namespace eng {

namespace detail {
// While an object tree is being cloned, each copied Ref reports itself here so that the cloner can
// re-point references into the original tree at the copy. Null outside a clone.
// Records are kept by the Ref's address: a Ref copied, moved or destroyed during the clone updates its record,
// so a container that reallocates or a temporary never leaves a record pointing at freed memory.
class CloneRecorder {
 public:
  virtual ~CloneRecorder() = default;
  // Replaces any record kept for this slot.
  virtual void Record(const void* slot, const Object* target, std::function<void(Object*)> repoint) = 0;
  // Moves the record of `from` (if any) to `to`, with `to`'s re-point function.
  virtual void Move(const void* from, const void* to, std::function<void(Object*)> repoint) = 0;
  virtual void Forget(const void* slot) = 0;
};
CloneRecorder*& CurrentCloneRecorder();
}  // namespace detail

// Non-owning handle to an engine object; reads as absent when never set or once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* target) : ptr_(target), token_(target ? target->lifeToken() : nullptr) {}  // NOLINT
  Ref(T& target) : ptr_(&target), token_(target.lifeToken()) {}                      // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.get()), token_(other.get() ? other.get()->lifeToken() : nullptr) {  // NOLINT
    RecordForClone();
  }
  Ref(const Ref& other) : ptr_(other.ptr_), token_(other.token_) { RecordForClone(); }
  Ref(Ref&& other) noexcept : ptr_(other.ptr_), token_(std::move(other.token_)) {
    other.ptr_ = nullptr;
    MoveRecordFrom(other);
  }
  Ref& operator=(const Ref& other) {
    ptr_ = other.ptr_;
    token_ = other.token_;
    RecordForClone();
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      ptr_ = std::exchange(other.ptr_, nullptr);
      token_ = std::move(other.token_);
      MoveRecordFrom(other);
    }
    return *this;
  }
  ~Ref() {
    if (auto* rec = detail::CurrentCloneRecorder()) [[unlikely]]
      rec->Forget(this);
  }

  explicit operator bool() const { return token_ && token_->alive; }
  // Null when absent.
  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  // Throws std::logic_error on an absent target (the engine logs it as an exception of the hook).
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }

  // Identity (the same object, alive or not); two unset Refs compare equal.
  bool operator==(const Ref& other) const { return token_ == other.token_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T& Checked() const {
    T* p = get();
    if (!p) throw std::logic_error("The object of type " + std::string(typeid(T).name()) +
                                   " has been destroyed or was never set");
    return *p;
  }
  std::function<void(Object*)> Repointer() {
    return [this](Object* copy) {
      ptr_ = dynamic_cast<T*>(copy);
      token_ = ptr_ ? ptr_->lifeToken() : nullptr;
    };
  }
  void RecordForClone() {
    if (auto* rec = detail::CurrentCloneRecorder()) [[unlikely]] {
      if (ptr_)
        rec->Record(this, static_cast<const Object*>(ptr_), Repointer());
      else
        rec->Forget(this);
    }
  }
  void MoveRecordFrom(const Ref& other) {
    if (auto* rec = detail::CurrentCloneRecorder()) [[unlikely]]
      rec->Move(&other, this, Repointer());
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;

 public:
  const LifeToken* identity() const { return token_.get(); }
};

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
  size_t operator()(const eng::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.identity()); }
};
