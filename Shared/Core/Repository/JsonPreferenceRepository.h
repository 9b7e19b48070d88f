// A record kept in the stored preferences as its JSON text under Name. Every Get parses the
// stored text again; a text that does not read as a T is logged and read as the default, and is
// kept in the store for diagnosis until the next Save. A Save whose text equals the stored one
// writes nothing and raises nothing.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Prefs.h"
#include "Shared/Core/Repository/JsonBaseRepository.h"

namespace Shared::Core::Repository {

template <class T>
class JsonPreferenceRepository : public JsonBaseRepository<T> {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.JsonPreferenceRepository";

  JsonPreferenceRepository(std::string name, std::optional<T> defaultValue)
      : JsonBaseRepository<T>(RepositoryType(kFullName), std::move(name), std::move(defaultValue)) {}

  std::optional<T> Get() const override {
    std::string text = StoredText();
    if (text.empty()) return this->DefaultValue();
    std::optional<T> value;
    try {
      Engine::Json::Populate(text, value);
    } catch (const Engine::JsonError& e) {
      Engine::Log::Error("JsonPreferenceRepository->Get: the stored text of " + this->Name() + " is not valid (" +
                         e.what() + "); the default is used. Text: " + text);
      return this->DefaultValue();
    }
    return value;
  }

  void Save(const T& ob) override {
    std::string text = Engine::Json::Serialize(ob);
    if (text == StoredText()) return;
    Engine::Prefs::SetString(this->Name(), text);
    Engine::Prefs::Save();
    this->onValueUpdated().Invoke(ob);
  }

  bool IsExisted() const override { return !StoredText().empty(); }

  void Delete() override {
    Engine::Prefs::DeleteKey(this->Name());
    Engine::Prefs::Save();
  }

 protected:
  explicit JsonPreferenceRepository(RepositoryType type, std::string name = {}, std::optional<T> defaultValue = {})
      : JsonBaseRepository<T>(type, std::move(name), std::move(defaultValue)) {}

 private:
  std::string StoredText() const { return Engine::Prefs::GetString(this->Name()); }
};

// The base of the app's JSON repositories.
template <class T>
class JsonStoreRepository : public JsonPreferenceRepository<T> {
 protected:
  explicit JsonStoreRepository(RepositoryType type, std::string name = {}, std::optional<T> defaultValue = {})
      : JsonPreferenceRepository<T>(type, std::move(name), std::move(defaultValue)) {}
};

template <class T>
using JsonPlayerPrefsRepository = JsonPreferenceRepository<T>;

}  // namespace Shared::Core::Repository
