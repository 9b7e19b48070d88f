// Haptic feedback presets, gated by the profile's vibration setting; kept across scene loads.
#pragma once

#include "Platform/Engine/TypeName.h"
#include "UtilityFramework/Singleton/PersistenceBehaviour.h"

// The haptics library's preset numbering.
enum class EHapticType {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = -1,
};

ENGINE_ENUM_NAMES(EHapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                  RigidImpact, SoftImpact, None)

class VibrateManager : public PersistenceBehaviour<VibrateManager> {
  ENGINE_COMPONENT("VibrateManager")

 public:
  // MB.
  static constexpr int LOW_RAM_AMOUNT = 6144;

  // Sets the library's switch to the profile's vibrate setting, then plays the preset (felt only
  // while the switch is on). None plays nothing.
  static void Haptic(EHapticType type);
  // System memory below LOW_RAM_AMOUNT.
  static bool IsLowRam();
};
