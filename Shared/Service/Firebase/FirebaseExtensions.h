// Conversions to Firebase's forms: an event's flat form as Firebase Analytics parameters, and a
// finished text task as a small dictionary for diagnostics.
#pragma once

#include <string>
#include <vector>

#include "Platform/Sdk/Firebase/Analytics.h"
#include "Platform/Sdk/Firebase/Task.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"
#include "Shared/Utils/LinqUtility.h"

namespace Shared::Service::Firebase {

class FirebaseExtensions {
 public:
  // The flat form in its order: integers as 64-bit integers, floats as doubles, texts, booleans as
  // the texts "True" and "False"; missing values are skipped, and so is any other value, after an
  // error naming the event, the key and the value's type.
  static std::vector<Sdk::Firebase::Parameter> ToFirebaseParams(Tracking::IConvertableEvent& e);
  // "idTask.IsFaulted" and "idTask.Result" (missing unless the task succeeded).
  static Utils::BoxedMap ToDict(const Sdk::Firebase::Task<std::string>& task);
};

}  // namespace Shared::Service::Firebase
