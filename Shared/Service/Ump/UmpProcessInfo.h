// The shared state of one consent run, handed from step to step: the service, the status
// request's time-out, the request, the form the load step found and what runs when the run ends.
#pragma once

#include <functional>
#include <memory>

#include "Platform/Sdk/Ump/Ump.h"

namespace Shared::Service::Ump {

class IUmpService;

struct UmpProcessInfo {
  static constexpr float kTimeOutInSeconds = 5.0f;

  UmpProcessInfo(IUmpService* service, float timeOutInSeconds) : Service(service), TimeOutInSeconds(timeOutInSeconds) {}

  IUmpService* Service = nullptr;
  float TimeOutInSeconds = kTimeOutInSeconds;
  Sdk::Ump::ConsentRequestParameters ConsentRequestParameters{.TagForUnderAgeOfConsent = false};
  std::shared_ptr<Sdk::Ump::ConsentForm> ConsentForm;
  std::function<void()> OnComplete;
};

}  // namespace Shared::Service::Ump
