/*
 * Shows an ad by moving the banner object to the placement. Play goes through MoveTo and then
 * returns an operation already marked successful, so its completion does not tell the caller when
 * the ad ends.
 */
#include "Shared/Service/AudioAds/GadsmeAudioAd300x250.h"

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/AudioAds/AudioAdPlacement.h"

namespace Shared::Service::AudioAds {

void GadsmeAudioAd300x250::Inject(Core::IoC::Resolver& resolver) {
  _gadsmeService = resolver.TryResolve<Gadsme::IGadsmeService>();
}

std::shared_ptr<Core::Async::IAsyncOperation<>> GadsmeAudioAd300x250::Play(AudioAdPlacement& placement) {
  MoveTo(placement);
  auto operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  operation->Success();
  return operation;
}

void GadsmeAudioAd300x250::MoveTo(AudioAdPlacement& placement) {
  _placementName = placement.Name();
  if (Engine::SceneObject* object = banner.Get()) {
    const Engine::Vector3 to = placement.transform().position();
    // Takes x and y from the placement and keeps the banner's own z: a banner at z 5 sent to (1,
    // 2, 9) ends at (1, 2, 5).
    object->transform().SetPosition({to.x, to.y, object->transform().position().z});
  }
}

void GadsmeAudioAd300x250::Stop() {
  if (_gadsmeService) _gadsmeService->Stop();
}

}  // namespace Shared::Service::AudioAds
