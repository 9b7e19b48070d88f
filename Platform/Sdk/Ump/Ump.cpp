#include "Platform/Sdk/Ump/Ump.h"

#include "Platform/Sdk/Android/Bridge.h"
#include "Platform/Sdk/Ump/StandIn.h"

namespace Sdk::Ump {

void ConsentInformation::Update(const ConsentRequestParameters& request,
                                std::function<void(const std::optional<FormError>&)> callback) {
  StandIn& sdk = StandIn::Current();
  Engine::JsonValue parameters = {{"TagForUnderAgeOfConsent", request.TagForUnderAgeOfConsent}};
  sdk._calls.Record("Update", parameters);
  sdk.Answer(sdk._script.update, [&sdk, callback = std::move(callback)](const std::optional<FormError>& error) {
    if (!error) {
      // Read when the answer runs, so a script changed in the meantime counts, while the error was
      // fixed at the call. An error leaves the earlier status and availability in place.
      sdk._status = sdk._script.consentStatus;
      sdk._formAvailable = sdk._script.formAvailable;
    }
    if (callback) callback(error);
  });
}

bool ConsentInformation::IsConsentFormAvailable() { return StandIn::Current()._formAvailable; }

ConsentStatus ConsentInformation::ConsentStatus() { return StandIn::Current()._status; }

void ConsentForm::Load(LoadCallback callback) {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("Load");
  sdk.Answer(sdk._script.load, [callback = std::move(callback)](const std::optional<FormError>& error) {
    if (!callback) return;
    // The constructor is private, which rules out make_shared; hence the plain new.
    if (error)
      callback(nullptr, error);
    else
      callback(std::shared_ptr<ConsentForm>(new ConsentForm()), std::nullopt);
  });
}

void ConsentForm::Show(DismissedCallback onDismissed) {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("Show");
  sdk.Answer(sdk._script.show, [&sdk, onDismissed = std::move(onDismissed)](const std::optional<FormError>& error) {
    if (!error) {
      const StandIn::Script& s = sdk._script;
      Android::Bridge& android = Android::Bridge::Current();
      android.PutSharedInt("IABTCF_gdprApplies", s.gdprApplies);
      android.PutSharedString("IABTCF_TCString", s.tcString);
      android.PutSharedString("IABTCF_PurposeConsents", s.purposeConsents);
      // Preferences and status are both set before onDismissed, so the callback can read the new
      // consent at once.
      sdk._status = ConsentStatus::Obtained;
    }
    if (onDismissed) onDismissed(error);
  });
}

}  // namespace Sdk::Ump
