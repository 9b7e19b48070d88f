// The parental age gate: the stored answers (year of birth, gender) and the step reached, the
// start-up task that holds the start-up until the gate is passed, and the hand-over of the answers
// to the ad partners.
#pragma once

#include <vector>

#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Entity/ParentControl/ParentControlEntity.h"
#include "Shared/Entity/ParentControl/ParentControlStepEntity.h"

namespace Shared::Service::ParentControl {

class IParentControlService : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.ParentControl.IParentControlService";

  // The stored answers; a default record when none can be read.
  virtual Entity::ParentControl::ParentControlEntity Get() = 0;
  // The years a player may pick, ascending: 1900 up to the year before the current one.
  virtual const std::vector<int>& GetYears() = 0;
  virtual void SaveYear(int year) = 0;
  virtual int GetYear() = 0;
  virtual int GetAge() = 0;
  // Granted completes the start-up task.
  virtual void SetStep(Entity::ParentControl::Step step) = 0;
  virtual Entity::ParentControl::Step GetStep() = 0;
  // Granted for a player older than 12, else ParentPermission.
  virtual Entity::ParentControl::Step EvaluateNextStep() = 0;
  virtual void SaveGender(int gender) = 0;
  // The stored gender's number; -1 (None) when nothing can be read.
  virtual int GetGender() = 0;
  // Passes the stored answers to the ad partners' receivers, when the gate is unlocked.
  virtual void Sync() = 0;
};

}  // namespace Shared::Service::ParentControl
