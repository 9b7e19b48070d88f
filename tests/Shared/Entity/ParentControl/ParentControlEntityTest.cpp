/*
 * Fixes how age is derived from a year of birth and how the parent control records look as JSON.
 * Age depends on the engine clock, so those checks set a simulated time first.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Platform/Engine/Clock.h"
#include "Shared/Entity/ParentControl/ParentControlEntity.h"
#include "Shared/Entity/ParentControl/ParentControlStepEntity.h"
#include "Support/EngineFixture.h"

using namespace Shared::Entity::ParentControl;
using namespace std::chrono;

namespace {

class ParentControlEntityTest : public TestSupport::EngineTest {};

TEST_F(ParentControlEntityTest, AgeCountsCalendarYearsOnlyAndAnUnknownYearIsToldApart) {
  for (auto day : {sys_days{2025y / January / 1}, sys_days{2025y / December / 31}}) {
    // The first and the last day of 2025 both give 2025 - 2010 = 15, as month and day play no
    // part.
    Engine::Clock::UseSimulated(day + 12h);
    ParentControlEntity e{2010, Gender::Female};
    EXPECT_EQ(e.Age(), 15);
    EXPECT_TRUE(e.HasYearOfBirth());
  }
  // The local year decides: 23:00 UTC on 31 December is already the next year at UTC+2.
  Engine::Clock::UseSimulated(sys_days{2025y / December / 31} + 23h, hours(2));
  EXPECT_EQ((ParentControlEntity{2010, Gender::Male}.Age()), 16);
  ParentControlEntity unknown;
  EXPECT_FALSE(unknown.HasYearOfBirth());
  // An unknown year counts as 0, so the age comes out as the current year, 2026. Callers have to
  // ask HasYearOfBirth before using the age.
  EXPECT_EQ(unknown.Age(), 2026);
}

TEST_F(ParentControlEntityTest, TheRecordsUseTheirKeysAndStoreEnumerationsAsNumbers) {
  EXPECT_EQ(Engine::Json::Serialize(ParentControlEntity{2001, Gender::None}), R"({"yearOfBirth":2001,"gender":-1})");
  // Steps are stored by number: ParentPermission is 6, Granted is 7 and a new record starts at 0.
  // Renumbering the enumeration would change the meaning of records already saved.
  ParentControlStepEntity step(Step::ParentPermission);
  EXPECT_EQ(step.ToString(), R"({"step":6})");
  EXPECT_EQ(static_cast<int>(ParentControlStepEntity().Step), 0);
  auto read = Engine::Json::From<ParentControlStepEntity>(Engine::JsonValue::parse(R"({"step":7})"));
  EXPECT_EQ(read.Step, Step::Granted);
}

}  // namespace
