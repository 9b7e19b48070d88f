// The haptic-feedback library's stand-in: preset vibrations behind one global switch. Nothing
// vibrates; every play made while haptics are enabled is recorded. Per runtime.
#pragma once

#include <vector>

#include "Platform/Engine/TypeName.h"

namespace Engine {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

struct HapticPlay {
  HapticPreset preset = HapticPreset::Selection;
  double time = 0.0;  // real time since start-up
};

class Haptics {
 public:
  // On by default; while off, plays do nothing and are not recorded.
  static bool enabled();
  static void SetEnabled(bool enabled);
  static void Play(HapticPreset preset);

  static const std::vector<HapticPlay>& plays();
  static void ClearPlays();
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::HapticPreset, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                  RigidImpact, SoftImpact)
