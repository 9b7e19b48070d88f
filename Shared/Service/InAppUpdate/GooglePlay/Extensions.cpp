/*
 * Turns the store's update answers into JSON dictionaries, which GooglePlayInAppUpdateService logs
 * once a request is done. Error and status codes go out as plain numbers through Number, while the
 * availability goes out by name. The overload for an info operation builds on the one for an info
 * pointer.
 */
#include "Shared/Service/InAppUpdate/GooglePlay/Extensions.h"

#include <type_traits>

namespace Shared::Service::InAppUpdate::GooglePlay {

namespace {
// Needs no name table, so a code without a name still shows up in the log as its number.
template <class E>
auto Number(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}
}  // namespace

using namespace Sdk::Play;

Engine::JsonValue Extensions::ToDict(const AppUpdateRequest& request) {
  return {{"Error", Number(request.Error())}, {"Status", Number(request.Status())}};
}

Engine::JsonValue Extensions::ToDict(const AppUpdateOperation<VoidResult>& operation) {
  return {{"Error", Number(operation.Error())}};
}

Engine::JsonValue Extensions::ToDict(const AppUpdateInfo* info) {
  if (!info) return {{"i", "null"}};
  return {{"UpdateAvailability", Engine::Enum<UpdateAvailability>::Name(info->UpdateAvailability)},
          {"UpdatePriority", info->UpdatePriority},
          {"AppUpdateStatus", Number(info->AppUpdateStatus)},
          {"BytesDownloaded", info->BytesDownloaded},
          {"TotalBytesToDownload", info->TotalBytesToDownload},
          {"AvailableVersionCode", info->AvailableVersionCode},
          {"ClientVersionStalenessDays", Engine::Json::To(info->ClientVersionStalenessDays)}};
}

Engine::JsonValue Extensions::ToDict(const AppUpdateOperation<AppUpdateInfo>& operation) {
  // GetResult is asked only behind this test, so an unsuccessful answer is logged without touching
  // its result.
  const bool hasInfo = operation.Error() == AppUpdateErrorCode::NoError && operation.IsSuccessful();
  return {{"Error", Number(operation.Error())},
          {"IsSuccessful", operation.IsSuccessful()},
          {"i", hasInfo ? ToDict(&operation.GetResult()) : Engine::JsonValue("null")}};
}

}  // namespace Shared::Service::InAppUpdate::GooglePlay
