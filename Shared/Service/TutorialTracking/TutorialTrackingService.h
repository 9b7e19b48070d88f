// Numbers the tutorial's steps in "tutorial" events: -1 when it starts, 1, 2, ... for each step
// done, -2 when it is completed and 0 when it is skipped. Nothing in the program calls it yet.
#pragma once

#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Service/Tracking/ITrackingService.h"

namespace Shared::Service::TutorialTracking {

class ITutorialTrackingService {
 public:
  virtual ~ITutorialTrackingService() = default;
  virtual void StartTutorial() = 0;
  virtual void CompleteStep() = 0;
  virtual void CompleteTutorial() = 0;
  virtual void SkipTutorial() = 0;
};

class TutorialTrackingService final : public ITutorialTrackingService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.TutorialTracking.TutorialTrackingService";

  void Inject(Core::IoC::Resolver& resolver) { _trackingService = resolver.TryResolve<Tracking::ITrackingService>(); }

  void StartTutorial() override;
  void CompleteStep() override;
  void CompleteTutorial() override;
  void SkipTutorial() override;

 private:
  // Without a tracking service the steps are still numbered, and nothing is sent.
  void Track(int step);

  Tracking::ITrackingService* _trackingService = nullptr;
  int _step = 1;
};

}  // namespace Shared::Service::TutorialTracking
