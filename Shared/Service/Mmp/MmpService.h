// Forwards tracked events to AppsFlyer by remote rules: a rule names an event, a condition over
// the event's parameters and the AppsFlyer event to send when the condition holds. The rules are
// read again whenever the unscaled countdown runs out: every 3 seconds while there are none,
// every 10 seconds otherwise, so a remote change applies within that time.
//
// A condition comes from remote configuration: it is compiled by the rule evaluator with the
// event's parameters bound by name (never spliced into the text), and only a boolean true holds.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/LifeCycle/IFrameUpdate.h"
#include "Shared/Entity/Mmp/MmpConfig.h"
#include "Shared/Repository/Mmp/MmpConfigRepository.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"

namespace Shared::Service::Mmp {

class MmpService final : public Core::Handler::Routine::Initializable::IInitializable,
                         public Core::LifeCycle::IFrameUpdate {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Mmp.MmpService";
  static constexpr float kEmptyReloadInterval = 3.0f;
  static constexpr float kReloadInterval = 10.0f;

  using EventConfigs = std::vector<Entity::Mmp::MmpConfig::EventConfig>;

  void Inject(Core::IoC::Resolver& resolver) {
    _configRepository = resolver.TryResolve<Repository::Mmp::MmpConfigRepository>();
  }

  bool IsInitialized() const override { return _isInitialized; }
  // The first call reads the rules; every call returns the same completed operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;
  // Counts down the unscaled frame time once initialised, and reads the rules when it runs out.
  void Update() override;

  // Sends the AppsFlyer event of every rule, in order, that names e's event, whose condition holds
  // for e's flat form and that names an AppsFlyer event. The flat form is built only when there are
  // rules.
  void Track(Tracking::ITrackingEvent& e);
  // Whether the condition holds for the parameters: an empty condition never does; double quotes
  // count as single ones; a value the evaluator cannot hold is bound as null. A condition that
  // fails to compile or evaluate, or gives anything but a boolean, is logged and does not hold.
  static bool Validate(const Tracking::TrackingParams& parameters, const std::string& condition);

 private:
  void Reload();

  Repository::Mmp::MmpConfigRepository* _configRepository = nullptr;
  std::shared_ptr<const EventConfigs> _eventConfigs;
  float _timeRestriction = 0;
  bool _isInitialized = false;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initOperation;
};

}  // namespace Shared::Service::Mmp
