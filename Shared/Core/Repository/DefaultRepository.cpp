/*
 * Loads the key and default configuration into maps of text and converts that text on each lookup.
 * The getters all reach the maps through Member, which throws when the class or member is absent,
 * while a default that is present but unusable as a number is logged and read as 0. The static
 * accessors share one reader per resource until Reset destroys both, so a reference obtained from
 * them must not be used after a Reset.
 */
#include "Shared/Core/Repository/DefaultRepository.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/Resources.h"
#include "Shared/Utils/NumberText.h"

namespace Shared::Core::Repository {

namespace {

// Returns the slot by reference so that Obtain can fill it and Reset can empty it. As
// function-local statics, the slots are ready even for a repository built during static
// initialization.
std::unique_ptr<DefaultRepository>& Reader(bool isRemoteConfig) {
  static std::unique_ptr<DefaultRepository> stored;
  static std::unique_ptr<DefaultRepository> remote;
  return isRemoteConfig ? remote : stored;
}

const DefaultRepository& Obtain(bool isRemoteConfig) {
  std::unique_ptr<DefaultRepository>& reader = Reader(isRemoteConfig);
  // If the constructor throws, the slot stays empty and the next lookup tries to read the resource
  // again.
  if (!reader) reader = std::make_unique<DefaultRepository>(isRemoteConfig);
  return *reader;
}

void RequireKey(std::string_view fullName, std::string_view method) {
  if (fullName.empty())
    throw std::invalid_argument("DefaultRepository->" + std::string(method) + ". string.IsNullOrEmpty(key)");
}

template <class I>
I ParseInteger(const std::optional<std::string>& text, std::string_view fullName, std::string_view method) {
  if (!text) return 0;
  std::optional<std::int64_t> value = Utils::NumberText::ParseInteger(*text);
  // The range check precedes the cast: 3000000000 parses as 64 bits but does not fit a 32-bit int,
  // so GetInt logs it and answers 0, while GetLong returns it.
  if (value && std::in_range<I>(*value)) return static_cast<I>(*value);
  Engine::Log::Error("DefaultRepository->" + std::string(method) + ": the default '" + *text + "' of " +
                     std::string(fullName) + " is not a " + std::to_string(sizeof(I) * 8) + "-bit integer");
  return 0;
}

}  // namespace

// Any malformed entry throws and abandons the whole reader, so a partly filled map is never used.
DefaultRepository::DefaultRepository(bool isRemoteConfig) : _path(isRemoteConfig ? Config : Repo) {
  std::optional<std::string> text = Engine::Resources::LoadText(_path);
  if (!text) throw std::runtime_error("DefaultRepository: the resource " + _path + " is missing");
  std::optional<Engine::JsonValue> root = Engine::Json::Parse(*text);
  if (!root || !root->is_object()) throw std::runtime_error("DefaultRepository: " + _path + " is not a JSON object");
  for (const auto& [className, entry] : root->items()) {
    if (!entry.is_object())
      throw std::runtime_error("DefaultRepository: the entry " + className + " of " + _path + " is not an object");
    // Every value is read as text: a number or a boolean as its JSON text (5 reads "5"), null as
    // the empty text (no key, no default).
    auto& members = _dict[className];
    for (const auto& [member, value] : entry.items())
      members[member] = value.is_string() ? value.get<std::string>() : value.is_null() ? std::string() : value.dump();
  }
}

// The method argument only words the exceptions. The returned reference points into _dict and
// lives as long as this reader.
const std::string& DefaultRepository::Member(std::string_view fullName, std::string_view member,
                                             std::string_view method) const {
  RequireKey(fullName, method);
  auto entry = _dict.find(fullName);
  if (entry == _dict.end())
    throw std::out_of_range("DefaultRepository->" + std::string(method) + ": " + _path + " has no entry for " +
                            std::string(fullName));
  auto value = entry->second.find(member);
  if (value == entry->second.end())
    throw std::out_of_range("DefaultRepository->" + std::string(method) + ": the entry " + std::string(fullName) +
                            " of " + _path + " has no \"" + std::string(member) + "\"");
  return value->second;
}

std::string DefaultRepository::GetName(std::string_view fullName) const { return Member(fullName, "name", "GetName"); }

std::optional<std::string> DefaultRepository::GetString(std::string_view fullName) const {
  const std::string& text = Member(fullName, "default_value", "GetString");
  // A JSON null was stored as empty text, whereas the JSON string "null" kept its four letters;
  // both must be caught here.
  if (text.empty() || text == "null") return std::nullopt;
  return text;
}

bool DefaultRepository::GetBool(std::string_view fullName) const {
  std::optional<std::string> text = GetString(fullName);
  // The JSON values true and 1 work like the strings, since the constructor stored their JSON
  // text.
  return text && (*text == "true" || *text == "1");
}

int DefaultRepository::GetInt(std::string_view fullName) const {
  return ParseInteger<int>(GetString(fullName), fullName, "GetInt");
}

std::int64_t DefaultRepository::GetLong(std::string_view fullName) const {
  return ParseInteger<std::int64_t>(GetString(fullName), fullName, "GetLong");
}

const DefaultRepository& DefaultRepositoryExtensions::DefaultRepository() { return Obtain(false); }
const DefaultRepository& DefaultRepositoryExtensions::DefaultRemoteConfigRepository() { return Obtain(true); }

// Catches a name that is present but empty, which GetName returns without complaint.
void DefaultRepositoryExtensions::RequireName(const std::string& name, RepositoryType type) {
  if (name.empty()) throw std::invalid_argument("string.IsNullOrEmpty(Name) for " + std::string(type.fullName));
}

void DefaultRepositoryExtensions::Reset() {
  Reader(false).reset();
  Reader(true).reset();
}

}  // namespace Shared::Core::Repository
