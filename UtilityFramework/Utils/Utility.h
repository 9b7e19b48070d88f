// General static helpers: time texts and epoch conversions, the app's version as one number, the
// save path, URL checks, a spreadsheet download, the store page, signed angles, and creating,
// copying and destroying scene objects at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector.h"

class Utility {
 public:
  using TimePoint = Engine::Clock::TimePoint;

  // "mm:ss" of the time rounded up to a full second; the hours are dropped.
  static std::string TimeFormatMS(float time);
  // "hh:mm:ss" of the time rounded up to a full second.
  static std::string TimeFormatHMS(float time);
  // Full days from 1 January 1970 to the local current time.
  static int GetDay();
  static TimePoint GetCurrentTime();
  // Midnight (UTC) of the current UTC day.
  static TimePoint GetCurrentDate();
  // Milliseconds and seconds from 1 January of year 1 to the current UTC time.
  static double GetCurrentTimeMillisecond();
  static double GetCurrentTimeSecond();
  // Seconds beyond the clock's range (about 292 years either side of 1970) stand at its ends.
  static TimePoint FromEpochTime(std::int64_t sec);
  // Full seconds from 1970 (UTC), truncated.
  static std::int64_t ToEpochTime(TimePoint time);
  // The app's version as one number, computed once: see the overload.
  static int GetVersionNumber();
  // The "."-separated parts added with weights 1 (last part), 10, 100, ...: "1.2.3" gives 123.
  // An unreadable part is logged and gives 0.
  static int GetVersionNumber(std::string_view version);
  // The persistent data folder followed by "/", computed once.
  static std::string GetSavePath();
  // The last path segment before any "?"; none when there is no "/".
  static std::optional<std::string> GetUrlFilename(std::string_view url);
  static bool CheckIsUrlFormat(std::string_view value);
  // Whether the regular expression matches anywhere in value; false for a blank value and, with
  // an error in the log, for a malformed pattern.
  static bool CheckIsFormat(std::string_view pattern, std::string_view value);
  // One tab of a spreadsheet as CSV text; "" for any status but 200 and for any error. Blocks the
  // caller until the answer is read.
  static std::string GetGoogleSheetCSVData(std::string_view fileId, std::string_view sheetId);
  // Scheme and host of the spreadsheet service; tests point it at a server of their own.
  static void SetSpreadsheetHost(std::string host);
  static const std::string& GetSpreadsheetHost() { return sSpreadsheetHost; }
  // Opens the app's page in the store.
  static void Rate();
  // No custom render pipeline is set: the engine's built-in rendering is in use.
  static bool IsBuiltInRenderPipeline();
  // Signed angle from a to b in degrees (0 to 180 either way): about the up axis, or about n.
  static float AngleInDeg(Engine::Vector3 a, Engine::Vector3 b);
  static float SignedAngleBetween(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 n);
  // The point at angle degrees on the circle in the x-y plane.
  static Engine::Vector3 PositionByAngle(Engine::Vector3 center, float radius, float angle);

  // A new object with the components, under parent, at local zero, identity rotation, scale one.
  template <class... Components>
  static Engine::SceneObject* Create(std::string name, Engine::Transform* parent = nullptr) {
    Engine::SceneObject* object = Engine::SceneObject::Create(std::move(name));
    (object->AddComponent<Components>(), ...);
    PlaceUnder(*object, parent);
    return object;
  }
  // A copy of the template under parent, at local zero, identity rotation, scale one; null (with
  // an error in the log) for an object made from no template.
  static Engine::SceneObject* Instantiate(const Engine::SceneObject* original, Engine::Transform* parent = nullptr);
  // Destruction at once; missing or destroyed objects are ignored.
  static void Destroy(Engine::SceneObject* object);
  static void Destroy(Engine::Component* component);
  static void DestroyChildren(Engine::SceneObject* object);
  // A template's prototype: it belongs to no loaded scene.
  static bool IsTemplate(const Engine::SceneObject* object);
  // The destination's T (added when it has none) with the component's fields copied into it.
  template <class T>
  static T* CopyComponent(const T* component, Engine::SceneObject* destination) {
    if (!component || !destination) return nullptr;
    T* copy = destination->GetComponent<T>();
    if (!copy) return destination->CopyComponent(*component);
    *copy = *component;
    return copy;
  }

 private:
  static void PlaceUnder(Engine::SceneObject& object, Engine::Transform* parent);

  static inline int sVersionNumber = -1;
  static inline std::string sSavePath;
  static inline std::string sSpreadsheetHost = "https://docs.google.com";
  static constexpr TimePoint beginDate{};
};
