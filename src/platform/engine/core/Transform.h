#pragma once

#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace eng {

class SceneObject;

// Local placement plus the parent/child links of a scene object (always its component 0). World values are
// computed from the parent chain on read and cached until this transform or an ancestor changes.
class Transform : public ComponentT<Transform, Component> {
 public:
  Transform();
  Transform(const Transform& other);  // copies the local placement, not the links
  ~Transform() override;

  // Local placement.
  Vector3 localPosition() const {
    if (localStale_) RefreshLocalNow();
    return localPosition_;
  }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  Vector3 localEulerAngles() const;  // each in [0, 360)
  void SetLocalEulerAngles(Vector3 degrees);

  // World placement.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const;  // each in [0, 360)
  void SetEulerAngles(Vector3 degrees);
  Vector3 lossyScale() const;
  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 up() const;
  Vector3 forward() const;
  Vector3 right() const;

  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const;  // rotation only
  Vector3 InverseTransformDirection(Vector3 d) const;
  Vector3 TransformVector(Vector3 v) const;  // rotation and scale
  Vector3 InverseTransformVector(Vector3 v) const;

  // Hierarchy.
  Transform* parent() const;
  Transform& root();
  // Moves this object under `parent` (null: a root of its scene). With worldPositionStays the world
  // position, rotation and (as far as it can be expressed) scale are kept. A parent inside this subtree is
  // refused with an error line. Raises OnParentChanged on the object's components when the parent changes.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void SetParent(Transform& parent, bool worldPositionStays = true) { SetParent(&parent, worldPositionStays); }
  int childCount() const;
  // Throws std::out_of_range for a bad index.
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the valid range
  void SetAsFirstSibling();
  void SetAsLastSibling();
  // Child by name, or a path below this transform ("A/B"); inactive children are found too. Null if none.
  Transform* Find(std::string_view path) const;
  // Makes every child a root of the scene (world placement kept).
  void DetachChildren();
  bool IsChildOf(const Transform& other) const;  // true for itself

 protected:
  // For transform kinds whose placement follows other data (rect transforms):
  // called after this transform's world values were invalidated (its own change or an ancestor's).
  virtual void OnWorldChanged() {}
  // Called after the local position was set through a public setter (SetLocalPosition, SetPosition, a
  // SetParent that keeps the world placement).
  virtual void OnLocalPositionSet() {}
  // Sets the local position without OnLocalPositionSet.
  void SetLocalPositionRaw(Vector3 p);
  // Marks the local position stale; RefreshLocal() runs before it is next read.
  void MarkLocalStale() const;
  virtual void RefreshLocal() {}
  // Invalidates the world values of this transform and its descendants.
  void MarkWorldDirty();
  bool worldDirty() const { return dirty_; }

 private:
  friend class SceneObject;
  friend class World;
  void RefreshLocalNow() const;
  void UpdateWorld() const;
  void ApplyLocalFromWorld(const Matrix4x4& world, Quaternion worldRotation, Vector3 worldPosition);

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_{1, 1, 1};
  mutable bool localStale_ = false;
  mutable bool dirty_ = true;
  mutable Matrix4x4 world_ = Matrix4x4::identity;
  mutable Quaternion worldRotation_ = Quaternion::identity;
};

}  // namespace eng
