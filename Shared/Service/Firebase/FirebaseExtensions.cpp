/*
 * Turns tracking events into analytics parameters, and a text task into a map for diagnostics.
 * Each event value is tried against one type after another and widened to one of three forms:
 * 64-bit integer, double or text.
 */
#include "Shared/Service/Firebase/FirebaseExtensions.h"

#include <optional>
#include <string_view>

#include "Platform/Engine/Log.h"

namespace Shared::Service::Firebase {

std::vector<Sdk::Firebase::Parameter> FirebaseExtensions::ToFirebaseParams(Tracking::IConvertableEvent& e) {
  using Sdk::Firebase::Parameter;
  std::vector<Parameter> parameters;
  for (const auto& [key, value] : e.ToConvertableEvent()) {
    // Nulls leave ahead of the type tests, so they do not reach the error branch.
    if (value.IsNull()) continue;
    if (const auto* i = value.TryGet<std::int32_t>()) {
      parameters.emplace_back(key, static_cast<std::int64_t>(*i));
    } else if (const auto* l = value.TryGet<std::int64_t>()) {
      parameters.emplace_back(key, *l);
    } else if (const auto* s = value.TryGet<std::string>()) {
      parameters.emplace_back(key, std::string_view(*s));
    } else if (const auto* f = value.TryGet<float>()) {
      // Widening keeps the float's exact value, so 0.1f arrives as about 0.10000000149.
      parameters.emplace_back(key, static_cast<double>(*f));
    } else if (const auto* d = value.TryGet<double>()) {
      parameters.emplace_back(key, *d);
    } else if (const auto* b = value.TryGet<bool>()) {
      parameters.emplace_back(key, std::string_view(*b ? "True" : "False"));
    } else {
      // A value that is not a TrackingObject either is logged with "?" as its type. The loop then
      // goes on, so one unsupported value costs only its own parameter.
      const auto* o = value.TryGet<Tracking::TrackingObject>();
      Engine::Log::Error("FirebaseExtensions->ToFirebaseParams: ERROR: " + std::string(e.EventName()) + " " + key +
                         " " + std::string(o ? o->fullTypeName : std::string_view("?")));
    }
  }
  return parameters;
}

Utils::BoxedMap FirebaseExtensions::ToDict(const Sdk::Firebase::Task<std::string>& task) {
  Utils::BoxedMap dict;
  dict.Set("idTask.IsFaulted", task.IsFaulted());
  // The result is asked for only after success. Both arms spell out the optional because the
  // conditional needs one common type.
  dict.Set("idTask.Result",
           task.IsCompletedSuccessfully() ? std::optional<std::string>(task.Result()) : std::optional<std::string>());
  return dict;
}

}  // namespace Shared::Service::Firebase
