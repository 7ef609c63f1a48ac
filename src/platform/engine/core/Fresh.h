#pragma once
// Transient (Component.h) for a member used as the T itself: an event the component raises, a handle to
// what it loaded. A copy starts with a default-made T, so a copied component carries none of the original's
// listeners (asset listeners included) or handles, and its copy constructor can be the defaulted one.

namespace eng {

template <class T>
class Fresh : public T {
 public:
  using T::operator=;
  Fresh() = default;
  Fresh(const Fresh&) : T() {}
  Fresh(Fresh&&) noexcept = default;
  Fresh& operator=(const Fresh&) {
    static_cast<T&>(*this) = T();
    return *this;
  }
  Fresh& operator=(Fresh&&) noexcept = default;
};

}  // namespace eng
