// The stored preferences: int, float and string values by key, each key holding one type (a get
// of another type returns the default). Changes stay in memory until Save(), which writes the one
// file "prefs.json" in the data folder atomically, and only when something changed. A damaged
// file is logged and read as empty. Process-wide, over the current data folder: pointing Files
// at another folder gives that folder's store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Prefs {
 public:
  static constexpr std::string_view kFileName = "prefs.json";

  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the file when something changed since the last write; false (logged) when the write
  // failed, and the changes stay pending for the next Save.
  static bool Save();

  // For tests: forgets unsaved changes and reads the file again, as after a restart.
  static void Reload();
  // Files written since the store was (re)loaded.
  static std::uint64_t writeCount();
};

}  // namespace Engine
