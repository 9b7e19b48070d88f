/*
 * Checks, in one test with a real container, that the vibration switch is stored, applied to the
 * haptics engine and announced. The stored value is read when installing ends, and from then on
 * the engine's own switch decides whether a play is recorded. SetEnable() then changes the store
 * and the engine and notifies subscribers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/Haptics/Haptics.h"
#include "Platform/Engine/Prefs.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Service/Vibration/VibrationService.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Shared::Core::IoC;
using Shared::Repository::Vibration::VibrationEnableRepository;
using Shared::Service::Vibration::IVibrationService;
using Shared::Service::Vibration::VibrationService;

namespace {

// The container is declared last and so destroyed first, while the temporary folders its services
// may use still exist.
class VibrationServiceTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    resources.Write("Repository/RepositoryConfigurations.json",
                    R"({"Shared.Repository.Vibration.VibrationEnableRepository":
                          {"name": "vibration_enable", "default_value": "true"}})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }
  void TearDown() override { Shared::Core::Repository::DefaultRepositoryExtensions::Reset(); }

  TestSupport::TempDataDir data;
  TestSupport::TempResources resources;
  Container container;
};

std::vector<Engine::HapticPreset> Played() {
  std::vector<Engine::HapticPreset> out;
  for (const auto& play : Engine::Haptics::plays()) out.push_back(play.preset);
  return out;
}

TEST_F(VibrationServiceTest, TheContainerStartsItFromTheStoredSwitchAndEnableStoresAndSetsTheSwitch) {
  // Stored before installing, and the opposite of the configured default "true", so a switch that
  // ends up off can only come from the store.
  Engine::Prefs::SetInt("vibration_enable", 0);
  container.Add(MakeBinding<VibrationEnableRepository>("Enable", false));
  // Binding it as IContainerInitializable too is what lets FinishInstall() start it without anyone
  // resolving it.
  container.Add(MakeBinding<VibrationService, IVibrationService, IContainerInitializable>("Vibration", false));
  // The engine starts switched on, which makes the change to off below the service's doing.
  ASSERT_TRUE(Engine::Haptics::enabled());
  container.FinishInstall();
  EXPECT_FALSE(Engine::Haptics::enabled()) << "initialised when installing ends, though its binding is lazy";

  auto* vibration = container.Resolve<IVibrationService>();
  vibration->PlayWarning();
  EXPECT_TRUE(Played().empty()) << "the switch silences the plays";

  std::vector<bool> changes;
  // Declared after the vector it writes to, so the subscription ends before the vector is
  // destroyed.
  auto subscription = vibration->OnSettingChanged().Scoped([&](bool value) { changes.push_back(value); });
  vibration->SetEnable(true);
  EXPECT_TRUE(vibration->Enable());
  EXPECT_EQ(Engine::Prefs::GetInt("vibration_enable"), 1);
  EXPECT_TRUE(Engine::Haptics::enabled());
  EXPECT_EQ(changes, std::vector<bool>{true});

  vibration->PlaySelection();
  vibration->PlayFailure();
  vibration->PlayPreset(Engine::HapticPreset::HeavyImpact);
  // The warning played while the switch was off is not in the list: it was dropped, not held back
  // for later.
  EXPECT_EQ(Played(), (std::vector<Engine::HapticPreset>{Engine::HapticPreset::Selection, Engine::HapticPreset::Failure,
                                                         Engine::HapticPreset::HeavyImpact}));
}

}  // namespace
