/*
 * Keeps the one process-wide Core and forwards its static accessors to the first VM. The manager
 * accessors go through RequireVM(), so they throw when start-up has not run or the VM is gone.
 */
#include "core/app/Core.h"

#include <stdexcept>
#include <string>

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "platform/engine/input/Input.h"

namespace Vantor {

Core::Core(VM& vm) {
  Debug::Assert(instance_ == nullptr, "二重登録");
  // Thrown separately, so the refusal holds whatever Debug::Assert does. No destructor runs for
  // the refused object, and instance_ keeps the first Core.
  if (instance_ != nullptr) throw std::logic_error("二重登録");
  instance_ = this;
  vms.emplace_back(&vm);
  eng::Input::SetMultiTouchEnabled(false);
}

Core::~Core() {
  if (instance_ == this) instance_ = nullptr;
}

// Appended behind the constructor's VM, so the static accessors keep their target; reach the added
// one through GetVM.
void Core::AddVM(VM& vm) { vms.emplace_back(&vm); }

VM* Core::GetVM(int index) const {
  if (index < 0 || index >= vmCount())
    throw std::out_of_range("Core::GetVM: index " + std::to_string(index) + " is out of range (" +
                            std::to_string(vms.size()) + " VMs)");
  // Null for a valid index when that VM is gone.
  return vms[static_cast<size_t>(index)].get();
}

VM* Core::vm() {
  if (!instance_ || instance_->vms.empty()) return nullptr;
  return instance_->vms.front().get();
}

VM& Core::RequireVM() {
  if (!instance_) throw std::logic_error("Core has not been created: start-up has not run");
  VM* first = vm();
  if (!first) throw std::logic_error("Core has no live VM");
  return *first;
}

// Only the VM is checked; its member is passed on as it stands.
NodeRef<SequenceManager> Core::sequence() { return RequireVM().sequence; }
NodeRef<ResourceManager> Core::resourceManager() { return RequireVM().resources; }
NodeRef<PersistentManager> Core::persistentManager() { return RequireVM().persistent; }
CacheManager* Core::cache() { return RequireVM().cache.get(); }
UIController* Core::uiController() { return RequireVM().uiController.get(); }
NodeRef<HttpManager> Core::httpManager() { return RequireVM().httpManager; }
NodeRef<SoundManager> Core::soundManager() { return RequireVM().soundManager; }
NodeRef<NotificationManager> Core::notificationManager() { return RequireVM().notificationManager; }
NodeRef<InviteManager> Core::inviteManager() { return RequireVM().inviteManager; }
NodeRef<CardPoolManager> Core::cardPoolManager() { return RequireVM().cardPoolManager; }
SubscriptionManager* Core::subscription() { return RequireVM().subscription.get(); }

}  // namespace Vantor
