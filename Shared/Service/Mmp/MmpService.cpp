/*
 * Matches tracked events against a list of rules and sends an AppsFlyer event for each match.
 * Initialize loads the list and Update replaces it whenever the countdown ends, while Track walks
 * the list it picked up at its start. Until Initialize has run the list is null and Track does
 * nothing.
 */
#include "Shared/Service/Mmp/MmpService.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"
#include "Platform/Sdk/Expression/Expression.h"

namespace Shared::Service::Mmp {

namespace {

// The evaluator's value of a flat-form value: numbers widened, objects (value objects and die
// reasons put in by producers) as null.
Sdk::Expression::Value ToExpressionValue(const Tracking::TrackingValue& value) {
  return std::visit(
      [](const auto& v) -> Sdk::Expression::Value {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate> || std::is_same_v<V, Tracking::TrackingObject>)
          return nullptr;
        else
          return v;
      },
      value.variant());
}

}  // namespace

std::shared_ptr<Core::Async::IAsyncOperation<>> MmpService::Initialize() {
  if (_initOperation) return _initOperation;
  _initOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  _initOperation->Success();
  _isInitialized = true;
  Reload();
  return _initOperation;
}

void MmpService::Reload() {
  _eventConfigs = _configRepository ? _configRepository->Get() : nullptr;
  // A missing repository, a null list and an empty list all take the short interval. The countdown
  // is set afresh, not added to, so a frame that overshoots to -0.04 still starts a full interval.
  _timeRestriction = _eventConfigs && !_eventConfigs->empty() ? kReloadInterval : kEmptyReloadInterval;
}

void MmpService::Update() {
  // The countdown starts at 0, so without this check the first frame would load the rules before
  // Initialize.
  if (!_isInitialized) return;
  _timeRestriction -= Engine::Time::unscaledDeltaTime();
  if (_timeRestriction <= 0) Reload();
}

void MmpService::Track(Tracking::ITrackingEvent& e) {
  // Held here, so a reload while sending cannot free the list being walked.
  const std::shared_ptr<const EventConfigs> rules = _eventConfigs;
  if (!rules || rules->empty()) return;
  auto* convertable = dynamic_cast<Tracking::IConvertableEvent*>(&e);
  if (!convertable) return;
  const Tracking::TrackingParams& parameters = convertable->ToConvertableEvent();
  // Several rules may match one event and each sends its own. The name is compared first, so
  // conditions of rules for other events are never evaluated. The AppsFlyer event carries no
  // parameters.
  for (const auto& rule : *rules)
    if (rule.EventName == e.EventName() && Validate(parameters, rule.ParamCondition) &&
        !rule.appsflyerEventName.empty())
      Sdk::AppsFlyer::AppsFlyer::sendEvent(rule.appsflyerEventName, {});
}

bool MmpService::Validate(const Tracking::TrackingParams& parameters, const std::string& condition) {
  if (condition.empty()) return false;
  std::string text = condition;
  // For example, mode == "hard" is compiled as mode == 'hard', while the log messages below keep
  // the text as configured.
  std::replace(text.begin(), text.end(), '"', '\'');
  try {
    Sdk::Expression::Expression expression(text);
    for (const auto& [key, value] : parameters) expression.SetParameter(key, ToExpressionValue(value));
    const Sdk::Expression::Value result = expression.Evaluate();
    if (const bool* holds = result.TryGet<bool>()) return *holds;
    Engine::Log::Error("MmpService->Validate: the condition " + condition + " gives " + std::string(result.KindName()) +
                       ", not a boolean");
  } catch (const Sdk::Expression::ExpressionError& error) {
    Engine::Log::Error("MmpService->Validate: the condition " + condition + " fails: " + error.what());
  }
  return false;
}

}  // namespace Shared::Service::Mmp
