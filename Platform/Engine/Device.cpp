/*
 * Serves device facts from a module of the current runtime, which holds one DeviceState. Every
 * accessor goes through state(), so the values read belong to whichever runtime is current at the
 * call. The two setters that guard a rule, for the identifier and the worker count, apply it
 * before they write.
 */
#include "Platform/Engine/Device.h"

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace {
struct DeviceModule final : RuntimeModule {
  explicit DeviceModule(Runtime&) {}
  DeviceState state;
};
}  // namespace

DeviceState& Device::state() { return Runtime::Current().Module<DeviceModule>().state; }

const std::string& Device::deviceUniqueIdentifier() { return state().uniqueIdentifier; }
void Device::SetDeviceUniqueIdentifier(std::string id) {
  if (id.empty()) {
    Log::Error("Device: the unique identifier cannot be empty");
    return;
  }
  state().uniqueIdentifier = std::move(id);
}
int Device::systemMemorySize() { return state().systemMemorySize; }
int Device::graphicsMemorySize() { return state().graphicsMemorySize; }
int Device::processorCount() { return state().processorCount; }
const std::string& Device::processorType() { return state().processorType; }
int Device::processorFrequency() { return state().processorFrequency; }
int Device::jobWorkerMaximumCount() { return state().jobWorkerMaximumCount; }
int Device::jobWorkerCount() { return state().jobWorkerCount; }
void Device::SetJobWorkerCount(int count) {
  DeviceState& s = state();
  // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
  // bounds. With a maximum of 7, 12 becomes 7 and -3 becomes 0; with a maximum of -1 every count
  // becomes 0.
  s.jobWorkerCount = std::clamp(count, 0, std::max(0, s.jobWorkerMaximumCount));
}
NetworkReachability Device::internetReachability() { return state().internetReachability; }
void Device::SetInternetReachability(NetworkReachability reachability) { state().internetReachability = reachability; }
const std::string& Device::hostName() { return state().hostName; }
const std::vector<std::string>& Device::hostAddresses() { return state().hostAddresses; }

}  // namespace Engine
