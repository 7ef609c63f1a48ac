/*
 * Copies a live object tree in passes: the objects, then their components, then the Refs between
 * them, then attaching and waking. A list pairing each original object with its copy drives the
 * first two passes. A map from original objects, transforms and components to their copies drives
 * the third. Refs can be copied before their targets have a copy, so a recorder notes them during
 * the component pass and they are re-pointed afterwards.
 */
#include "platform/engine/assets/Instantiate.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/assets/Placement.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/World.h"

namespace eng {

namespace detail {
// Compares addresses, not types, so two components of the same type on one object get different
// indices.
int ComponentIndex(const Component& c) {
  const SceneObject& o = c.sceneObject();
  for (int i = 0; i < o.componentCount(); ++i)
    if (&o.GetComponentAt(i) == &c) return i;
  return 0;
}
}  // namespace detail

// The rect values are used only when both sides are rect transforms; a mixed pair falls back to
// the local position. The anchored position is set last of the rect values, so it stands whatever
// the anchor, pivot and size setters did before.
void CopyPlacement(const Transform& from, Transform& to) {
  const auto* rf = dynamic_cast<const RectTransform*>(&from);
  auto* rt = dynamic_cast<RectTransform*>(&to);
  if (rf && rt) {
    rt->SetAnchorMin(rf->anchorMin());
    rt->SetAnchorMax(rf->anchorMax());
    rt->SetPivot(rf->pivot());
    rt->SetSizeDelta(rf->sizeDelta());
    rt->SetAnchoredPosition3D(rf->anchoredPosition3D());
  } else {
    to.SetLocalPosition(from.localPosition());
  }
  to.SetLocalRotation(from.localRotation());
  to.SetLocalScale(from.localScale());
}

namespace {

// Collects the Refs copied while the components are copied.
class Recorder final : public detail::CloneRecorder {
 public:
  struct Entry {
    const Object* target;
    std::function<void(Object*)> repoint;
  };
  // Keyed by the address of the copied Ref; a second record for the same address replaces the
  // first.
  void Record(const void* slot, const Object* target, std::function<void(Object*)> repoint) override {
    entries[slot] = Entry{target, std::move(repoint)};
  }
  // Follows a recorded Ref to a new address, keeping its target but taking the new repoint
  // function. If the source was not recorded, an old entry for the destination is dropped, because
  // it no longer describes what lies there.
  void Move(const void* from, const void* to, std::function<void(Object*)> repoint) override {
    auto it = entries.find(from);
    if (it == entries.end()) {
      entries.erase(to);
      return;
    }
    // Built before the erase, which invalidates `it`.
    Entry moved{it->second.target, std::move(repoint)};
    entries.erase(it);
    entries[to] = std::move(moved);
  }
  // Without this, the third pass would call repoint for a Ref that has gone.
  void Forget(const void* slot) override { entries.erase(slot); }
  std::unordered_map<const void*, Entry> entries;
};

// Puts the previous recorder back on exit, also when an exception leaves the scope, so scopes can
// nest.
class RecorderScope {
 public:
  explicit RecorderScope(Recorder& r) : saved_(detail::CurrentCloneRecorder()) { detail::CurrentCloneRecorder() = &r; }
  ~RecorderScope() { detail::CurrentCloneRecorder() = saved_; }

 private:
  detail::CloneRecorder* saved_;
};

// A parent stands before its children in the list, so its copy exists by the time theirs are made.
struct Pair {
  const SceneObject* original;
  int parent;  // index into the pair list, -1 for the root
  SceneObject* copy;
};

// The original tree in tree order, taken before anything is made (the new parent may lie inside it).
void Collect(const SceneObject& o, int parent, std::vector<Pair>& out) {
  // The index this object is about to get. A root with children A and B, where A has child C,
  // gives root 0, A 1 (parent 0), C 2 (parent 1), B 3 (parent 0).
  int me = static_cast<int>(out.size());
  out.push_back(Pair{&o, parent, nullptr});
  for (const auto& child : o.children()) Collect(*child, me, out);
}

}  // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
  World& world = original.world();
  const bool rect = original.rectTransform() != nullptr;
  std::vector<Pair> pairs;
  Collect(original, -1, pairs);
  // (1) the objects: the root is held inactive until the whole tree is there.
  SceneObject& root = world.CreateObject(original.name(), worldPositionStays ? nullptr : parent, rect);
  root.SetActive(false);
  root.layer = original.layer;
  root.tag = original.tag;
  // To keep the world placement, the root is made without a parent, given the original's world
  // values, and only then parented with those values kept.
  if (worldPositionStays) {
    if (rect) CopyPlacement(original.transform(), root.transform());
    root.transform().SetPosition(original.transform().position());
    root.transform().SetRotation(original.transform().rotation());
    // With no parent, local scale and world scale are the same.
    root.transform().SetLocalScale(original.transform().lossyScale());
    if (parent) root.transform().SetParent(parent, true);
  } else {
    CopyPlacement(original.transform(), root.transform());
  }

  std::unordered_map<const Object*, Object*> map;
  pairs[0].copy = &root;
  for (size_t i = 0; i < pairs.size(); ++i) {
    Pair& p = pairs[i];
    if (i > 0) {
      SceneObject& parentCopy = *pairs[static_cast<size_t>(p.parent)].copy;
      SceneObject& c = world.CreateObject(p.original->name(), &parentCopy.transform(), p.original->rectTransform() != nullptr);
      if (!p.original->activeSelf()) c.SetActive(false);
      c.layer = p.original->layer;
      c.tag = p.original->tag;
      CopyPlacement(p.original->transform(), c.transform());
      p.copy = &c;
    }
    map[static_cast<const Object*>(p.original)] = p.copy;
    // The transform is component 0 and comes with the object, so it is mapped here and the
    // component loop starts at 1.
    map[static_cast<const Object*>(&p.original->transform())] = &p.copy->transform();
  }

  // (2) the components, copied while the Ref copies record themselves.
  struct Made {
    SceneObject* owner;
    std::unique_ptr<Component> component;
  };
  // Holds the copies outside their objects until their Refs have been re-pointed.
  std::vector<Made> made;
  Recorder recorder;
  {
    // Ends before the entries are walked, so re-pointing cannot record into the map being
    // iterated.
    RecorderScope scope(recorder);
    for (const Pair& p : pairs) {
      for (int i = 1; i < p.original->componentCount(); ++i) {
        const Component& c = p.original->GetComponentAt(i);
        // A component left out here or below has no map entry, so copied Refs to it keep pointing
        // at the original.
        if (c.destroyPending()) continue;
        std::unique_ptr<Component> copy;
        try {
          copy = c.Clone();
        } catch (const std::exception& e) {
          Log::Write(LogType::Exception, "Cannot copy " + TypeName(c) + " on \"" + p.original->name() + "\": " + e.what());
          continue;
        }
        if (!copy) continue;
        map[static_cast<const Object*>(&c)] = copy.get();
        made.push_back(Made{p.copy, std::move(copy)});
      }
    }
  }
  // (3) Refs into the original tree now point into the copy.
  for (auto& [slot, e] : recorder.entries) {
    auto it = map.find(e.target);
    if (it != map.end()) e.repoint(it->second);
  }
  // (4) attach (the root is inactive: no hooks yet), then wake parents first.
  for (auto& m : made) m.owner->AddComponent(std::move(m.component));
  // Looks at the original's own flag, so a template still wakes as a copy although its store is
  // inactive.
  if (original.activeSelf()) root.SetActive(true);
  return root;
}

SceneObject& Instantiate(const Prefab& prefab, Transform* parent) {
  SceneObject* root = prefab.root();
  // A Prefab can outlive its tree, for example after Release.
  if (!root) throw std::logic_error("Instantiate of a template whose tree is gone: " + prefab.name());
  return Instantiate(*root, parent, false);
}

}  // namespace eng
