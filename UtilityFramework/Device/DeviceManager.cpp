/*
 * Turns the engine's memory, processor and screen figures into device classes and ratios.
 * ApplyGuards uses the low-end test to choose between a single frame-rate setting and a series of
 * reductions. The long-to-short ratios rest on Sides, so turning the screen does not change them.
 * The device identifier passes through two caches, memory first and the stored preferences second.
 */
#include "UtilityFramework/Device/DeviceManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Prefs.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/Rendering/Light.h"
#include "Platform/Engine/Rendering/Volume.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "UtilityFramework/Device/DeviceInfo.h"

using Engine::Device;
using Engine::QualitySettings;
using Engine::Screen;

namespace {

constexpr float kFullHD = 1.7777778f;
constexpr float kTallestPhoneStep = 0.38888896f;  // 19.5:9 less 16:9

struct ScreenSides {
  int longSide;
  int shortSide;
};

ScreenSides Sides() {
  const int w = Screen::width();
  const int h = Screen::height();
  return {std::max(w, h), std::min(w, h)};
}

}  // namespace

void DeviceManager::ApplyGuards() {
  Engine::Log::Info(fmt::format("[DeviceManager] Job workers: {0}", Device::jobWorkerMaximumCount()));
  Engine::Log::Info(fmt::format("[DeviceManager] RAM: {0}MB", Device::systemMemorySize()));
  Engine::Log::Info(fmt::format("[DeviceManager] GPU RAM: {0}MB", Device::graphicsMemorySize()));
  Engine::Log::Info(fmt::format("[DeviceManager] CPU: {0} ({1} cores @ {2} MHz)", Device::processorType(),
                                Device::processorCount(), Device::processorFrequency()));
  // A capable device leaves here with nothing but its frame rate changed.
  if (!IsLowEndDevice()) {
    Engine::Application::SetTargetFrameRate(60);
    return;
  }
  Engine::Application::SetTargetFrameRate(30);

  // Close to the 33.3 ms frame of the 30 frames per second set above, so physics takes about one
  // step a frame.
  Engine::Time::SetFixedDeltaTime(0.033f);
  Engine::Time::SetMaximumDeltaTime(0.04f);

  Engine::PhysicsSettings& physics = QualitySettings::physics();
  physics.autoSyncTransforms = false;
  physics.defaultSolverIterations = 4;
  physics.sleepThreshold = 0.1f;
  physics.defaultContactOffset = 0.05f;

  // Chosen before the individual settings below, because a quality level brings its own values for
  // them and would replace them if it came last.
  QualitySettings::SetQualityLevel(0);
  QualitySettings::SetVSyncCount(0);
  QualitySettings::SetShadows(Engine::ShadowQuality::Disable);
  QualitySettings::SetGlobalTextureMipmapLimit(2);
  QualitySettings::SetLodBias(0.4f);
  QualitySettings::SetMaximumLODLevel(1);

  Engine::Resources::UnloadUnusedAssets();
  Engine::GC::Collect();

  // Lowers the count to 2 but never raises it: a maximum of 8 gives 2, a maximum of 1 stays 1.
  Device::SetJobWorkerCount(std::min(Device::jobWorkerMaximumCount(), 2));

  // Inactive ones too: a light switched on later must not bring shadows back.
  for (Engine::Light* light : Engine::Scene::FindObjectsOfType<Engine::Light>(true))
    light->SetShadows(Engine::LightShadows::None);

  // Null when no such pipeline is in use; then there is nothing to scale.
  if (Engine::RenderPipelineSettings* pipeline = QualitySettings::renderPipeline()) {
    pipeline->renderScale = 0.6f;
    pipeline->shadowDistance = 0.0f;
  }

  for (Engine::Volume* volume : Engine::Scene::FindObjectsOfType<Engine::Volume>(true)) volume->SetEnabled(false);
}

bool DeviceManager::IsLowEndDevice() {
  // One weak figure is enough: 8 processors and 8192 MB with a 1400 MHz clock still count as
  // low-end. A figure reported as 0 or less also does.
  return Device::systemMemorySize() <= 3072 || Device::graphicsMemorySize() <= 512 || Device::processorCount() < 5 ||
         Device::processorFrequency() <= 1500;
}

// Low-end devices with less than this memory answer true as well, so a caller that tells the
// classes apart must test IsLowEndDevice first.
bool DeviceManager::IsMediumDevice() { return static_cast<float>(Device::systemMemorySize()) < RAM_6G; }

bool DeviceManager::IsTallPhone() { return GetScreenRatio() >= 2.0f; }

bool DeviceManager::IsTablet() {
  const float dpi = Screen::dpi();
  const ScreenSides sides = Sides();
  // Guards both divisions below; written as a negation, it also turns away a dpi that is not a
  // number.
  if (!(dpi > 0.0f) || sides.shortSide <= 0) return false;
  const float heightInches = static_cast<float>(Screen::height()) / dpi;
  const float widthInches = static_cast<float>(Screen::width()) / dpi;
  const float diagonal = std::sqrt(heightInches * heightInches + widthInches * widthInches);
  // The integer quotient is below 2 exactly when the true ratio is. At 320 dpi, 2560 by 1600 is 8
  // by 5 inches, a diagonal of 9.4 with quotient 1: a tablet. At 400 dpi, 2400 by 1080 has a
  // diagonal of 6.6 but quotient 2: not one.
  return diagonal > 6.5f && sides.longSide / sides.shortSide < 2;
}

float DeviceManager::GetScreenRatio() {
  const ScreenSides sides = Sides();
  if (sides.shortSide <= 0) return 0.0f;
  return static_cast<float>(sides.longSide) / static_cast<float>(sides.shortSide);
}

// A square screen counts as landscape here.
float DeviceManager::GetFullHDRatio() { return Screen::height() > Screen::width() ? kFullHD : 0.5625f; }

float DeviceManager::GetPhoneScaleRatio() {
  // A 2160 by 1080 screen gives (2 - 1.778) / 0.389, about 0.57. Squarer screens, and the ratio 0
  // of a screen without a size, clamp to 0.
  return Engine::Mathf::Clamp01((GetScreenRatio() - kFullHD) / kTallestPhoneStep);
}

bool DeviceManager::IsInternetAvailable() {
  return Device::internetReachability() != Engine::NetworkReachability::NotReachable;
}

std::string DeviceManager::GetLocalIPAddress() {
  std::vector<std::string> addresses = DeviceInfo::GetLocalIPAddress();
  return addresses.empty() ? "" : addresses.front();
}

std::string DeviceManager::GetUDID() {
  if (sDeviceUDID.empty()) {
    // A stored identifier wins over the device's own, so the value stays the same across runs even
    // if the device later reports another.
    sDeviceUDID = Engine::Prefs::GetString(kUdidKey, "");
    if (sDeviceUDID.empty()) {
      sDeviceUDID = Device::deviceUniqueIdentifier();
      Engine::Prefs::SetString(kUdidKey, sDeviceUDID);
    }
  }
  return sDeviceUDID;
}

void DeviceManager::OpenUrl(std::string url) { Engine::Application::OpenURL(std::move(url)); }

float DeviceManager::GetFPS() const {
  if (_deltaTime == 0.0f) return std::numeric_limits<float>::infinity();
  return 1.0f / _deltaTime;
}

void DeviceManager::OnLowFPS() {
  const int level = QualitySettings::GetQualityLevel();
  if (level > 0) QualitySettings::SetQualityLevel(level - 1);
}
