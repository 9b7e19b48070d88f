// The campaign parameters parsed out of an install referrer text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Service::InstallReferrer {

struct InstallReferrer {
  static constexpr std::string_view kFullName = "Shared.Service.InstallReferrer.InstallReferrer";

  // None where the referrer does not name the parameter.
  std::optional<std::string> UtmSource;
  std::optional<std::string> UtmMedium;
  std::optional<std::string> UtmTerm;
  std::optional<std::string> UtmContent;
  std::optional<std::string> UtmCampaign;
  std::optional<std::string> Anid;

  // The referrer is a URL query string that may arrive HTML-escaped ("&amp;" between pairs): its
  // entities are decoded first, then its names and values are URL-decoded ("+" is a space). A name
  // given twice keeps its first value.
  static InstallReferrer NewInstance(std::string_view referrer);

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("utm_source", &InstallReferrer::UtmSource),
                      Engine::Json::Field("utm_medium", &InstallReferrer::UtmMedium),
                      Engine::Json::Field("utm_term", &InstallReferrer::UtmTerm),
                      Engine::Json::Field("utm_content", &InstallReferrer::UtmContent),
                      Engine::Json::Field("utm_campaign", &InstallReferrer::UtmCampaign),
                      Engine::Json::Field("anid", &InstallReferrer::Anid)};
  }
};

}  // namespace Shared::Service::InstallReferrer
