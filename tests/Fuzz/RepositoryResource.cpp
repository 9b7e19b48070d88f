// The repositories' configuration resource ("Repository/RepositoryConfigurations"): parsed as the
// first repository lookup parses it, then every entry's key and default read in each form.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Platform/Engine/Json.h"
#include "Shared/Core/Repository/DefaultRepository.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = Fuzz::Text(data, size);
  Fuzz::WriteFile(Fuzz::ResourcesRoot() / "Repository" / "RepositoryConfigurations.json", text);
  std::optional<Shared::Core::Repository::DefaultRepository> repository;
  try {
    repository.emplace(false);
  } catch (const std::runtime_error&) {
    return 0;  // a missing or malformed resource
  }
  // The entries' own names, and two that no resource holds.
  std::vector<std::string> names = {"", "Fuzz.Missing"};
  if (std::optional<Engine::JsonValue> json = Engine::Json::Parse(text); json && json->is_object())
    for (const auto& [name, entry] : json->items()) names.push_back(name);
  for (const std::string& name : names) {
    try {
      repository->GetName(name);
    } catch (const std::logic_error&) {
      // an empty name, or a class without an entry
    }
    try {
      repository->GetBool(name);
      repository->GetString(name);
      repository->GetInt(name);
      repository->GetLong(name);
    } catch (const std::logic_error&) {
    }
  }
  return 0;
}
