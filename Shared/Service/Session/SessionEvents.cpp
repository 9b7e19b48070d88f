/*
 * Builds the event on the first call and returns that same one afterwards.
 */
#include "Shared/Service/Session/SessionEvents.h"

namespace Shared::Service::Session {

Engine::Event<std::int64_t>& SessionEvents::OnNewSessionCreatedEvent() {
  static Engine::Event<std::int64_t> event;
  return event;
}

}  // namespace Shared::Service::Session
