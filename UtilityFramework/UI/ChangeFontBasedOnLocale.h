// Sets the configured font of the selected locale on the texts below its object, for texts
// outside the views: when the object is created and on every locale change.
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/Text.h"

class ChangeFontBasedOnLocale : public Engine::Behaviour {
  ENGINE_COMPONENT("ChangeFontBasedOnLocale")

 public:
  const std::string& currentCode() const { return _currentCode; }
  void ApplyFontBasedOnLocale();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Inactive ones included.
  std::vector<Engine::Ref<Engine::Text>> _textChildren;
  std::string _currentCode = "en";
  Engine::Event<const std::string&>::Subscription _localeHandler;
};
