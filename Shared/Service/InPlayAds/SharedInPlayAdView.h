// An ad view of the first in-play generation; the provider integration would set its readiness.
#pragma once

#include "Shared/Core/IoC/SharedBehaviour.h"

namespace Shared::Service::InPlayAds {

class ISharedInPlayAdView {
 public:
  virtual ~ISharedInPlayAdView() = default;
  virtual bool IsReady() const = 0;
};

class SharedInPlayAdView : public Core::IoC::SharedBehaviour, public ISharedInPlayAdView {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.SharedInPlayAdView")

 public:
  bool IsReady() const override { return _isReady; }
  void SetIsReady(bool ready) { _isReady = ready; }

 private:
  bool _isReady = false;
};

}  // namespace Shared::Service::InPlayAds
