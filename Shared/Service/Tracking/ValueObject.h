// A text constant that events carry in place of free text (a screen, a currency, a reason): the
// base of the tracking model's value kinds, and the small kinds themselves. Event parameters and
// static properties store a value object's text, not the object. The named instances are
// function-local statics, made once.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Shared::Service::Tracking {

class ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.ValueObject";

  virtual ~ValueObject() = default;
  const std::string& Value() const { return _v; }
  // The object's JSON text, {"value":"..."}.
  std::string ToString() const;
  // The full name of the object's own kind.
  virtual std::string_view GetTypeFullName() const = 0;

 protected:
  explicit ValueObject(std::string v) : _v(std::move(v)) {}
  ValueObject(const ValueObject&) = default;
  ValueObject& operator=(const ValueObject&) = default;

 private:
  std::string _v;
};

// Currency of "game_resource"; the game names its own.
class CurrencyName final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.CurrencyName";
  explicit CurrencyName(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }
};

// No event uses it.
class CurrencySource final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.CurrencySource";
  explicit CurrencySource(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }
};

// Source of "game_resource".
class EventSource final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.EventSource";
  explicit EventSource(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }
  static const EventSource& Unknown();
};

// Exchange item of "game_resource".
class ExchangeItem final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.ExchangeItem";
  explicit ExchangeItem(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }
  static const ExchangeItem& NoItem();
};

// The static property "mode_game".
class GameMode final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.GameMode";
  explicit GameMode(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }
  static const GameMode& NullValue();
};

// Type of "game_resource".
class GameResourceAction final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.GameResourceAction";
  explicit GameResourceAction(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }
  static const GameResourceAction& Earned();
  static const GameResourceAction& Spent();
};

// Location of "game_restart"; the game names its own.
class GameRestartLocation final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.GameRestartLocation";
  explicit GameRestartLocation(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }
};

// Severity of "game_error".
class LogSeverity final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.LogSeverity";
  explicit LogSeverity(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }
  static const LogSeverity& Exception();
  static const LogSeverity& Error();
};

// Screen of "iap_purchased".
class IapScreen final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.IapScreen";
  explicit IapScreen(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }
};

// Package of "iap_purchased".
class IapPackageId final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.IapPackageId";
  explicit IapPackageId(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }
};

// Screen of "bright_sdk".
class BrightSDKScreen final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.BrightSDKScreen";
  explicit BrightSDKScreen(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }
};

// Action of "bright_sdk".
class BrightSDKAction final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.BrightSDKAction";
  explicit BrightSDKAction(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }
  static const BrightSDKAction& OptIn();
  static const BrightSDKAction& OptOut();
};

}  // namespace Shared::Service::Tracking
