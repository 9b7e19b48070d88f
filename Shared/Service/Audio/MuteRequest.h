// A named mute request: sound stays off while any request is held.
#pragma once

#include <string>
#include <utility>

#include "Shared/Service/Audio/IAudioService.h"

namespace Shared::Service::Audio {

class MuteRequest final : public IMuteRequest {
 public:
  explicit MuteRequest(std::string name) : _name(std::move(name)) {}
  const std::string& Name() const override { return _name; }

 private:
  std::string _name;
};

}  // namespace Shared::Service::Audio
