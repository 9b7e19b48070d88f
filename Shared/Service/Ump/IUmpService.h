// Privacy consent: the start-up consent run (Initialize), the settings screen's re-opening of the
// form, the stored consent values and their push to the partner SDKs, and the US do-not-sell
// choice.
#pragma once

#include <memory>

#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Entity/Ump/UmpEntity.h"

namespace Shared::Service::Ump {

class IUmpService : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.IUmpService";

  // Stores "1YNN" when no US-privacy string is stored.
  virtual void InitUsPrivacyIfNotExisted() = 0;
  // Hands the stored consent values to every consent receiver.
  virtual void Sync() = 0;
  // Whether the consent status is Required or Obtained, so that the form can be shown again.
  virtual bool CanEdit() = 0;
  // Shows the form again; the running edit's operation while one runs.
  virtual std::shared_ptr<Core::Async::IAsyncOperation<>> Edit() = 0;
  // The stored consent values, read now.
  virtual Entity::Ump::UmpEntity Get() = 0;
  // The remote switch; true without a validator.
  virtual bool IsEnable() = 0;
  // Stores "1YYN" (turned on: do not sell) or "1YNN"; when that changed the stored string, syncs
  // and returns true.
  virtual bool UpdateUsPrivacyValue(bool isTurnOn) = 0;
  // Whether the stored US-privacy string is "1YYN".
  virtual bool IsTurnOn() = 0;
};

}  // namespace Shared::Service::Ump
