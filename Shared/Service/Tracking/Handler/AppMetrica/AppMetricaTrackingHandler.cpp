/*
 * Holds events back until AppMetrica is activated, then feeds them to the sub-chain in the order
 * they were tracked. An event goes straight to the sub-chain only when the queue is empty;
 * otherwise it joins the back of the queue and a limited drain starts from the front. Retain makes
 * the queued copies, choosing a form that the sub-senders' casts still recognise.
 */
#include "Shared/Service/Tracking/Handler/AppMetrica/AppMetricaTrackingHandler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Platform/Engine/Application.h"
#include "Platform/Sdk/AppMetrica/AppMetrica.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/IAppMetricaTrackingHandler.h"
#include "Shared/Service/Tracking/TrackingEvent/AdImpressionEvent.h"
#include "Shared/Service/Tracking/TrackingEvent/GooglePlayPurchasingParams.h"

namespace Shared::Service::Tracking::Handler::AppMetrica {

namespace {

// A queued event the sub-senders read only by name, or by name and flat form.
class QueuedEvent : public virtual ITrackingEvent {
 public:
  // The name is copied into an owned string, as the view passed in may not outlive the tracked
  // event.
  explicit QueuedEvent(std::string_view name) : _name(name) {}
  std::string_view EventName() const override { return _name; }

 private:
  std::string _name;
};

class QueuedConvertableEvent final : public QueuedEvent, public IConvertableEvent {
 public:
  QueuedConvertableEvent(std::string_view name, TrackingParams flatForm)
      : QueuedEvent(name), _flatForm(std::move(flatForm)) {}
  TrackingParams& ToConvertableEvent() override { return _flatForm; }

 private:
  TrackingParams _flatForm;
};

// A copy of what the sub-senders read of e: the revenue events whole, others by name and flat form.
std::unique_ptr<ITrackingEvent> Retain(ITrackingEvent& e) {
  // The two revenue types are tested before the general flat form: their sub-senders cast to
  // exactly these types and would ignore a QueuedConvertableEvent.
  if (auto* impression = dynamic_cast<TrackingEvent::AdImpressionEvent*>(&e))
    return std::make_unique<TrackingEvent::AdImpressionEvent>(*impression);
  if (auto* subscription = dynamic_cast<TrackingEvent::GooglePlaySubscriptionParams*>(&e))
    return std::make_unique<TrackingEvent::GooglePlaySubscriptionParams>(*subscription);
  // The flat form is copied now, so the queued event keeps the parameters it had when it was
  // tracked.
  if (auto* convertable = dynamic_cast<IConvertableEvent*>(&e))
    return std::make_unique<QueuedConvertableEvent>(e.EventName(), convertable->ToConvertableEvent());
  return std::make_unique<QueuedEvent>(e.EventName());
}

}  // namespace

// Builds the sub-chain on the first event that is sent and reuses it afterwards.
AppMetricaTrackingHandler::EventChain& AppMetricaTrackingHandler::SubChain() {
  if (!_appMetricaEventHandler)
    _appMetricaEventHandler.emplace(EventChain::CreateChainFromType<IAppMetricaTrackingHandler>());
  return *_appMetricaEventHandler;
}

void AppMetricaTrackingHandler::Handle(ITrackingEvent& e) {
  if (Engine::Application::isEditor()) return;
  if (!Sdk::AppMetrica::AppMetrica::IsActivated()) {
    _eventQueue.push_back(Retain(e));
    return;
  }
  if (_eventQueue.empty()) {
    SubChain().Handle(e);
    return;
  }
  // Queued behind the older events to keep the order. With 250 waiting, this one makes 251 and 100
  // are sent, leaving 151; the next event leaves 52, and the one after that empties the queue.
  _eventQueue.push_back(Retain(e));
  // A nested call may have drained some of them already.
  for (std::size_t n = std::min(_eventQueue.size(), kMaxDrain); n > 0 && !_eventQueue.empty(); --n) {
    std::unique_ptr<ITrackingEvent> next = std::move(_eventQueue.front());
    _eventQueue.pop_front();
    SubChain().Handle(*next);
  }
}

}  // namespace Shared::Service::Tracking::Handler::AppMetrica
