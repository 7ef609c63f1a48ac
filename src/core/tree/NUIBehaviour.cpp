#include "core/tree/NUIBehaviour.h"

#include <cxxabi.h>

#include <cstdlib>

#include "core/app/VM.h"
#include "core/sequence/ISequenceManager.h"
#include "core/sequence/SequenceChangeState.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

std::string ClassNameOf(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
  return name;
}

NUIBehaviour::NUIBehaviour(IBehaviour* parent, eng::Transform* transform) : m_RefTransform(transform) {
  m_Enable = true;  // and nothing clears it
  SetAlwaysEnabled();
  IBehaviourExtension::_Attach(*this, parent);
}

NUIBehaviour::~NUIBehaviour() { TearDownLeftovers(); }

// Freed without a teardown (its owner went away first, or its maker dropped it): no hooks can run any
// more, but nothing may be left pointing at it.
void NUIBehaviour::TearDownLeftovers() {
  if (destroyed()) return;
  MarkDestroyed();
  IBehaviourExtension::ExecBehaviourDestroy(*this);
  IBehaviourExtension::_Detach(*this);
  DisposeAll();
  RemoveAll();
}

void NUIBehaviour::Attach(IBehaviour* parent) {
  IBehaviourExtension::_Attach(*this, parent);
  if (parent) TransferOwnership(*parent);
}

eng::Transform* NUIBehaviour::refTransform() const { return m_RefTransform.get(); }

void NUIBehaviour::SetRefTransform(eng::Transform* transform) { m_RefTransform = transform; }

void NUIBehaviour::Kill() {
  IBehaviourExtension::ExecBehaviourKill(*this);
  OnKill();
  set_killed(true);
}

void NUIBehaviour::ExecKill() {
  if (destroyed()) return;
  // Flags the teardown at once (a hook that destroys the node again does nothing) and, whatever a hook
  // throws, ends with the handles absent and the memory handed over for freeing.
  struct Finish {
    NUIBehaviour& node;
    ~Finish() {
      node.MarkDestroyed();
      node.ReleaseToGraveyard();
    }
  };
  MarkTearingDown();
  Finish finish{*this};
  m_VmBeforeDetach = NodeRef<IBehaviour>(vmNode());
  IBehaviourExtension::ExecBehaviourDestroy(*this);
  Detach();
  OnBehaviourDestroy();
}

void NUIBehaviour::OnBehaviourDestroy() {
  DisposeAll();
  RemoveAll();
  if (IBehaviour* vm = m_VmBeforeDetach.get()) RemoveFromSequenceBlockers(vm);
}

void NUIBehaviour::RemoveFromSequenceBlockers(IBehaviour* vm) {
  auto* owner = dynamic_cast<VM*>(vm);
  if (ISequenceManager* manager = ISequenceManager::Of(owner)) manager->GetSequenceChangeState().SetEnable(*this);
}

std::string NUIBehaviour::ToString() const { return ClassNameOf(typeid(*this)); }

}  // namespace Vantor
