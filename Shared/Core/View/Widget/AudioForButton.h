// Plays the button click sound whenever the button on the same object is clicked.
#pragma once

#include "Platform/Engine/UI/Button.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Service/Audio/IAudioService.h"

namespace Shared::Core::View::Widget {

class AudioForButton : public IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.Core.View.Widget.AudioForButton")

 public:
  void Inject(IoC::Resolver& resolver) override;
  void Start() override;

 private:
  Service::Audio::IAudioService* _audioService = nullptr;
  Engine::Event<>::Subscription _click;
};

}  // namespace Shared::Core::View::Widget
