// The Adverty 5 in-play ads: the provider base, which finds its raw image when it starts, and its
// two UI classes, whose templates live under "Shared/Adverty5/".
#pragma once

#include <string>

#include "Platform/Engine/UI/RawImage.h"
#include "Shared/Service/InPlayAds/AbstractInPlayAd.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "Shared/Utilities/SharedLogTag.h"

namespace Shared::Service::InPlayAds {

class Adverty5InPlayAd : public AbstractInPlayAd, public Utilities::ISharedUtility, public Utilities::ISharedLogTag {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.Adverty5InPlayAd")

 public:
  bool IsReady() const override { return _isReady; }
  void SetIsReady(bool ready) override { _isReady = ready; }
  std::string LogTag() const override { return std::string(Utilities::SharedLogTag::InPlayAdsNAdverty); }
  void Start() override { _rawImage = GetComponent<Engine::RawImage>(); }

  Engine::RawImage* RawImage() const { return _rawImage.Get(); }

 private:
  bool _isReady = false;
  Engine::Ref<Engine::RawImage> _rawImage;
};

class UIAdvertyFive320x50 final : public Adverty5InPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.UIAdvertyFive320x50")
};
class UIAdvertyFive510x600 final : public Adverty5InPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.UIAdvertyFive510x600")
};

}  // namespace Shared::Service::InPlayAds
