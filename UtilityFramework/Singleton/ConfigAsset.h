// Base of a configuration asset reached as T::E(): the record read from the resource
// "Config/" + the class name after its last '.', loaded once per runtime and shared (the
// resources keep it, so nothing here outlives the runtime that loaded it).
#pragma once

#include <string_view>

#include "Platform/Engine/Resources.h"
#include "Platform/Engine/TypeName.h"

template <class T>
class ConfigAsset {
 public:
  // Null when the resource is missing (or, logged, when it does not read as a T).
  static T* E() { return Engine::Resources::LoadConfig<T>(AssetName()); }

  static constexpr std::string_view AssetName() {
    std::string_view full = Engine::TypeName<T>::Full();
    auto dot = full.rfind('.');
    return dot == std::string_view::npos ? full : full.substr(dot + 1);
  }

 protected:
  ConfigAsset() = default;
};
