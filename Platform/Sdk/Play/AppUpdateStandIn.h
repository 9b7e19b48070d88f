// The stand-in behind the store's in-app update service: the info (or its failure) answers after
// a set number of frames; a started update downloads over a set length of real time to its final
// status; the install answers with a scripted error or, as when the store restarts the app, never.
// Every call is recorded in order. By default no update is available.
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Platform/Sdk/Play/AppUpdate.h"
#include "Platform/Sdk/StandInModule.h"

namespace Sdk::Play {

// The course of a started update.
struct AppUpdateDownload {
  std::int64_t totalBytes = 20'000'000;
  // Real time from the start to the final status.
  float seconds = 10.0f;
  AppUpdateStatus finalStatus = AppUpdateStatus::Downloaded;
  // False: the request never reports done, its status stays at the final one.
  bool finishes = true;
  // The request's error once at its final status.
  AppUpdateErrorCode error = AppUpdateErrorCode::NoError;

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{
        Json::Field("totalBytes", &AppUpdateDownload::totalBytes), Json::Field("seconds", &AppUpdateDownload::seconds),
        Json::Field("finalStatus", &AppUpdateDownload::finalStatus),
        Json::Field("finishes", &AppUpdateDownload::finishes), Json::Field("error", &AppUpdateDownload::error)};
  }
};

// What the store answers; the "appupdate" section of an SDK scenario file.
struct AppUpdateScript {
  AppUpdateInfo info;
  // None: the info answers successfully.
  std::optional<AppUpdateErrorCode> infoError;
  int infoDelayFrames = 1;
  AppUpdateDownload download;
  // None: the install restarts the app, so its operation never answers.
  std::optional<AppUpdateErrorCode> completeError;
  int completeDelayFrames = 1;

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("info", &AppUpdateScript::info),
                      Json::Field("infoError", &AppUpdateScript::infoError),
                      Json::Field("infoDelayFrames", &AppUpdateScript::infoDelayFrames),
                      Json::Field("download", &AppUpdateScript::download),
                      Json::Field("completeError", &AppUpdateScript::completeError),
                      Json::Field("completeDelayFrames", &AppUpdateScript::completeDelayFrames)};
  }
};

class AppUpdateStandIn final : public StandInModule<AppUpdateStandIn, AppUpdateScript> {
 public:
  // Its calls read "AppUpdateManager()", "GetAppUpdateInfo()", "StartUpdate(\"Flexible\", false)",
  // "CompleteUpdate()".
  explicit AppUpdateStandIn(Engine::Runtime&) : StandInModule("AppUpdate") {}

  void Reset() { ResetModule(); }

 private:
  friend class AppUpdateManager;
};

}  // namespace Sdk::Play
