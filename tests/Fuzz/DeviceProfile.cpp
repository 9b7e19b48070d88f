// A device profile file (the app's --device-profile FILE) as anyone may write it: applied all or
// nothing to the runtime's device facts.
#include "Platform/Engine/DeviceProfile.h"

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Engine::DeviceProfile::Apply(Fuzz::Text(data, size));
  return 0;
}
