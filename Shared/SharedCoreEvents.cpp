/*
 * Keeps the events and handler sets in function-local statics, created on first use, and raises
 * them. Add fills the set that matches the handler's type, and an ad announcement then runs that
 * set within the caller's own call, whereas a session announcement goes through the main thread.
 */
#include "Shared/SharedCoreEvents.h"

#include <algorithm>

#include "Platform/Engine/MainThread.h"

namespace Shared {

namespace {
// Each handler type gets its own list. The pointers are not owned and nothing takes one out, so a
// handler must outlive every later announcement.
template <class H>
std::vector<H*>& HandlerSet() {
  static std::vector<H*> handlers;
  return handlers;
}

// Adding {a, null, a, b} to an empty set leaves {a, b}.
template <class H>
void AddTo(std::initializer_list<H*> handlers) {
  auto& set = HandlerSet<H>();
  for (H* h : handlers)
    if (h && std::find(set.begin(), set.end(), h) == set.end()) set.push_back(h);
}

template <class H>
void Invoke(const Engine::Event<>& event) {
  // The copy is taken after this call, so a handler added by an event subscriber still runs in
  // this round, while one added by a handler waits for the next.
  event.Invoke();
  // A copy: a handler may add handlers while the set runs.
  auto handlers = HandlerSet<H>();
  for (H* h : handlers) h->Handle();
}
}  // namespace

Engine::Event<std::int64_t>& SharedCoreEvents::Session::OnNewSessionCreatedEvent() {
  static Engine::Event<std::int64_t> event;
  return event;
}

void SharedCoreEvents::Session::InvokeNewSessionHandlers(std::int64_t sessionId) {
  // The id is captured by value, as the lambda may run after this call has returned.
  Engine::MainThread::RunOrPost([sessionId] { OnNewSessionCreatedEvent().Invoke(sessionId); });
}

Engine::Event<>& SharedCoreEvents::AudioAds::OnAdPlaybackStartedEvent() {
  static Engine::Event<> event;
  return event;
}

Engine::Event<>& SharedCoreEvents::AudioAds::OnAdPlaybackCompletedEvent() {
  static Engine::Event<> event;
  return event;
}

// Returns the live set, so an Add during a loop over it can invalidate the iterators.
const std::vector<SharedCoreEvents::AudioAds::StartedHandler*>& SharedCoreEvents::AudioAds::AdPlaybackStartedHandlers() {
  return HandlerSet<StartedHandler>();
}

const std::vector<SharedCoreEvents::AudioAds::CompletedHandler*>&
SharedCoreEvents::AudioAds::AdPlaybackCompletedHandlers() {
  return HandlerSet<CompletedHandler>();
}

void SharedCoreEvents::AudioAds::Add(std::initializer_list<StartedHandler*> handlers) { AddTo(handlers); }
void SharedCoreEvents::AudioAds::Add(std::initializer_list<CompletedHandler*> handlers) { AddTo(handlers); }

void SharedCoreEvents::AudioAds::InvokeAdPlaybackStartedHandlers() {
  Invoke<StartedHandler>(OnAdPlaybackStartedEvent());
}

void SharedCoreEvents::AudioAds::InvokeAdPlaybackCompletedHandlers() {
  Invoke<CompletedHandler>(OnAdPlaybackCompletedEvent());
}

}  // namespace Shared
