#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
  bool alive = true;
};

// Base of scene objects, components and assets: a name, a process-unique id and a life token.
class Object {
 public:
  Object();
  explicit Object(std::string name);
  // A copy is a new object: same name, fresh id and token.
  Object(const Object& other);
  Object& operator=(const Object& other);
  virtual ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  uint64_t id() const { return id_; }
  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

 protected:
  std::shared_ptr<LifeToken> life_;

 private:
  friend class World;
  friend class SceneObject;
  std::string name_;
  uint64_t id_;
  bool destroyPending_ = false;  // for objects that are neither scene objects nor components
};

// Readable type name of a polymorphic object, e.g. "game::Player" (for log lines).
std::string TypeName(const Object& object);

}  // namespace eng
