#pragma once
// Lazily made process-wide instances of plain objects, one per closed type, owned by the static field.
// Main thread only; no locking.

#include <memory>
#include <utility>

#include "core/korvet/Debug.h"

namespace Vantor {

template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  // Made with T's parameterless constructor on first access (and after a release).
  static T& Instance() {
    if (!m_Instance) m_Instance.reset(new T());
    return *m_Instance;
  }

  // On the instance: logs the release and forgets it, so the next Instance() makes a fresh object. The
  // released object is freed at the next release, not at once, so the caller's reference (and an override
  // that goes on after calling this) stays valid until then. On any other object: nothing.
  virtual void OnDestroy() {
    if (!m_Instance || m_Instance.get() != static_cast<T*>(this)) return;
    Debug::Log("Delete resource memory");
    m_Released = std::move(m_Instance);
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> m_Instance;
  static inline std::unique_ptr<T> m_Released;
};

}  // namespace Vantor

namespace Korvet {

template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  // Made with T's parameterless constructor on first access; never released.
  static T& Instance() {
    if (!m_Instance) m_Instance.reset(new T());
    return *m_Instance;
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> m_Instance;
};

}  // namespace Korvet
