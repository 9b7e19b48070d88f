// Opens the privacy policy (the app configuration's privacy address).
#pragma once

#include "Shared/View/Privacy/ConfigUrlButton.h"

namespace Shared::View::Privacy {

class PrivacyButton final : public ConfigUrlButton {
  ENGINE_COMPONENT("Shared.View.Privacy.PrivacyButton")

 protected:
  const std::optional<std::string>& Url(const Entity::Config::IConfig& config) const override {
    return config.PrivacyUrl();
  }
};

}  // namespace Shared::View::Privacy
