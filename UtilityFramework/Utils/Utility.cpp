/*
 * Formats times, converts between clock points and seconds, and wraps engine calls for the
 * version, paths, web access and scene objects. The version number and the save path are computed
 * on first use and kept in statics, while the spreadsheet host stays as last set. A version or
 * pattern that can't be read is logged and answered with 0 or false instead of an exception.
 * Copied objects pass through PlaceUnder, which resets their local pose.
 */
#include "UtilityFramework/Utils/Utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <regex>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Http.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Templates.h"
#include "UtilityFramework/Maths/MathUtils.h"

using Engine::Mathf;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Hyphens inside the classes are escaped: our regular expressions read "[\w-x]" as a range.
constexpr std::string_view kUrlPattern = R"((http://)?([\w\-]+\.)+[\w\-]+(/[\w\- ./?%&=]*)?)";

constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details?id=";

// From 1 January of year 1 to 1 January 1970, proleptic Gregorian.
constexpr double kSecondsBeforeUnixEpoch =
    -static_cast<double>(std::chrono::sys_days{std::chrono::year{1} / 1 / 1}.time_since_epoch().count()) * 86400.0;

// At least two digits; a sign goes before the padding.
std::string TwoDigits(int v) { return v < 0 ? fmt::format("{:03}", v) : fmt::format("{:02}", v); }

// An empty value counts as blank, since all_of holds for an empty range. The cast is needed
// because isspace is undefined for negative char values, such as UTF-8 bytes where char is signed.
bool IsBlank(std::string_view value) {
  return std::all_of(value.begin(), value.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string Utility::TimeFormatMS(float time) {
  // 61.2 rounds up to 62 and gives "01:02"; 3600 gives "00:00", as the remainder removes whole
  // hours.
  int t = Mathf::CeilToInt(time);
  return TwoDigits(t % 3600 / 60) + ":" + TwoDigits(t % 60);
}

std::string Utility::TimeFormatHMS(float time) {
  int t = Mathf::CeilToInt(time);
  // Hours are not wrapped at 24: 90000 seconds gives "25:00:00".
  return TwoDigits(t / 3600) + ":" + TwoDigits(t % 3600 / 60) + ":" + TwoDigits(t % 60);
}

int Utility::GetDay() {
  // beginDate is the clock's zero point. The division below truncates, so 86399 seconds is still
  // day 0 and 86400 is day 1.
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Engine::Clock::LocalNow() - beginDate).count();
  return static_cast<int>(seconds / 86400);
}

Utility::TimePoint Utility::GetCurrentTime() { return Engine::Clock::UtcNow(); }

Utility::TimePoint Utility::GetCurrentDate() {
  // Floor rather than a truncating cast, so a time before 1970 would also go back to the start of
  // its own day.
  return std::chrono::floor<std::chrono::days>(Engine::Clock::UtcNow());
}

double Utility::GetCurrentTimeMillisecond() { return GetCurrentTimeSecond() * 1000.0; }

double Utility::GetCurrentTimeSecond() {
  std::chrono::duration<double> sinceUnixEpoch = Engine::Clock::UtcNow().time_since_epoch();
  return kSecondsBeforeUnixEpoch + sinceUnixEpoch.count();
}

Utility::TimePoint Utility::FromEpochTime(std::int64_t sec) {
  constexpr std::int64_t kLimit = std::chrono::duration_cast<std::chrono::seconds>(TimePoint::duration::max()).count();
  // The clock counts in units finer than a second, so the seconds are clamped before the
  // conversion multiplies them; a larger count would overflow.
  return beginDate + std::chrono::seconds(std::clamp(sec, -kLimit, kLimit));
}

std::int64_t Utility::ToEpochTime(TimePoint time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time - beginDate).count();
}

int Utility::GetVersionNumber() {
  // -1 marks a number not yet computed. An unreadable version stores 0, so its error is logged on
  // the first call and not again.
  if (sVersionNumber == -1) sVersionNumber = GetVersionNumber(Engine::Application::version());
  return sVersionNumber;
}

int Utility::GetVersionNumber(std::string_view version) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    std::size_t dot = version.find('.', start);
    // For the last part dot is npos; the count is then larger than what remains, and substr stops
    // at the end.
    parts.push_back(version.substr(start, dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // Summed in double: long versions saturate at the int range instead of overflowing.
  double sum = 0.0, weight = 1.0;
  // Runs from the last part backwards while the weight grows tenfold: "1.12.3" gives 3 + 120 + 100
  // = 223.
  for (auto it = parts.rbegin(); it != parts.rend(); ++it, weight *= 10.0) {
    int part = 0;
    auto [end, ec] = std::from_chars(it->data(), it->data() + it->size(), part);
    // Both tests are needed: an empty part, as in "1..2", sets ec, while "3b" reads 3 without an
    // error but stops before the end.
    if (ec != std::errc{} || end != it->data() + it->size()) {
      Engine::Log::Error(fmt::format("Utility.GetVersionNumber: the version \"{}\" is not numeric", version));
      return 0;
    }
    sum += part * weight;
  }
  return Mathf::ToIntSaturated(sum);
}

std::string Utility::GetSavePath() {
  if (sSavePath.empty()) sSavePath = Engine::Application::persistentDataPath() + "/";
  return sSavePath;
}

std::optional<std::string> Utility::GetUrlFilename(std::string_view url) {
  // The query goes first because it may hold slashes: "a/b.png?v=1/2" gives "b.png", not "2".
  // Without a "?" the whole text is kept.
  url = url.substr(0, url.find('?'));
  std::size_t slash = url.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  // A trailing slash gives an empty name, which differs from nullopt for no slash at all.
  return std::string(url.substr(slash + 1));
}

bool Utility::CheckIsUrlFormat(std::string_view value) { return CheckIsFormat(kUrlPattern, value); }

bool Utility::CheckIsFormat(std::string_view pattern, std::string_view value) {
  // Returns before the pattern is looked at, so even one that matches empty text gives false here.
  if (IsBlank(value)) return false;
  try {
    // Compiled anew on each call. Both the construction and the search can throw regex_error, so
    // both stay inside the try.
    std::regex expression(pattern.begin(), pattern.end());
    return std::regex_search(value.begin(), value.end(), expression);
  } catch (const std::regex_error& e) {
    Engine::Log::Error(fmt::format("Utility.CheckIsFormat: the pattern \"{}\" is malformed: {}", pattern, e.what()));
    return false;
  }
}

std::string Utility::GetGoogleSheetCSVData(std::string_view fileId, std::string_view sheetId) {
  // The file id is encoded: an id from outside cannot reach another path of the service.
  std::string url = sSpreadsheetHost + "/spreadsheets/d/" + Engine::Http::UrlEncode(fileId) + "/export";
  Engine::HttpResponse response = Engine::Http::GetBlocking(url, {{"format", "csv"}, {"gid", std::string(sheetId)}},
                                                            {{"Accept", "text/csv"}});
  // Both tests count: a completed request can still carry another status, whose text must not be
  // taken for CSV.
  return response.result == Engine::HttpResult::Success && response.responseCode == 200 ? response.text : "";
}

void Utility::SetSpreadsheetHost(std::string host) { sSpreadsheetHost = std::move(host); }

void Utility::Rate() {
  Engine::Application::OpenURL(std::string(kStorePage) + Engine::Http::UrlEncode(Engine::Application::identifier()));
}

bool Utility::IsBuiltInRenderPipeline() { return Engine::QualitySettings::renderPipeline() == nullptr; }

float Utility::AngleInDeg(Vector3 a, Vector3 b) { return SignedAngleBetween(a, b, Vector3::up()); }

float Utility::SignedAngleBetween(Vector3 a, Vector3 b, Vector3 n) { return Vector3::SignedAngle(a, b, n); }

Vector3 Utility::PositionByAngle(Vector3 center, float radius, float angle) {
  float a = angle * MathUtils::kDeg2Rad;
  // Angle 0 lies at center.x + radius and 90 at center.y + radius, so angles grow from x towards
  // y; z is kept.
  return {center.x + std::cos(a) * radius, center.y + std::sin(a) * radius, center.z};
}

SceneObject* Utility::Instantiate(const SceneObject* original, Engine::Transform* parent) {
  SceneObject* copy = Engine::Instantiate(original, parent, false);
  if (copy) PlaceUnder(*copy, parent);
  return copy;
}

void Utility::Destroy(SceneObject* object) { Engine::DestroyImmediate(object); }

void Utility::Destroy(Engine::Component* component) { Engine::DestroyImmediate(component); }

void Utility::DestroyChildren(SceneObject* object) {
  // Must come first, since the next step already calls into the object.
  if (!Engine::IsAlive(object)) return;
  // A copy: the hierarchy may change while the children go.
  std::vector<Engine::Transform*> children = object->transform().children();
  for (Engine::Transform* child : children) Engine::DestroyImmediate(&child->sceneObject());
}

bool Utility::IsTemplate(const SceneObject* object) { return object && object->isPrototype(); }

void Utility::PlaceUnder(SceneObject& object, Engine::Transform* parent) {
  Engine::Transform& t = object.transform();
  // The parent is set first because the local values below are relative to it.
  t.SetParent(parent, false);
  t.SetLocalPositionAndRotation(Vector3::zero(), Engine::Quaternion::identity());
  t.SetLocalScale(Vector3::one());
}
