/*
 * Injection supplies the configuration, Start hooks the tap, and the address is read through the
 * subclass's Url only when a tap arrives.
 */
#include "Shared/View/Privacy/ConfigUrlButton.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

namespace Shared::View::Privacy {

void ConfigUrlButton::Inject(Core::IoC::Resolver& resolver) { _config = resolver.Resolve<Entity::Config::IConfig>(); }

void ConfigUrlButton::Start() {
  if (!button) button = GetComponent<Engine::Button>();
  Engine::Button* b = button.Get();
  if (!b) {
    Engine::Log::Error(std::string(GetTypeName()) + "->Start: no button on " + sceneObject().name());
    return;
  }
  // The button may sit on another object and outlive this one, so the handler holds a Ref and does
  // nothing once it reads null.
  Engine::Ref<ConfigUrlButton> self(this);
  b->onClick().Subscribe([self] {
    if (ConfigUrlButton* owner = self.Get()) owner->Open();
  });
}

void ConfigUrlButton::Open() {
  // Url is asked only when a configuration is present; a missing value and an empty string both
  // count as no address.
  const std::optional<std::string>* url = _config ? &Url(*_config) : nullptr;
  if (!url || !*url || (*url)->empty()) {
    Engine::Log::Warning(std::string(GetTypeName()) + ": the app configuration holds no address to open");
    return;
  }
  Engine::Application::OpenURL(**url);
}

}  // namespace Shared::View::Privacy
