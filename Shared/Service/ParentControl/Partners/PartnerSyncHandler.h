// The shared body of the partner receivers: one static method of one of the app's Java plug-in
// classes, called with a first value (the year of birth or the age at the call) and the gender's
// number. Nothing is called in the engine's editor. A Java failure (a plug-in class missing from
// the app) reaches the caller, which guards each receiver.
#pragma once

#include <string_view>

#include "Shared/Service/ParentControl/IParentControlSyncHandler.h"

namespace Shared::Service::ParentControl::Partners {

class PartnerSyncHandler : public IParentControlSyncHandler {
 public:
  enum class FirstValue { YearOfBirth, Age };

  void Handle(const Entity::ParentControl::ParentControlEntity& entity) override;

  std::string_view pluginClass() const { return _pluginClass; }
  std::string_view method() const { return _method; }

 protected:
  PartnerSyncHandler(std::string_view pluginClass, std::string_view method, FirstValue first, std::string_view tag)
      : _pluginClass(pluginClass), _method(method), _first(first), _tag(tag) {}

 private:
  std::string_view _pluginClass;
  std::string_view _method;
  FirstValue _first;
  std::string_view _tag;
};

}  // namespace Shared::Service::ParentControl::Partners
