// A text constant that events carry in place of free text (a screen, a currency, a reason): the
// base of the tracking model's value kinds. Parameters store its text, not the object.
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

 protected:
  explicit ValueObject(std::string v) : _v(std::move(v)) {}
  ValueObject(const ValueObject&) = default;
  ValueObject& operator=(const ValueObject&) = default;

 private:
  std::string _v;
};

}  // namespace Shared::Service::Tracking
