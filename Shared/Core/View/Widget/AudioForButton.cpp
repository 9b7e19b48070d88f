/*
 * Injection supplies the audio service; the start step then hooks the click handler to the button.
 */
#include "Shared/Core/View/Widget/AudioForButton.h"

#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Core::View::Widget {

void AudioForButton::Inject(IoC::Resolver& resolver) {
  _audioService = resolver.Resolve<Service::Audio::IAudioService>();
}

void AudioForButton::Start() {
  Engine::Button* button = Utilities::SharedUtilities::GetOrAddComponent<Engine::Button>(sceneObject());
  _click = button->onClick().Scoped([this] {
    // Tested at each click: without a resolved service the click stays silent.
    if (_audioService) _audioService->PlayButton();
  });
}

}  // namespace Shared::Core::View::Widget
