#include "FuzzSupport.h"

#include <stdlib.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/Resources.h"

namespace Fuzz {

namespace {

std::filesystem::path& Base() {
  static std::filesystem::path base;
  return base;
}

void RemoveBase() {
  std::error_code ignored;
  std::filesystem::remove_all(Base(), ignored);
}

}  // namespace

void Start() {
  if (!Base().empty()) return;
  // In memory where the system offers it: the stores flush every write, which on a disk would
  // slow the fuzzer to a crawl.
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  const std::filesystem::path parent =
      std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  std::string pattern = (parent / "gulpora-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  Base() = pattern;
  std::atexit(RemoveBase);
  std::filesystem::create_directories(Base() / "data");
  std::filesystem::create_directories(Base() / "resources");
  Engine::Files::SetDataFolder(Base() / "data");
  Engine::Resources::SetRoot(Base() / "resources");
  FreshRuntime();
}

void FreshRuntime() {
  // Kept until the next call; libFuzzer never returns to tear the last one down.
  static std::unique_ptr<Engine::Runtime> runtime;
  runtime.reset();
  runtime = std::make_unique<Engine::Runtime>();
}

const std::filesystem::path& EmptyDataFolder() {
  static const std::filesystem::path data = Base() / "data";
  for (const auto& entry : std::filesystem::directory_iterator(data)) std::filesystem::remove_all(entry.path());
  return data;
}

const std::filesystem::path& ResourcesRoot() {
  static const std::filesystem::path resources = Base() / "resources";
  return resources;
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace Fuzz
