// What an analytics event is to the rest of the system: a name, optionally an open bag of extra
// parameters that the modifiers fill, a persistent counter, and a flat form (parameter name to
// value) that the SDK senders consume. The kinds are separate interfaces over one shared root,
// so a sender asks an event for the kind it needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Shared/Service/Tracking/TrackingValue.h"

namespace Shared::Service::Tracking {

class ITrackingEvent {
 public:
  virtual ~ITrackingEvent() = default;
  // The name the SDKs receive.
  virtual std::string_view EventName() const = 0;

 protected:
  ITrackingEvent() = default;
  ITrackingEvent(const ITrackingEvent&) = default;
  ITrackingEvent& operator=(const ITrackingEvent&) = default;
};

class IExParamsEvent : public virtual ITrackingEvent {
 public:
  virtual const TrackingParams& ExParams() const = 0;
  // Inserts or replaces one extra parameter.
  virtual void AddParams(std::string_view name, TrackingValue value) = 0;
};

class IConvertableEvent : public virtual ITrackingEvent {
 public:
  // The flat form: the same dictionary on every call once built.
  virtual TrackingParams& ToConvertableEvent() = 0;
  // The JSON text of the flat form (building it when it was not built yet).
  std::string ToString();
};

class ICountEvent : public virtual ITrackingEvent {
 public:
  // The stored-preference key of the event's persistent counter.
  virtual const std::string& CountKey() const = 0;
  virtual void SetEventCount(std::int64_t count) = 0;
};

// The cached flat form of a convertable event: on first use a copy of the extra parameters at
// that moment with the event's own parameters written over it; afterwards the same dictionary,
// which no longer follows the event.
class FlatFormCache {
 public:
  template <class WriteOwn>
  TrackingParams& Get(const TrackingParams& exParams, WriteOwn&& writeOwn) {
    if (!_form) {
      TrackingParams form = exParams;
      std::forward<WriteOwn>(writeOwn)(form);
      _form = std::move(form);
    }
    return *_form;
  }

 private:
  std::optional<TrackingParams> _form;
};

}  // namespace Shared::Service::Tracking
