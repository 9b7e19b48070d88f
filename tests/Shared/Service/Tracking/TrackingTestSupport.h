// What the tracking tests read of a flat form: its JSON text (keys in order, values) and the width
// of each value, one letter each: n null, b bool, i 32-bit, l 64-bit, f float, d double, s text,
// o object.
#pragma once

#include <string>

#include "Shared/Service/Tracking/TrackingValue.h"

namespace TrackingTest {

inline std::string Json(const Shared::Service::Tracking::TrackingParams& params) {
  return Engine::Json::Dump(Shared::Service::Tracking::ToJson(params));
}

inline char Width(const Shared::Service::Tracking::TrackingValue& v) { return "nbilfdso"[v.variant().index()]; }

inline std::string Widths(const Shared::Service::Tracking::TrackingParams& params) {
  std::string out;
  for (const auto& [key, value] : params) out += Width(value);
  return out;
}

}  // namespace TrackingTest
