// A self-creating scene singleton that posts events keyed by EventID to listeners taking one
// value of any kind (an empty std::any is the null parameter). A registration returns a token
// that removes it; a plain function can also be removed by itself, which removes its last
// registration.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/TypeName.h"

enum class EventID : std::int32_t { ChangeMusicVolume = 0, ChangeSfxVolume = 1, EndGame = 2 };
ENGINE_ENUM_NAMES(EventID, ChangeMusicVolume, ChangeSfxVolume, EndGame)

class EventDispatcher : public Engine::Behaviour {
  ENGINE_COMPONENT("EventDispatcher")

 public:
  using Callback = std::function<void(const std::any&)>;
  using Function = void (*)(const std::any&);

  struct Listener {
    Engine::Event<const std::any&> callbacks;
    std::vector<std::pair<Function, Engine::EventToken>> functions;  // registration order
  };

  // The one dispatcher; when there is none, a new object "Event Dispatcher" carrying one.
  static EventDispatcher* Instance();

  template <class F>
  Engine::EventToken RegisterListener(EventID id, F&& callback) {
    if constexpr (std::is_same_v<std::decay_t<F>, Function>)
      return Add(id, Callback(callback), callback);
    else
      return Add(id, Callback(std::forward<F>(callback)), nullptr);
  }
  // The id stays listed, possibly with no callback.
  void RemoveListener(EventID id, Engine::EventToken token);
  void RemoveListener(EventID id, Function callback);
  // An absent id logs "No Event in Listener"; an id left with no callback logs "No Listener" and
  // is forgotten.
  void PostEvent(EventID id, const std::any& param = {});
  void ClearAllListener();

  const std::map<EventID, std::shared_ptr<Listener>>& Listeners() const { return _listeners; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::EventToken Add(EventID id, Callback callback, Function function);
  static Engine::Ref<EventDispatcher>& instance();

  std::map<EventID, std::shared_ptr<Listener>> _listeners;
};
