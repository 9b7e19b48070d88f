/*
 * Maps each integer id to a shared callback chain in one static table. Registering builds the
 * chain on first use, triggering runs it, and clearing drops it whole. Plain functions are also
 * listed with their tokens, because the stored std::function objects cannot be compared with each
 * other.
 */
#include "UtilityFramework/ObserverPattern/EventManager.h"

#include <algorithm>

std::map<int, std::shared_ptr<EventManager::Chain>>& EventManager::eventDic() {
  // Built on the first call, so registrations made during static initialization find it ready.
  static std::map<int, std::shared_ptr<Chain>> dic;
  return dic;
}

Engine::EventToken EventManager::Add(int eventId, Callback callback, Function function) {
  auto& slot = eventDic()[eventId];
  if (!slot) {
    slot = std::make_shared<Chain>();
    // The token of the seed is dropped, so Unregister has no way to remove it.
    slot->callbacks.Subscribe([](BaseEventData*) {});
  }
  Engine::EventToken token = slot->callbacks.Subscribe(std::move(callback));
  if (function) slot->functions.emplace_back(function, token);
  return token;
}

void EventManager::Unregister(int eventId, Engine::EventToken token) {
  auto it = eventDic().find(eventId);
  if (it == eventDic().end()) return;
  Chain& chain = *it->second;
  chain.callbacks.Unsubscribe(token);
  std::erase_if(chain.functions, [&](const auto& f) { return f.second == token; });
}

void EventManager::Unregister(int eventId, Function callback) {
  auto it = eventDic().find(eventId);
  if (it == eventDic().end()) return;
  Chain& chain = *it->second;
  // Searched from the back: of two registrations of one function, the later goes and the earlier
  // stays.
  auto last = std::find_if(chain.functions.rbegin(), chain.functions.rend(),
                           [&](const auto& f) { return f.first == callback; });
  if (last == chain.functions.rend()) return;
  chain.callbacks.Unsubscribe(last->second);
  chain.functions.erase(std::next(last).base());
}

// A later Register starts a fresh chain, seed included.
void EventManager::ClearEvent(int eventId) { eventDic().erase(eventId); }

void EventManager::TriggerEvent(int eventId, BaseEventData* eventData) {
  auto it = eventDic().find(eventId);
  if (it == eventDic().end()) return;
  // A callback may clear the event while the chain runs.
  std::shared_ptr<Chain> chain = it->second;
  // The payload is passed on as it is, null included, and is not deleted here.
  if (!chain->callbacks.Empty()) chain->callbacks.Invoke(eventData);
}
