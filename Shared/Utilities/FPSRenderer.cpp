#include "Shared/Utilities/FPSRenderer.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Scene.h"

namespace Shared::Utilities {

FPSRenderer& FPSRenderer::Instance() {
  // Held weakly: a new runtime (or a destroyed overlay) makes a fresh one.
  static Engine::Ref<FPSRenderer> instance;
  if (FPSRenderer* existing = instance.Get()) return *existing;
  Engine::SceneObject* holder = Engine::SceneObject::Create("FPSRenderer");
  Engine::Scene::DontDestroyOnLoad(holder);
  auto* renderer = holder->AddComponent<FPSRenderer>();
  renderer->_meter.Init();
  instance = renderer;
  return *renderer;
}

}  // namespace Shared::Utilities
