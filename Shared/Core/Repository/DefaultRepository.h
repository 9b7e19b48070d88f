// Keys and defaults of the repositories, by the full name of the concrete repository class, from
// two text resources: "Repository/RepositoryConfigurations" for stored values and
// "Repository/RemoteConfigConfigurations" for remote-config values. Each is one JSON object from
// class full name to {"name": key, "default_value": text}; "null" and "" mean no default.
//
// A base class does not know its subclass while it is being constructed, so every repository base
// takes the concrete class's full name (RepositoryType) and looks it up itself: a non-empty key
// given to the constructor wins, else the class's entry decides key and default.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Core::Repository {

// The full name of the concrete repository class being constructed.
struct RepositoryType {
  constexpr explicit RepositoryType(std::string_view name) : fullName(name) {}
  std::string_view fullName;
};

class IDefaultRepository {
 public:
  virtual ~IDefaultRepository() = default;

  // The entry's "name". An empty full name throws std::invalid_argument; a class without an entry
  // (or an entry without the member) throws std::out_of_range.
  virtual std::string GetName(std::string_view fullName) const = 0;
  // "true" or "1" (case-sensitive); anything else, and no default, is false.
  virtual bool GetBool(std::string_view fullName) const = 0;
  // The entry's "default_value"; none for "null" and "".
  virtual std::optional<std::string> GetString(std::string_view fullName) const = 0;
  // The default as a decimal number with blanks around it; 0 without one, and 0 (logged) for text
  // that is no number of the width.
  virtual int GetInt(std::string_view fullName) const = 0;
  virtual std::int64_t GetLong(std::string_view fullName) const = 0;

  // The default as JSON of T; none without one, and none (logged) for text that is not a T.
  template <class T>
  std::optional<T> GetObject(std::string_view fullName) const;
};

class DefaultRepository final : public IDefaultRepository, public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.DefaultRepository";
  static constexpr std::string_view Tag = "DefaultRepository";
  static constexpr std::string_view Repo = "Repository/RepositoryConfigurations";
  static constexpr std::string_view Config = "Repository/RemoteConfigConfigurations";

  // Reads and parses the resource once; a missing or malformed one throws std::runtime_error.
  explicit DefaultRepository(bool isRemoteConfig);

  std::string GetName(std::string_view fullName) const override;
  bool GetBool(std::string_view fullName) const override;
  std::optional<std::string> GetString(std::string_view fullName) const override;
  int GetInt(std::string_view fullName) const override;
  std::int64_t GetLong(std::string_view fullName) const override;

  const std::string& path() const { return _path; }

 private:
  const std::string& Member(std::string_view fullName, std::string_view member, std::string_view method) const;

  std::string _path;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _dict;
};

// Empty marker of the repository bases that look up their own key and default.
class IDefaultRepositoryExtensions {
 public:
  virtual ~IDefaultRepositoryExtensions() = default;
};

// The two readers, each created on the first lookup that needs it and kept for the app's life.
class DefaultRepositoryExtensions {
 public:
  static const Repository::DefaultRepository& DefaultRepository();
  static const Repository::DefaultRepository& DefaultRemoteConfigRepository();

  static std::string GetRepositoryName(std::string_view fullName) { return DefaultRepository().GetName(fullName); }
  static bool GetRepositoryBool(std::string_view fullName) { return DefaultRepository().GetBool(fullName); }
  static std::optional<std::string> GetRepositoryString(std::string_view fullName) {
    return DefaultRepository().GetString(fullName);
  }
  static int GetRepositoryInt(std::string_view fullName) { return DefaultRepository().GetInt(fullName); }
  static std::int64_t GetRepositoryLong(std::string_view fullName) { return DefaultRepository().GetLong(fullName); }
  template <class T>
  static std::optional<T> GetRepositoryObject(std::string_view fullName) {
    return DefaultRepository().GetObject<T>(fullName);
  }

  static std::string GetRemoteConfigRepositoryName(std::string_view fullName) {
    return DefaultRemoteConfigRepository().GetName(fullName);
  }
  static std::optional<std::string> GetRemoteConfigRepositoryString(std::string_view fullName) {
    return DefaultRemoteConfigRepository().GetString(fullName);
  }

  // Throws std::invalid_argument "string.IsNullOrEmpty(Name) for " + the class's full name when a
  // repository ends its construction without a key.
  static void RequireName(const std::string& name, RepositoryType type);

  // Forgets both readers, so that the next lookup reads the resources again (tests).
  static void Reset();
};

template <class T>
std::optional<T> IDefaultRepository::GetObject(std::string_view fullName) const {
  std::optional<std::string> text = GetString(fullName);
  if (!text) return std::nullopt;
  std::optional<T> value;
  try {
    Engine::Json::Populate(*text, value);
  } catch (const Engine::JsonError& e) {
    Engine::Log::Error("DefaultRepository->GetObject: the default of " + std::string(fullName) +
                       " is not valid: " + e.what());
    return std::nullopt;
  }
  return value;
}

}  // namespace Shared::Core::Repository
