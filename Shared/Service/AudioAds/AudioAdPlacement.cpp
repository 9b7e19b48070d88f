/*
 * Ties an audio-ad spot to the life of its component: enabling puts it on the registry's stack and
 * disabling takes it off. The screen position is worked out afresh on each call.
 */
#include "Shared/Service/AudioAds/AudioAdPlacement.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Shared/Service/AudioAds/AudioAdRegistry.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::AudioAds {

void AudioAdPlacement::Inject(Core::IoC::Resolver& resolver) {
  _audioAdsService = resolver.TryResolve<IAudioAdsService>();
}

void AudioAdPlacement::Start() {
  // The cast gives null for a placement on a plain transform, and the step is skipped.
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform()))
    Utilities::SharedUtilities::RemoveRedImage(*rect);
}

void AudioAdPlacement::OnEnable() { AudioAdRegistry::Register(*this); }
void AudioAdPlacement::OnDisable() { AudioAdRegistry::Remove(*this); }

Engine::Vector3 AudioAdPlacement::ScreenPosition() const {
  const Engine::Camera* camera = Engine::Camera::main();
  return camera ? camera->WorldToScreenPoint(transform().position()) : transform().position();
}

}  // namespace Shared::Service::AudioAds
