// A panel laid out by anchors inside the screen (or its safe area, per platform setting) minus a
// banner-sized strip at the bottom: 50 dp, 90 on a tablet. It checks every frame and lays out
// again only when the safe area, the screen size or the orientation changed.
#pragma once

#include <array>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Shared::View::Ad {

struct PlatformSettings {
  bool respectSafeArea = false;
};

class ExcludeBannerAdArea : public Engine::Behaviour {
  ENGINE_COMPONENT("Shared.View.Ad.ExcludeBannerAdArea")

 public:
  // The editor's simulated device; read only while the editor flag is set.
  enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };
  static SimDevice Sim;
  // Normalised safe areas of the simulated devices, portrait first, landscape second.
  static const std::array<Engine::Rect, 2> NSA_iPhoneX;
  static const std::array<Engine::Rect, 2> NSA_iPhoneXsMax;
  static const std::array<Engine::Rect, 2> NSA_Pixel3XL_LSL;
  static const std::array<Engine::Rect, 2> NSA_Pixel3XL_LSR;

  Engine::RectTransform* Panel = nullptr;
  // What the last layout was computed for.
  Engine::Rect LastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};
  int LastScreenWidth = 0;
  int LastScreenHeight = 0;
  Engine::ScreenOrientation LastOrientation = Engine::ScreenOrientation::AutoRotation;
  // Set by the authors.
  bool ConformX = false;
  bool ConformY = true;
  bool Logging = false;
  PlatformSettings iOS;
  PlatformSettings android;

  void Awake() override;
  void Update() override;

  void Refresh();
  // The screen's safe area in pixels, or in the editor the simulated device's.
  Engine::Rect GetSafeArea() const;
  void ApplySafeArea(Engine::Rect r);

  float AdHeightInPixels() const { return _adHeightInPixels; }

 private:
  float _adHeight = 50.0f;
  float _adHeightInPixels = 0.0f;
  const PlatformSettings* _platformSettings = nullptr;
};

}  // namespace Shared::View::Ad

ENGINE_ENUM_NAMES(Shared::View::Ad::ExcludeBannerAdArea::SimDevice, None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL,
                  Pixel3XL_LSR)
