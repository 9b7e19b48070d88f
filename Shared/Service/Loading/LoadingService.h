// The app's start-up sequence: the pre-init handlers, then every registered start-up service in a
// fixed order as a Free, TimeOut or Hard task, then the loading time and the post-init handlers.
// Progress is the share of finished tasks.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableHandler.h"
#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Service/Loading/LoadOperation.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Loading {

class ILoadingService : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  // The first call starts the start-up; every call returns the same operation.
  virtual std::shared_ptr<Core::Async::IAsyncOperation<LoadOperation>> Load() = 0;
  virtual const std::function<void()>& OnLoadComplete() const = 0;
  virtual void SetOnLoadComplete(std::function<void()> callback) = 0;
};

class LoadingService final : public ILoadingService, public Core::IoC::IIoC, public Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Loading.LoadingService";

  enum class TaskType { Free = 0, TimeOut = 1, Hard = 2 };
  using Times = Core::Handler::Routine::Initializable::InitializableHandlerChain::Times;
  // One task of the last start-up, in the order it ran: its short service name, its kind and its
  // handler (which holds the operation the service returned).
  struct Task {
    std::string name;
    TaskType type;
    std::shared_ptr<const Core::Handler::Routine::Initializable::InitializableHandler> handler;
  };

  // The services that start first, in this order; the other registered ones follow.
  static const std::array<std::string_view, 33>& DefaultServiceOrders();
  // Task types by full type name; the others are TimeOut.
  static const std::map<std::string_view, TaskType>& TaskTypes();
  static TaskType TaskTypeOf(std::string_view fullTypeName);

  void Inject(Core::IoC::Resolver& resolver) override;

  bool IsInitialized() const override { return _isInitialized; }
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;
  std::shared_ptr<Core::Async::IAsyncOperation<LoadOperation>> Load() override;
  const std::function<void()>& OnLoadComplete() const override { return _onLoadComplete; }
  void SetOnLoadComplete(std::function<void()> callback) override { _onLoadComplete = std::move(callback); }

  // The iOS screen diagnostic: "iOS Device: " and a JSON object of the native plug-in's and the
  // screen's metrics, logged only where the platform is iOS. Nothing calls it.
  static void LogIosDeviceInfo();

  // Seconds of the last start-up: total and per task (by short service name), for the app's report.
  float totalSeconds() const { return _totalSeconds; }
  const Times& taskTimes() const { return _taskTimes; }
  // The tasks of the start-up, known once it has begun.
  const std::vector<Task>& tasks() const { return _tasks; }

 private:
  Engine::Routine CRStartUp();
  void RunHandlers(bool pre);
  void OnChainComplete(float totalSeconds, const Times& times);

  Entity::Config::IConfig* _config = nullptr;
  std::shared_ptr<Core::Async::SharedAsyncOperation<LoadOperation>> _loadOperation;
  std::function<void()> _onLoadComplete;
  bool _isInitialized = false;
  float _totalSeconds = 0.0f;
  Times _taskTimes;
  std::vector<Task> _tasks;
};

}  // namespace Shared::Service::Loading

ENGINE_ENUM_NAMES(Shared::Service::Loading::LoadingService::TaskType, Free, TimeOut, Hard)
