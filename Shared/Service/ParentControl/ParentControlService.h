// The parental age gate as a Hard start-up task: while the remote switch unlocks it and the stored
// step is not Granted, start-up shows the age-gate dialog and waits until the dialog grants.
//
// A stored record or remote switch that cannot be read counts as the default one (step
// NotStarted, gender None, year unknown, locked). Every edit reads the stored record, changes one
// field and saves it, since the repositories hand out copies.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/SequenceHandlerChain.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Repository/IJsonRepository.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"
#include "Shared/Entity/ParentControl/ParentControlConfig.h"
#include "Shared/Service/ParentControl/IParentControlService.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::ParentControl {

class ParentControlService final : public IParentControlService, public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.ParentControl.ParentControlService";
  static constexpr int kFirstYear = 1900;
  // A player older than this passes without a parent.
  static constexpr int kMaxAgeWithParent = 12;

  void Inject(Core::IoC::Resolver& resolver);

  bool IsInitialized() const override { return _isInitialized; }
  // The same operation on every call. Shows the dialog when the gate is unlocked and not yet
  // granted (pending until Granted), else succeeds at once. When the dialog cannot be shown at
  // all the operation fails, so that start-up is not held for ever.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;
  // The remote switch.
  bool IsUnlock();

  Entity::ParentControl::ParentControlEntity Get() override;
  const std::vector<int>& GetYears() override;
  void SaveYear(int year) override;
  int GetYear() override;
  int GetAge() override;
  void SetStep(Entity::ParentControl::Step step) override;
  Entity::ParentControl::Step GetStep() override;
  // A year of birth that was never given counts as a child's.
  Entity::ParentControl::Step EvaluateNextStep() override;
  void SaveGender(int gender) override;
  int GetGender() override;
  // Nothing in the editor, while locked, or before a year of birth is stored (logged). Each
  // receiver runs in its own guard: one that fails is logged and the others still run.
  void Sync() override;

 private:
  using Answers = Entity::ParentControl::ParentControlEntity;
  using StepRecord = Entity::ParentControl::ParentControlStepEntity;
  using SyncChain = Core::Handler::SequenceHandlerChain<const Answers&>;

  void Complete();

  Core::Repository::IJsonRepository<Answers>* _parentControlRepository = nullptr;
  Core::Repository::IJsonRepository<StepRecord>* _parentControlStepRepository = nullptr;
  Core::Repository::RemoteConfig::IRemoteConfigRepository<Entity::ParentControl::ParentControlConfig>*
      _parentControlConfigRepository = nullptr;
  std::optional<SyncChain> _syncHandler;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initOperation;
  bool _isInitialized = false;
  std::optional<std::vector<int>> _years;
};

}  // namespace Shared::Service::ParentControl
