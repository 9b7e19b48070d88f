// What every fuzz target shares: one runtime for the process, and a data folder and resources
// root of its own, so that a target reads and writes files as the app does without touching
// anything outside.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Fuzz {

// Once per process, from LLVMFuzzerInitialize: the runtime, the folders, the log off the console.
void Start();
// A new runtime in place of the current one: for targets whose stand-ins keep what each input
// did (their call logs would grow without end, and look like leaks to the fuzzer).
void FreshRuntime();
// The process's data folder, emptied.
const std::filesystem::path& EmptyDataFolder();
// The process's resources root; the project's own resources are not visible there.
const std::filesystem::path& ResourcesRoot();
// Writes `text` to `path` (created with its parent folders), replacing it.
void WriteFile(const std::filesystem::path& path, std::string_view text);

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace Fuzz

// Every target defines both.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
