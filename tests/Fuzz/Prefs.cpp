// The stored preferences file ("prefs.json" in the data folder) as a phone's disk may hold it:
// read, each kind of value asked for, a change saved and the file read again.
#include "Platform/Engine/Prefs.h"

#include <string>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = Fuzz::EmptyDataFolder();
  Fuzz::WriteFile(folder / Engine::Prefs::kFileName, Fuzz::Text(data, size));
  Engine::Prefs::Reload();
  for (const char* key : {"level", "session", "game_end_tracked", ""}) {
    if (!Engine::Prefs::HasKey(key)) continue;
    Engine::Prefs::GetInt(key);
    Engine::Prefs::GetFloat(key);
    Engine::Prefs::GetString(key);
  }
  Engine::Prefs::SetInt("level", 2);
  Engine::Prefs::Save();
  Engine::Prefs::Reload();
  return 0;
}
