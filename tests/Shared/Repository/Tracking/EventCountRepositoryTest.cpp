/*
 * Checks that events are counted separately per key, that a count is stored as an integer
 * preference under the bare key, and that an empty key is refused with std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Engine/Prefs.h"
#include "Shared/Repository/Tracking/EventCountRepository.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using Shared::Repository::Tracking::EventCountRepository;

namespace {

class EventCountRepositoryTest : public TestSupport::EngineTest {
 protected:
  TestSupport::TempDataDir data;
};

TEST_F(EventCountRepositoryTest, CountsPerKeyUnderTheKeyItselfAcrossRestarts) {
  {
    EventCountRepository counts;
    EXPECT_EQ(counts.IncreaseAndGet("a"), 1);
    EXPECT_EQ(counts.IncreaseAndGet("a"), 2);
    EXPECT_EQ(counts.IncreaseAndGet("b"), 1);
    EXPECT_EQ(counts.IncreaseAndGet("a"), 3);
  }
  // The first repository is out of scope here, so the 4 below can only continue from the 3 kept in
  // the preferences.
  Engine::Prefs::Reload();
  EXPECT_EQ(Engine::Prefs::GetInt("a"), 3);
  EventCountRepository afterRestart;
  EXPECT_EQ(afterRestart.IncreaseAndGet("a"), 4);
  EXPECT_THROW(afterRestart.IncreaseAndGet(""), std::invalid_argument);
}

}  // namespace
