#pragma once
// Static access to the VM and its managers (`Core::httpManager()`). One Core per process; every accessor
// but `vm` and `IsEnable` requires it and throws std::logic_error without it.

#include <memory>
#include <vector>

#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class CacheManager;
class CardPoolManager;
class HttpManager;
class InviteManager;
class NotificationManager;
class PersistentManager;
class ResourceManager;
class SequenceManager;
class SoundManager;
class SubscriptionManager;
class UIController;
class VM;

class Core {
 public:
  // Becomes the instance with `vm` as its first VM and turns multi-touch off. A second Core while one
  // exists is refused (std::logic_error "二重登録"), so the first one's VM stays reachable.
  explicit Core(VM& vm);
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;
  ~Core();

  void AddVM(VM& vm);
  // std::out_of_range when `index` is not below the number of VMs.
  VM* GetVM(int index) const;
  int vmCount() const { return static_cast<int>(vms.size()); }

  static bool IsEnable() { return instance_ != nullptr; }
  static Core* instance() { return instance_; }

  // The first VM; null when there is no Core (or its VM is gone).
  static VM* vm();
  static NodeRef<SequenceManager> sequence();
  static NodeRef<ResourceManager> resourceManager();
  static NodeRef<PersistentManager> persistentManager();
  static CacheManager* cache();
  static UIController* uiController();
  static NodeRef<HttpManager> httpManager();
  static NodeRef<SoundManager> soundManager();
  static NodeRef<NotificationManager> notificationManager();
  static NodeRef<InviteManager> inviteManager();
  static NodeRef<CardPoolManager> cardPoolManager();
  static SubscriptionManager* subscription();

  std::vector<eng::Ref<VM>> vms;

 private:
  // The first VM of the instance; throws when there is no Core or its VM is gone.
  static VM& RequireVM();

  static inline Core* instance_ = nullptr;
};

}  // namespace Vantor
