/*
 * Checks the flag and text repositories, both the ones stored in Prefs and the in-memory one. A
 * repository takes its key and default from the test configuration or from its constructor, reads
 * through to Prefs on Get(), and writes and announces only when Set() changes the value.
 * Announcements go to the repository's own event first and to the global RepositoryEvents hub
 * last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Prefs.h"
#include "RepositoryFixture.h"
#include "Shared/Core/Repository/BoolPreferenceRepository.h"
#include "Shared/Core/Repository/BoolRamRepository.h"
#include "Shared/Core/Repository/RepositoryEvents.h"
#include "Shared/Core/Repository/StringPreferenceRepository.h"

using namespace Shared::Core::Repository;
using Engine::Prefs;

namespace {

// Its kFullName must match an entry in the configuration that SetUp provides, since the key and
// default are looked up by it during construction.
class SoundRepository final : public BoolStoreRepository {
 public:
  static constexpr std::string_view kFullName = "T.Sound";
  SoundRepository() : BoolStoreRepository(RepositoryType(kFullName)) {}
};

class BoolStringRepositoryTest : public TestSupport::RepositoryTest {
 protected:
  void SetUp() override { Configure(R"({"T.Sound": {"name": "sound", "default_value": "true"}})"); }
};

TEST_F(BoolStringRepositoryTest, OnlyAStoredOneReadsAsTrue) {
  SoundRepository sound;
  EXPECT_TRUE(sound.Get()) << "the default while nothing is stored";
  sound.Set(true);
  // Setting the value that already holds, even if it is only the default, stores nothing.
  EXPECT_FALSE(Prefs::HasKey("sound"));
  sound.Set(false);
  EXPECT_FALSE(sound.Get());
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt("sound", -1), 0);
  Prefs::SetInt("sound", 2);  // written by another component
  // Only the exact value 1 is true, so a 2 reads as false and does not fall back to the default,
  // which is true here.
  EXPECT_FALSE(sound.Get());
  Prefs::SetInt("sound", BoolPreferenceRepository::True);
  EXPECT_TRUE(sound.Get());
}

TEST_F(BoolStringRepositoryTest, ARenamedFlagUsesItsNewKeyAndReadsTheDefaultItWasBuiltWith) {
  SoundRepository sound;
  sound.SetName("music");
  // This changes what DefaultValue() reports but not what Get() falls back to, so the two disagree
  // from here on.
  sound.SetDefaultValue(false);
  EXPECT_FALSE(sound.DefaultValue());
  EXPECT_TRUE(sound.Get()) << "a missing key reads the default fixed at construction";
  sound.Set(false);
  EXPECT_EQ(Prefs::GetInt("music", -1), 0);
  EXPECT_FALSE(Prefs::HasKey("sound"));
}

TEST_F(BoolStringRepositoryTest, AChangeReachesTheOwnEventThenEachHandlerOnceThenTheHub) {
  SoundRepository sound;
  std::vector<std::string> heard;
  sound.onValueChanged().Subscribe([&](bool v) { heard.push_back(std::string("own ") + (v ? "on" : "off")); });
  auto any = std::make_shared<ActionValueChangedHandler>(
      [&](bool v) { heard.push_back(std::string("any ") + (v ? "on" : "off")); });
  auto toOn = std::make_shared<ExpectedValueChangedHandler>(
      true, [&](bool v) { heard.push_back(std::string("to ") + (v ? "on" : "off")); });
  // Handlers are kept once per object: any is passed three times over the two calls, yet only any
  // and toOn remain.
  IBoolRepository& chained = sound.AddHandlers({any, any}).AddHandlers({toOn, any});
  EXPECT_EQ(&chained, &sound);
  EXPECT_EQ(sound.Handlers().size(), 2u);
  auto hub = RepositoryEvents::OnBoolValueChangedEvent().Scoped([&](IBoolRepository* r, bool v) {
    heard.push_back(std::string(r == &sound ? "hub " : "other ") + (v ? "on" : "off"));
  });
  auto writes = Prefs::writeCount();
  // The default is true, so this first Set is a real change. The second repeats it and is silent,
  // and the third changes the value back, which gives two writes and two rounds of announcements.
  sound.Set(false);  // the expected-value handler hears only the change to true
  sound.Set(false);
  sound.Set(true);
  EXPECT_EQ(Prefs::writeCount(), writes + 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"own off", "any off", "hub off", "own on", "any on", "to on", "hub on"}));
}

TEST_F(BoolStringRepositoryTest, TheInMemoryFlagStartsFromItsDefaultAndStoresNothing) {
  BoolRamRepository flag("flag", true);
  int changes = 0;
  flag.onValueChanged().Subscribe([&](bool) { ++changes; });
  EXPECT_TRUE(flag.Get());
  flag.Set(true);
  flag.Set(false);
  EXPECT_FALSE(flag.Get());
  // Of the two calls only Set(false) changes the value; Set(true) repeats the default.
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(Prefs::HasKey("flag"));
}

TEST_F(BoolStringRepositoryTest, AStringSetAnswersWhetherItWrote) {
  StringPreferenceRepository name("name", "guest");
  std::vector<std::string> heard;
  name.onValueUpdated().Subscribe([&](const std::string& o, const std::string& n) { heard.push_back(o + ">" + n); });
  auto hub = RepositoryEvents::OnStringValueChangedEvent().Scoped(
      [&](IStringRepository*, const std::string& o, const std::string& n) { heard.push_back("hub " + o + ">" + n); });
  EXPECT_EQ(name.Get(), "guest");
  // The text equals the default, so nothing is written and the answer is false. False here means
  // "no change", not a failure.
  EXPECT_FALSE(name.Set("guest"));
  EXPECT_TRUE(name.Set("Ann"));
  EXPECT_FALSE(name.Set("Ann"));
  EXPECT_EQ(heard, (std::vector<std::string>{"guest>Ann", "hub guest>Ann"}));
  // Reading the store afresh shows that the text was really saved and not just held in memory.
  Prefs::Reload();
  EXPECT_EQ(name.Get(), "Ann");
  name.Delete();
  EXPECT_EQ(name.Get(), "guest");
}

}  // namespace
