// The consent SDK as its callers see it: the consent information's update, status and form
// availability, and the consent form's load and show. A dismissal without error means the user
// answered: the SDK has written the IAB consent strings into the Android default shared
// preferences and the status is Obtained. The stand-in's controls are in StandIn.h.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/TypeName.h"

namespace Sdk::Ump {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct FormError {
  int ErrorCode = 0;
  std::string Message;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("ErrorCode", &FormError::ErrorCode),
                      Engine::Json::Field("Message", &FormError::Message)};
  }
};

struct ConsentRequestParameters {
  bool TagForUnderAgeOfConsent = false;
};

class ConsentInformation {
 public:
  // Asks for the user's consent status; the callback hears an error or none.
  static void Update(const ConsentRequestParameters& request,
                     std::function<void(const std::optional<FormError>&)> callback);
  // Both known only once an Update has answered without error: before, no form and Unknown.
  static bool IsConsentFormAvailable();
  static Sdk::Ump::ConsentStatus ConsentStatus();
};

class ConsentForm {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<ConsentForm> form, const std::optional<FormError>& error)>;
  using DismissedCallback = std::function<void(const std::optional<FormError>& error)>;

  // The callback gets a form, or no form and an error.
  static void Load(LoadCallback callback);
  // Shows the form; the callback runs when the user has dismissed it (or it failed).
  void Show(DismissedCallback onDismissed);

 private:
  friend class StandIn;
  ConsentForm() = default;
};

}  // namespace Sdk::Ump

ENGINE_ENUM_NAMES(Sdk::Ump::ConsentStatus, Unknown, NotRequired, Required, Obtained)
