#include "Scripts/View/Imported/PlatformObjectEnabler.h"

#include "Platform/Engine/Application.h"

namespace Game {

namespace {

void SetAllActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
  for (const auto& ref : objects)
    if (Engine::SceneObject* o = ref.Get()) o->SetActive(active);
}

}  // namespace

void PlatformObjectEnabler::Awake() {
  // The editor runs as a desktop platform, so both lists go dark there.
  const Engine::RuntimePlatform platform = Engine::Application::platform();
  SetAllActive(iOSObjects, platform == Engine::RuntimePlatform::IPhonePlayer);
  SetAllActive(androidObjects, platform == Engine::RuntimePlatform::Android);
}

}  // namespace Game
