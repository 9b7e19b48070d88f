// The remote-config server values file (the app's --remote-config FILE) as anyone may write it:
// loaded, fetched and activated as the start-up does, then every value read.
#include <chrono>
#include <stdexcept>

#include "FuzzSupport.h"
#include "Platform/Sdk/Firebase/RemoteConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = Fuzz::EmptyDataFolder() / "remote-config.json";
  Fuzz::WriteFile(file, Fuzz::Text(data, size));
  auto& config = Sdk::Firebase::RemoteConfig::DefaultInstance();
  try {
    config.LoadServerValues(file);
  } catch (const std::runtime_error&) {
    return 0;  // refused with a message naming the file
  }
  config.SetFetchAnswer({.delayFrames = 0});
  config.SetActivateAnswer({.delayFrames = 0});
  config.FetchAsync(std::chrono::seconds(0));
  config.ActivateAsync();
  for (const auto& [key, value] : config.AllValues()) config.GetValue(key);
  return 0;
}
