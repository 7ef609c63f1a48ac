#include "assets/ManagedPrefab.h"

#include <stdexcept>
#include <utility>

#include "core/korvet/Debug.h"
#include "core/tree/IBehaviour.h"
#include "core/tree/IManagedResourceUser.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

namespace Vantor {

ManagedPrefabBase::ManagedPrefabBase(IBehaviour* parent, bool isCache, eng::Transform* overwriteTrans)
    : isCache(isCache), parent_(parent), overwriteTrans_(overwriteTrans) {}

ManagedPrefabBase::~ManagedPrefabBase() {
  // The user's list drops expired entries itself; only the instance is ours to destroy.
  if (instance_) eng::Destroy(*instance_);
}

eng::SceneObject* ManagedPrefabBase::instance() const { return instance_.get(); }

void ManagedPrefabBase::LoadAsync(IManagedResourceUser& user, const std::string& path, std::function<void()> onLoad) {
  if (request_ && path_ == path) {
    if (loaded_ && onLoad) onLoad();
    return;
  }
  Release();
  path_ = path;
  user_ = &user;
  user.Add(*this);
  request_ = eng::Resources::LoadAsync<eng::Prefab>(path);
  std::weak_ptr<const void> life = lifetime();
  // The request keeps its callbacks, so the callback must not own the request.
  const eng::ResourceRequest* request = request_.get();
  request_->OnCompleted([this, life, request, onLoad = std::move(onLoad)](eng::AsyncOperation&) mutable {
    // A handle released (or gone) meanwhile drops the late arrival.
    if (life.expired() || request_.get() != request) return;
    OnLoaded(request_, std::move(onLoad));
  });
}

void ManagedPrefabBase::OnLoaded(std::shared_ptr<eng::ResourceRequest> request, std::function<void()> onLoad) {
  try {
    resource_ = request->Get<eng::Prefab>();
    if (!resource_) throw std::invalid_argument("找不到资源");
    if (!resource_->root()) throw std::invalid_argument("资源导入未完成 " + path_);
  } catch (const std::exception& e) {
    // A missing asset must not take the frame down: the failure is logged and the owner keeps waiting.
    resource_.reset();
    Debug::LogException(e);
    return;
  }
  loaded_ = true;
  if (!isKill && !isCache) {
    eng::Transform* under = overwriteTrans_ ? overwriteTrans_.get() : (parent_ ? parent_->refTransform() : nullptr);
    eng::SceneObject& made = eng::Instantiate(*resource_, under);
    made.transform().SetAsLastSibling();
    instance_ = &made;
    if (!TakeEntity(made)) Debug::LogWarning("[ManagedPrefab] " + path_ + " has no component of the wanted class");
  }
  if (onLoad) onLoad();
}

bool ManagedPrefabBase::IsLoadingDone() { return request_ && loaded_; }

void ManagedPrefabBase::Release() {
  if (instance_) eng::Destroy(*instance_);
  instance_ = {};
  DropEntity();
  if (user_) {
    IManagedResourceUser* user = std::exchange(user_, nullptr);
    user->Remove(*this);
  }
  request_.reset();
  resource_.reset();
  loaded_ = false;
  path_.clear();
}

}  // namespace Vantor
