// Privacy consent through the consent SDK. The start-up run asks for the consent status, loads
// the form only while consent is Required, shows it and pushes the answer to the partner SDKs;
// however it ends, it raises UmpFlag. An edit from the settings screen loads the form while
// consent is Required or Obtained, shows it and pushes the values again. A run that stops at a
// step completes failed, with the step and its reason in the fail reason.
//
// The consent values are read from the Android default shared preferences, where the SDK keeps
// them; the app writes only the US-privacy string.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Shared/Core/Handler/SequenceHandlerChain.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Ump/GdprAppliesRepository.h"
#include "Shared/Repository/Ump/PurposeConsentsRepository.h"
#include "Shared/Repository/Ump/TcStringRepository.h"
#include "Shared/Repository/Ump/UsPrivacyStringRepository.h"
#include "Shared/Service/Ump/IUmpService.h"
#include "Shared/Service/Ump/Validation/SharedUmpConfigValidator.h"

namespace Shared::Service::Ump {

class SharedUmpService final : public IUmpService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.SharedUmpService";

  void Inject(Core::IoC::Resolver& resolver);

  // Once the start-up run has ended.
  bool IsInitialized() const override { return _initOperation && _initOperation->IsComplete(); }
  // The start-up run; the same operation on every call.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;

  void InitUsPrivacyIfNotExisted() override;
  // Each receiver runs in its own guard: one that throws is logged and the next still runs.
  void Sync() override;
  bool CanEdit() override;
  std::shared_ptr<Core::Async::IAsyncOperation<>> Edit() override;
  Entity::Ump::UmpEntity Get() override;
  bool IsEnable() override;
  // Nothing is stored or synced when the stored string is the one asked for, or when the store
  // fails (logged); false then.
  bool UpdateUsPrivacyValue(bool isTurnOn) override;
  bool IsTurnOn() override;

 private:
  using SyncChain = Core::Handler::SequenceHandlerChain<const Entity::Ump::UmpEntity&>;

  Validation::SharedUmpConfigValidator* _configValidator = nullptr;
  Repository::Ump::GdprAppliesRepository* _gdprAppliesRepository = nullptr;
  Repository::Ump::PurposeConsentsRepository* _purposeConsentsRepository = nullptr;
  Repository::Ump::TcStringRepository* _tcStringRepository = nullptr;
  Repository::Ump::UsPrivacyStringRepository* _usPrivacyStringRepository = nullptr;
  std::optional<SyncChain> _syncHandler;
  std::shared_ptr<Core::Async::IAsyncOperation<>> _initOperation;
  std::shared_ptr<Core::Async::IAsyncOperation<>> _editOperation;
};

}  // namespace Shared::Service::Ump
