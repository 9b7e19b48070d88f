// The country-flag catalogue of a library module the game carries but never reads: it holds no
// flags, so every lookup gives none.
#pragma once

#include <memory>
#include <string_view>

#include "Platform/Engine/Rendering/Sprite.h"

namespace LibraryTovModular::Flags {

// One country's entry of the catalogue; it carries nothing.
struct CountrySettings {
  static constexpr std::string_view kFullName = "LibraryTovModular.Flags.CountrySettings";
};

class CountryFlagsModel {
 public:
  static constexpr std::string_view kFullName = "LibraryTovModular.Flags.CountryFlagsModel";

  std::shared_ptr<Engine::Sprite> GetCountryFlag(std::string_view /*code*/) const { return nullptr; }
  std::shared_ptr<Engine::Sprite> GetRandomCountryFlag() const { return nullptr; }
};

}  // namespace LibraryTovModular::Flags
