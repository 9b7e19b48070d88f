// Reports at every start how the previous run ended ("game_interupted" with the stored context
// and the exit reason, also when the reason is None), and keeps the session id in the context: it
// hears the hub's new-session event from its construction on, so the first session of the run is
// recorded too. All of it runs on the main thread, as the hub raises its event there.
#pragma once

#include <memory>
#include <string_view>

#include "Platform/Engine/Event.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/GameInterrupt/GameInterruptRepository.h"
#include "Shared/Service/Crash/ICrashService.h"
#include "Shared/Service/GameInterrupt/IGameInterruptService.h"
#include "Shared/Service/Tracking/ITrackingService.h"

namespace Shared::Service::GameInterrupt {

class GameInterruptService final : public IGameInterruptService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.GameInterrupt.GameInterruptService";

  GameInterruptService();

  void Inject(Core::IoC::Resolver& resolver);

  bool IsInitialized() const override { return _isInitialized; }
  // The first call tracks the previous run's interrupt; every call returns a new operation that
  // has already succeeded.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;

  void PrepareGameInterrupt(const Engine::JsonValue& data) override;
  void TrackGameInterrupt() override;
  Engine::JsonValue GetGameInterruptedData() override;
  void UpdateSessionId(std::int64_t sessionId) override;
  void UpdateWith(Tracking::TrackingEvent::GameStartParams& e, const std::vector<std::string>& cloneParams) override;

 private:
  Repository::GameInterrupt::GameInterruptRepository* _repository = nullptr;
  Crash::ICrashService* _crashService = nullptr;
  Tracking::ITrackingService* _trackingService = nullptr;
  bool _isInitialized = false;
  Engine::Event<std::int64_t>::Subscription _onNewSession;
};

}  // namespace Shared::Service::GameInterrupt
