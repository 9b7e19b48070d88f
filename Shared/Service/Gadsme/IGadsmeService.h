// The Gadsme audio-ad service a Gadsme source would play through. Nothing in this system
// implements it.
#pragma once

#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"

namespace Shared::Service::Gadsme {

class IGadsmeService : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  virtual bool IsAudioAdAvailable() const = 0;
  virtual void PlayAudioAd() = 0;
  virtual void Stop() = 0;
};

}  // namespace Shared::Service::Gadsme
