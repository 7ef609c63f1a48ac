/*
 * Declares the loaded scene, which owns the top of its object tree and hands out plain pointers to
 * the roots.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class SceneObject;
class World;

// A loaded scene: owns its root objects (in creation / sibling order).
class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Defined in a source file that includes SceneObject.h, because destroying the roots needs the
  // complete type and here it is only forward-declared.
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  uint64_t handle() const { return handle_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<SceneObject*> GetRootGameObjects() const;

 private:
  friend class World;
  friend class Transform;
  friend class SceneObject;
  // Private, so scenes are created through the friend classes.
  Scene(std::string name, int buildIndex, uint64_t handle);

  std::string name_;
  int buildIndex_;
  uint64_t handle_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace eng
