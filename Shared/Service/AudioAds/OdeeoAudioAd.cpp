/*
 * Hands out one cached operation and records the name of the placement; Play and MoveTo both write
 * the same name field.
 */
#include "Shared/Service/AudioAds/OdeeoAudioAd.h"

#include "Shared/Service/AudioAds/AudioAdPlacement.h"
#include "Shared/Utilities/SharedLogTag.h"

namespace Shared::Service::AudioAds {

void OdeeoAudioAd::Inject(Core::IoC::Resolver& resolver) { _config = resolver.TryResolve<Entity::Config::IConfig>(); }

std::string OdeeoAudioAd::LogTag() const { return std::string(Utilities::SharedLogTag::AudioAdsNOdeoo); }

std::shared_ptr<Core::Async::IAsyncOperation<>> OdeeoAudioAd::Play(AudioAdPlacement& placement) {
  // A repeated Play returns before the name is stored: after Play at A and then at B the name is
  // still A, and only MoveTo changes it.
  if (_playOperation) return _playOperation;
  _placementName = placement.Name();
  _playOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  return _playOperation;
}

void OdeeoAudioAd::MoveTo(AudioAdPlacement& placement) { _placementName = placement.Name(); }

}  // namespace Shared::Service::AudioAds
