/*
 * Applies a JSON device description to the current runtime in two phases. Each section is first
 * read into a copy of the live state, so omitted keys keep their present values, and the copies
 * are then checked. Only after that are they written back, which is what makes a failed profile
 * leave everything as it was. Loading from a file only adds reading the text before the same path.
 */
#include "Platform/Engine/DeviceProfile.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Screen.h"

namespace Engine {

namespace {

// The settable part of ApplicationState (which also holds events and cannot be copied).
struct ApplicationProfile {
  // The members have no initialisers, so an instance must be filled from the live application
  // state before a section is read over it.
  RuntimePlatform platform;
  bool isEditor;
  bool isMobilePlatform;
  std::string identifier;
  std::string version;
  std::string installerName;

  static constexpr auto JsonFields() {
    return std::tuple{Json::Field("platform", &ApplicationProfile::platform),
                      Json::Field("isEditor", &ApplicationProfile::isEditor),
                      Json::Field("isMobilePlatform", &ApplicationProfile::isMobilePlatform),
                      Json::Field("identifier", &ApplicationProfile::identifier),
                      Json::Field("version", &ApplicationProfile::version),
                      Json::Field("installerName", &ApplicationProfile::installerName)};
  }
};

// An absent section leaves `out` untouched. An error is rethrown with the section's name attached,
// because the inner read knows only the section's own value.
template <class T>
void ReadSection(const JsonValue& root, std::string_view name, T& out) {
  auto it = root.find(name);
  if (it == root.end()) return;
  try {
    Json::Read(*it, out);
  } catch (const JsonError& e) {
    throw e.Under(name);
  }
}

}  // namespace

bool DeviceProfile::Apply(std::string_view json) {
  std::optional<JsonValue> root = Json::Parse(json);
  // Text can be valid JSON and still be refused here, such as an array or a bare number, since
  // sections are looked up by key.
  if (!root || !root->is_object()) {
    Log::Error("DeviceProfile: the profile is not a JSON object");
    return false;
  }
  ApplicationState& app = Runtime::Current().application();
  ApplicationProfile application{app.platform, app.isEditor, app.isMobilePlatform, app.identifier, app.version, app.installerName};
  DeviceState device = Device::state();
  ScreenState screen = Screen::state();
  QualityState quality = QualitySettings::state();
  // A read may throw after earlier sections have succeeded: with a good device section and a bad
  // quality one, only the local copies have changed when this returns false.
  try {
    ReadSection(*root, "application", application);
    ReadSection(*root, "device", device);
    ReadSection(*root, "screen", screen);
    ReadSection(*root, "quality", quality);
  } catch (const JsonError& e) {
    Log::Error(std::string("DeviceProfile: ") + e.what());
    return false;
  }
  // Repeated here because the write below replaces the whole device state and so bypasses
  // SetDeviceUniqueIdentifier, which refuses an empty identifier.
  if (device.uniqueIdentifier.empty()) {
    Log::Error("DeviceProfile: device.uniqueIdentifier cannot be empty");
    return false;
  }
  // Without this the safe area of the previous screen size would remain. A profile giving width
  // 1080 and height 2400 gets the rectangle 0, 0, 1080, 2400; if only the width is given, the
  // height is the current one. An explicit safeArea is left as read.
  if (auto s = root->find("screen"); s != root->end() && !s->contains("safeArea") && (s->contains("width") || s->contains("height")))
    screen.safeArea = Rect(0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height));

  // The commit starts here, so any new check that can reject a profile belongs above this line.
  app.platform = application.platform;
  app.isEditor = application.isEditor;
  app.isMobilePlatform = application.isMobilePlatform;
  app.identifier = std::move(application.identifier);
  app.version = std::move(application.version);
  app.installerName = std::move(application.installerName);
  Device::state() = std::move(device);
  Screen::state() = std::move(screen);
  QualitySettings::state() = std::move(quality);
  return true;
}

// An unreadable file is logged and returns false before the runtime is touched.
bool DeviceProfile::LoadFile(const std::filesystem::path& file) {
  std::optional<std::string> text = Files::ReadFileText(file);
  if (!text) {
    Log::Error("DeviceProfile: cannot read '" + file.string() + "'");
    return false;
  }
  return Apply(*text);
}

}  // namespace Engine
