/*
 * Converts the stored no-ads record to and from JSON, with its dates as strict ISO 8601 text.
 * ParseUtc walks the text from left to right with one position that Digits and Expect move
 * forward, and a mismatch throws through Bad. FormatUtc writes the form that ParseUtc accepts, and
 * the two JSON functions join these to the record's fields.
 */
#include "Scripts/Entity/PremiumPurchaseData/PremiumPurchaseDataEntity.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>

namespace Entity::PremiumPurchaseData {

namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Marked noreturn because it throws on each call, which lets callers use it as a plain statement
// without a return after it.
[[noreturn]] void Bad(std::string_view text, std::string_view why) {
  throw Engine::JsonError("'" + std::string(text) + "' is not an ISO 8601 date and time (" + std::string(why) + ")");
}

// Reads exactly `count` digits at `pos`.
int Digits(std::string_view text, std::size_t& pos, std::size_t count) {
  // The length is checked before the loop, so the indexing below stays inside the text.
  if (pos + count > text.size()) Bad(text, "too short");
  int v = 0;
  for (std::size_t i = 0; i < count; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') Bad(text, "digit expected");
    // Builds the number from the left: "2024" goes 2, 20, 202, 2024.
    v = v * 10 + (c - '0');
  }
  pos += count;
  return v;
}

void Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) Bad(text, std::string("'") + c + "' expected");
  ++pos;
}

}  // namespace

std::string PremiumPurchaseDataEntity::FormatUtc(DateTime t) {
  // floor, not a truncating cast, so a time before 1970 still falls on its own day and the time of
  // day stays non-negative.
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss<Ticks> tod{duration_cast<Ticks>(t - day)};
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                                 static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                                 tod.hours().count(), tod.minutes().count(), tod.seconds().count());
  if (auto f = tod.subseconds().count(); f != 0) {
    // Padding to seven digits keeps the place value: half a second is 5,000,000 ticks and becomes
    // ".5", while one tick becomes ".0000001". The fraction is non-zero here, so a digit other
    // than 0 is found.
    std::string fraction = fmt::format("{:07}", f);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += "." + fraction;
  }
  return text + "Z";
}

PremiumPurchaseDataEntity::DateTime PremiumPurchaseDataEntity::ParseUtc(std::string_view text) {
  std::size_t pos = 0;
  const int y = Digits(text, pos, 4);
  Expect(text, pos, '-');
  const int mo = Digits(text, pos, 2);
  Expect(text, pos, '-');
  const int d = Digits(text, pos, 2);
  Expect(text, pos, 'T');
  const int h = Digits(text, pos, 2);
  Expect(text, pos, ':');
  const int mi = Digits(text, pos, 2);
  Expect(text, pos, ':');
  const int s = Digits(text, pos, 2);
  // Building the date does not reject impossible values; ok() on the next line does, for example
  // for 2023-02-29.
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) Bad(text, "out of range");
  Ticks fraction{0};
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    // The first digit is worth a tenth of a second, 1,000,000 ticks. After seven digits the scale
    // divides down to 0, so later ones add nothing.
    std::int64_t scale = 1'000'000;
    const std::size_t start = pos;
    // Digits beyond 100 ns are read and dropped.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      fraction += Ticks{(text[pos] - '0') * scale};
      scale /= 10;
      ++pos;
    }
    // Refuses a dot with no digit after it, as in "10:00:00.Z".
    if (pos == start) Bad(text, "fraction digits expected");
  }
  minutes offset{0};
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    // The sign covers hours and minutes together: "-03:30" is -210 minutes.
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    const int oh = Digits(text, pos, 2);
    Expect(text, pos, ':');
    const int om = Digits(text, pos, 2);
    if (oh > 23 || om > 59) Bad(text, "offset out of range");
    offset = minutes{sign * (oh * 60 + om)};
  }
  if (pos != text.size()) Bad(text, "trailing characters");
  const auto local = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s} + fraction;
  // The offset is subtracted to reach UTC: 10:00 at +02:00 becomes 08:00.
  return time_point_cast<DateTime::duration>(local - offset);
}

void to_json(Engine::JsonValue& j, const PremiumPurchaseDataEntity& e) {
  j = Engine::JsonValue::object();
  j["purchase_date"] = PremiumPurchaseDataEntity::FormatUtc(e.PurchaseDate);
  j["exp_date"] = PremiumPurchaseDataEntity::FormatUtc(e.ExpirationDate);
  j["has_reminded"] = e.HasReminded;
}

void from_json(const Engine::JsonValue& j, PremiumPurchaseDataEntity& e) {
  if (!j.is_object()) throw Engine::JsonError("expected an object, got " + Engine::Json::KindName(j));
  // An absent key leaves the field as it was, while a value of the wrong kind throws.
  auto readDate = [&](const char* key, PremiumPurchaseDataEntity::DateTime& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_string()) throw Engine::JsonError(key, "expected a string, got " + Engine::Json::KindName(*it));
    try {
      out = PremiumPurchaseDataEntity::ParseUtc(it->get<std::string>());
    } catch (const Engine::JsonError& err) {
      // Adds the key to the error, so the message shows which date was bad.
      throw err.Under(key);
    }
  };
  readDate("purchase_date", e.PurchaseDate);
  readDate("exp_date", e.ExpirationDate);
  if (auto it = j.find("has_reminded"); it != j.end()) {
    if (!it->is_boolean())
      throw Engine::JsonError("has_reminded", "expected a boolean, got " + Engine::Json::KindName(*it));
    e.HasReminded = it->get<bool>();
  }
}

}  // namespace Entity::PremiumPurchaseData
