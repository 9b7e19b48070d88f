// What a provider integration tells the mediators per placement and ad class: a scale to apply
// and a template path that replaces the default one. Nothing in this system implements it.
#pragma once

#include <string>

#include "Platform/Engine/Vector.h"

namespace Shared::Service::InPlayAds {

class IInPlayAdAdapter {
 public:
  virtual ~IInPlayAdAdapter() = default;
  virtual bool ContainsScale(const std::string& placementName, const std::string& className) = 0;
  virtual Engine::Vector3 GetScale(const std::string& placementName, const std::string& className) = 0;
  virtual std::string GetPrefabPath(const std::string& placementName, const std::string& className) = 0;
};

}  // namespace Shared::Service::InPlayAds
