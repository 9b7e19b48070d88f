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
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/DelayedCalls.h"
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

class StandIn final : public Engine::RuntimeModule {
 public:
  // What the SDK answers; the "ump" section of an SDK scenario file.
  struct Script {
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
      return std::tuple{Json::Field("consentStatus", &Script::consentStatus),
                        Json::Field("formAvailable", &Script::formAvailable),
                        Json::Field("update", &Script::update),
                        Json::Field("load", &Script::load),
                        Json::Field("show", &Script::show),
                        Json::Field("gdprApplies", &Script::gdprApplies),
                        Json::Field("tcString", &Script::tcString),
                        Json::Field("purposeConsents", &Script::purposeConsents)};
    }
  };

  explicit StandIn(Engine::Runtime&) {}
  static StandIn& Current();

  Script& script() { return _script; }
  // "Update({\"TagForUnderAgeOfConsent\":false})", "Load()", "Show()".
  const std::vector<std::string>& calls() const { return _calls.calls(); }
  void Reset();

  void ProcessInput() override { _delayed.RunDue(); }

 private:
  friend class ConsentInformation;
  friend class ConsentForm;

  // Runs `fn` with the answer's error as `answer` says; never when it does not answer.
  template <class F>
  void Answer(const UmpAnswer& answer, F fn) {
    if (!answer.answers) return;
    _delayed.After(static_cast<const Delivery&>(answer), [fn = std::move(fn), error = answer.error] { fn(error); });
  }

  Script _script;
  CallLog _calls;
  ConsentStatus _status = ConsentStatus::Unknown;
  bool _formAvailable = false;
  DelayedCalls _delayed{"Ump"};
};

}  // namespace Sdk::Ump
