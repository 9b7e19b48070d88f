/*
 * Reads the id off the clock, so calls within one millisecond get equal ids.
 */
#include "Shared/Service/Session/SessionUtils.h"

#include "Platform/Engine/Clock.h"

namespace Shared::Service::Session {

std::int64_t SessionUtils::NewSessionId() { return Engine::Clock::UnixMilliseconds(); }

}  // namespace Shared::Service::Session
