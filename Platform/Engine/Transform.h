// Position, rotation and scale of a scene object, and its place in the hierarchy (parent and
// ordered children). World values are derived from the parent chain.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

enum class Space { World, Self };

// Hears every change of a transform (its own or an ancestor's). A transform has at most one: the
// physics world's record of the object, which so syncs only the objects that moved.
class TransformWatch {
 public:
  virtual void TransformChanged() = 0;

 protected:
  ~TransformWatch() = default;
};

class Transform : public Component {
  ENGINE_COMPONENT("Engine.Transform")

 public:
  Transform() = default;

  // Hierarchy.
  Transform* parent() const { return _parent; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->childCount() : 0); }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  void DetachChildren();

  // Local values.
  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion q);
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 s);
  Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
  void SetLocalPositionAndRotation(Vector3 p, Quaternion q);

  // World values.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  void SetForward(Vector3 v) { SetRotation(Quaternion::LookRotation(v)); }
  void SetUp(Vector3 v) { SetRotation(Quaternion::FromToRotation(Vector3::up(), v)); }
  void SetRight(Vector3 v) { SetRotation(Quaternion::FromToRotation(Vector3::right(), v)); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angle);
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

  // Set whenever this transform or an ancestor changes; cleared by whoever reads it.
  bool hasChanged() const { return _hasChanged; }
  void SetHasChanged(bool v) { _hasChanged = v; }
  // Grows whenever this transform or an ancestor changes; never cleared (for the physics sync).
  std::uint64_t version() const { return _version; }
  TransformWatch* watch() const { return _watch; }
  void SetWatch(TransformWatch* watch) { _watch = watch; }

 protected:
  Transform& operator=(const Transform&) { return *this; }
  // Takes over the hierarchy place and local values of another transform (RectTransform replaces
  // the plain one this way).
  virtual void AdoptFrom(Transform& other);
  void MarkChanged();

 private:
  friend class SceneObject;
  friend class Runtime;

  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::one();
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  bool _hasChanged = true;
  std::uint64_t _version = 1;
  TransformWatch* _watch = nullptr;
};

}  // namespace Engine
