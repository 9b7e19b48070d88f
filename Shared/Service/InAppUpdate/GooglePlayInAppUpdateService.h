// The in-app update through the store's update service. A request is allowed when the remote
// switch is on and every update precondition passes (the preconditions are asked only when the
// switch is on); it then checks for an update and takes the immediate flow (the app's version
// code below the remote minimum) or the flexible one (a background download, then the install
// once the player confirms), or resumes a download or install begun in an earlier run. Each step
// runs as a routine on the shared routine host and writes its state and progress into the one
// operation, which is held from the allowed request until a failure clears it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Routine.h"
#include "Platform/Sdk/Play/AppUpdate.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Validator/ValidatorChain.h"
#include "Shared/Entity/InAppUpdate/InAppUpdateConfig.h"
#include "Shared/Repository/InAppUpdate/InAppUpdateConfigRepository.h"
#include "Shared/Service/InAppUpdate/IInAppUpdateService.h"

namespace Shared::Service::InAppUpdate {

class GooglePlayInAppUpdateService final : public IInAppUpdateService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.InAppUpdate.GooglePlayInAppUpdateService";
  // The reason of a refused request, whichever rule refused it.
  static constexpr std::string_view kLocked = "!c.Unlocked";
  static constexpr std::string_view kNoRoutineHost = "SharedRoutineServiceExtensions: no routine host";

  GooglePlayInAppUpdateService() = default;
  ~GooglePlayInAppUpdateService() override;
  GooglePlayInAppUpdateService(const GooglePlayInAppUpdateService&) = delete;
  GooglePlayInAppUpdateService& operator=(const GooglePlayInAppUpdateService&) = delete;

  // Also builds the chain of the update preconditions.
  void Inject(Core::IoC::Resolver& resolver);

  // A missing remote rule reads as locked. Without a routine host the allowed operation fails at
  // once.
  std::shared_ptr<Core::Async::IAsyncOperation<UpdateProcess>> HandleNewVersionIfExisted() override;
  bool ConfirmUpdateByUser() override;

 private:
  using Operation = std::shared_ptr<Core::Async::SharedAsyncOperation<UpdateProcess>>;

  // The steps; each takes the operation it works for.
  Engine::Routine JumpInCheckForUpdateState(Operation op, Entity::InAppUpdate::InAppUpdateConfig config);
  Engine::Routine JumpInImmediateUpdateState(Operation op, Sdk::Play::AppUpdateInfo info);
  Engine::Routine JumpInFlexibleUpdateState(Operation op, Sdk::Play::AppUpdateInfo info);
  Engine::Routine HandleResumeUpdate(Operation op, Sdk::Play::AppUpdateInfo info);
  Engine::Routine TrackFlexibleProgress(Operation op);
  Engine::Routine JumpInUserActionRequiredState(Operation op);
  Engine::Routine JumpInCompleteUpdateState(Operation op);
  // The operation's data in the failed state, the operation failed with fromState + " " + reason
  // (the reason alone without fromState), and the slot cleared, so that a later request starts over.
  void JumpInFailedState(const Operation& op, std::string_view fromState, std::string_view reason);

  // Polling waits of one second of real time; awaiting restarts it.
  Engine::WaitRealtime _waitSeconds{1.0f};
  Repository::InAppUpdate::InAppUpdateConfigRepository* _configRepository = nullptr;
  std::optional<Core::Validator::ValidatorChain<>> _validators;
  std::unique_ptr<Sdk::Play::AppUpdateManager> _appUpdateManager;
  Operation _updateOperation;
  Engine::RoutineHandle _routine;
};

}  // namespace Shared::Service::InAppUpdate
