// Base of a behaviour that translates its own component: while enabled it is told, through
// UpdateTranslation, when it is enabled and whenever the selected locale changes.
#pragma once

#include <string>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"

namespace Engine {

class LocalizedBehaviour : public Behaviour {
  ENGINE_COMPONENT("Engine.LocalizedBehaviour")

 public:
  // Applies the selected locale's translation to the component.
  virtual void UpdateTranslation() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Event<const std::string&>::Subscription _localeChanged;
};

}  // namespace Engine
