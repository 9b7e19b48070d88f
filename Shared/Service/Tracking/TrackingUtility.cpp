/*
 * Keeps the pointer to the current tracking service and forwards static calls to it, or to the
 * static property registry. The pointer is not owned: the service clears it from its destructor.
 * Calls that need the service do nothing while the pointer is null, whereas the property calls
 * never look at it.
 */
#include "Shared/Service/Tracking/TrackingUtility.h"

#include <atomic>
#include <utility>

#include "Shared/Service/Tracking/StaticEventPropertyRegistry.h"
#include "Shared/Service/Tracking/TrackingEvent/GameResourceParams.h"

namespace Shared::Service::Tracking {

namespace {
// Read from the Android UI thread too (the session handlers).
std::atomic<ITrackingService*> g_service{nullptr};
}  // namespace

ITrackingService* TrackingUtility::TrackingService() { return g_service.load(); }
void TrackingUtility::SetTrackingService(ITrackingService* service) { g_service.store(service); }
// Clears the pointer only if it still equals the given service. If B was installed before A is
// destroyed, A's call finds B, the comparison fails and B stays.
void TrackingUtility::ClearTrackingService(const ITrackingService* service) {
  ITrackingService* expected = const_cast<ITrackingService*>(service);
  // The strong form matters because the weak one may fail without cause, which would leave a
  // pointer to a destroyed service.
  g_service.compare_exchange_strong(expected, nullptr);
}

void TrackingUtility::Track(ITrackingEvent& e) {
  // Loads the pointer once, so that the null check and the call use the same value.
  if (ITrackingService* service = TrackingService()) service->Track(e);
}

void TrackingUtility::Track(const TrackingScreen& screen) {
  if (ITrackingService* service = TrackingService()) service->Track(screen);
}

void TrackingUtility::SetUserProperty(const std::string& key, const TrackingValue& value) {
  if (ITrackingService* service = TrackingService()) service->SetUserProperty(key, value);
}

void TrackingUtility::SetTrackingProperty(const ITrackingProperty& property) {
  StaticEventPropertyRegistry::SetProperty(property);
}

void TrackingUtility::SetTrackingProperty(std::string key, TrackingValue value) {
  // A list of one pair, the key first and its value second, which is the layout the key/value
  // overload takes.
  StaticEventPropertyRegistry::SetProperties(std::vector<TrackingValue>{std::move(key), std::move(value)});
}

void TrackingUtility::SetTrackingProperties(const std::vector<TrackingProperty>& properties) {
  StaticEventPropertyRegistry::SetProperties(properties);
}

void TrackingUtility::SetTrackingProperties(const std::vector<TrackingValue>& keyValueParams) {
  StaticEventPropertyRegistry::SetProperties(keyValueParams);
}

void TrackingUtility::SetTrackingProperties(const TrackingParams& properties) {
  StaticEventPropertyRegistry::SetProperties(properties);
}

std::optional<TrackingProperty> TrackingUtility::GetTrackingProperty(std::string_view name) {
  return StaticEventPropertyRegistry::GetProperty(name);
}

void TrackingUtility::RemoveTrackingProperties(const std::vector<std::string>& propertyNames) {
  StaticEventPropertyRegistry::RemoveProperties(propertyNames);
}

void TrackingUtility::AddMoreAndTrackEarn(Core::Repository::IIntRepository& repository, int more,
                                          const CurrencyName& currencyName, const EventSource& source) {
  // Comes first, so an exception from the repository leaves nothing tracked. The event carries the
  // amount requested, not one read back from the repository.
  repository.AddMore(more);
  Track(TrackingEvent::GameResourceParams::Earned(currencyName, more, source));
}

void TrackingUtility::MinusAndTrackSpent(Core::Repository::IIntRepository& repository, int less,
                                         const CurrencyName& currencyName, const EventSource& source) {
  // The amount is not negated for the event: a call with less = 5 subtracts 5 and reports 5 as
  // spent.
  repository.Minus(less);
  Track(TrackingEvent::GameResourceParams::Spent(currencyName, less, source));
}

}  // namespace Shared::Service::Tracking
