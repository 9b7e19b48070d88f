// The data of the start-up's operation: its state and progress in percent.
#pragma once

#include "Platform/Engine/Json.h"
#include "Platform/Engine/TypeName.h"

namespace Shared::Service::Loading {

enum class LoadState { None = 0, Started = 1, Finished = 2 };

struct LoadOperation {
  Loading::LoadState LoadState = Loading::LoadState::None;
  int LoadingPercent = 0;  // 0 to 100

  float LoadingPercentFloat() const { return static_cast<float>(LoadingPercent) / 100.0f; }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("LoadState", &LoadOperation::LoadState),
                      Engine::Json::Field("LoadingPercent", &LoadOperation::LoadingPercent)};
  }
};

}  // namespace Shared::Service::Loading

ENGINE_ENUM_NAMES(Shared::Service::Loading::LoadState, None, Started, Finished)
