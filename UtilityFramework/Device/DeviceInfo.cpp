/*
 * Mostly forwards to DeviceManager, adding the IPv4 filter, a separate identifier cache and the
 * settings screen.
 */
#include "UtilityFramework/Device/DeviceInfo.h"

#include <arpa/inet.h>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "UtilityFramework/Device/DeviceManager.h"

bool DeviceInfo::IsTallPhone() { return DeviceManager::IsTallPhone(); }

bool DeviceInfo::IsIpad() {
  const float ratio = DeviceManager::GetScreenRatio();
  // The limit lies just under 16:9: 1920 by 1080 gives 1.778 and fails, 2048 by 1536 gives 1.333
  // and passes. A ratio of 0 means a screen without a size.
  return ratio > 0.0f && ratio <= 1.775f;
}

bool DeviceInfo::HasInternet() { return DeviceManager::IsInternetAvailable(); }

std::vector<std::string> DeviceInfo::GetLocalIPAddress() {
  std::vector<std::string> addresses;
  for (const std::string& address : Engine::Device::hostAddresses()) {
    in_addr parsed{};
    // inet_pton returns 1 only for a valid dotted IPv4 address, so IPv6 entries are dropped.
    if (inet_pton(AF_INET, address.c_str(), &parsed) == 1) addresses.push_back(address);
  }
  return addresses;
}

std::string DeviceInfo::GetUDID() {
  if (_deviceUDID.empty()) _deviceUDID = DeviceManager::GetUDID();
  return _deviceUDID;
}

void DeviceInfo::OpenDeviceWifiSetting() {
  try {
    Sdk::Android::Bridge::Current().StartActivity({std::string(Sdk::Android::kActionWifiSettings)});
  } catch (const Sdk::Android::BridgeError& e) {
    Engine::Log::Error(std::string("DeviceInfo->OpenDeviceWifiSetting: ") + e.what());
  }
}
