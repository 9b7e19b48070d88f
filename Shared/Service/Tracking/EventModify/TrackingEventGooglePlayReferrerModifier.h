// Would add the install referrer's UTM fields to events that take extra parameters. It is not a
// member of the modifier chain and nothing calls it; nothing links a referrer controller either,
// so every field is the empty text unless a controller that holds a parsed referrer is linked.
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"

namespace Shared::Service::InstallReferrer {
class IInstallReferrerController;
}

namespace Shared::Service::Tracking::EventModify {

class TrackingEventGooglePlayReferrerModifier final : public Core::Handler::IHandler<ITrackingEvent&> {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.Tracking.EventModify.TrackingEventGooglePlayReferrerModifier";
  static constexpr std::string_view KUtmSource = "utm_source";
  static constexpr std::string_view KUtmMedium = "utm_medium";
  static constexpr std::string_view KUtmTerm = "utm_term";
  static constexpr std::string_view KUtmContent = "utm_content";
  static constexpr std::string_view KUtmCampaign = "utm_campaign";

  void Handle(ITrackingEvent& e) override;

  // Not owned; it must outlive the modifier. Nothing in the program links one.
  void SetInstallReferrerController(InstallReferrer::IInstallReferrerController* controller) {
    _installReferrerController = controller;
  }

 private:
  InstallReferrer::IInstallReferrerController* _installReferrerController = nullptr;
};

}  // namespace Shared::Service::Tracking::EventModify
