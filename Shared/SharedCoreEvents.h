// Process-wide events through which a service announces something to others without knowing
// them: a new session, and the start and end of an audio ad.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Shared/Service/AudioAds/Handlers/IAudioAdPlaybackHandlers.h"

namespace Shared {

class SharedCoreEvents {
 public:
  class Session {
   public:
    // Takes the new session's id.
    static Engine::Event<std::int64_t>& OnNewSessionCreatedEvent();
    // Raises the event on the main thread: at once when called there, else in the next frame
    // (the session service may learn of a session on another thread).
    static void InvokeNewSessionHandlers(std::int64_t sessionId);
  };

  class AudioAds {
   public:
    using StartedHandler = Service::AudioAds::Handlers::IAudioAdPlaybackStartedHandler;
    using CompletedHandler = Service::AudioAds::Handlers::IAudioAdPlaybackCompletedHandler;

    static Engine::Event<>& OnAdPlaybackStartedEvent();
    static Engine::Event<>& OnAdPlaybackCompletedEvent();
    // In the order first added; a handler added twice is held once, nulls are left out.
    static const std::vector<StartedHandler*>& AdPlaybackStartedHandlers();
    static const std::vector<CompletedHandler*>& AdPlaybackCompletedHandlers();

    static void Add(std::initializer_list<StartedHandler*> handlers);
    static void Add(std::initializer_list<CompletedHandler*> handlers);
    // The event first, then the handlers; an error stops the rest and reaches the caller.
    static void InvokeAdPlaybackStartedHandlers();
    static void InvokeAdPlaybackCompletedHandlers();
  };
};

}  // namespace Shared
