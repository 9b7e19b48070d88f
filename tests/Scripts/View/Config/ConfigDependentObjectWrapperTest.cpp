/*
 * Checks how a config wrapper picks a value by id from a list of named pairs. The id and the names
 * are compared without regard to case or surrounding blanks, and an unknown id gives the default
 * with a warning. The first choice is kept, so a changed id has no effect until OnDisable clears
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/View/Config/ConfigDependentObjectWrapper.h"
#include "Support/EngineFixture.h"

namespace {

class NamedValues final : public Game::ConfigDependentObjectWrapper<int> {
 public:
  NamedValues() {
    m_Default = 0;
    // "Alpha" and "alpha" are equal once normalised, so the earlier one must win. "Empty" matches
    // but has no value, which is returned as it is and not replaced by the default.
    m_Configs = {{"Alpha", 1}, {"  DoubleMaxSize ", 2}, {"alpha", 3}, {"Empty", std::nullopt}};
  }
  std::string id;

 protected:
  std::string GetCurrentConfigID() const override { return id; }
};

class ConfigDependentObjectWrapperTest : public TestSupport::EngineTest {
 protected:
  std::size_t Warnings() { return log().Count(Engine::LogType::Warning); }
};

TEST_F(ConfigDependentObjectWrapperTest, TheIdSelectsTheFirstPairEqualToItUpToCaseAndBlanks) {
  struct Case {
    std::string id;
    std::optional<int> selected;
    bool warns;
  };
  const Case cases[] = {
      {"", 0, false},       // no id: the default, silently
      {"ALPHA", 1, false},  // the first of two equal ids
      {" doublemaxsize\t", 2, false},
      {"Empty", std::nullopt, false},
      {"Beta", 0, true},
  };
  for (const Case& c : cases) {
    // A new object for each case, since the choice is kept after the first Get.
    NamedValues values;
    values.id = c.id;
    // The log runs through the whole test, so only the difference counts for this case.
    const std::size_t before = Warnings();
    EXPECT_EQ(values.Get(), c.selected) << "'" << c.id << "'";
    EXPECT_EQ(Warnings() - before, c.warns ? 1u : 0u) << "'" << c.id << "'";
  }
}

TEST_F(ConfigDependentObjectWrapperTest, TheChoiceIsKeptUntilTheAssetIsDisabled) {
  NamedValues values;
  values.id = " Beta ";
  values.Get();
  values.id = "alpha";
  EXPECT_EQ(values.Get(), 0) << "chosen once";
  ASSERT_EQ(Warnings(), 1u);
  EXPECT_TRUE(log().Contains("[ConfigDependentObjectWrapper] No matching config found for 'beta'"));
  values.OnDisable();
  EXPECT_EQ(values.Get(), 1);
  // "Beta" takes effect only through the disable that follows.
  values.id = "Beta";
  values.OnDisable();
  values.Get();
  EXPECT_EQ(Warnings(), 2u) << "warned again after a disable";
}

}  // namespace
