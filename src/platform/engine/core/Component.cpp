/*
 * Implements the owner-dependent side of components and the task handling of behaviours. A
 * component without an owner counts as inactive, and state changes on an attached one go through
 * its world.
 */
#include "platform/engine/core/Component.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace eng {

Component::Component() = default;
// Owner, slots, life-cycle flags and message handlers keep their defaults, so a copy starts
// unattached and must register its own handlers.
Component::Component(const Component& other) : Object(other), executionOrder(other.executionOrder), enabled_(other.enabled_) {}
Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return owner_ && owner_->activeInHierarchy() && enabled_; }

bool Component::SendMessage(std::string_view method, const MessageArg& arg) const {
  return owner_ && owner_->SendMessage(method, arg);
}

void Component::RegisterMessage(std::string name, std::function<void(const MessageArg&)> handler) {
  // Appends without looking for an earlier handler of the same name; UnregisterMessage removes all
  // entries under a name.
  messages_.emplace_back(std::move(name), std::move(handler));
}

void Component::UnregisterMessage(std::string_view name) {
  std::erase_if(messages_, [&](const auto& m) { return m.first == name; });
}

Behaviour::Behaviour() = default;
Behaviour::Behaviour(const Behaviour& other) : Component(other) {}
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  // An attached component is switched by the world, which must learn of the change; without an
  // owner there is only the flag to set.
  if (owner_)
    owner_->world().SetComponentEnabled(*this, value);
  else
    enabled_ = value;
}

CoroutineHandle Behaviour::StartCoroutine(Task task) {
  if (!owner_ || !owner_->activeInHierarchy() || !IsAlive()) {
    Log::Write(LogType::Error, "Coroutine couldn't be started because the game object '" +
                                   (owner_ ? owner_->name() : std::string()) + "' is inactive!");
    // The empty handle stands for a task that never ran.
    return {};
  }
  // The runner is made on first use, so behaviours without tasks carry only a null pointer.
  if (!*tasks_) *tasks_ = std::make_unique<TaskRunner>(static_cast<const Component*>(this));
  return (*tasks_)->Start(std::move(task));
}

void Behaviour::StopCoroutine(const CoroutineHandle& handle) {
  if (*tasks_) (*tasks_)->Stop(handle);
}

void Behaviour::StopAllCoroutines() {
  if (*tasks_) (*tasks_)->StopAll();
}

}  // namespace eng
