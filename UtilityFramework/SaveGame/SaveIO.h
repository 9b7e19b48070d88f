// The save store: two registries of records, each written as one scrambled JSON file in the data
// folder and read back into the records. Main thread only; every access is synchronous.
//
// A file holds the UTF-8 text of the outer document {"_keyValues": [names], "_keys": [names],
// "_values": [record JSON texts]} (in registration order), every byte XOR-ed with the device's
// unique identifier. Before each write the previous file moves to "_" + name; reading tries the
// file, then "_" + name, then "__" + name, and takes the first that reads.
//
// The profile is never lost to damage: a record whose text does not read is taken from the next
// copy that holds a readable one; a file that held unreadable data is never moved over the
// backup; and where no copy of some data reads, the first save after the load keeps the damaged
// file aside as "__" + name (unless an earlier one is kept there) before the new profile is
// written.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Utils/Boxed.h"
#include "UtilityFramework/SaveGame/ISaveData.h"
#include "UtilityFramework/SaveGame/SerializableDictionary.h"
#include "UtilityFramework/Singleton/SingletonSimple.h"

class SaveIO : public SingletonSimple<SaveIO> {
 public:
  static constexpr std::string_view kFullName = "SaveIO";
  static constexpr std::string_view MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
  static constexpr std::string_view OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";
  // The stored preference that keeps the scrambling key of an install whose device reports no
  // identifier.
  static constexpr std::string_view kInstallIdKey = "SaveIO.InstallId";

  // Save name to record; in memory only. The registry shares each record with its owner.
  using SaveGameDictionary = SerializableDictionary<std::string, std::shared_ptr<ISaveData>>;
  // Save name to the record's JSON text: the outer document of a save file.
  using LoadGameDictionary = SerializableDictionary<std::string, std::optional<std::string>>;
  // Declared callback types that nothing uses.
  using ObjectDataCallback = std::function<Shared::Utils::Boxed()>;
  using StringDataCallback = std::function<void(const std::string& data)>;

  // Puts the record under `name`, replacing one registered under that name.
  void RegisterMandatoryData(const std::string& name, std::shared_ptr<ISaveData> data);
  void RegisterOptionalData(const std::string& name, std::shared_ptr<ISaveData> data);
  const SaveGameDictionary& mandatoryRegistry() const { return mMandatory; }
  const SaveGameDictionary& optionalRegistry() const { return mOptional; }

  // Writes the chosen registries to their files. False when one could not be written (logged;
  // the previous save stays readable).
  bool Save(bool mandatory, bool optional);
  // Whether the latest Save left something it was asked to write unwritten.
  bool lastSaveFailed() const { return _lastSaveFailed; }
  // Reads the chosen files and hands every registered record its stored text ("" when there is
  // none). A record whose text does not read is taken from the backups' copies; when none reads
  // it is logged and keeps its data (a new profile); the others still load.
  void Load(bool mandatory, bool optional);

  // Scrambles `data` in place and writes it; with `hasBackup` the previous file first moves to
  // "_" + name, unless it held data that does not read (then it is replaced where it is, and kept
  // aside first when the last load found no readable copy of that data). False (logged) on
  // failure.
  bool SaveToFile(std::string_view fileName, std::vector<std::uint8_t>& data, bool hasBackup);
  // Reads and unscrambles the file, else its "_" backup. `hasBackup` has no effect.
  bool LoadFromFile(std::string_view fileName, std::vector<std::uint8_t>& data, bool hasBackup);
  bool LoadMandatoryFile(std::vector<std::uint8_t>& data);
  bool SaveToMandatoryFile(std::vector<std::uint8_t>& data);

  // Base64 of the scrambled UTF-8 bytes of `text`.
  std::string StringToEncryptBase64(std::string_view text);
  // The unscrambled text of Base64 `base64`; "" (logged) when it is not Base64.
  std::string EncryptBase64ToString(std::string_view base64);

  // Deletes the file and its backups; false (logged) when one could not be deleted.
  bool DeleteSave(std::string_view fileName);
  // Deletes both files, then empties both registries.
  void DeleteAll();

  // XOR with the scrambling key: the UTF-8 device identifier, read at every call.
  static void SimpleEncrypt(std::vector<std::uint8_t>& bytes);

 private:
  // The device identifier, or, when the device reports none, the install's own key (made once
  // and kept in the stored preferences) so that the scramble never runs with an empty key.
  std::string ScrambleKey();
  // The unscrambled bytes of one file; none when it is missing or cannot be read.
  static std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& file);
  // The outer document of one file; none when it is missing, unreadable or does not parse.
  static std::optional<LoadGameDictionary> ReadDocument(const std::string& file, bool logProblems);
  bool SaveRegistry(const SaveGameDictionary& registry, std::string_view fileName);
  void LoadRegistry(const SaveGameDictionary& registry, std::string_view fileName);

  // What the last load learnt about the copies of one save file, for the saves that follow.
  struct Copies {
    // The main file holds data that does not read, so it must not become the backup.
    bool mainDamaged = false;
    // The damaged file to keep aside as "__" + name before the next write, because some of its
    // data read from no copy; empty when there is none.
    std::string keepAside;
  };
  // Moves the file the last load marked aside, once. False when the move failed (the damaged
  // file then stays where it is, and the save does not replace it).
  bool KeepDamagedCopyAside(const std::string& name, Copies& copies);

  SaveGameDictionary mMandatory;
  SaveGameDictionary mOptional;
  std::map<std::string, Copies, std::less<>> _copies;
  bool _lastSaveFailed = false;
  bool _loggedMissingIdentifier = false;
};
