/*
 * Turns registered records into scrambled JSON files and back, with older copies to fall back on.
 * A save gathers the records' texts in one outer document, scrambles it and writes it once the
 * former file has moved to its backup name. A load tries the copies from newest to oldest and
 * feeds the records one by one. Both share _copies: a load notes there which files are damaged,
 * and the next save of that file consults the notes before it moves or replaces anything.
 */
#include "UtilityFramework/SaveGame/SaveIO.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Prefs.h"
#include "Platform/Engine/Random.h"
#include "UtilityFramework/Utils/Base64Text.h"

using Engine::Files;
using Engine::Log;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The file, then its backups, in the order Load tries them.
std::vector<std::string> Candidates(std::string_view fileName) {
  std::string name(fileName);
  return {name, "_" + name, "__" + name};
}

}  // namespace

void SaveIO::RegisterMandatoryData(const std::string& name, std::shared_ptr<ISaveData> data) {
  mMandatory.Set(name, std::move(data));
}

void SaveIO::RegisterOptionalData(const std::string& name, std::shared_ptr<ISaveData> data) {
  mOptional.Set(name, std::move(data));
}

// ---------------------------------------------------------------- saving

bool SaveIO::Save(bool mandatory, bool optional) {
  bool saved = true;
  if (mandatory) {
    try {
      // An empty mandatory registry counts as a failure, since writing it would put a document
      // without records in place of the save. An empty optional registry is just skipped.
      if (mMandatory.Empty()) {
        Log::Error("checkValid=False");
        saved = false;
      } else {
        saved = SaveRegistry(mMandatory, MANDATORY_SAVE_NAME);
      }
    } catch (const std::exception& e) {
      Log::Error(std::string("SaveIO.Save: ") + e.what());
      saved = false;
    }
  }
  if (optional && !mOptional.Empty()) {
    try {
      // SaveRegistry stands left of && so that the optional file is still written after the
      // mandatory half failed.
      saved = SaveRegistry(mOptional, OPTIONAL_SAVE_NAME) && saved;
    } catch (const std::exception& e) {
      Log::Error(std::string("SaveIO.Save: ") + e.what());
      saved = false;
    }
  }
  _lastSaveFailed = !saved;
  return saved;
}

// A record's JSON is stored as a string inside the outer JSON, so one that does not read leaves
// the others usable. If GetData throws, the exception reaches Save before any file is touched.
bool SaveIO::SaveRegistry(const SaveGameDictionary& registry, std::string_view fileName) {
  LoadGameDictionary document;
  for (const auto& [name, data] : registry) document.Set(name, Engine::Json::Dump(data->GetData()));
  std::vector<std::uint8_t> bytes = Bytes(Engine::Json::Dump(Engine::Json::To(document)));
  return SaveToFile(fileName, bytes, true);
}

// The order matters: keep the damaged copy aside, move the main file to the backup, scramble,
// write. A failed step skips the later ones, so a failed move never leads to overwriting the main
// file.
bool SaveIO::SaveToFile(std::string_view fileName, std::vector<std::uint8_t>& data, bool hasBackup) {
  const std::string name(fileName);
  const std::string backup = "_" + name;
  Copies& copies = _copies[name];
  bool saved = KeepDamagedCopyAside(name, copies);
  if (saved && hasBackup && Files::Exists(name)) {
    // Only a file that reads becomes the backup: the backup is what a load falls back on.
    if (!copies.mainDamaged && ReadDocument(name, false))
      saved = Files::Move(name, backup);
    else
      Log::Warning("SaveIO: '" + name + "' holds data that does not read; it is replaced where it is and the backup '" +
                   backup + "' is kept");
  }
  if (saved) {
    // This changes the caller's buffer, which stays scrambled afterwards, so another save needs
    // fresh plain data.
    SimpleEncrypt(data);
    saved = Files::WriteAllBytes(name, data);
  }
  if (!saved) {
    Log::Error("SaveIO: '" + name + "' was not saved; the previous save stays where it was");
    return false;
  }
  copies.mainDamaged = false;
  return true;
}

bool SaveIO::KeepDamagedCopyAside(const std::string& name, Copies& copies) {
  const std::string kept = "__" + name;
  // This refers into copies, so clearing keepAside also empties file; clear it after the last use
  // of file.
  const std::string& file = copies.keepAside;
  if (file.empty() || file == kept || !Files::Exists(file)) {
    copies.keepAside.clear();
    return true;
  }
  // The earlier kept copy wins. A damaged main file then keeps its mainDamaged flag, and
  // SaveToFile replaces it in place without touching the backup.
  if (Files::Exists(kept)) {
    Log::Warning("SaveIO: '" + kept + "' already keeps an earlier damaged copy; the damaged '" + file +
                 "' is not kept");
  } else {
    // A failed move fails the save, so the damaged file is not replaced before it is kept.
    if (!Files::Move(file, kept)) return false;
    Log::Warning("SaveIO: kept the damaged '" + file + "' as '" + kept + "'");
    // The main name is free now, so the flag would describe no file. Moving a backup aside leaves
    // the flag alone.
    if (file == name) copies.mainDamaged = false;
  }
  copies.keepAside.clear();
  return true;
}

bool SaveIO::SaveToMandatoryFile(std::vector<std::uint8_t>& data) {
  return SaveToFile(MANDATORY_SAVE_NAME, data, true);
}

// ---------------------------------------------------------------- loading

void SaveIO::Load(bool mandatory, bool optional) {
  if (mandatory) LoadRegistry(mMandatory, MANDATORY_SAVE_NAME);
  if (optional) LoadRegistry(mOptional, OPTIONAL_SAVE_NAME);
}

// Finds the newest copy that parses, feeds the records from it and from older copies where needed,
// then leaves the outcome in _copies. For example, if record "a" throws on the main file's text
// but accepts the backup's, the other records still come from the main file, mainDamaged becomes
// true and keepAside stays empty.
void SaveIO::LoadRegistry(const SaveGameDictionary& registry, std::string_view fileName) {
  const std::vector<std::string> files = Candidates(fileName);
  // Each copy is read when first needed: the backups only when the newer copies fall short.
  struct Copy {
    bool read = false;
    bool exists = false;
    bool damaged = false;
    std::optional<LoadGameDictionary> document;
  };
  std::vector<Copy> copies(files.size());
  auto document = [&](std::size_t i) -> const LoadGameDictionary* {
    Copy& copy = copies[i];
    if (!copy.read) {
      // Set before the attempt, so a copy that fails is read and logged once, not once per record.
      copy.read = true;
      copy.exists = Files::Exists(files[i]);
      if (copy.exists) copy.document = ReadDocument(files[i], true);
      copy.damaged = copy.exists && !copy.document;
    }
    return copy.document ? &*copy.document : nullptr;
  };
  // The first copy that reads as a whole gives every record its text; a record whose text there
  // does not read takes the next copy's.
  std::optional<std::size_t> primary;
  for (std::size_t i = 0; i < files.size() && !primary; ++i)
    if (document(i)) primary = i;
  if (primary && *primary > 0) Log::Warning("SaveIO: read the backup '" + files[*primary] + "'");

  std::vector<std::string> lost;
  // A record may register others while it loads; they wait for the next load.
  const std::vector<std::pair<std::string, std::shared_ptr<ISaveData>>> records(registry.begin(), registry.end());
  for (const auto& [name, record] : records) {
    bool loaded = false;
    // Without a primary the start equals files.size(), so the loop is skipped and the record
    // starts anew below.
    for (std::size_t i = primary.value_or(files.size()); i < files.size() && !loaded; ++i) {
      const LoadGameDictionary* stored = document(i);
      if (!stored) continue;
      std::string text;
      if (const std::optional<std::string>* value = stored->Find(name); value && *value) text = **value;
      // A backup without the record has nothing to give; the first copy's lack means a new record.
      if (text.empty() && i != *primary) continue;
      try {
        record->SetData(text);
        loaded = true;
        if (i != *primary)
          Log::Warning("SaveIO: the record '" + name + "' was restored from the backup '" + files[i] + "'");
      } catch (const std::exception& e) {
        // One unreadable record marks the whole copy, although its outer document parsed.
        copies[i].damaged = true;
        Log::Error("SaveIO: the record '" + name + "' in '" + files[i] + "' does not read (" + e.what() + ")");
      }
    }
    if (loaded) continue;
    if (primary) lost.push_back(name);
    try {
      record->SetData("");
    } catch (const std::exception& e) {
      Log::Error("SaveIO: the record '" + name + "' does not start anew (" + e.what() + ")");
    }
  }

  Copies& state = _copies[std::string(fileName)];
  state.mainDamaged = copies.front().damaged;
  state.keepAside.clear();
  // With nothing registered (the optional file) there is no profile to lose or start anew.
  const bool nothingReads =
      !records.empty() && !primary && std::any_of(copies.begin(), copies.end(), [](const Copy& c) { return c.exists; });
  // Damage that an older copy made good ends here, and so does a first start with no files. Past
  // this point at least one copy is marked damaged, so the search below finds one.
  if (!nothingReads && lost.empty()) return;
  // The newest damaged copy is the one to keep aside before anything replaces it.
  for (std::size_t i = 0; i < files.size() && state.keepAside.empty(); ++i)
    if (copies[i].damaged) state.keepAside = files[i];
  std::string what = "'" + std::string(fileName) + "'";
  if (!nothingReads) {
    what = "the record";
    for (std::size_t i = 0; i < lost.size(); ++i) what += (i == 0 ? " '" : ", '") + lost[i] + "'";
  }
  const std::string kept = "__" + std::string(fileName);
  Log::Error("SaveIO: no copy of " + what + " reads: a new profile was started; the damaged '" + state.keepAside +
             (state.keepAside == kept ? "' stays where it is" : "' is kept as '" + kept + "' at the next save"));
}

// Missing and unreadable files both give none, while an existing empty file gives an empty vector.
std::optional<std::vector<std::uint8_t>> SaveIO::ReadFile(const std::string& file) {
  if (!Files::Exists(file)) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes = Files::ReadAllBytes(file);
  if (bytes) SimpleEncrypt(*bytes);
  return bytes;
}

std::optional<SaveIO::LoadGameDictionary> SaveIO::ReadDocument(const std::string& file, bool logProblems) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(file);
  if (!bytes) {
    if (logProblems) Log::Error("SaveIO: cannot read '" + file + "'");
    return std::nullopt;
  }
  if (bytes->empty()) {
    if (logProblems) Log::Error("SaveIO: '" + file + "' is empty");
    return std::nullopt;
  }
  try {
    LoadGameDictionary document;
    // This checks the outer document; the records' own texts stay unparsed strings until SetData
    // gets them.
    Engine::Json::Populate(Text(*bytes), document);
    return document;
  } catch (const Engine::JsonError& e) {
    // The scramble hides which: a file of another device identifier reads as garbage too.
    if (logProblems)
      Log::Error("SaveIO: '" + file +
                 "' does not read under this device identifier (it was written under another one, or is damaged: " +
                 e.what() + ")");
    return std::nullopt;
  }
}

// Goes by which file exists and does not check that the content parses. The backup is used when
// the main file is missing, and data is untouched when the result is false.
bool SaveIO::LoadFromFile(std::string_view fileName, std::vector<std::uint8_t>& data, bool /*hasBackup*/) {
  const std::string name(fileName);
  for (const std::string& file : {name, "_" + name}) {
    if (!Files::Exists(file)) continue;
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(file);
    if (!bytes) {
      Log::Error("SaveIO: cannot read '" + file + "'");
      return false;
    }
    data = std::move(*bytes);
    return true;
  }
  return false;
}

bool SaveIO::LoadMandatoryFile(std::vector<std::uint8_t>& data) {
  return LoadFromFile(MANDATORY_SAVE_NAME, data, false);
}

// ---------------------------------------------------------------- Base64

std::string SaveIO::StringToEncryptBase64(std::string_view text) {
  std::vector<std::uint8_t> bytes = Bytes(text);
  SimpleEncrypt(bytes);
  // XOR can give any byte value, so Base64 makes the result fit for plain text.
  return Base64Text::Encode(bytes);
}

std::string SaveIO::EncryptBase64ToString(std::string_view base64) {
  std::optional<std::vector<std::uint8_t>> bytes = Base64Text::Decode(base64);
  if (!bytes) {
    Log::Error("SaveIO: the text is not Base64");
    return "";
  }
  SimpleEncrypt(*bytes);
  return Text(*bytes);
}

// ---------------------------------------------------------------- deleting

bool SaveIO::DeleteSave(std::string_view fileName) {
  // One failed delete does not stop the rest, and a missing copy counts as deleted. Marks may stay
  // in _copies, since a save checks that the files exist before acting on them.
  bool deleted = true;
  for (const std::string& file : Candidates(fileName)) {
    if (Files::Exists(file) && !Files::Delete(file)) {
      Log::Error("SaveIO: could not delete '" + file + "'");
      deleted = false;
    }
  }
  return deleted;
}

// Emptying the registries keeps a later Save from writing the old records back. Until mandatory
// records are registered again, saving them returns false.
void SaveIO::DeleteAll() {
  DeleteSave(MANDATORY_SAVE_NAME);
  DeleteSave(OPTIONAL_SAVE_NAME);
  mMandatory.Clear();
  mOptional.Clear();
}

// ---------------------------------------------------------------- scrambling

void SaveIO::SimpleEncrypt(std::vector<std::uint8_t>& bytes) {
  // ScrambleKey never returns an empty key, so the modulo below is never by zero. The same XOR
  // scrambles and restores: with key byte 0x61, 0x7B becomes 0x1A, and 0x1A becomes 0x7B again.
  const std::string key = I().ScrambleKey();
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
}

std::string SaveIO::ScrambleKey() {
  const std::string& id = Engine::Device::deviceUniqueIdentifier();
  if (!id.empty()) return id;
  std::string key = Engine::Prefs::GetString(kInstallIdKey);
  if (key.empty()) {
    // Both halves are zero-padded to at least 16 hex digits (255 gives 00000000000000ff), so the
    // key is not empty even for zeros.
    key = fmt::format("{:016x}{:016x}", Engine::Random::NextBits(), Engine::Random::NextBits());
    Engine::Prefs::SetString(kInstallIdKey, key);
    // The key must be on disk before anything is scrambled with it.
    Engine::Prefs::Save();
  }
  // std::exchange returns the old flag while setting it, so the warning appears once per SaveIO
  // object.
  if (!std::exchange(_loggedMissingIdentifier, true))
    Log::Warning("SaveIO: the device reports no unique identifier; the save files use this install's own key");
  return key;
}
