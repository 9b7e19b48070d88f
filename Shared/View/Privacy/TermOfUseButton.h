// Opens the terms of use (the app configuration's terms address).
#pragma once

#include <string_view>

#include "Shared/View/Privacy/ConfigUrlButton.h"

namespace Shared::View::Privacy {

class TermOfUseButton final : public ConfigUrlButton {
  ENGINE_COMPONENT("Shared.View.Privacy.TermOfUseButton")

 public:
  static constexpr std::string_view Tag = "TermOfUseButton";

 protected:
  const std::optional<std::string>& Url(const Entity::Config::IConfig& config) const override {
    return config.TermOfUseUrl();
  }
};

}  // namespace Shared::View::Privacy
