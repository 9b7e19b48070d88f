// Objects that fly from one place to another (a coin to the counter), alone or in groups.
#pragma once

#include <functional>
#include <memory>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Shared/Core/Async/IAsyncOperation.h"

namespace Shared::View::SharedFlyObject {

// The settings of a single flight, kept apart from the ways to start it: code that receives this
// type in a completion callback can read or change the ends and the duration, but cannot start a
// flight through it.
class ISharedFlyObject {
 public:
  virtual ~ISharedFlyObject() = default;
  virtual Engine::Transform* StartTransform() const = 0;
  virtual void SetStartTransform(Engine::Transform* start) = 0;
  virtual Engine::Transform* EndTransform() const = 0;
  virtual void SetEndTransform(Engine::Transform* end) = 0;
  virtual float DurationInSeconds() const = 0;
  virtual void SetDurationInSeconds(float seconds) = 0;
};

// Starts a flight that reports its end by callback. The callback receives an ISharedFlyObject,
// which this interface does not derive from, so an implementer has to supply one; ActionFlyObject
// implements both and passes itself.
class IActionFlyObject {
 public:
  virtual ~IActionFlyObject() = default;
  virtual void Fly(std::function<void(ISharedFlyObject&)> onComplete) = 0;
};

// The waiting counterpart of IActionFlyObject: the caller gets an operation to watch instead of
// passing a callback.
class IAsyncFlyObject {
 public:
  virtual ~IAsyncFlyObject() = default;
  virtual std::shared_ptr<Core::Async::IAsyncOperation<>> Fly() = 0;
};

// Marks fly objects that go away when the screen changes.
class IRemoveOnScreenChanged {
 public:
  virtual ~IRemoveOnScreenChanged() = default;
};

// Like ISharedFlyObject, but with a minimum and maximum duration in place of a single one.
class IFlyObjectGroup {
 public:
  virtual ~IFlyObjectGroup() = default;
  virtual Engine::Transform* StartTransform() const = 0;
  virtual void SetStartTransform(Engine::Transform* start) = 0;
  virtual Engine::Transform* EndTransform() const = 0;
  virtual void SetEndTransform(Engine::Transform* end) = 0;
  virtual float MinDurationInSeconds() const = 0;
  virtual void SetMinDurationInSeconds(float seconds) = 0;
  virtual float MaxDurationInSeconds() const = 0;
  virtual void SetMaxDurationInSeconds(float seconds) = 0;
};

// Here the callback receives the group through this same interface, not through its settings.
class IActionFlyObjectGroup {
 public:
  virtual ~IActionFlyObjectGroup() = default;
  virtual void Fly(std::function<void(IActionFlyObjectGroup&)> onComplete) = 0;
};

}  // namespace Shared::View::SharedFlyObject
