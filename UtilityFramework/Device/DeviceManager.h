// Device tests (memory and processor class, screen shape) and the start-up guard that lowers frame
// rate, physics and graphics settings on weak devices. The tests and the guard are static; the
// behaviour itself, kept across scene loads, carries the frame-rate display switch.
#pragma once

#include <string>
#include <string_view>

#include "UtilityFramework/Singleton/PersistenceBehaviour.h"

class DeviceManager : public PersistenceBehaviour<DeviceManager> {
  ENGINE_COMPONENT("DeviceManager")

 public:
  static constexpr float RAM_6G = 6144.0f;  // MB
  static constexpr int CONST_MB = 1048576;  // bytes in a megabyte
  // The stored preference that caches the device identifier.
  static constexpr std::string_view kUdidKey = "didu";

  // Logs the device facts, then sets 60 frames per second on a capable device, or lowers every
  // setting a weak one cannot afford. The app calls it once, before the first scene.
  static void ApplyGuards();

  // System memory <= 3072 MB, graphics memory <= 512 MB, fewer than 5 processors, or a processor
  // clock <= 1500 MHz.
  static bool IsLowEndDevice();
  // System memory below 6 GB.
  static bool IsMediumDevice();
  // Long side at least twice the short side.
  static bool IsTallPhone();
  // A diagonal above 6.5 inches and a long side less than twice the short one; a screen of
  // unknown dpi (0 or less) is not a tablet.
  static bool IsTablet();
  // Long side over short side; 0 for a screen without a size.
  static float GetScreenRatio();
  // 16/9 when the screen is taller than wide, else 9/16.
  static float GetFullHDRatio();
  // 0 at 16:9, 1 at 19.5:9 and beyond.
  static float GetPhoneScaleRatio();
  static bool IsInternetAvailable();
  // The first IPv4 address of the device's host entry, or "".
  static std::string GetLocalIPAddress();
  // The device identifier, cached in memory and under "didu" in the stored preferences.
  static std::string GetUDID();
  // For tests: forgets the cached identifier, as a new process would.
  static void ResetCache() { sDeviceUDID.clear(); }

  // The game calls it; there is nothing to prepare.
  void Init() {}
  // Does nothing.
  void LogMemoryUsage() {}
  // Switches that nothing reads.
  bool showFPS() const { return _showFPS; }
  void SetShowFPS(bool show) { _showFPS = show; }
  bool autoAdjustQuality() const { return _autoAdjustQuality; }
  void SetAutoAdjustQuality(bool adjust) { _autoAdjustQuality = adjust; }
  int LOW_FPS_THRESHOLD() const { return _lowFpsThreshold; }
  void SetLOW_FPS_THRESHOLD(int fps) { _lowFpsThreshold = fps; }
  // 1 / the measured frame time. Nothing measures it, so at a frame time of 0 this is positive
  // infinity (without a division by zero).
  float GetFPS() const;
  void OpenUrl(std::string url);
  // One quality level lower, down to 0.
  void OnLowFPS();

 private:
  static inline std::string sDeviceUDID;
  bool _showFPS = false;
  bool _autoAdjustQuality = false;
  int _lowFpsThreshold = 30;
  float _deltaTime = 0.0f;
};
