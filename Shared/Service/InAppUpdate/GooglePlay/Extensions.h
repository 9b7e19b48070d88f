// The store's update answers as small dictionaries for the development log.
#pragma once

#include "Platform/Engine/Json.h"
#include "Platform/Sdk/Play/AppUpdate.h"

namespace Shared::Service::InAppUpdate::GooglePlay {

class Extensions {
 public:
  // {"Error", "Status"}.
  static Engine::JsonValue ToDict(const Sdk::Play::AppUpdateRequest& request);
  // {"Error"}.
  static Engine::JsonValue ToDict(const Sdk::Play::AppUpdateOperation<Sdk::Play::VoidResult>& operation);
  // The info's fields, the availability by name; {"i": "null"} for none.
  static Engine::JsonValue ToDict(const Sdk::Play::AppUpdateInfo* info);
  // {"Error", "IsSuccessful", "i"}: "i" holds the info's dictionary when the error is NoError, else "null".
  static Engine::JsonValue ToDict(const Sdk::Play::AppUpdateOperation<Sdk::Play::AppUpdateInfo>& operation);
};

}  // namespace Shared::Service::InAppUpdate::GooglePlay
