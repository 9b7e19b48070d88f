#include "Shared/Core/Handler/Routine/Initializable/ConfigExtensions.h"

#include <functional>
#include <memory>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Shared/Core/Async/MultiAsyncOperation.h"

namespace Shared::Core::Handler::Routine::Initializable {

namespace {

using Operation = std::shared_ptr<Async::IAsyncOperation<>>;

// Steps 3 to 5 of a task: free tasks end at once, others wait for `done` (checked now, then once
// per frame), up to the time-out when there is one.
Engine::Routine AwaitDone(Config config, std::function<bool()> done) {
  if (config.IsFreeTask) co_return;
  if (config.TimeOut <= 0) {
    Engine::WaitUntil complete{std::move(done)};
    co_await complete;
    co_return;
  }
  const double start = Engine::Time::realtimeSinceStartupAsDouble();
  const double limit = config.TimeOut;
  Engine::WaitUntil completeOrLate{[done = std::move(done), start, limit] {
    return done() || Engine::Time::realtimeSinceStartupAsDouble() - start >= limit;
  }};
  co_await completeOrLate;
}

}  // namespace

// Start-up never stops on a service: an exception is logged and the task ends.
Operation ConfigExtensions::Start(IInitializable& service, const Config& config) {
  try {
    return service.Initialize();
  } catch (const std::exception& e) {
    Engine::Log::Error("ConfigExtensions->Handle: " + config.Name + ".Initialize failed: " + e.what());
  } catch (...) {
    Engine::Log::Error("ConfigExtensions->Handle: " + config.Name + ".Initialize failed");
  }
  return nullptr;
}

Engine::Routine ConfigExtensions::Await(Config config, Operation operation) {
  if (!operation) co_return;
  Engine::Routine wait = AwaitDone(std::move(config), [operation] { return operation->IsComplete(); });
  co_await wait;
}

Engine::Routine ConfigExtensions::Handle(Config config, IInitializable* initializable) {
  if (!initializable) co_return;
  Operation op = Start(*initializable, config);
  Engine::Routine wait = Await(std::move(config), std::move(op));
  co_await wait;
}

Engine::Routine ConfigExtensions::Handle(Config config, std::vector<IInitializable*> initializables) {
  auto all = std::make_shared<Async::MultiAsyncOperation>();
  for (IInitializable* service : initializables)
    if (service)
      if (Operation op = Start(*service, config)) all->Add(op);
  Engine::Routine wait = AwaitDone(std::move(config), [all] { return all->IsAllOperationComplete(); });
  co_await wait;
}

}  // namespace Shared::Core::Handler::Routine::Initializable
