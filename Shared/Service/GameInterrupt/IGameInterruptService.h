// The context of the running game (the current screen, level, mode, session id and whatever else
// its writers put there), stored so that the next start can report what the player was doing when
// the run ended, together with the platform's exit reason.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"

namespace Shared::Service::Tracking::TrackingEvent {
class GameStartParams;
}  // namespace Shared::Service::Tracking::TrackingEvent

namespace Shared::Service::GameInterrupt {

class IGameInterruptService : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  // The context is a JSON object of values of any type, by key.
  // Stores data as the new context, replacing the stored one; data must be an object.
  virtual void PrepareGameInterrupt(const Engine::JsonValue& data) = 0;
  // Tracks "game_interupted" with the stored context and the exit reason.
  virtual void TrackGameInterrupt() = 0;
  // A copy of the stored context; an empty object when none is stored.
  virtual Engine::JsonValue GetGameInterruptedData() = 0;
  // Stores the id under "session_id".
  virtual void UpdateSessionId(std::int64_t sessionId) = 0;
  // Copies the named parameters of the game-start event into the stored context.
  virtual void UpdateWith(Tracking::TrackingEvent::GameStartParams& e, const std::vector<std::string>& cloneParams) = 0;
};

}  // namespace Shared::Service::GameInterrupt
