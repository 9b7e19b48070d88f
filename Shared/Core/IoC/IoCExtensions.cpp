/*
 * Holds two borrowed container pointers and a warn-once flag, and fills objects made elsewhere
 * from the project container, then the scene one. Nothing here deletes a container, so whoever
 * sets one must keep it alive while it is set.
 */
#include "Shared/Core/IoC/IoCExtensions.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Log.h"

namespace Shared::Core::IoC {

namespace {
std::string NameOf(IIoC& obj) {
  // A cross-cast: IIoC and Component are unrelated bases, so only the object's dynamic type can
  // tell whether it is a scene component.
  if (auto* c = dynamic_cast<Engine::Component*>(&obj)) return std::string(c->GetTypeFullName());
  return "a container object";
}

Container* g_instance = nullptr;
Container* g_sceneInstance = nullptr;
bool g_warnedNoContainer = false;
}  // namespace

Container* IoCExtensions::Instance() { return g_instance; }
void IoCExtensions::SetInstance(Container* container) { g_instance = container; }
Container* IoCExtensions::SceneInstance() { return g_sceneInstance; }
void IoCExtensions::SetSceneInstance(Container* container) { g_sceneInstance = container; }

void IoCExtensions::InjectDependencies(IIoC& obj) {
  if (g_instance) {
    try {
      obj.Inject(*g_instance);
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("IoCExtensions->InjectDependencies: injecting ") + NameOf(obj) +
                         " failed: " + e.what());
    }
  } else if (!g_warnedNoContainer) {
    g_warnedNoContainer = true;
    Engine::Log::Warning("IoCExtensions->InjectDependencies: no container yet, nothing injected");
  }
  // Reached even when the project injection threw or was skipped; with both containers set, Inject
  // runs twice on obj.
  if (g_sceneInstance) obj.Inject(*g_sceneInstance);
}

void IoCExtensions::Reset() {
  g_instance = nullptr;
  g_sceneInstance = nullptr;
  g_warnedNoContainer = false;
}

}  // namespace Shared::Core::IoC
