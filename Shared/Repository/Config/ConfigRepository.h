// Reads the app configuration from the text resource "Config/Config", keeping the Android value of
// each key.
#pragma once

#include <memory>
#include <string_view>

#include "Shared/Entity/Config/Config.h"

namespace Shared::Repository::Config {

class IConfigRepository {
 public:
  virtual ~IConfigRepository() = default;
  virtual std::shared_ptr<Entity::Config::Config> Get() = 0;
};

class ConfigRepository final : public IConfigRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Config.ConfigRepository";
  static constexpr std::string_view Tag = "ConfigRepository";
  static constexpr std::string_view Platform = "android";

  // Read on the first call; the same object afterwards. A missing or empty resource, or one that
  // is not JSON, stops start-up with an error.
  std::shared_ptr<Entity::Config::Config> Get() override;

 private:
  std::shared_ptr<Entity::Config::Config> _config;
};

}  // namespace Shared::Repository::Config
