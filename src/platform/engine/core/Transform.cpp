/*
 * Keeps each transform's local placement and derives its world matrix and rotation from it on
 * demand. Setters store local values and mark the subtree dirty; world getters go through
 * UpdateWorld, which brings the ancestors up to date first and then caches the result. A dirty
 * transform has only dirty descendants, which lets the marking stop early. The hierarchy itself is
 * held by the owning scene objects, so parent, child and sibling calls work on owner_ and leave
 * moves between lists to World.
 */
#include "platform/engine/core/Transform.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace eng {

namespace {
float Wrap360(float v) {
  // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 below. A tiny negative such
  // as -1e-9 rounds to exactly 360 after the addition, which the last check turns into 0.
  float r = std::fmod(v, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f || r == 0.0f) r = 0.0f;  // also turns -0 into 0
  return r;
}
Vector3 Wrap360(Vector3 e) { return {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)}; }

// Scale along the axes of `rotation` that, after it, gives the 3x3 part of m (exact without shear).
Vector3 ScaleIn(const Matrix4x4& m, Quaternion rotation) {
  // With m = R * S, the inverse of R leaves S, whose diagonal is the scale. Under shear the
  // off-diagonal parts are dropped.
  Matrix4x4 s = Matrix4x4::Rotate(Quaternion::Inverse(rotation)) * m;
  return {s.m[0][0], s.m[1][1], s.m[2][2]};
}
}  // namespace

Transform::Transform() { isTransform_ = true; }

// The position is read through the getter, so a stale one is refreshed in the source before it is
// copied. The cached world values are not copied: the new transform starts dirty.
Transform::Transform(const Transform& other)
    : ComponentT<Transform, Component>(other),
      localPosition_(other.localPosition()),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {
  isTransform_ = true;
}

Transform::~Transform() = default;

void Transform::RefreshLocalNow() const {
  // Cleared before RefreshLocal runs, so an override that reads localPosition() does not come back
  // here without end.
  localStale_ = false;
  const_cast<Transform*>(this)->RefreshLocal();
}

void Transform::MarkLocalStale() const {
  localStale_ = true;
  const_cast<Transform*>(this)->MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
  // Stopping here is sound because descendants of a dirty transform are dirty already: UpdateWorld
  // cleans a transform only after its ancestors.
  if (dirty_) return;
  dirty_ = true;
  OnWorldChanged();
  if (owner_)
    for (const auto& ch : owner_->children_) ch->transform().MarkWorldDirty();
}

void Transform::UpdateWorld() const {
  if (!dirty_) return;
  // The getter runs a pending RefreshLocal, so this read has to come before the matrix is built.
  Vector3 lp = localPosition();
  Matrix4x4 local = Matrix4x4::TRS(lp, localRotation_, localScale_);
  if (Transform* p = parent()) {
    p->UpdateWorld();
    world_ = p->world_ * local;
    worldRotation_ = p->worldRotation_ * localRotation_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

void Transform::SetLocalPositionRaw(Vector3 p) {
  localPosition_ = p;
  localStale_ = false;
  dirty_ = false;  // so that the mark below reaches the descendants even when already dirty
  MarkWorldDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
  SetLocalPositionRaw(p);
  OnLocalPositionSet();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q;
  dirty_ = false;
  MarkWorldDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  dirty_ = false;
  MarkWorldDirty();
}

Vector3 Transform::localEulerAngles() const { return Wrap360(localRotation_.eulerAngles()); }
void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

Vector3 Transform::position() const {
  UpdateWorld();
  return {world_.m[0][3], world_.m[1][3], world_.m[2][3]};
}

void Transform::SetPosition(Vector3 p) {
  Transform* par = parent();
  // The world point is taken into the parent's space: under an unrotated, unscaled parent at (10,
  // 0, 0), the world point (12, 0, 0) is stored as (2, 0, 0).
  SetLocalPosition(par ? par->worldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
  Transform* par = parent();
  // World rotation is parent * local, so local is inverse(parent) * q. The order of the factors
  // matters because quaternion products do not commute.
  SetLocalRotation(par ? Quaternion::Inverse(par->rotation()) * q : q);
}

Vector3 Transform::eulerAngles() const { return Wrap360(rotation().eulerAngles()); }
void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

Vector3 Transform::lossyScale() const {
  UpdateWorld();
  return ScaleIn(world_, worldRotation_);
}

// Returns a reference to the cache, which a read after a later change overwrites. Copy it to keep
// a value, as SetParent does.
const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }

Vector3 Transform::TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformDirection(Vector3 d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

Transform* Transform::parent() const {
  return owner_ && owner_->parent_ ? owner_->parent_->transform_ : nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &other) return true;
  return false;
}

// Solves world = parent * local for the local values. Under a parent of scale 2, a world scale of
// 1 gives a local scale of 0.5. It writes the fields without marking anything dirty; SetParent
// does that afterwards.
void Transform::ApplyLocalFromWorld(const Matrix4x4& world, Quaternion worldRotation, Vector3 worldPosition) {
  Transform* par = parent();
  if (!par) {
    localPosition_ = worldPosition;
    localRotation_ = worldRotation;
    localScale_ = ScaleIn(world, worldRotation);
    return;
  }
  Matrix4x4 inv = par->worldToLocalMatrix();
  localPosition_ = inv.MultiplyPoint3x4(worldPosition);
  localRotation_ = Quaternion::Normalize(Quaternion::Inverse(par->rotation()) * worldRotation);
  localScale_ = ScaleIn(inv * world, localRotation_);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (!owner_) return;
  SceneObject& me = *owner_;
  SceneObject* target = newParent ? newParent->owner_ : nullptr;
  if (target == me.parent_) return;
  if (me.destroying_ || (target && target->destroying_)) return;
  // A parent from inside this subtree would make the objects own each other in a ring. IsChildOf
  // is true for the transform itself, so that case is caught too.
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Write(LogType::Error, "Cannot make \"" + target->name() + "\" the parent of \"" + me.name() +
                                   "\": it lies below it.");
    return;
  }
  // Copied before Reparent, because afterwards parent() answers the new parent and the old world
  // placement can no longer be derived.
  Matrix4x4 oldWorld = localToWorldMatrix();
  Quaternion oldRotation = rotation();
  Vector3 oldPosition = position();
  me.world_->Reparent(me, target);
  if (worldPositionStays) ApplyLocalFromWorld(oldWorld, oldRotation, oldPosition);
  dirty_ = false;
  MarkWorldDirty();
  if (worldPositionStays) OnLocalPositionSet();
  // The hooks run by PropagateActive may destroy this object, so the token, which outlives it,
  // decides whether it may still be touched.
  auto token = lifeToken();
  me.world_->PropagateActive(me);
  if (token->alive) me.world_->NotifyParentChanged(me);
}

int Transform::childCount() const { return owner_ ? static_cast<int>(owner_->children_.size()) : 0; }

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return owner_->children_[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
  if (!owner_) return 0;
  auto& list = owner_->world_->SiblingList(*owner_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!owner_) return;
  auto& list = owner_->world_->SiblingList(*owner_);
  int from = GetSiblingIndex();
  int to = std::max(0, std::min(index, static_cast<int>(list.size()) - 1));
  if (from == to) return;
  // The index counts in the list after removal: in A B C D, moving A to 2 leaves B C D, then gives
  // B C A D.
  auto owned = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// Relies on the clamp in SetSiblingIndex to bring the large index down to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the first child whose name matches at each level and does not go back to a later one of
// the same name. Empty parts are skipped, so "A//B" equals "A/B", and an empty path gives this
// transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (const auto& ch : at->owner_->children_)
      if (ch->name() == part) {
        next = ch->transform_;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

void Transform::DetachChildren() {
  while (childCount() > 0) {
    Transform& child = GetChild(0);
    // SetParent refuses an object that is being destroyed, so the child count would not fall and
    // the loop would never end.
    if (child.owner_->destroying_) break;
    child.SetParent(nullptr, true);
  }
}

}  // namespace eng
