// The data of an in-app update operation: the step it is at and the download progress, read by
// the view each frame, and the player's consent to install.
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/TypeName.h"

namespace Shared::Service::InAppUpdate {

enum class UpdateState : std::int32_t {
  None = 0,
  CheckForUpdate = 1,
  DownloadStarted = 2,
  DownloadUpdated = 3,
  DownloadCompleted = 4,
  UserActionRequired = 5,
  UpdateStarted = 6,
  UpdateFailed = 7
};

class UpdateProcess {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.InAppUpdate.UpdateProcess";

  // Percent.
  int DownloadingProgress = 0;
  // Set when the player presses the install button; not stored.
  bool UserConfirmed = false;

  UpdateState State() const { return _updateState; }
  void SetState(UpdateState state) { _updateState = state; }

  void SetDownloadingProgress(int percent) {
    DownloadingProgress = percent;
    _updateState = UpdateState::DownloadUpdated;
  }
  void UpdateDownloadingProgress(int percent) { DownloadingProgress = percent; }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("progress", &UpdateProcess::DownloadingProgress),
                      Engine::Json::Field("state", &UpdateProcess::_updateState)};
  }

 private:
  UpdateState _updateState = UpdateState::None;
};

}  // namespace Shared::Service::InAppUpdate

ENGINE_ENUM_NAMES(Shared::Service::InAppUpdate::UpdateState, None, CheckForUpdate, DownloadStarted, DownloadUpdated,
                  DownloadCompleted, UserActionRequired, UpdateStarted, UpdateFailed)
