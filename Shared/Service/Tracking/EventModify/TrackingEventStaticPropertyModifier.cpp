/*
 * Adds the configured static properties to an event. The name list is parsed once and kept, while
 * each property's value is looked up in the registry for every event, so a changed value reaches
 * the next event.
 */
#include "Shared/Service/Tracking/EventModify/TrackingEventStaticPropertyModifier.h"

#include "Shared/Service/Tracking/StaticEventPropertyRegistry.h"

namespace Shared::Service::Tracking::EventModify {

const std::vector<std::string>* TrackingEventStaticPropertyModifier::PropertyNames() {
  if (!_propertyNames && _config && _config->TrackingEventStaticPropertyNames()) {
    std::string_view text = *_config->TrackingEventStaticPropertyNames();
    std::vector<std::string> names;
    // Each turn takes the text up to the next comma, and the last part ends the loop: "a,,b" gives
    // "a", "" and "b", and an empty text gives one empty name.
    for (std::size_t start = 0;;) {
      std::size_t comma = text.find(',', start);
      names.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    _propertyNames = std::move(names);
  }
  // Points into the member, which is not reassigned once it is set.
  return _propertyNames ? &*_propertyNames : nullptr;
}

void TrackingEventStaticPropertyModifier::Handle(ITrackingEvent& e) {
  auto* ex = dynamic_cast<IExParamsEvent*>(&e);
  if (!ex) return;
  const std::vector<std::string>* names = PropertyNames();
  if (!names) return;
  for (const std::string& name : *names)
    if (auto property = StaticEventPropertyRegistry::GetProperty(name)) ex->AddParams(name, property->PropertyValue());
}

}  // namespace Shared::Service::Tracking::EventModify
