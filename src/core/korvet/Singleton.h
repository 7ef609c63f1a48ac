#pragma once
// Lazily made process-wide instances of plain objects, one per closed type, owned by the static field.
// Main thread only; no locking.

#include <memory>
#include <utility>

#include "core/korvet/Debug.h"

namespace Korvet::singleton_detail {

// The lazy creation both singleton bases share; Owner keeps each base's instance field its own.
template <class T, class Owner>
class LazyInstance {
 public:
  virtual ~LazyInstance() = default;

  // Made with T's parameterless constructor on first access.
  static T& Instance() {
    if (!m_Instance) m_Instance.reset(new T());
    return *m_Instance;
  }

 protected:
  LazyInstance() = default;

  static inline std::unique_ptr<T> m_Instance;
};

}  // namespace Korvet::singleton_detail

namespace Vantor {

template <class T>
class Singleton : public Korvet::singleton_detail::LazyInstance<T, Singleton<T>> {
  using Base = Korvet::singleton_detail::LazyInstance<T, Singleton<T>>;

 public:
  // Instance(): made on first access and again after a release.

  // On the instance: logs the release and forgets it, so the next Instance() makes a fresh object. The
  // released object is freed at the next release, not at once, so the caller's reference (and an override
  // that goes on after calling this) stays valid until then. On any other object: nothing.
  virtual void OnDestroy() {
    if (!Base::m_Instance || Base::m_Instance.get() != static_cast<T*>(this)) return;
    Debug::Log("Delete resource memory");
    m_Released = std::move(Base::m_Instance);
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> m_Released;
};

}  // namespace Vantor

namespace Korvet {

// Instance(): made on first access; never released.
template <class T>
class Singleton : public singleton_detail::LazyInstance<T, Singleton<T>> {
 protected:
  Singleton() = default;
};

}  // namespace Korvet
