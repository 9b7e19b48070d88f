// The common part of the buttons that open an address of the app configuration in the device's
// browser: the button (the one on the same object when not set) opens the address when tapped.
// An address the configuration does not hold opens nothing and is logged.
#pragma once

#include <optional>
#include <string>

#include "Platform/Engine/UI/Button.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Entity/Config/Config.h"

namespace Shared::View::Privacy {

class ConfigUrlButton : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.View.Privacy.ConfigUrlButton")

 public:
  // Editor-set.
  Engine::Ref<Engine::Button> button;

  void Inject(Core::IoC::Resolver& resolver) override;
  void Start() override;

 protected:
  virtual const std::optional<std::string>& Url(const Entity::Config::IConfig& config) const = 0;

 private:
  void Open();

  Entity::Config::IConfig* _config = nullptr;
};

}  // namespace Shared::View::Privacy
