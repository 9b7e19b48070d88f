// The stand-in behind the consent SDK: each of Update, Load and Show answers as scripted (after a
// delivery, with an error, or never), the status and form availability come from the script, and
// a dismissal without error writes the scripted IAB strings into the Android side's default
// shared preferences ("IABTCF_gdprApplies" as an int, "IABTCF_TCString", "IABTCF_PurposeConsents")
// and turns the status to Obtained. Every call is recorded in order. By default consent is not
// required, there is no form, and answers come on the next frame, on the main thread.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Platform/Sdk/DelayedCalls.h"
#include "Platform/Sdk/StandInModule.h"
#include "Platform/Sdk/Ump/Ump.h"

namespace Sdk::Ump {

// How one SDK call answers: when and where, with an error or without, or not at all.
struct UmpAnswer : Delivery {
  bool answers = true;
  std::optional<FormError> error;

  static constexpr auto JsonFields() {
    return std::tuple_cat(Delivery::JsonFields(), std::tuple{Engine::Json::Field("answers", &UmpAnswer::answers),
                                                             Engine::Json::Field("error", &UmpAnswer::error)});
  }
};

// What the SDK answers; the "ump" section of an SDK scenario file.
struct UmpScript {
  ConsentStatus consentStatus = ConsentStatus::NotRequired;
  bool formAvailable = false;
  UmpAnswer update;
  UmpAnswer load;
  UmpAnswer show;
  // What the user's answer stores.
  int gdprApplies = 1;
  std::string tcString = "standin-tc-string";
  std::string purposeConsents = "11111111111";

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("consentStatus", &UmpScript::consentStatus),
                      Json::Field("formAvailable", &UmpScript::formAvailable),
                      Json::Field("update", &UmpScript::update),
                      Json::Field("load", &UmpScript::load),
                      Json::Field("show", &UmpScript::show),
                      Json::Field("gdprApplies", &UmpScript::gdprApplies),
                      Json::Field("tcString", &UmpScript::tcString),
                      Json::Field("purposeConsents", &UmpScript::purposeConsents)};
  }
};

class StandIn final : public StandInModule<StandIn, UmpScript> {
 public:
  // Its calls read "Update({\"TagForUnderAgeOfConsent\":false})", "Load()", "Show()".
  explicit StandIn(Engine::Runtime&) : StandInModule("Ump") {}

  void Reset();

 private:
  friend class ConsentInformation;
  friend class ConsentForm;

  // Runs `fn` with the answer's error as `answer` says; never when it does not answer.
  template <class F>
  void Answer(const UmpAnswer& answer, F fn) {
    if (!answer.answers) return;
    _delayed.After(static_cast<const Delivery&>(answer), [fn = std::move(fn), error = answer.error] { fn(error); });
  }

  ConsentStatus _status = ConsentStatus::Unknown;
  bool _formAvailable = false;
};

}  // namespace Sdk::Ump
