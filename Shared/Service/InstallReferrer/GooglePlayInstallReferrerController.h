// The install referrer read from the Play Store through the app's Java InstallReferrerController:
// at start-up it loads the stored details, connects, and once the service answers OK reads the
// details, stores them and parses the campaign parameters out of the referrer text. Callers
// construct it; it must outlive its start-up operation's answer, which its destruction drops.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Platform/Engine/Event.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Service/InstallReferrer/IInstallReferrerController.h"
#include "Shared/Service/InstallReferrer/InstallReferrer.h"
#include "Shared/Service/InstallReferrer/InstallReferrerCallback.h"
#include "Shared/Service/InstallReferrer/ReferrerDetails.h"

namespace Shared::Service::InstallReferrer {

class GooglePlayInstallReferrerController final : public IInstallReferrerController,
                                                  public Core::Handler::Routine::Initializable::IInitializable {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.InstallReferrer.GooglePlayInstallReferrerController";
  static constexpr std::string_view TAG = "GooglePlayInstallReferrerController";
  static constexpr std::string_view JavaClassName = Sdk::Android::JavaClass::kInstallReferrerController;

  GooglePlayInstallReferrerController& Setup(ReferrerDetailsRepository* repository) override;
  void TrackReferrer() override;

  // In the editor the operation is successful at once and nothing is read.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;
  bool IsInitialized() const override;

  // The stored or received details; none until either exists.
  std::optional<::Shared::Service::InstallReferrer::ReferrerDetails> ReferrerDetails;
  // Parsed from the details' referrer text when it is not empty.
  std::optional<::Shared::Service::InstallReferrer::InstallReferrer> InstallReferrer;

 private:
  void OnInstallReferrerSetupFinishedEvent(int responseCode);
  void OnInstallReferrerServiceDisconnectedEvent() {}
  // Reads, stores and parses the details once the service answered OK.
  void ReadDetails();
  void ParseReferrer();

  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initAsyncOperation;
  ReferrerDetailsRepository* _referrerDetailsRepository = nullptr;
  std::shared_ptr<InstallReferrerCallback> _callback;
  Engine::Event<int>::Subscription _onSetupFinished;
  Engine::Event<>::Subscription _onServiceDisconnected;
};

}  // namespace Shared::Service::InstallReferrer
