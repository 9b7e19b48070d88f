/*
 * Carries a JSON object from one run to the next through the repository and sends it as an event
 * at start-up. Inject has to come before Initialize, whose first call reads the stored context,
 * converts it to tracking parameters and tracks it with the crash reason. The session and
 * game-start updates read the whole object, change some keys and save it back, so other writers'
 * keys survive, while PrepareGameInterrupt replaces it outright. Tracking only reads the context
 * and leaves it stored.
 */
#include "Shared/Service/GameInterrupt/GameInterruptService.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/Log.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/Tracking/TrackingEvent/GameInterruptedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameStartParams.h"
#include "Shared/SharedCoreEvents.h"
#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::GameInterrupt {

namespace {

using Tracking::TrackingParams;
using Tracking::TrackingValue;

// A stored value as an event parameter: integers in 64 bits, fractions as doubles, and lists and
// objects as their JSON text.
TrackingValue ToTrackingValue(const Engine::JsonValue& v) {
  if (v.is_null()) return {};
  if (v.is_boolean()) return TrackingValue(v.get<bool>());
  // Tested ahead of the signed case: a value from 9223372036854775808 up does not fit in 64 signed
  // bits and goes out as a double, perhaps rounded.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (std::in_range<std::int64_t>(u)) return TrackingValue(static_cast<std::int64_t>(u));
    return TrackingValue(v.get<double>());
  }
  if (v.is_number_integer()) return TrackingValue(v.get<std::int64_t>());
  if (v.is_number_float()) return TrackingValue(v.get<double>());
  if (v.is_string()) return TrackingValue(v.get<std::string>());
  return TrackingValue(Engine::Json::Dump(v));
}

}  // namespace

// The callback captures this, which holds because the subscription is the last member and so is
// destroyed first.
GameInterruptService::GameInterruptService()
    : _onNewSession(SharedCoreEvents::Session::OnNewSessionCreatedEvent().Scoped(
          [this](std::int64_t sessionId) { UpdateSessionId(sessionId); })) {}

void GameInterruptService::Inject(Core::IoC::Resolver& resolver) {
  // The repository is required, as most methods use it unchecked; the other two services may be
  // absent and are tested before use.
  _repository = resolver.Resolve<Repository::GameInterrupt::GameInterruptRepository>();
  _crashService = resolver.TryResolve<Crash::ICrashService>();
  _trackingService = resolver.TryResolve<Tracking::ITrackingService>();
}

std::shared_ptr<Core::Async::IAsyncOperation<>> GameInterruptService::Initialize() {
  if (!_isInitialized) {
    // Set before tracking, so a call that comes back in here cannot report the interrupt twice.
    _isInitialized = true;
    TrackGameInterrupt();
  }
  auto done = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  done->Success();
  return done;
}

void GameInterruptService::PrepareGameInterrupt(const Engine::JsonValue& data) {
  // Checked before saving, so a rejected value leaves the stored context intact.
  if (!data.is_object())
    throw std::invalid_argument("GameInterruptService->PrepareGameInterrupt: data is " + Engine::Json::KindName(data) +
                                ", not an object");
  _repository->Save(data);
}

void GameInterruptService::TrackGameInterrupt() {
  const Tracking::CrashReason reason = _crashService ? _crashService->GetCrashReason() : Tracking::CrashReason::None();
  // Kept in a named local so that the object lives as long as the loop over its items.
  const Engine::JsonValue stored = GetGameInterruptedData();
  TrackingParams context;
  for (const auto& [key, value] : stored.items()) context.Set(key, ToTrackingValue(value));
  // Logged before the context is moved into the event, and also when there is no tracking service.
  SHARED_LOG_JSON_TAGGED(Utilities::SharedLogTag::TrackingNInterrupt, "game interrupted", "reason", reason.Value(),
                         "context", Engine::Json::Dump(Tracking::ToJson(context)));
  if (!_trackingService) {
    Engine::Log::Warning("GameInterruptService->TrackGameInterrupt: no tracking service, nothing is sent");
    return;
  }
  _trackingService->Track(Tracking::TrackingEvent::GameInterruptedParams(reason, std::move(context)));
}

// Missing data and data of another kind both read as an empty object, so callers can loop over it
// or assign keys without a check.
Engine::JsonValue GameInterruptService::GetGameInterruptedData() {
  std::optional<Engine::JsonValue> stored = _repository->Get();
  if (stored && stored->is_object()) return std::move(*stored);
  return Engine::JsonValue::object();
}

void GameInterruptService::UpdateSessionId(std::int64_t sessionId) {
  // The constructor subscribes before Inject has run, so an early session event can find no
  // repository; that id is not stored.
  if (!_repository) return;
  Engine::JsonValue data = GetGameInterruptedData();
  data["session_id"] = sessionId;
  _repository->Save(data);
}

void GameInterruptService::UpdateWith(Tracking::TrackingEvent::GameStartParams& e,
                                      const std::vector<std::string>& cloneParams) {
  const TrackingParams& p = e.ToConvertableEvent();
  Engine::JsonValue data = GetGameInterruptedData();
  // A name the event lacks keeps its stored value: with level 3 stored and no level in the event,
  // 3 stays.
  for (const std::string& name : cloneParams)
    if (const TrackingValue* value = p.Find(name)) data[name] = value->ToJson();
  _repository->Save(data);
}

}  // namespace Shared::Service::GameInterrupt
