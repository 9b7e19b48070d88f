// Shortcuts to EventDispatcher::Instance(): one set called with a scene behaviour first (which
// plays no part), one with the event id first. Posting without a parameter posts null.
#pragma once

#include <any>
#include <utility>

#include "UtilityFramework/ObserverPattern/EventDispatcher.h"

// Each call fetches the dispatcher anew and forwards to it, so no pointer is kept that could
// outlive it. Since the fetch creates a dispatcher when there is none, even a removal or a post
// can add a scene object.
class EventDispatcherExtension {
 public:
  template <class F>
  static Engine::EventToken RegisterListener(Engine::Behaviour* /*listener*/, EventID id, F&& callback) {
    // Forwarding keeps the type of the callback, which decides whether it is recorded as a plain
    // function.
    return EventDispatcher::Instance()->RegisterListener(id, std::forward<F>(callback));
  }
  static void RemoveListener(Engine::Behaviour* /*listener*/, EventID id, Engine::EventToken token) {
    EventDispatcher::Instance()->RemoveListener(id, token);
  }
  static void RemoveListener(Engine::Behaviour* /*listener*/, EventID id, EventDispatcher::Function callback) {
    EventDispatcher::Instance()->RemoveListener(id, callback);
  }
  static void PostEvent(Engine::Behaviour* /*sender*/, EventID id) { EventDispatcher::Instance()->PostEvent(id); }
  static void PostEvent(Engine::Behaviour* /*sender*/, EventID id, const std::any& param) {
    EventDispatcher::Instance()->PostEvent(id, param);
  }

  template <class F>
  static Engine::EventToken RegisterListener(EventID id, F&& callback) {
    return EventDispatcher::Instance()->RegisterListener(id, std::forward<F>(callback));
  }
  // The id must be the one used at registration, as the token is searched for under that id only.
  static void RemoveListener(EventID id, Engine::EventToken token) {
    EventDispatcher::Instance()->RemoveListener(id, token);
  }
  // Finds only callbacks registered as plain functions; a lambda or other function object needs
  // its token.
  static void RemoveListener(EventID id, EventDispatcher::Function callback) {
    EventDispatcher::Instance()->RemoveListener(id, callback);
  }
  static void PostEvent(EventID id) { EventDispatcher::Instance()->PostEvent(id); }
  // A copyable value converts to std::any by itself, and the listener must cast to the exact
  // stored type: 0.5f is a float, not a double.
  static void PostEvent(EventID id, const std::any& param) { EventDispatcher::Instance()->PostEvent(id, param); }
};
