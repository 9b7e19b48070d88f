// Multicast events in place of delegates: subscribing returns a token, handlers run in subscription
// order over a snapshot taken when the dispatch starts, so a handler may subscribe or unsubscribe
// (itself included) while it runs. Subscriptions may be changed from any thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

 private:
  // Declared first: the subscription below names the state.
  struct Entry {
    EventToken token;
    std::shared_ptr<Handler> handler;
  };
  using List = std::vector<Entry>;
  struct State {
    mutable std::mutex mutex;
    std::shared_ptr<const List> handlers = std::make_shared<List>();
    EventToken lastToken = 0;
  };

 public:
  Event() : _state(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken Subscribe(Handler handler) {
    std::lock_guard lock(_state->mutex);
    EventToken token = ++_state->lastToken;
    auto next = std::make_shared<List>(*_state->handlers);
    next->push_back({token, std::make_shared<Handler>(std::move(handler))});
    _state->handlers = std::move(next);
    return token;
  }
  EventToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }

  // Returns whether the token was subscribed.
  bool Unsubscribe(EventToken token) { return Remove(_state, token); }
  void operator-=(EventToken token) { Unsubscribe(token); }

  void Clear() {
    std::lock_guard lock(_state->mutex);
    _state->handlers = std::make_shared<List>();
  }

  std::size_t Count() const {
    std::lock_guard lock(_state->mutex);
    return _state->handlers->size();
  }
  bool Empty() const { return Count() == 0; }

  // Runs every handler subscribed when the call starts. A handler's exception propagates and the
  // remaining handlers do not run, as with a delegate.
  void Invoke(Args... args) const {
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard lock(_state->mutex);
      snapshot = _state->handlers;
    }
    for (const auto& entry : *snapshot) (*entry.handler)(args...);
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  // Unsubscribes when it goes out of scope; safe when the event is gone first.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Event& event, Handler handler) : _state(event._state), _token(event.Subscribe(std::move(handler))) {}
    Subscription(Subscription&& o) noexcept : _state(std::move(o._state)), _token(std::exchange(o._token, 0)) {}
    Subscription& operator=(Subscription&& o) noexcept {
      if (this != &o) {
        Reset();
        _state = std::move(o._state);
        _token = std::exchange(o._token, 0);
      }
      return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset() {
      if (auto s = _state.lock()) Remove(s, _token);
      _state.reset();
      _token = 0;
    }
    bool Active() const { return _token != 0 && !_state.expired(); }

   private:
    std::weak_ptr<State> _state;
    EventToken _token = 0;
  };

  Subscription Scoped(Handler handler) { return Subscription(*this, std::move(handler)); }

 private:
  static bool Remove(const std::shared_ptr<State>& state, EventToken token) {
    std::lock_guard lock(state->mutex);
    const List& current = *state->handlers;
    auto it = std::find_if(current.begin(), current.end(), [&](const Entry& e) { return e.token == token; });
    if (it == current.end()) return false;
    auto next = std::make_shared<List>(current);
    next->erase(next->begin() + (it - current.begin()));
    state->handlers = std::move(next);
    return true;
  }

  std::shared_ptr<State> _state;
};

}  // namespace Engine
