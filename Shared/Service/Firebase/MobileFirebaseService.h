// Starts Firebase: checks that the device has what Firebase needs and, when it does, switches
// FirebaseFlag on, sets crash reporting, the analytics user id and the device-memory property,
// stores the analytics instance id and runs the post-init handler. A device without it runs with
// Firebase off for good: the start-up operation fails with the status's name.
//
// The SDK may answer on its own threads; every answer is handed over to the main thread first, so
// the flag, the operation and the stored ids change there only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Firebase/FirebaseRepository.h"
#include "Shared/Service/Firebase/IFirebaseService.h"

namespace Shared::Service::Firebase {

class MobileFirebaseService final : public IFirebaseService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Firebase.MobileFirebaseService";
  static constexpr std::string_view Tag = "MobileFirebaseService";

  MobileFirebaseService();
  MobileFirebaseService(const MobileFirebaseService&) = delete;
  MobileFirebaseService& operator=(const MobileFirebaseService&) = delete;

  void Inject(Core::IoC::Resolver& resolver);

  // True once the dependency check has answered, whatever it said.
  bool IsInitialized() const override { return _isInitialized; }
  // The first call starts the dependency check; every call returns the same operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;

  std::shared_ptr<IPostInitHandler> PostInitHandler() const override { return _postInitHandler; }
  void SetPostInitHandler(std::shared_ptr<IPostInitHandler> handler) override { _postInitHandler = std::move(handler); }
  const std::string& AnalyticsInstanceId() const override { return _analyticsInstanceId; }

 private:
  void OnDependenciesChecked(const Sdk::Firebase::Task<Sdk::Firebase::DependencyStatus>& task);
  void RetrieveAnalyticsInstanceId();
  void OnAnalyticsInstanceId(const Sdk::Firebase::Task<std::string>& task);

  Repository::Firebase::FirebaseRepository* _firebaseRepository = nullptr;
  std::shared_ptr<IPostInitHandler> _postInitHandler;
  std::string _analyticsInstanceId;
  bool _isInitialized = false;
  const Sdk::Firebase::FirebaseApp* _app = nullptr;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _asyncOperation;
  // Answers that come after the service is gone find it empty.
  std::shared_ptr<MobileFirebaseService*> _self;
};

}  // namespace Shared::Service::Firebase
