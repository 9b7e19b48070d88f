/*
 * Checks the consent repositories, which read Android's default shared preferences through the
 * bridge under keys that another component writes. The bridge stands in for the device, so tests
 * plant values, count Java calls and set failures on it. The text repositories can write but not
 * delete, the int one only reads, and bridge errors are passed on to the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Sdk/Android/Bridge.h"
#include "RepositoryFixture.h"
#include "Shared/Repository/Ump/GdprAppliesRepository.h"
#include "Shared/Repository/Ump/PurposeConsentsRepository.h"
#include "Shared/Repository/Ump/TcStringRepository.h"
#include "Shared/Repository/Ump/UsPrivacyStringRepository.h"

using namespace Shared::Repository::Ump;
using Sdk::Android::Bridge;

namespace {

class DefaultSharedPreferencesRepositoryTest : public TestSupport::RepositoryTest {
 protected:
  Bridge& bridge() { return Bridge::Current(); }
};

TEST_F(DefaultSharedPreferencesRepositoryTest, TheConsentValuesAreReadWhereTheConsentSdkWritesThem) {
  GdprAppliesRepository gdpr;
  TcStringRepository tc;
  PurposeConsentsRepository purposes;
  UsPrivacyStringRepository usPrivacy;
  // With nothing stored yet the int reads as 0 and the texts as empty, so a missing value looks
  // the same as a stored 0 or empty text.
  EXPECT_EQ(gdpr.Get(), 0);
  EXPECT_EQ(tc.Get(), "");
  EXPECT_EQ(purposes.Get(), "");
  EXPECT_EQ(usPrivacy.Get(), "");

  bridge().PutSharedInt("IABTCF_gdprApplies", 1);
  bridge().PutSharedString("IABTCF_TCString", "CP-tc");
  bridge().PutSharedString("IABTCF_PurposeConsents", "1101");
  bridge().PutSharedString("IABUSPrivacy_String", "1YNN");
  EXPECT_EQ(gdpr.Get(), 1);
  EXPECT_EQ(tc.Get(), "CP-tc");
  EXPECT_EQ(purposes.Get(), "1101");
  EXPECT_EQ(usPrivacy.Get(), "1YNN");
  // The preferences object was taken once, at construction.
  EXPECT_EQ(bridge().CallsTo(Sdk::Android::JavaClass::kPreferenceManager, "getDefaultSharedPreferences").size(), 4u);
}

TEST_F(DefaultSharedPreferencesRepositoryTest, ATextSetCommitsEveryTimeAndAnswersTheCommit) {
  UsPrivacyStringRepository usPrivacy;
  int heard = 0;
  usPrivacy.onValueUpdated().Subscribe([&](const std::string&, const std::string&) { ++heard; });
  EXPECT_TRUE(usPrivacy.Set("1YYN"));
  // Unlike the text repository over Prefs, this one does not compare with the current value: the
  // repeat commits again and returns true. The result reports the commit, not a change, and no
  // update event is raised.
  EXPECT_TRUE(usPrivacy.Set("1YYN"));
  EXPECT_EQ(bridge().CallsTo(Sdk::Android::JavaClass::kEditor, "commit").size(), 2u);
  EXPECT_EQ(usPrivacy.Get(), "1YYN");
  EXPECT_EQ(heard, 0);
  bridge().facts().commitResult = false;  // a full disk
  EXPECT_FALSE(usPrivacy.Set("1YNN"));
  EXPECT_THROW(usPrivacy.Delete(), std::logic_error);
}

TEST_F(DefaultSharedPreferencesRepositoryTest, TheIntIsReadOnlyAndBridgeFailuresReachTheCaller) {
  GdprAppliesRepository gdpr;
  EXPECT_THROW(gdpr.Set(1), std::logic_error);
  EXPECT_THROW(gdpr.AddMore(1), std::logic_error);
  EXPECT_THROW(gdpr.Minus(1), std::logic_error);
  EXPECT_THROW(gdpr.SetIfLargeThanCurrentValue(1), std::logic_error);
  // Even the comparisons, which would change nothing, are refused; Get() is the one to use.
  EXPECT_THROW(gdpr.IsGreaterThanZero(), std::logic_error);
  EXPECT_THROW(gdpr.IsGreaterThanEqual(0), std::logic_error);
  EXPECT_THROW(gdpr.Delete(), std::logic_error);
  bridge().PutSharedString("IABTCF_gdprApplies", "1");
  // The key now holds text where an int is read, and the error is passed on, not turned into the
  // default 0.
  EXPECT_THROW(gdpr.Get(), Sdk::Android::BridgeError);
  // Construction needs the current activity to reach the preferences, so this comes last: no
  // repository can be built after it.
  bridge().facts().currentActivity.reset();
  EXPECT_THROW(TcStringRepository(), Sdk::Android::BridgeError);
}

}  // namespace
