// "ad_impression": a paid impression with its revenue. Only its first eight fields enter the
// flat form; the ad-revenue senders read the others directly. It has no counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// The fields fall into two groups: six fixed by the constructor and sent in the flat form, and
// fourteen optional ones filled by setters, of which just the two mediation values are sent there.
class AdImpressionEvent final : public BaseTrackingEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AdImpressionEvent";
  static constexpr std::string_view kEventName = "ad_impression";

  // Five neighbouring arguments have the same type, so a swapped pair compiles unnoticed; keep to
  // platform, source, unit name, format, currency. These five and the value have no setters, so a
  // wrong one means building a new event.
  AdImpressionEvent(std::optional<std::string> adPlatform, std::optional<std::string> adSource,
                    std::optional<std::string> adUnitName, std::optional<std::string> adFormat,
                    std::optional<std::string> currency, double value)
      : _adPlatform(std::move(adPlatform)),
        _adSource(std::move(adSource)),
        _adUnitName(std::move(adUnitName)),
        _adFormat(std::move(adFormat)),
        _currency(std::move(currency)),
        _value(value) {}

  // The text getters return references into the event: copy the text if it must outlive the event
  // or a later call of the matching setter.
  const std::optional<std::string>& AdPlatform() const { return _adPlatform; }
  const std::optional<std::string>& AdSource() const { return _adSource; }
  const std::optional<std::string>& AdUnitName() const { return _adUnitName; }
  const std::optional<std::string>& AdFormat() const { return _adFormat; }
  const std::optional<std::string>& Currency() const { return _currency; }
  // The one field that cannot be absent, so an impression without revenue information still
  // reports some number, alongside a currency that may be missing.
  double Value() const { return _value; }
  // The fields from here on start as nullopt, and a producer sets only those it knows. Passing
  // nullopt to a setter clears the field again.
  const std::optional<std::string>& Country() const { return _country; }
  void SetCountry(std::optional<std::string> v) { _country = std::move(v); }
  // Separate from MediationAdUnitId: setting this one does not fill "mediation_ad_unit_id", which
  // would still go out as "null".
  const std::optional<std::string>& AdUnitId() const { return _adUnitId; }
  void SetAdUnitId(std::optional<std::string> v) { _adUnitId = std::move(v); }
  // Unlike the placement of the click and close events, this one is not written to the flat form,
  // so a sender that wants it must ask for it here.
  const std::optional<std::string>& Placement() const { return _placement; }
  void SetPlacement(std::optional<std::string> v) { _placement = std::move(v); }
  const std::optional<std::string>& AuctionId() const { return _auctionId; }
  void SetAuctionId(std::optional<std::string> v) { _auctionId = std::move(v); }
  const std::optional<std::string>& CreativeId() const { return _creativeId; }
  void SetCreativeId(std::optional<std::string> v) { _creativeId = std::move(v); }
  // This and the unit id below have to be set before the flat form is written, because the writer
  // reads them at that moment.
  const std::optional<std::string>& MediationAdUnitName() const { return _mediationAdUnitName; }
  void SetMediationAdUnitName(std::optional<std::string> v) { _mediationAdUnitName = std::move(v); }
  const std::optional<std::string>& MediationAdUnitId() const { return _mediationAdUnitId; }
  void SetMediationAdUnitId(std::optional<std::string> v) { _mediationAdUnitId = std::move(v); }
  const std::optional<std::string>& Ab() const { return _ab; }
  void SetAb(std::optional<std::string> v) { _ab = std::move(v); }
  const std::optional<std::string>& SegmentName() const { return _segmentName; }
  void SetSegmentName(std::optional<std::string> v) { _segmentName = std::move(v); }
  const std::optional<std::string>& InstanceName() const { return _instanceName; }
  void SetInstanceName(std::optional<std::string> v) { _instanceName = std::move(v); }
  const std::optional<std::string>& InstanceId() const { return _instanceId; }
  void SetInstanceId(std::optional<std::string> v) { _instanceId = std::move(v); }
  // Kept as text, like the encrypted CPM and the conversion value below; a reader that needs a
  // number has to convert it and cope with absence.
  const std::optional<std::string>& Precision() const { return _precision; }
  void SetPrecision(std::optional<std::string> v) { _precision = std::move(v); }
  const std::optional<std::string>& EncryptedCpm() const { return _encryptedCpm; }
  void SetEncryptedCpm(std::optional<std::string> v) { _encryptedCpm = std::move(v); }
  const std::optional<std::string>& ConversionValue() const { return _conversionValue; }
  void SetConversionValue(std::optional<std::string> v) { _conversionValue = std::move(v); }

  std::string_view EventName() const override { return kEventName; }
  // A field added to the class reaches the flat form only if it also gets a line in this writer.
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) {
      // The first five texts are passed as optionals, so how an absent one is stored is left to
      // TrackingParams::Set.
      p.Set("ad_platform", _adPlatform);
      p.Set("ad_source", _adSource);
      p.Set("ad_unit_name", _adUnitName);
      p.Set("ad_format", _adFormat);
      p.Set("currency", _currency);
      // Stored as a number, not formatted into text.
      p.Set("value", _value);
      // An absent mediation value becomes the text "null", as in AdMediationEvent, so these two
      // keys read alike in impressions and in counted ad events.
      p.Set("mediation_ad_unit_name", TrackingValue::TextOrNull(_mediationAdUnitName));
      p.Set("mediation_ad_unit_id", TrackingValue::TextOrNull(_mediationAdUnitId));
    });
  }

 private:
  std::optional<std::string> _adPlatform;
  std::optional<std::string> _adSource;
  std::optional<std::string> _adUnitName;
  std::optional<std::string> _adFormat;
  std::optional<std::string> _currency;
  // Has no default initialiser; the constructor must set it.
  double _value;
  // Left out of the constructor's initialiser list on purpose of the type: an optional begins
  // empty.
  std::optional<std::string> _country;
  std::optional<std::string> _adUnitId;
  std::optional<std::string> _placement;
  std::optional<std::string> _auctionId;
  std::optional<std::string> _creativeId;
  std::optional<std::string> _mediationAdUnitName;
  std::optional<std::string> _mediationAdUnitId;
  std::optional<std::string> _ab;
  std::optional<std::string> _segmentName;
  std::optional<std::string> _instanceName;
  std::optional<std::string> _instanceId;
  std::optional<std::string> _precision;
  std::optional<std::string> _encryptedCpm;
  std::optional<std::string> _conversionValue;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
