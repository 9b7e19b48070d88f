// The stand-in behind the ad-quality SDK: a start answers success, or failure with the scripted
// error and message, after its delivery, or not at all. Every call is recorded in order. By
// default the start succeeds on the next frame.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Platform/Sdk/AdQuality/AdQuality.h"
#include "Platform/Sdk/DelayedCalls.h"
#include "Platform/Sdk/StandInModule.h"

namespace Sdk::AdQuality {

// What the SDK answers; the "adquality" section of an SDK scenario file.
struct AdQualityScript : Delivery {
  bool answers = true;
  // None: success.
  std::optional<AdQualityInitError> error;
  std::string errorMessage = "init failed";

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple_cat(
        Delivery::JsonFields(),
        std::tuple{Json::Field("answers", &AdQualityScript::answers), Json::Field("error", &AdQualityScript::error),
                   Json::Field("errorMessage", &AdQualityScript::errorMessage)});
  }
};

class StandIn final : public StandInModule<StandIn, AdQualityScript> {
 public:
  // Its calls read "Initialize(\"key\", {\"UserId\":\"u\",\"TestMode\":true,\"LogLevel\":\"VERBOSE\"})".
  explicit StandIn(Engine::Runtime&) : StandInModule("AdQuality") {}

  void Reset() { ResetModule(); }

 private:
  friend class AdQuality;
};

}  // namespace Sdk::AdQuality
