#pragma once
// The engine's list of loaded objects with their run-time sizes, which the asset profiler reads. The stand-in
// engine keeps no such list of its own, so loaders (and tests) record objects here under a kind number
// (nsAssetsProfiler::AssetType) with their size in bytes. Objects are kept weakly: a destroyed or freed object
// drops out. One per engine (Engine::Service<LoadedObjectRegistry>()); main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"

namespace Korvet {

struct LoadedObjectInfo {
  std::string name;
  int32_t hash = 0;  // the object's hash code: its id folded to 32 bits
  int64_t size = 0;  // bytes
};

class LoadedObjectRegistry {
 public:
  // Records the object under the kind; recording it again (under any kind) replaces its entry, so a new size
  // is recorded the same way.
  void Track(int32_t kind, const eng::Object& object, int64_t size);
  void Untrack(const eng::Object& object);
  // The live objects of the kind, in recording order.
  std::vector<LoadedObjectInfo> Objects(int32_t kind) const;

  static int32_t HashCode(const eng::Object& object);

 private:
  struct Entry {
    int32_t kind;
    const eng::Object* object;
    std::weak_ptr<eng::LifeToken> life;
    int64_t size;
    bool Alive() const;
  };
  std::vector<Entry> entries_;
};

// The current engine's loaded objects of the kind; empty without an engine.
std::vector<LoadedObjectInfo> FindLoadedObjects(int32_t kind);
// Records into the current engine's registry (nothing without an engine).
void TrackLoadedObject(int32_t kind, const eng::Object& object, int64_t size);

}  // namespace Korvet
