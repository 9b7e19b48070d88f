/*
 * Moves a banner to the given placement and answers Play with one stored operation. That operation
 * doubles as the playing flag, so the ad reports itself as playing from the first Play on.
 */
#include "Shared/Service/AudioAds/AudioMobAd.h"

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/AudioAds/AudioAdPlacement.h"
#include "Shared/Utilities/SharedLogTag.h"

namespace Shared::Service::AudioAds {

std::string AudioMobAd::LogTag() const { return std::string(Utilities::SharedLogTag::AudioAdsNAudioMob); }

std::shared_ptr<Core::Async::IAsyncOperation<>> AudioMobAd::Play(AudioAdPlacement& placement) {
  MoveTo(placement);
  if (_playOperation) return _playOperation;
  _playOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  return _playOperation;
}

void AudioMobAd::MoveTo(AudioAdPlacement& placement) {
  if (banner) {
    const Engine::Vector3 to = placement.transform().position();
    // The banner keeps its own depth: at (0, 0, 5) and sent to (3, 4, 9), it ends at (3, 4, 5).
    banner->SetPosition({to.x, to.y, banner->position().z});
  }
  _placementName = placement.Name();
}

}  // namespace Shared::Service::AudioAds
