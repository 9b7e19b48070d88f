/*
 * Keeps a mission's two flags and tells its listeners about completion.
 */
#include "Scripts/View/Legacy/Mission.h"

#include "Platform/Engine/Log.h"

namespace Game {

void Mission::Init() {
  if (_isInit) return;
  Engine::Log::Info("Initializing Mission: " + description);
  _isInit = true;
}

void Mission::SetComplete(bool complete) {
  _isComplete = complete;
  if (!complete) return;
  // The flag is already set here, so listeners see IsComplete as true. A repeated call with true
  // raises the event again.
  OnComplete(this);
  Engine::Log::Info("Mission '" + description + "' completed!");
}

Engine::EventToken Mission::AddCompletionListener(std::function<void(Mission*)> handler) {
  return OnComplete.Subscribe(std::move(handler));
}

void Mission::RemoveCompletionListener(Engine::EventToken token) { OnComplete.Unsubscribe(token); }

}  // namespace Game
