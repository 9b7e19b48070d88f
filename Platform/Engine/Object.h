// Base of scene objects and components: identity, a life flag that outlives the object so that
// weak handles (Ref<T>) can tell when it is gone, and deferred destruction.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

namespace Detail {
struct Life {
  bool alive = true;
};
}  // namespace Detail

class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  // Assignment copies nothing of the identity: a copied component keeps its own owner and life.
  Object& operator=(const Object&) { return *this; }

  std::int64_t GetInstanceID() const { return _instanceId; }
  // False once the object has been destroyed (at the end of the frame of its Destroy call).
  bool IsAlive() const { return _life->alive; }
  // True from the Destroy call on.
  bool IsDestroyRequested() const { return _destroyRequested; }
  const std::shared_ptr<Detail::Life>& life() const { return _life; }

 protected:
  Object();

 private:
  friend class Runtime;
  std::shared_ptr<Detail::Life> _life;
  std::int64_t _instanceId;
  bool _destroyRequested = false;
};

// Thrown when code reaches through a handle to an object that was destroyed.
class MissingReferenceException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A weak handle to an object or to an interface of one: Get() is null once the target is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) : _ptr(p) {   // NOLINT: handles are made implicitly from pointers
    if (p) _life = LifeOf(p);
    if (!_life) _ptr = nullptr;
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}  // NOLINT

  T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
  T* operator->() const {
    T* p = Get();
    if (!p) throw MissingReferenceException("The object behind this reference has been destroyed or was never set");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    _ptr = nullptr;
    _life.reset();
  }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  static std::shared_ptr<Detail::Life> LifeOf(T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(p)->life();
    } else {
      const auto* o = dynamic_cast<const Object*>(p);
      return o ? o->life() : nullptr;
    }
  }

  T* _ptr = nullptr;
  std::shared_ptr<Detail::Life> _life;
};

// Destroys a scene object (with its children) or a component at the end of the frame, or after a
// delay of scaled time. A second call is harmless.
void Destroy(Object* obj, float delaySeconds = 0.0f);
// Runs the destruction callbacks at once; memory is released at the end of the frame.
void DestroyImmediate(Object* obj);

// Null-safe liveness test, as the engine's implicit null check.
inline bool IsAlive(const Object* o) { return o && o->IsAlive(); }

}  // namespace Engine
