// Facts of the device the app runs on: identifier, memory, processors, job workers, network
// reachability and the host's name and addresses. Per runtime, with plausible phone defaults;
// tests and the device profile set them.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/TypeName.h"

namespace Engine {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// A plain copyable value, which lets DeviceProfile::Apply edit a copy and move it back whole once
// every check has passed. The initialisers are what a runtime reports until a setter or a profile
// changes them.
struct DeviceState {
  std::string uniqueIdentifier = "6a1f0c9e4b2d4e7a9c3b8d5f1e0a7c24";
  int systemMemorySize = 4096;    // MB
  int graphicsMemorySize = 1024;  // MB
  int processorCount = 8;
  std::string processorType = "ARM64 FP ASIMD AES";
  int processorFrequency = 2400;  // MHz
  // The upper bound SetJobWorkerCount clamps to. It is stored on its own and not computed from
  // processorCount, so changing one leaves the other as it was.
  int jobWorkerMaximumCount = 7;
  int jobWorkerCount = 7;
  NetworkReachability internetReachability = NetworkReachability::ViaLocalAreaNetwork;
  std::string hostName = "localhost";
  std::vector<std::string> hostAddresses = {"127.0.0.1"};

  // Pairs each JSON key with the member it fills. A field added to the struct also needs an entry
  // here before a device profile can set it.
  static constexpr auto JsonFields() {
    return std::tuple{Json::Field("uniqueIdentifier", &DeviceState::uniqueIdentifier),
                      Json::Field("systemMemorySize", &DeviceState::systemMemorySize),
                      Json::Field("graphicsMemorySize", &DeviceState::graphicsMemorySize),
                      Json::Field("processorCount", &DeviceState::processorCount),
                      Json::Field("processorType", &DeviceState::processorType),
                      Json::Field("processorFrequency", &DeviceState::processorFrequency),
                      Json::Field("jobWorkerMaximumCount", &DeviceState::jobWorkerMaximumCount),
                      Json::Field("jobWorkerCount", &DeviceState::jobWorkerCount),
                      Json::Field("internetReachability", &DeviceState::internetReachability),
                      Json::Field("hostName", &DeviceState::hostName),
                      Json::Field("hostAddresses", &DeviceState::hostAddresses)};
  }
};

class Device {
 public:
  // Gives direct write access to the current runtime's state, without the checks of the setters
  // below: code that writes through it has to keep the identifier non-empty and the worker count
  // in range itself.
  static DeviceState& state();

  // Never empty: an empty one is refused (logged).
  static const std::string& deviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string id);
  static int systemMemorySize();
  static int graphicsMemorySize();
  static int processorCount();
  static const std::string& processorType();
  static int processorFrequency();
  static int jobWorkerMaximumCount();
  static int jobWorkerCount();
  // Clamped to 0..jobWorkerMaximumCount.
  static void SetJobWorkerCount(int count);
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
  // Like the other string and list accessors, returns a reference into the live state. Applying a
  // device profile assigns over that state, so copy the value if it must stay the same beyond
  // that.
  static const std::string& hostName();
  static const std::vector<std::string>& hostAddresses();
};

}  // namespace Engine

// Lists the enumerators a second time, so a new one has to be added here as well as in the enum to
// have a name.
ENGINE_ENUM_NAMES(Engine::NetworkReachability, NotReachable, ViaCarrierData, ViaLocalAreaNetwork)
