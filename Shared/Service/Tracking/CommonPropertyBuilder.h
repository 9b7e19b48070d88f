// Builders of a set of static event properties: each setter stores one property under its name
// (replacing an earlier one) and returns the builder. Nothing in the program calls them yet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Shared/Service/Tracking/TrackingProperty.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Service::Tracking {

class IPropertyBuilder {
 public:
  virtual ~IPropertyBuilder() = default;
  virtual std::vector<TrackingProperty> Build() const = 0;
  virtual IPropertyBuilder& SetSessionId(std::int64_t sessionId) = 0;
  virtual IPropertyBuilder& SetGameMode(std::string gameMode) = 0;
  virtual IPropertyBuilder& SetTheme(std::string theme) = 0;
  virtual IPropertyBuilder& SetLevel(std::int64_t level) = 0;
  virtual IPropertyBuilder& SetSubLevel(std::int64_t subLevel) = 0;
  virtual IPropertyBuilder& SetStage(std::string stage) = 0;
  virtual IPropertyBuilder& SetSegment(std::string segment) = 0;
  virtual IPropertyBuilder& SetStartCount(std::int64_t startCount) = 0;
};

class CommonPropertyBuilder final : public IPropertyBuilder {
 public:
  std::vector<TrackingProperty> Build() const override;
  IPropertyBuilder& SetSessionId(std::int64_t sessionId) override;
  IPropertyBuilder& SetGameMode(std::string gameMode) override;
  IPropertyBuilder& SetTheme(std::string theme) override;
  IPropertyBuilder& SetLevel(std::int64_t level) override;
  IPropertyBuilder& SetSubLevel(std::int64_t subLevel) override;
  IPropertyBuilder& SetStage(std::string stage) override;
  IPropertyBuilder& SetSegment(std::string segment) override;
  IPropertyBuilder& SetStartCount(std::int64_t startCount) override;

 private:
  IPropertyBuilder& Put(std::string_view name, TrackingValue value);

  Utils::OrderedMap<std::string, TrackingProperty> _properties;
};

}  // namespace Shared::Service::Tracking
