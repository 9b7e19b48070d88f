// A publisher module's collectible, carried without its logic: it never initialises, reports no
// size and ignores every request.
#pragma once

#include <functional>
#include <optional>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Routine.h"

namespace Zentor::Optimization::Common {

class CollectibleView : public Engine::Behaviour {
  ENGINE_COMPONENT("Zentor.Optimization._Common.CollectibleView")

 public:
  using CollectHandler = std::function<void(CollectibleView*)>;

  // The collect event keeps no handlers.
  void AddCollectListener(CollectHandler /*handler*/) {}
  void RemoveCollectListener(const CollectHandler& /*handler*/) {}

  bool CanBeInitialized() const { return false; }
  float GetSize() const { return 0.0f; }
  float GetScale() const { return 0.0f; }
  void SetScale(float /*scale*/) {}
  bool IsEaten() const { return false; }
  void OnEaten() {}
  void Initialize() {}
  void Destruct() {}
  // There is nothing to wait for.
  std::optional<Engine::Routine> WaitRoutine() { return std::nullopt; }
};

}  // namespace Zentor::Optimization::Common
