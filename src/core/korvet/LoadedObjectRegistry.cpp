#include "core/korvet/LoadedObjectRegistry.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"

namespace Korvet {

bool LoadedObjectRegistry::Entry::Alive() const {
  std::shared_ptr<eng::LifeToken> token = life.lock();
  return token && token->alive;
}

void LoadedObjectRegistry::Track(int32_t kind, const eng::Object& object, int64_t size) {
  Untrack(object);
  entries_.push_back({kind, &object, object.lifeToken(), size});
}

void LoadedObjectRegistry::Untrack(const eng::Object& object) {
  // A freed object's address may be reused; its stale entry goes as well.
  std::erase_if(entries_, [&object](const Entry& e) { return e.object == &object || !e.Alive(); });
}

std::vector<LoadedObjectInfo> LoadedObjectRegistry::Objects(int32_t kind) const {
  std::vector<LoadedObjectInfo> out;
  for (const Entry& e : entries_)
    if (e.kind == kind && e.Alive()) out.push_back({e.object->name(), HashCode(*e.object), e.size});
  return out;
}

int32_t LoadedObjectRegistry::HashCode(const eng::Object& object) {
  const uint64_t id = object.id();
  return static_cast<int32_t>(static_cast<uint32_t>(id ^ (id >> 32)));
}

std::vector<LoadedObjectInfo> FindLoadedObjects(int32_t kind) {
  if (!eng::Engine::HasCurrent()) return {};
  auto* registry = eng::Engine::Current().FindService<LoadedObjectRegistry>();
  return registry ? registry->Objects(kind) : std::vector<LoadedObjectInfo>{};
}

void TrackLoadedObject(int32_t kind, const eng::Object& object, int64_t size) {
  if (!eng::Engine::HasCurrent()) return;
  eng::Engine::Current().Service<LoadedObjectRegistry>().Track(kind, object, size);
}

}  // namespace Korvet
