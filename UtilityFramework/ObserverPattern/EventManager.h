// A static bus of events keyed by integers, each carrying a BaseEventData payload. An id once
// registered keeps a do-nothing seed callback, so it always has a chain; callbacks run in
// registration order. A registration returns a token that removes it; a plain function can also
// be removed by itself, which removes its last registration.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Event.h"

// Payloads derive from it.
class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
};

class EventManager {
 public:
  using Callback = std::function<void(BaseEventData*)>;
  using Function = void (*)(BaseEventData*);

  template <class F>
  static Engine::EventToken Register(int eventId, F&& callback) {
    if constexpr (std::is_same_v<std::decay_t<F>, Function>)
      return Add(eventId, Callback(callback), callback);
    else
      return Add(eventId, Callback(std::forward<F>(callback)), nullptr);
  }
  // Nothing when the id has never been registered; the id stays registered.
  static void Unregister(int eventId, Engine::EventToken token);
  static void Unregister(int eventId, Function callback);
  // Forgets the id with all its callbacks.
  static void ClearEvent(int eventId);
  // Nothing when the id is not registered.
  static void TriggerEvent(int eventId, BaseEventData* eventData);

 private:
  struct Chain {
    Engine::Event<BaseEventData*> callbacks;
    std::vector<std::pair<Function, Engine::EventToken>> functions;  // registration order
  };
  static Engine::EventToken Add(int eventId, Callback callback, Function function);
  static std::map<int, std::shared_ptr<Chain>>& eventDic();
};
