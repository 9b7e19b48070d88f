#include "UtilityFramework/SaveGame/SaveIO.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <climits>
#include <exception>
#include <utility>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Prefs.h"
#include "Platform/Engine/Random.h"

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

void SaveIO::Save(bool mandatory, bool optional) {
  if (mandatory) {
    try {
      if (mMandatory.Empty())
        Log::Error("checkValid=False");
      else
        SaveRegistry(mMandatory, MANDATORY_SAVE_NAME);
    } catch (const std::exception& e) {
      Log::Error(std::string("SaveIO.Save: ") + e.what());
    }
  }
  if (optional && !mOptional.Empty()) {
    try {
      SaveRegistry(mOptional, OPTIONAL_SAVE_NAME);
    } catch (const std::exception& e) {
      Log::Error(std::string("SaveIO.Save: ") + e.what());
    }
  }
}

void SaveIO::SaveRegistry(const SaveGameDictionary& registry, std::string_view fileName) {
  LoadGameDictionary document;
  for (const auto& [name, data] : registry) document.Set(name, Engine::Json::Dump(data->GetData()));
  std::vector<std::uint8_t> bytes = Bytes(Engine::Json::Dump(Engine::Json::To(document)));
  SaveToFile(fileName, bytes, true);
}

bool SaveIO::SaveToFile(std::string_view fileName, std::vector<std::uint8_t>& data, bool hasBackup) {
  const std::string name(fileName);
  const std::string backup = "_" + name;
  if (hasBackup && Files::Exists(name)) {
    // A damaged file never replaces a backup that still reads: the backup is what Load falls
    // back on.
    if (ReadDocument(name, false) || !ReadDocument(backup, false)) {
      if (!Files::Move(name, backup)) return false;
    } else {
      Log::Warning("SaveIO: '" + name + "' does not read; it is replaced and the backup '" + backup + "' is kept");
    }
  }
  SimpleEncrypt(data);
  return Files::WriteAllBytes(name, data);
}

bool SaveIO::SaveToMandatoryFile(std::vector<std::uint8_t>& data) { return SaveToFile(MANDATORY_SAVE_NAME, data, true); }

// ---------------------------------------------------------------- loading

void SaveIO::Load(bool mandatory, bool optional) {
  if (mandatory) LoadRegistry(mMandatory, MANDATORY_SAVE_NAME);
  if (optional) LoadRegistry(mOptional, OPTIONAL_SAVE_NAME);
}

void SaveIO::LoadRegistry(const SaveGameDictionary& registry, std::string_view fileName) {
  std::optional<LoadGameDictionary> document;
  for (const std::string& file : Candidates(fileName)) {
    if (!Files::Exists(file)) continue;
    document = ReadDocument(file, true);
    if (document) break;
  }
  // A record may register others while it loads; they wait for the next load.
  const std::vector<std::pair<std::string, std::shared_ptr<ISaveData>>> records(registry.begin(), registry.end());
  for (const auto& [name, record] : records) {
    std::string text;
    if (document)
      if (const std::optional<std::string>* stored = document->Find(name); stored && *stored) text = **stored;
    try {
      record->SetData(text);
    } catch (const std::exception& e) {
      Log::Error("SaveIO: the record '" + name + "' does not read (" + e.what() + "); it keeps its data");
    }
  }
}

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
  try {
    LoadGameDictionary document;
    Engine::Json::Populate(Text(*bytes), document);
    return document;
  } catch (const Engine::JsonError& e) {
    if (logProblems) Log::Error("SaveIO: '" + file + "' does not read as a save file (" + e.what() + ")");
    return std::nullopt;
  }
}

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

bool SaveIO::LoadMandatoryFile(std::vector<std::uint8_t>& data) { return LoadFromFile(MANDATORY_SAVE_NAME, data, false); }

// ---------------------------------------------------------------- Base64

std::string SaveIO::StringToEncryptBase64(std::string_view text) {
  std::vector<std::uint8_t> bytes = Bytes(text);
  SimpleEncrypt(bytes);
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::string SaveIO::EncryptBase64ToString(std::string_view base64) {
  while (!base64.empty() && std::string_view(" \t\r\n").find(base64.back()) != std::string_view::npos)
    base64.remove_suffix(1);
  int decoded = -1;
  std::vector<std::uint8_t> bytes(3 * (base64.size() / 4 + 1));
  if (base64.size() % 4 == 0 && base64.size() <= INT_MAX / 2)
    decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(base64.data()), static_cast<int>(base64.size()));
  if (decoded < 0) {
    Log::Error("SaveIO: the text is not Base64");
    return "";
  }
  // The decoder counts the padding as zero bytes.
  std::size_t padding = 0;
  for (std::size_t i = base64.size(); i > 0 && padding < 2 && base64[i - 1] == '='; --i) ++padding;
  bytes.resize(static_cast<std::size_t>(decoded) - padding);
  SimpleEncrypt(bytes);
  return Text(bytes);
}

// ---------------------------------------------------------------- deleting

bool SaveIO::DeleteSave(std::string_view fileName) {
  bool deleted = true;
  for (const std::string& file : Candidates(fileName)) {
    if (Files::Exists(file) && !Files::Delete(file)) {
      Log::Error("SaveIO: could not delete '" + file + "'");
      deleted = false;
    }
  }
  return deleted;
}

void SaveIO::DeleteAll() {
  DeleteSave(MANDATORY_SAVE_NAME);
  DeleteSave(OPTIONAL_SAVE_NAME);
  mMandatory.Clear();
  mOptional.Clear();
}

// ---------------------------------------------------------------- scrambling

void SaveIO::SimpleEncrypt(std::vector<std::uint8_t>& bytes) {
  const std::string key = I().ScrambleKey();
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
}

std::string SaveIO::ScrambleKey() {
  const std::string& id = Engine::Device::deviceUniqueIdentifier();
  if (!id.empty()) return id;
  std::string key = Engine::Prefs::GetString(kInstallIdKey);
  if (key.empty()) {
    key = fmt::format("{:016x}{:016x}", Engine::Random::NextBits(), Engine::Random::NextBits());
    Engine::Prefs::SetString(kInstallIdKey, key);
    // The key must be on disk before anything is scrambled with it.
    Engine::Prefs::Save();
  }
  if (!std::exchange(_loggedMissingIdentifier, true))
    Log::Warning("SaveIO: the device reports no unique identifier; the save files use this install's own key");
  return key;
}
