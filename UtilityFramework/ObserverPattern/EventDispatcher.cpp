/*
 * Keeps one dispatcher in a static slot, filled by Awake or by the first call to Instance. Each
 * event id maps to a callback chain plus a side list pairing plain functions with their tokens,
 * and adding and removing keep the two in step. Posting looks up the id and runs its chain with
 * the parameter.
 */
#include "UtilityFramework/ObserverPattern/EventDispatcher.h"

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"

Engine::Ref<EventDispatcher>& EventDispatcher::instance() {
  static Engine::Ref<EventDispatcher> slot;
  return slot;
}

EventDispatcher* EventDispatcher::Instance() {
  Engine::Ref<EventDispatcher>& slot = instance();
  if (!slot) {
    EventDispatcher* made = Engine::SceneObject::Create("Event Dispatcher")->AddComponent<EventDispatcher>();
    // Inside a template factory Awake comes later; the new one is the instance all the same.
    if (!slot) slot = made;
  }
  return slot.Get();
}

void EventDispatcher::Awake() {
  Engine::Ref<EventDispatcher>& slot = instance();
  if (slot && slot.Get() != this) {
    // The first dispatcher wins; a later one goes together with the whole scene object that
    // carries it.
    Engine::Destroy(&sceneObject());
    return;
  }
  slot = this;
}

void EventDispatcher::OnDestroy() {
  if (instance().Get() == this) ClearAllListener();
}

Engine::EventToken EventDispatcher::Add(EventID id, Callback callback, Function function) {
  auto& slot = _listeners[id];
  if (!slot) slot = std::make_shared<Listener>();
  Engine::EventToken token = slot->callbacks.Subscribe(std::move(callback));
  // std::function objects cannot be compared with each other, so the raw pointer is kept beside
  // its token for removal by function.
  if (function) slot->functions.emplace_back(function, token);
  return token;
}

void EventDispatcher::RemoveListener(EventID id, Engine::EventToken token) {
  auto it = _listeners.find(id);
  if (it == _listeners.end()) return;
  it->second->callbacks.Unsubscribe(token);
  // A pairing left behind would let removal by function pick a token that is already gone.
  std::erase_if(it->second->functions, [&](const auto& f) { return f.second == token; });
}

void EventDispatcher::RemoveListener(EventID id, Function callback) {
  auto it = _listeners.find(id);
  if (it == _listeners.end()) return;
  auto& functions = it->second->functions;
  auto last = std::find_if(functions.rbegin(), functions.rend(), [&](const auto& f) { return f.first == callback; });
  if (last == functions.rend()) return;
  it->second->callbacks.Unsubscribe(last->second);
  // The base of a reverse iterator is one past its element, so one more step gives the forward
  // iterator to erase.
  functions.erase(std::next(last).base());
}

void EventDispatcher::PostEvent(EventID id, const std::any& param) {
  auto it = _listeners.find(id);
  if (it == _listeners.end()) {
    Engine::Log::Warning("No Event in Listener");
    return;
  }
  if (it->second->callbacks.Empty()) {
    Engine::Log::Warning("No Listener");
    // Until something registers for this id again, later posts take the other warning above.
    _listeners.erase(it);
    return;
  }
  // A listener may clear the dispatcher while the chain runs.
  std::shared_ptr<Listener> listener = it->second;
  listener->callbacks.Invoke(param);
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }
