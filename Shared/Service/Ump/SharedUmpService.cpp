/*
 * Runs the consent flow as ordered steps over one shared UmpProcessInfo and hands the stored
 * consent values to the sync receivers. Initialize and Edit differ in their steps and in how long
 * they keep their operation: the first is kept for good, the second only while it runs. Get
 * gathers the stored values into one entity, which Sync passes on; UpdateUsPrivacyValue ends in
 * the same Sync after a successful store. Inject has to come first, since the repositories are
 * used without a null check.
 */
#include "Shared/Service/Ump/SharedUmpService.h"

#include <exception>
#include <string>

#include "Platform/Engine/Log.h"
#include "Platform/Sdk/Ump/Ump.h"
#include "Shared/Service/Ump/Executor/CheckStatusExecutor.h"
#include "Shared/Service/Ump/Executor/LoadFormExecutor.h"
#include "Shared/Service/Ump/Executor/MultiStepExecutor.h"
#include "Shared/Service/Ump/Executor/ShowFormExecutor.h"
#include "Shared/Service/Ump/Executor/SyncUmpExecutor.h"
#include "Shared/Service/Ump/Handlers/IUmpValueSyncHandler.h"
#include "Shared/Service/Ump/UmpFlag.h"
#include "Shared/Service/Ump/UmpProcessInfo.h"

namespace Shared::Service::Ump {

using Entity::Ump::UsPrivacyValue;
using Executor::IStepExecutor;

namespace {
std::string Prefix(std::string_view method) { return "[Ump] SharedUmpService->" + std::string(method) + ": "; }
}  // namespace

void SharedUmpService::Inject(Core::IoC::Resolver& resolver) {
  // May stay null, which IsEnable allows for.
  _configValidator = resolver.TryResolve<Validation::SharedUmpConfigValidator>();
  _gdprAppliesRepository = resolver.Resolve<Repository::Ump::GdprAppliesRepository>();
  _purposeConsentsRepository = resolver.Resolve<Repository::Ump::PurposeConsentsRepository>();
  _tcStringRepository = resolver.Resolve<Repository::Ump::TcStringRepository>();
  _usPrivacyStringRepository = resolver.Resolve<Repository::Ump::UsPrivacyStringRepository>();
}

std::shared_ptr<Core::Async::IAsyncOperation<>> SharedUmpService::Initialize() {
  // A finished run is returned too, even a failed one, so a later call does not start the steps
  // again.
  if (_initOperation) return _initOperation;
  // Done before any step, so that a Get made during the run finds the off value instead of an
  // empty string, unless the store failed.
  InitUsPrivacyIfNotExisted();
  auto info = std::make_shared<UmpProcessInfo>(this, UmpProcessInfo::kTimeOutInSeconds);
  info->OnComplete = [] { UmpFlag::SetIsUmpReady(true); };
  // The order matters: the status is asked for before the form is loaded, the show step needs the
  // form that the load step leaves in info, and the sync comes last so that it follows the user's
  // answer.
  Executor::MultiStepExecutor run(std::vector<std::shared_ptr<IStepExecutor>>{
      std::make_shared<Executor::CheckStatusExecutor>(),
      std::make_shared<Executor::LoadFormExecutor>(false),
      std::make_shared<Executor::ShowFormExecutor>(),
      std::make_shared<Executor::SyncUmpExecutor>(),
  });
  _initOperation = run.Execute(info);
  return _initOperation;
}

std::shared_ptr<Core::Async::IAsyncOperation<>> SharedUmpService::Edit() {
  // While a run is held here, another call joins it instead of starting a second one.
  if (_editOperation) return _editOperation;
  // The container keeps the service for the app's life, past every run.
  auto info = std::make_shared<UmpProcessInfo>(this, UmpProcessInfo::kTimeOutInSeconds);
  // Empties the slot so that the next Edit starts a fresh run.
  info->OnComplete = [this] { _editOperation.reset(); };
  // There is no status step here, and the true passed to the load step lets it take a form while
  // consent is Obtained as well, so an answer already given can be changed.
  Executor::MultiStepExecutor run(std::vector<std::shared_ptr<IStepExecutor>>{
      std::make_shared<Executor::LoadFormExecutor>(true),
      std::make_shared<Executor::ShowFormExecutor>(),
      std::make_shared<Executor::SyncUmpExecutor>(),
  });
  auto operation = run.Execute(info);
  // A run that ended inside Execute has cleared its slot already.
  if (!operation->IsComplete()) _editOperation = operation;
  // The local pointer is returned because _editOperation stays empty when the run ended at once.
  return operation;
}

void SharedUmpService::InitUsPrivacyIfNotExisted() {
  // Only an empty string is replaced, so a choice stored earlier survives the next start.
  if (!_usPrivacyStringRepository->Get().empty()) return;
  if (!_usPrivacyStringRepository->Set(std::string(UsPrivacyValue::Const1YnnOff)))
    Engine::Log::Warning(Prefix("InitUsPrivacyIfNotExisted") + "the US-privacy string could not be stored");
}

void SharedUmpService::Sync() {
  // Read once before the loop, so each receiver is given the same entity.
  const Entity::Ump::UmpEntity entity = Get();
  // The chain is built on the first sync and kept for the later ones.
  if (!_syncHandler) _syncHandler.emplace(SyncChain::CreateChainFromType<Handlers::IUmpValueSyncHandler>());
  const auto& receivers = _syncHandler->handlers();
  for (std::size_t i = 0; i < receivers.size(); ++i) {
    try {
      receivers[i]->Handle(entity);
    } catch (const std::exception& e) {
      // Receivers are numbered from one in the log: a failure at index 0 of three reads "receiver
      // 1 of 3 failed".
      Engine::Log::Error(Prefix("Sync") + "receiver " + std::to_string(i + 1) + " of " +
                         std::to_string(receivers.size()) + " failed: " + e.what());
    }
  }
}

bool SharedUmpService::CanEdit() {
  const Sdk::Ump::ConsentStatus status = Sdk::Ump::ConsentInformation::ConsentStatus();
  // The same two states in which an edit loads a form; any other status gives false.
  return status == Sdk::Ump::ConsentStatus::Required || status == Sdk::Ump::ConsentStatus::Obtained;
}

Entity::Ump::UmpEntity SharedUmpService::Get() {
  return Entity::Ump::UmpEntity{
      .GdprApplies = _gdprAppliesRepository->Get(),
      .TcString = _tcStringRepository->Get(),
      .PurposeConsents = _purposeConsentsRepository->Get(),
      .UsPrivacyString = _usPrivacyStringRepository->Get(),
  };
}

// Without a validator consent counts as enabled; with one, its answer decides.
bool SharedUmpService::IsEnable() { return !_configValidator || _configValidator->Validate(); }

bool SharedUmpService::UpdateUsPrivacyValue(bool isTurnOn) {
  const std::string value(isTurnOn ? UsPrivacyValue::Const1YynOn : UsPrivacyValue::Const1YnnOff);
  // A false result means that nothing changed, not that the value is off: asking for on while on
  // is stored returns false, and asking for off then stores it, syncs and returns true.
  if (_usPrivacyStringRepository->Get() == value) return false;
  if (!_usPrivacyStringRepository->Set(value)) {
    Engine::Log::Warning(Prefix("UpdateUsPrivacyValue") + "\"" + value + "\" could not be stored, nothing is synced");
    return false;
  }
  // Has to follow the store, because Sync reads the repositories again and is not handed the new
  // value.
  Sync();
  return true;
}

// Needs an exact match, so an empty or unfamiliar string counts as off.
bool SharedUmpService::IsTurnOn() { return _usPrivacyStringRepository->Get() == UsPrivacyValue::Const1YynOn; }

}  // namespace Shared::Service::Ump
