// The app's side of the install-referrer service's Java callback: each Java call raises its event.
// Each event starts with an empty handler, so raising one never finds it without a handler.
#pragma once

#include <string_view>

#include "Platform/Engine/Event.h"
#include "Platform/Sdk/Android/Bridge.h"

namespace Shared::Service::InstallReferrer {

// The callback's events as the controller subscribes to them.
class IInstallReferrerCallback {
 public:
  virtual ~IInstallReferrerCallback() = default;
  // (response code, one of InstallReferrerResponse)
  virtual Engine::Event<int>& OnInstallReferrerSetupFinishedEvent() = 0;
  virtual Engine::Event<>& OnInstallReferrerServiceDisconnectedEvent() = 0;
};

class InstallReferrerCallback final : public IInstallReferrerCallback, public Sdk::Android::IInstallReferrerCallback {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.InstallReferrer.InstallReferrerCallback";

  InstallReferrerCallback();

  Engine::Event<int>& OnInstallReferrerSetupFinishedEvent() override { return _setupFinished; }
  Engine::Event<>& OnInstallReferrerServiceDisconnectedEvent() override { return _serviceDisconnected; }

  void onInstallReferrerSetupFinished(int responseCode) override;
  void onInstallReferrerServiceDisconnected() override;

 private:
  Engine::Event<int> _setupFinished;
  Engine::Event<> _serviceDisconnected;
};

}  // namespace Shared::Service::InstallReferrer
