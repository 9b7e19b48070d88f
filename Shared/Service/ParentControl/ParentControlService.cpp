/*
 * Keeps the start-up operation open until the age gate is passed, and stores what the player
 * answers. Initialize either completes at once or shows the dialog; after that, SetStep with
 * Granted ends the wait through Complete. Answers and step live in separate repositories, and each
 * setter reads the record, changes one field and writes it back. Inject has to run first, as these
 * calls go through the repositories it resolves.
 */
#include "Shared/Service/ParentControl/ParentControlService.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Shared/Core/View/UISceneExtensions.h"
#include "Shared/Service/ParentControl/IParentControlSyncHandler.h"
#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"
#include "Shared/View/ParentControl/ParentControlDialog.h"

namespace Shared::Service::ParentControl {

using Entity::ParentControl::Gender;
using Entity::ParentControl::Step;

namespace {
std::string Prefix(std::string_view method) {
  return std::string(Utilities::SharedLogTag::ParentControl) + " ParentControlService->" + std::string(method) + ": ";
}
}  // namespace

void ParentControlService::Inject(Core::IoC::Resolver& resolver) {
  _parentControlRepository = resolver.Resolve<Core::Repository::IJsonRepository<Answers>>();
  _parentControlStepRepository = resolver.Resolve<Core::Repository::IJsonRepository<StepRecord>>();
  _parentControlConfigRepository = resolver.Resolve<
      Core::Repository::RemoteConfig::IRemoteConfigRepository<Entity::ParentControl::ParentControlConfig>>();
}

std::shared_ptr<Core::Async::IAsyncOperation<>> ParentControlService::Initialize() {
  if (_initOperation) return _initOperation;
  _initOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  // The dialog is shown only when the step is not yet Granted and the remote config unlocks the
  // gate; in the other cases start-up goes on without it.
  if (GetStep() != Step::Granted && IsUnlock()) {
    Utils::SharedLogger::LogProduction("Show the age gate", {"ParentControl"});
    auto shown = Core::View::UISceneExtensions::ShowDialog<View::ParentControl::ParentControlDialog>(
        Core::View::DialogAction::HideLastOne);
    // A dialog that failed at once can never lead to Granted, so the operation fails too instead
    // of holding the start-up. Otherwise it stays pending until SetStep.
    if (shown->IsComplete() && !shown->IsSuccess()) {
      std::string reason = shown->FailReason().value_or("the dialog could not be shown");
      Engine::Log::Error(Prefix("Initialize") + reason);
      _initOperation->Fail(reason);
    }
  } else {
    Complete();
  }
  return _initOperation;
}

bool ParentControlService::IsUnlock() {
  // A config that cannot be read counts as a locked gate.
  auto config = _parentControlConfigRepository->Get();
  return config && config->Unlocked;
}

void ParentControlService::Complete() {
  _isInitialized = true;
  // Granted may be set before Initialize has made the operation, or more than once; an operation
  // already finished, even by failure, is left as it is.
  if (_initOperation && !_initOperation->IsComplete()) _initOperation->Success();
}

ParentControlService::Answers ParentControlService::Get() {
  return _parentControlRepository->Get().value_or(Answers{0, Gender::None});
}

const std::vector<int>& ParentControlService::GetYears() {
  if (!_years) {
    _years.emplace();
    // The current year is left out: in 2024 the list runs from 1900 to 2023, 124 entries. It is
    // built once and not extended if the year changes while the app runs.
    for (int year = kFirstYear, current = Answers::CurrentYear(); year < current; ++year) _years->push_back(year);
  }
  return *_years;
}

void ParentControlService::SaveYear(int year) {
  // Starting from the stored record keeps the gender when only the year changes.
  Answers answers = Get();
  answers.YearOfBirth = year;
  _parentControlRepository->Save(answers);
}

int ParentControlService::GetYear() { return Get().YearOfBirth; }

int ParentControlService::GetAge() { return Get().Age(); }

void ParentControlService::SetStep(Step step) {
  StepRecord record = _parentControlStepRepository->Get().value_or(StepRecord(Step::NotStarted));
  record.Step = step;
  _parentControlStepRepository->Save(record);
  // The step is saved first, so code resumed by the completed operation already reads Granted.
  if (step == Step::Granted) Complete();
}

Step ParentControlService::GetStep() {
  return _parentControlStepRepository->Get().value_or(StepRecord(Step::NotStarted)).Step;
}

Step ParentControlService::EvaluateNextStep() {
  Answers answers = Get();
  // The comparison is strict: with a limit of 12, age 12 gives ParentPermission and 13 gives
  // Granted. Without a year of birth the age is not consulted.
  return answers.HasYearOfBirth() && answers.Age() > kMaxAgeWithParent ? Step::Granted : Step::ParentPermission;
}

void ParentControlService::SaveGender(int gender) {
  Answers answers = Get();
  // The cast takes the number as it is, so callers must pass one that belongs to Gender.
  answers.Gender = static_cast<Gender>(gender);
  _parentControlRepository->Save(answers);
}

int ParentControlService::GetGender() { return static_cast<int>(Get().Gender); }

void ParentControlService::Sync() {
  if (Engine::Application::isEditor() || !IsUnlock()) return;
  // Read directly rather than through Get, whose default record would hide that nothing is stored.
  std::optional<Answers> answers = _parentControlRepository->Get();
  if (!answers || !answers->HasYearOfBirth()) {
    Engine::Log::Warning(Prefix("Sync") + "no answers are stored, nothing is sent");
    return;
  }
  if (!_syncHandler) _syncHandler.emplace(SyncChain::CreateChainFromType<IParentControlSyncHandler>());
  const auto& receivers = _syncHandler->handlers();
  for (std::size_t i = 0; i < receivers.size(); ++i) {
    // Caught per receiver, so one partner's failure does not keep the answers from the next. The
    // log counts from 1: index 0 of three is "receiver 1 of 3".
    try {
      receivers[i]->Handle(*answers);
    } catch (const std::exception& e) {
      Engine::Log::Error(Prefix("Sync") + "receiver " + std::to_string(i + 1) + " of " +
                         std::to_string(receivers.size()) + " failed: " + e.what());
    }
  }
}

}  // namespace Shared::Service::ParentControl
