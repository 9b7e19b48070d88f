// The audio-ad spots of the running scenes, newest first, and the registered sources. Nothing in
// this system registers a source or reads the registry.
#pragma once

#include <string_view>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Shared/Service/AudioAds/ISharedAudioAd.h"

namespace Shared::Service::AudioAds {

class AudioAdPlacement;

class AudioAdRegistry {
 public:
  static constexpr std::string_view Tag = "AudioAdRegistration";

  static Engine::Event<AudioAdPlacement&>& OnNewPlacementAddedEvent();
  static Engine::Event<AudioAdPlacement&>& OnPlacementRemovedEvent();

  // Moves the placement to the front (adding it when absent), then raises the added event.
  static void Register(AudioAdPlacement& placement);
  // Takes it out when present and raises the removed event either way.
  static void Remove(AudioAdPlacement& placement);
  static void Register(ISharedAudioAd& ad);
  static void Remove(ISharedAudioAd& ad);

  // The live placements, the most recently enabled first.
  static std::vector<AudioAdPlacement*> PlacementStack();
  // In registration order, each once.
  static const std::vector<ISharedAudioAd*>& AudioAds();

  // Forgets everything (tests); the events keep their handlers.
  static void Clear();

 private:
  struct State {
    std::vector<Engine::Ref<AudioAdPlacement>> placements;
    std::vector<ISharedAudioAd*> ads;
  };
  static State& Data();
};

}  // namespace Shared::Service::AudioAds
