// Build flags of the Android build and device helpers: screen shape, network, addresses, the
// device identifier and the system's Wi-Fi settings screen.
#pragma once

#include <string>
#include <vector>

class DeviceInfo {
 public:
  static constexpr bool IsAndroid() { return true; }
  static constexpr bool IsIOS() { return false; }
  static constexpr bool IsWebGL() { return false; }
  static constexpr bool IsDevelopment() { return false; }
  static constexpr bool IsNoAds() { return false; }
  static constexpr bool IsTestIAP() { return false; }
  static constexpr bool IsNoTracking() { return false; }

  static bool IsTallPhone();
  // Long side at most 1.775 times the short side: a screen close to 4:3 or 16:10.
  static bool IsIpad();
  static bool HasInternet();
  // Every IPv4 address of the device's host entry, in order.
  static std::vector<std::string> GetLocalIPAddress();
  // As DeviceManager::GetUDID, with a cache of its own.
  static std::string GetUDID();
  // For tests: forgets the cached identifier.
  static void ResetCache() { _deviceUDID.clear(); }
  // Asks the current activity to show the Wi-Fi settings; a failure on the Java side is logged.
  static void OpenDeviceWifiSetting();

 private:
  static inline std::string _deviceUDID;
};
