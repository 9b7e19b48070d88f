// The audio-ad sources; the first member keeps its stored spelling.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Shared::Service::AudioAds {

enum class AudioAdSource { Odeoo = 0, AudioMob = 1, Gadsme = 2 };

}  // namespace Shared::Service::AudioAds

ENGINE_ENUM_NAMES(Shared::Service::AudioAds::AudioAdSource, Odeoo, AudioMob, Gadsme)
