/*
 * Defines the named constants of the small value kinds and the JSON form of a value object. Each
 * constant is created on first use and returned by reference, so callers share one instance.
 */
#include "Shared/Service/Tracking/ValueObject.h"

#include "Platform/Engine/Json.h"

namespace Shared::Service::Tracking {

std::string ValueObject::ToString() const { return Engine::Json::Dump(Engine::JsonValue{{"value", _v}}); }

const EventSource& EventSource::Unknown() {
  static const EventSource v("unknown");
  return v;
}

const ExchangeItem& ExchangeItem::NoItem() {
  // The text is the four-letter word "null", so a TrackingValue made from it is not null and
  // IsNull returns false.
  static const ExchangeItem v("null");
  return v;
}

const GameMode& GameMode::NullValue() {
  // As with NoItem, a real text: TrackingProperty::GameMode stores the string "null" for it.
  static const GameMode v("null");
  return v;
}

const GameResourceAction& GameResourceAction::Earned() {
  static const GameResourceAction v("earned");
  return v;
}
const GameResourceAction& GameResourceAction::Spent() {
  static const GameResourceAction v("spent");
  return v;
}

const LogSeverity& LogSeverity::Exception() {
  static const LogSeverity v("exception");
  return v;
}
const LogSeverity& LogSeverity::Error() {
  static const LogSeverity v("error");
  return v;
}

const BrightSDKAction& BrightSDKAction::OptIn() {
  static const BrightSDKAction v("opt_in");
  return v;
}
const BrightSDKAction& BrightSDKAction::OptOut() {
  static const BrightSDKAction v("opt_out");
  return v;
}

}  // namespace Shared::Service::Tracking
