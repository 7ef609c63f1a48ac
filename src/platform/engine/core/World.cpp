/*
 * Owns the scenes and their object trees and takes components through waking, enabling, starting,
 * the frame passes, disabling and destruction. Hooks may create, move or destroy objects at nearly
 * any point, so lists are copied into weak handles or have slots set to null, and life tokens are
 * checked after a hook has run. New components wait in added_ until SyncWalk merges them into the
 * sorted walk_. Destroy only queues a request, which Flush carries out later. Exceptions thrown by
 * hooks are logged and do not stop the pass.
 */
#include "platform/engine/core/World.h"

#include <algorithm>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/RectTransform.h"

namespace eng {

namespace {

// Lower execution order first, then lower id. The id settles ties because std::sort is not stable
// and could otherwise shuffle components of equal order.
bool WalkLess(const Component* a, const Component* b) {
  int ea = a->executionOrderValue(), eb = b->executionOrderValue();
  if (ea != eb) return ea < eb;
  return a->id() < b->id();
}

// Runs one hook and logs whatever it throws, so a failing component does not keep the others from
// their turn.
template <class F>
void Guarded(Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (...) {
    World::LogHookException(&c, hook);
  }
}

// Lists parents before their children. The pointers are raw, so callers use the list up before a
// hook can run.
void CollectTree(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  for (const auto& ch : o.children()) CollectTree(*ch, out);
}

}  // namespace

World::World(Engine& engine, std::string startSceneName) : engine_(engine) {
  // This scene is kept outside scenes_, so it does not count as a loaded scene in UnloadScene and
  // loadedScenes() has to add it by hand.
  ddolOwned_.reset(new Scene("DontDestroyOnLoad", -1, nextSceneHandle_++));
  ddolScene_ = ddolOwned_.get();
  scenes_.emplace_back(new Scene(std::move(startSceneName), 0, nextSceneHandle_++));
  startScene_ = activeScene_ = scenes_.back().get();
}

World::~World() { DestroyAll(); }

// Called from inside a catch block, as the message is taken from the exception being handled.
void World::LogHookException(const Component* c, const char* hook) {
  std::string what = CurrentExceptionMessage();
  std::string objectName = c && c->owner_ ? c->owner_->name() : std::string();
  Log::Write(LogType::Exception, "Exception in " + (c ? TypeName(*c) : std::string("?")) + "." + hook + " on \"" +
                                     objectName + "\": " + what);
}

// ---- scenes

void World::SetActiveScene(Scene& scene) {
  if (&scene == ddolScene_ || !scene.loaded_) return;
  activeScene_ = &scene;
}

// The persistent scene comes last, so the look-ups built on this list prefer a match in an
// ordinary scene.
std::vector<Scene*> World::loadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  out.push_back(ddolScene_);
  return out;
}

Scene* World::FindScene(std::string_view name) const {
  for (Scene* s : loadedScenes())
    if (s->name_ == name) return s;
  return nullptr;
}

Scene& World::CreateScene(std::string name, int buildIndex) {
  scenes_.emplace_back(new Scene(std::move(name), buildIndex, nextSceneHandle_++));
  return *scenes_.back();
}

void World::UnloadScene(Scene& scene) {
  if (&scene == ddolScene_) return;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  // One scene has to remain, because activeScene_ and startScene_ fall back to the front of
  // scenes_ below.
  if (scenes_.size() == 1) {
    Log::Write(LogType::Error, "Unloading the last loaded scene is not supported: " + scene.name_);
    return;
  }
  // Destroy hooks may create new roots, and a root already being destroyed is left in place by the
  // call, so the number of rounds is capped.
  for (int guard = 0; !scene.roots_.empty() && guard < 100000; ++guard) DestroyObjectNow(*scene.roots_.front());
  scene.loaded_ = false;
  // Held until the function returns, so the scene is freed only after the active and start
  // pointers have been moved off it.
  std::unique_ptr<Scene> dropped = std::move(*it);
  scenes_.erase(it);
  if (activeScene_ == &scene) activeScene_ = scenes_.front().get();
  if (startScene_ == &scene) startScene_ = scenes_.front().get();
}

// Only a root can move, since a child shares the scene of its parent. The scene pointers are
// changed after detaching, because SiblingList finds the old list through them.
void World::MoveObjectToScene(SceneObject& root, Scene& scene) {
  if (root.parent_ || root.scene_ == &scene || root.destroying_) return;
  auto owned = DetachOwned(root);
  scene.roots_.push_back(std::move(owned));
  SetSceneRecursive(root, &scene);
}

void World::SetSceneRecursive(SceneObject& o, Scene* scene) {
  o.scene_ = scene;
  for (const auto& ch : o.children_) SetSceneRecursive(*ch, scene);
}

// The list that owns the object: its parent's children, or the roots of its scene when it has no
// parent.
std::vector<std::unique_ptr<SceneObject>>& World::SiblingList(SceneObject& o) {
  return o.parent_ ? o.parent_->children_ : o.scene_->roots_;
}

// Hands over the only owning pointer, so the caller must store it or the object is deleted. The
// object has to be in its sibling list.
std::unique_ptr<SceneObject> World::DetachOwned(SceneObject& o) {
  auto& list = SiblingList(o);
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
  std::unique_ptr<SceneObject> owned = std::move(*it);
  list.erase(it);
  o.parent_ = nullptr;
  return owned;
}

// Changes only ownership, links and scene; the object goes to the end of the new list. Active
// state, dirty marks and OnParentChanged are left to Transform::SetParent. Without a parent the
// object becomes a root of the scene it is already in.
void World::Reparent(SceneObject& o, SceneObject* parent) {
  Scene* scene = parent ? parent->scene_ : o.scene_;
  auto owned = DetachOwned(o);
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    scene->roots_.push_back(std::move(owned));
  }
  if (o.scene_ != scene) SetSceneRecursive(o, scene);
}

// ---- objects

SceneObject& World::CreateObject(std::string name, Transform* parent, bool rect) {
  std::unique_ptr<SceneObject> owned(new SceneObject(*this, std::move(name)));
  SceneObject* o = owned.get();
  std::unique_ptr<Transform> t;
  if (rect) {
    auto r = std::make_unique<RectTransform>();
    o->rect_ = r.get();
    t = std::move(r);
  } else {
    t = std::make_unique<Transform>();
  }
  // The transform is linked by hand and not through OnAttached, so it gets no wake or enable hooks
  // and is never queued for the frame walk. It goes in first, which makes it component 0.
  t->owner_ = o;
  t->sequence_ = nextSequence_++;
  o->transform_ = t.get();
  o->components_.push_back(std::move(t));
  SceneObject* p = parent ? parent->owner_ : nullptr;
  if (p) {
    o->scene_ = p->scene_;
    o->parent_ = p;
    // Taken straight from the parent without PropagateActive, as there are no other components yet
    // that would need a hook.
    o->activeInHierarchy_ = p->activeInHierarchy_;
    p->children_.push_back(std::move(owned));
  } else {
    o->scene_ = activeScene_;
    o->activeInHierarchy_ = true;
    activeScene_->roots_.push_back(std::move(owned));
  }
  ++objectCount_;
  return *o;
}

// Registers a new component and, on an active object, wakes and enables it at once. On an inactive
// object it stays unwoken until PropagateActive activates the object.
void World::OnAttached(Component& c) {
  c.sequence_ = nextSequence_++;
  if (!c.isTransform_) {
    c.inAdded_ = true;
    // While inAdded_ is set, slot_ is an index into added_; after SyncWalk it is an index into
    // walk_.
    c.slot_ = static_cast<int>(added_.size());
    added_.push_back(&c);
    walkDirty_ = true;
  }
  SceneObject& o = *c.owner_;
  if (!o.activeInHierarchy_ || c.isTransform_) return;
  auto token = c.lifeToken();
  Wake(c);
  // OnWake may have destroyed or disabled the component, deactivated its object, or already
  // enabled it by switching enabled off and on, so each of these is checked again.
  if (token->alive && c.enabled_ && !c.enabledNotified_ && o.activeInHierarchy_) Enable(c);
}

void World::Wake(Component& c) {
  // Set before the hook, so enabling or disabling from within OnWake takes effect, and OnDestroyed
  // is still called later if OnWake throws.
  c.woken_ = true;
  Guarded(c, "OnWake", [&] { c.OnWake(); });
}

// Keeps walkFlags_ equal to runnable_ for components in walk_. One still in added_ has no flag
// yet; SyncWalk copies the value when it merges it.
void World::SetRunnable(Component& c, bool value) {
  c.runnable_ = value;
  if (c.slot_ >= 0 && !c.inAdded_) walkFlags_[static_cast<size_t>(c.slot_)] = value;
}

// A component that has started runs in the frame passes again at once; a new one is queued and
// becomes runnable in RunStartPass. The state is settled before the hook, so OnEnabled may disable
// or destroy the component.
void World::Enable(Component& c) {
  c.enabledNotified_ = true;
  if (c.started_)
    SetRunnable(c, true);
  else
    QueueStart(c);
  Guarded(c, "OnEnabled", [&] { c.OnEnabled(); });
}

// Leaves a queued start in place; RunStartPass skips the entry when it finds the component
// disabled.
void World::Disable(Component& c) {
  c.enabledNotified_ = false;
  SetRunnable(c, false);
  Guarded(c, "OnDisabled", [&] { c.OnDisabled(); });
}

void World::QueueStart(Component& c) {
  // A slot of 0 or more means already queued, so disabling and enabling again before the start
  // pass adds no second entry.
  if (c.startSlot_ >= 0 || c.isTransform_) return;
  c.startSlot_ = static_cast<int>(toStart_.size());
  toStart_.push_back(&c);
}

// The wish is stored in every case, but hooks run only for a woken component on an active object;
// otherwise PropagateActive reads enabled_ later. Comparing with enabledNotified_ keeps OnEnabled
// and OnDisabled in pairs, so setting the same value twice calls nothing.
void World::SetComponentEnabled(Component& c, bool enabled) {
  c.enabled_ = enabled;
  if (c.destroying_ || !c.woken_ || !c.owner_->activeInHierarchy_) return;
  if (enabled && !c.enabledNotified_)
    Enable(c);
  else if (!enabled && c.enabledNotified_)
    Disable(c);
}

void World::PropagateActive(SceneObject& o) {
  bool want = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
  // If this object's state does not change, nothing below it can change through it, so the subtree
  // is skipped.
  if (want == o.activeInHierarchy_) return;
  o.activeInHierarchy_ = want;
  auto token = o.lifeToken();
  // Weak handles, because hooks may add or remove components during the loop. Components added
  // meanwhile are handled by OnAttached.
  std::vector<Ref<Component>> comps;
  comps.reserve(o.components_.size());
  for (const auto& c : o.components_)
    if (!c->isTransform_) comps.emplace_back(c.get());
  for (const auto& r : comps) {
    if (!token->alive || o.activeInHierarchy_ != want) return;  // changed again by a hook
    Component* c = r.get();
    if (!c || c->destroying_) continue;
    if (want) {
      if (!c->woken_) {
        Wake(*c);
        // After OnWake the component or its object may be gone or switched again; the check at the
        // top of the loop then ends the pass.
        if (!r || !token->alive || o.activeInHierarchy_ != want) continue;
      }
      if (c->enabled_ && !c->enabledNotified_) Enable(*c);
    } else {
      if (c->enabledNotified_) Disable(*c);
      if (!r) continue;
      // Tasks are stopped when the object becomes inactive. Disable itself does not stop them.
      if (TaskRunner* tr = c->runner()) tr->StopAll();
    }
  }
  std::vector<Ref<SceneObject>> kids;
  kids.reserve(o.children_.size());
  for (const auto& ch : o.children_) kids.emplace_back(ch.get());
  for (const auto& k : kids) {
    if (!token->alive || o.activeInHierarchy_ != want) return;
    SceneObject* ch = k.get();
    // A hook may have moved the child elsewhere; SetParent then already updated it against its new
    // parent.
    if (ch && ch->parent_ == &o) PropagateActive(*ch);
  }
}

// Reaches the whole subtree, transforms and inactive or disabled components included. All handles
// are collected before the first hook, so one that changes the tree does not disturb the loop.
void World::NotifyParentChanged(SceneObject& o) {
  std::vector<SceneObject*> tree;
  CollectTree(o, tree);
  // Sized once: a card face's tree holds dozens of components, and growing the list moves every handle.
  size_t count = 0;
  for (SceneObject* x : tree) count += x->components_.size();
  std::vector<Ref<Component>> comps;
  comps.reserve(count);
  for (SceneObject* x : tree)
    for (const auto& c : x->components_) comps.emplace_back(c.get());
  for (const auto& r : comps)
    if (Component* c = r.get()) Guarded(*c, "OnParentChanged", [&] { c->OnParentChanged(); });
}

// ---- look-ups

SceneObject* World::FindObject(std::string_view name) const {
  SceneObject* found = nullptr;
  for (Scene* s : loadedScenes()) {
    for (const auto& root : s->roots_) {
      root->VisitTree(false, [&](const SceneObject& x) {
        if (x.name() == name) found = const_cast<SceneObject*>(&x);
        return found == nullptr;
      });
      if (found) return found;
    }
  }
  return nullptr;
}

Component* World::FindComponent(const std::function<bool(const Component&)>& match, bool includeInactive) const {
  Component* found = nullptr;
  for (Scene* s : loadedScenes()) {
    for (const auto& root : s->roots_) {
      root->VisitTree(includeInactive, [&](const SceneObject& x) {
        for (const auto& c : x.components_)
          if ((includeInactive || c->enabled_) && match(*c)) {
            found = c.get();
            break;
          }
        return found == nullptr;
      });
      if (found) return found;
    }
  }
  return nullptr;
}

void World::ForEachComponent(const std::function<void(Component&)>& f, bool includeInactive) const {
  // Collected first, so f may create or destroy components: destroyed ones are skipped and new
  // ones are not visited. An exception thrown by f is not caught here.
  std::vector<Ref<Component>> all;
  for (Scene* s : loadedScenes())
    for (const auto& root : s->roots_)
      root->VisitTree(includeInactive, [&](const SceneObject& x) {
        for (const auto& c : x.components_)
          if (includeInactive || c->enabled_) all.emplace_back(c.get());
        return true;
      });
  for (const auto& r : all)
    if (Component* c = r.get()) f(*c);
}

// ---- frame walks

void World::SyncWalk() {
  if (!walkDirty_) return;
  walkDirty_ = false;
  std::erase(walk_, nullptr);
  bool sorted = true;
  for (Component* c : added_) {
    if (!c) continue;
    c->inAdded_ = false;
    if (!walk_.empty() && WalkLess(c, walk_.back())) sorted = false;
    walk_.push_back(c);
  }
  added_.clear();
  if (!sorted) std::sort(walk_.begin(), walk_.end(), WalkLess);
  // Removals and sorting shift positions, so every slot and flag is written anew.
  walkFlags_.resize(walk_.size());
  for (size_t i = 0; i < walk_.size(); ++i) {
    walk_[i]->slot_ = static_cast<int>(i);
    walkFlags_[i] = walk_[i]->runnable_;
  }
}

// Empties the slots and does not erase them, so indices held by a running Walk or start pass stay
// valid. A second call does nothing, as both slots are then -1.
void World::Unregister(Component& c) {
  if (c.slot_ >= 0) {
    if (!c.inAdded_) walkFlags_[static_cast<size_t>(c.slot_)] = 0;
    (c.inAdded_ ? added_ : walk_)[static_cast<size_t>(c.slot_)] = nullptr;
    c.slot_ = -1;
    walkDirty_ = true;
  }
  if (c.startSlot_ >= 0) {
    toStart_[static_cast<size_t>(c.startSlot_)] = nullptr;
    c.startSlot_ = -1;
  }
  c.runnable_ = false;
}

void World::RunStartPass() {
  if (toStart_.empty()) return;
  std::erase(toStart_, nullptr);
  std::sort(toStart_.begin(), toStart_.end(), WalkLess);
  for (size_t i = 0; i < toStart_.size(); ++i) toStart_[i]->startSlot_ = static_cast<int>(i);
  // Components queued by these OnStart calls are started in the same pass.
  for (size_t i = 0; i < toStart_.size(); ++i) {
    Component* c = toStart_[i];
    if (!c) continue;
    toStart_[i] = nullptr;
    c->startSlot_ = -1;
    if (c->started_ || !c->enabledNotified_ || c->destroying_) continue;  // queued again when enabled
    // Set before the hook, so OnStart runs at most once even if it throws. Making the component
    // runnable first also lets OnStart disable it with lasting effect.
    c->started_ = true;
    SetRunnable(*c, true);
    Guarded(*c, "OnStart", [&] { c->OnStart(); });
  }
  toStart_.clear();
}

// Visits the components that are both enabled and started. The flag is read just before each call,
// so one disabled or destroyed by an earlier hook is skipped in the same pass, while one added
// during the pass waits for the next SyncWalk.
template <class F>
void World::Walk(const char* hook, F&& call) {
  SyncWalk();
  // Additions go to added_ and removals clear a flag, so indices stay valid while hooks run.
  const size_t n = walk_.size();
  for (size_t i = 0; i < n; ++i) {
    if (!walkFlags_[i]) continue;
    Component* c = walk_[i];
    try {
      call(c);
    } catch (...) {
      LogHookException(c, hook);
    }
  }
}

void World::RunFixedStep() {
  Walk("OnFixedStep", [](Component* c) { c->OnFixedStep(); });
}
void World::RunUpdate() {
  Walk("OnFrameUpdate", [](Component* c) { c->OnFrameUpdate(); });
}
void World::RunLatePass() {
  Walk("OnLatePass", [](Component* c) { c->OnLatePass(); });
}
void World::RunGuiPass() {
  Walk("OnGui", [](Component* c) { c->OnGui(); });
}

// Goes by enabledNotified_ and not by the walk flags, so an enabled component that has not started
// yet is told too. The state is checked again before each call, since an earlier hook may have
// disabled the target.
void World::SendToEnabled(const char* hook, const std::function<void(Component&)>& call) {
  SyncWalk();
  std::vector<Ref<Component>> targets;
  for (Component* c : walk_)
    if (c && c->enabledNotified_) targets.emplace_back(c);
  for (const auto& r : targets)
    if (Component* c = r.get(); c && c->enabledNotified_) Guarded(*c, hook, [&] { call(*c); });
}

void World::SendPause(bool paused) { SendToEnabled("OnAppPause", [paused](Component& c) { c.OnAppPause(paused); }); }

void World::SendFocus(bool focused) {
  SendToEnabled("OnAppFocus", [focused](Component& c) { c.OnAppFocus(focused); });
}

void World::SendQuit() { SendToEnabled("OnAppQuit", [](Component& c) { c.OnAppQuit(); }); }

// ---- destruction

void World::Destroy(Object& object, float delaySeconds) {
  if (!object.IsAlive()) return;
  if (auto* c = dynamic_cast<Component*>(&object)) {
    if (c->isTransform_) {
      Log::Write(LogType::Error, "Destroying the transform component is not permitted; destroy the scene object \"" +
                                     (c->owner_ ? c->owner_->name() : std::string()) + "\" instead.");
      return;
    }
    if (delaySeconds > 0) {
      delayed_.push_back({&object, object.lifeToken(), engine_.time().time, delaySeconds});
      return;
    }
    if (c->destroyPending_) return;
    c->destroyPending_ = true;
  } else if (auto* o = dynamic_cast<SceneObject*>(&object)) {
    if (delaySeconds > 0) {
      delayed_.push_back({&object, object.lifeToken(), engine_.time().time, delaySeconds});
      return;
    }
    if (o->destroyPending_) return;
    std::vector<SceneObject*> tree;
    CollectTree(*o, tree);
    // The whole tree is marked, so a later Destroy of an object or component in it is ignored: it
    // goes with this object.
    for (SceneObject* x : tree) {
      x->destroyPending_ = true;
      for (const auto& comp : x->components_) comp->destroyPending_ = true;
    }
  } else {
    if (delaySeconds > 0) {
      delayed_.push_back({&object, object.lifeToken(), engine_.time().time, delaySeconds});
      return;
    }
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
  }
  // The token travels with the raw pointer, because the object may be freed before Flush gets to
  // it.
  pending_.push_back({&object, object.lifeToken(), 0, 0});
}

void World::DestroyImmediate(Object& object) {
  if (!object.IsAlive()) return;
  if (auto* c = dynamic_cast<Component*>(&object); c && c->isTransform_) {
    Destroy(object);  // logs the refusal
    return;
  }
  DestroyNow(object);
}

// Moves due delayed requests into the queue, then works the queue off. Returns the number of
// requests carried out, not of objects: a root with two children counts as 1.
int World::Flush() {
  int count = 0;
  if (!delayed_.empty()) {
    double now = engine_.time().time;
    std::vector<Pending> due;
    std::erase_if(delayed_, [&](const Pending& p) {
      if (!p.token->alive) return true;
      // A request made at 10.0 with a delay of 0.5 is due once the game time reaches 10.5.
      if (static_cast<float>(now - p.start) >= p.delay) {  // single precision, as the delay
        due.push_back(p);
        return true;
      }
      return false;
    });
    for (auto& p : due)
      if (p.token->alive) Destroy(*p.object);
  }
  // Destroy hooks may queue more, so the queue is taken in batches. After 64 rounds the rest waits
  // for the next Flush, which stops hooks that keep queueing from blocking the frame.
  for (int guard = 0; guard < 64 && !pending_.empty(); ++guard) {
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& p : batch) {
      if (!p.token->alive) continue;
      DestroyNow(*p.object);
      ++count;
    }
  }
  return count;
}

void World::DestroyNow(Object& object) {
  if (auto* o = dynamic_cast<SceneObject*>(&object)) {
    DestroyObjectNow(*o);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    DestroyComponentNow(*c);
  } else {
    // An object that is neither scene object nor component is only marked dead here; its memory is
    // not released.
    object.life_->alive = false;
  }
}

// Children come before their parent, and each component gets OnDisabled before OnDestroyed.
// Nothing in the tree is freed yet, so hooks can still read its other objects. A component that
// never woke gets no OnDestroyed.
void World::RunDestroyHooks(SceneObject& o) {
  std::vector<Ref<SceneObject>> kids;
  for (const auto& ch : o.children_) kids.emplace_back(ch.get());
  for (const auto& k : kids)
    if (SceneObject* ch = k.get(); ch && ch->parent_ == &o) RunDestroyHooks(*ch);
  std::vector<Ref<Component>> comps;
  for (const auto& c : o.components_)
    if (!c->isTransform_) comps.emplace_back(c.get());
  for (const auto& r : comps) {
    Component* c = r.get();
    if (!c) continue;
    if (c->enabledNotified_) Disable(*c);
    if (!r) continue;
    if (TaskRunner* tr = c->runner()) tr->StopAll();
    if (c->woken_) Guarded(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
  }
}

// Runs after the hooks and walks the tree afresh, so objects and tasks added by a hook are covered
// as well. Clearing the life flags is what makes outstanding tokens report the objects as gone.
void World::ReleaseTree(SceneObject& o) {
  for (const auto& ch : o.children_) ReleaseTree(*ch);
  for (const auto& c : o.components_) {
    Unregister(*c);
    if (TaskRunner* tr = c->runner()) tr->StopAll();
    static_cast<Object&>(*c).life_->alive = false;
  }
  static_cast<Object&>(o).life_->alive = false;
  --objectCount_;
}

void World::DestroyObjectNow(SceneObject& o) {
  if (o.destroying_) return;
  std::vector<SceneObject*> tree;
  CollectTree(o, tree);
  // Marked before any hook runs: a nested destroy of anything in the tree then returns early, and
  // SetParent refuses to move its objects.
  for (SceneObject* x : tree) {
    x->destroying_ = true;
    x->destroyPending_ = true;
    for (const auto& c : x->components_) c->destroying_ = true;
  }
  RunDestroyHooks(o);
  ReleaseTree(o);
  auto owned = DetachOwned(o);
  // Frees the object together with its children and components, which it owns.
  owned.reset();
}

void World::DestroyComponentNow(Component& c) {
  if (c.destroying_) return;
  c.destroying_ = true;
  c.destroyPending_ = true;
  auto token = c.lifeToken();
  if (c.enabledNotified_) Disable(c);
  if (TaskRunner* tr = c.runner()) tr->StopAll();
  if (c.woken_) Guarded(c, "OnDestroyed", [&] { c.OnDestroyed(); });
  // OnDestroyed may have destroyed the whole object, in which case the component is gone and must
  // not be touched.
  if (!token->alive) return;
  Unregister(c);
  static_cast<Object&>(c).life_->alive = false;
  SceneObject* owner = c.owner_;
  if (owner->destroying_) return;  // freed with its object
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    // Keeps the component alive past the erase, so its destructor runs when the list no longer
    // contains it.
    std::unique_ptr<Component> dropped = std::move(*it);
    list.erase(it);
  }
}

// The persistent scene is emptied last. The queues are cleared at the end because the destroy
// hooks may still add to them.
void World::DestroyAll() {
  std::vector<Scene*> scenes = loadedScenes();
  for (Scene* s : scenes)
    for (int guard = 0; !s->roots_.empty() && guard < 100000; ++guard) DestroyObjectNow(*s->roots_.front());
  pending_.clear();
  delayed_.clear();
}

void World::DontDestroyOnLoad(SceneObject& object) {
  // Climbs to the root because only roots can change scene, so the whole tree containing the
  // object moves. UnloadScene refuses the target scene, which is what keeps the tree loaded.
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  MoveObjectToScene(*root, *ddolScene_);
}

// ---- facades

World& CurrentWorld() { return Engine::Current().world(); }
// These free functions act on the world of the current engine, so they depend on Engine::Current()
// at the time of the call.
SceneObject& CreateObject(std::string name, Transform* parent, bool rect) {
  return CurrentWorld().CreateObject(std::move(name), parent, rect);
}
void Destroy(Object& object, float delaySeconds) { CurrentWorld().Destroy(object, delaySeconds); }
void DestroyImmediate(Object& object) { CurrentWorld().DestroyImmediate(object); }
void DontDestroyOnLoad(SceneObject& object) { CurrentWorld().DontDestroyOnLoad(object); }
SceneObject* FindObject(std::string_view name) { return CurrentWorld().FindObject(name); }

}  // namespace eng
