#pragma once
// What the plain and the component behaviour-tree nodes share: the base-flag word and the managed
// resources and keyed disposables, each made on first use.

#include <cstdint>
#include <memory>

#include "core/tree/IManagedResourceUser.h"
#include "core/tree/KeyedDisposables.h"

namespace Vantor {

// Flag: a 32-bit flag enumeration with a None member.
template <class Flag>
class BaseFlagSet {
 public:
  void AddBaseFlag(Flag f) { m_Flag = static_cast<Flag>(Bits(m_Flag) | Bits(f)); }
  void DelBaseFlag(Flag f) { m_Flag = static_cast<Flag>(Bits(m_Flag) & ~Bits(f)); }
  // True when any of the given bits is set.
  bool HasBaseFlag(Flag f) const { return (Bits(m_Flag) & Bits(f)) != 0; }
  void SetBaseFlag(Flag f, bool on) { on ? AddBaseFlag(f) : DelBaseFlag(f); }

 protected:
  // Test and clear; each node kind exposes it under its own name.
  bool TakeBaseFlag(Flag f) {
    bool had = HasBaseFlag(f);
    DelBaseFlag(f);
    return had;
  }

 private:
  static constexpr uint32_t Bits(Flag f) { return static_cast<uint32_t>(f); }

  Flag m_Flag = Flag::None;
};

class NodeResources : public IManagedResourceUser {
 public:
  ManagedResourceList& managedResources() {
    if (!m_ManagedResources) m_ManagedResources = std::make_unique<ManagedResourceList>();
    return *m_ManagedResources;
  }
  void Add(IManagedResource& resource) override { managedResources().Add(resource); }
  void Remove(IManagedResource& resource) override { managedResources().Remove(resource); }
  bool IsLoadingDoneAll() { return !m_ManagedResources || m_ManagedResources->IsLoadingDoneAll(); }
  void RemoveAll() { ManagedResourceList::ReleaseAll(m_ManagedResources); }

  KeyedDisposables& disposables() {
    if (!m_Disposables) m_Disposables = std::make_unique<KeyedDisposables>();
    return *m_Disposables;
  }
  void DisposeAll() { KeyedDisposables::DisposeAll(m_Disposables); }

 protected:
  // A copy starts with neither list.
  NodeResources() = default;
  NodeResources(const NodeResources&) : IManagedResourceUser() {}
  ~NodeResources() = default;

 private:
  std::unique_ptr<ManagedResourceList> m_ManagedResources;
  std::unique_ptr<KeyedDisposables> m_Disposables;
};

}  // namespace Vantor
