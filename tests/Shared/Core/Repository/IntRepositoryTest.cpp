/*
 * Checks the int and long repositories: when they write, what they announce, and how their
 * arithmetic behaves at the ends of the range. A change is saved first, then announced on the
 * repository's own event and then on the global hub, while setting the current value does neither.
 * The stored forms keep no copy of the value, so two repositories with one key agree. The
 * in-memory form follows the same rules without touching Prefs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Prefs.h"
#include "RepositoryFixture.h"
#include "Shared/Core/Repository/IntPreferenceRepository.h"
#include "Shared/Core/Repository/IntRamRepository.h"
#include "Shared/Core/Repository/LongPreferenceRepository.h"
#include "Shared/Core/Repository/RepositoryEvents.h"

using namespace Shared::Core::Repository;
using Engine::Prefs;

namespace {

// Its starting value of 10 comes from the configuration in SetUp, which has to be in place before
// one is built.
class CoinsRepository final : public IntStoreRepository {
 public:
  static constexpr std::string_view kFullName = "T.Coins";
  CoinsRepository() : IntStoreRepository(RepositoryType(kFullName)) {}
};

class TurnRepository final : public IntRamRepository {
 public:
  static constexpr std::string_view kFullName = "T.Turn";
  TurnRepository() : IntRamRepository(RepositoryType(kFullName)) {}
};

class IntRepositoryTest : public TestSupport::RepositoryTest {
 protected:
  void SetUp() override {
    Configure(R"({"T.Coins": {"name": "coins", "default_value": "10"},
                  "T.Turn": {"name": "turn", "default_value": "3"}})");
  }
  // Every announcement, own event and hub, in order.
  void Listen(IIntRepository& repo) {
    repo.onIntValueUpdated().Subscribe(
        [this](int o, int n) { heard.push_back("own " + std::to_string(o) + ">" + std::to_string(n)); });
    // The hub carries changes from every int repository, so the sender is compared with repo; an
    // entry marked "other" would show that a different one had spoken.
    hub = RepositoryEvents::OnIntValueChangedEvent().Scoped([this, &repo](IIntRepository* r, int o, int n) {
      heard.push_back(std::string(r == &repo ? "hub " : "other ") + std::to_string(o) + ">" + std::to_string(n));
    });
  }
  std::vector<std::string> heard;
  // Kept in the fixture so that the hub subscription lasts beyond the call to Listen().
  Engine::Event<IIntRepository*, int, int>::Subscription hub;
};

TEST_F(IntRepositoryTest, ASetWithTheCurrentValueWritesNothingAndRaisesNothing) {
  CoinsRepository coins;
  Listen(coins);
  auto writes = Prefs::writeCount();
  coins.Set(10);  // the default, nothing stored
  EXPECT_EQ(coins.AddMore(0), 10);
  EXPECT_EQ(coins.Minus(0), 10);
  // Equal is not larger, so 10 against 10 is refused.
  EXPECT_FALSE(coins.SetIfLargeThanCurrentValue(10));
  EXPECT_FALSE(Prefs::HasKey("coins"));
  EXPECT_EQ(Prefs::writeCount(), writes);
  EXPECT_TRUE(heard.empty());
}

TEST_F(IntRepositoryTest, AChangingSetIsFlushedAtOnceThenAnnouncedOnTheOwnEventAndTheHub) {
  CoinsRepository coins;
  Listen(coins);
  auto writes = Prefs::writeCount();
  coins.Set(12);
  // One write per change, made within Set() itself and not left for a later save.
  EXPECT_EQ(Prefs::writeCount(), writes + 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"own 10>12", "hub 10>12"}));
  Prefs::Reload();  // a restart right after the write keeps it
  EXPECT_EQ(coins.Get(), 12);
  coins.Delete();
  // With the key gone the configured default of 10 shows again, and the reload confirms that the
  // removal was saved too.
  EXPECT_EQ(coins.Get(), 10);
  Prefs::Reload();
  EXPECT_EQ(coins.Get(), 10);
  EXPECT_EQ(heard.size(), 2u) << "Delete raises nothing";
}

TEST_F(IntRepositoryTest, Arithmetic) {
  CoinsRepository coins;
  coins.Set(3);
  // Subtraction has no floor at zero: 3 - 5 is stored as -2.
  EXPECT_EQ(coins.Minus(5), -2);
  EXPECT_EQ(Prefs::GetInt("coins"), -2);
  coins.Set(7);
  EXPECT_FALSE(coins.SetIfLargeThanCurrentValue(7));
  coins.Set(6);
  EXPECT_TRUE(coins.SetIfLargeThanCurrentValue(7));
  EXPECT_EQ(coins.Get(), 7);
  EXPECT_EQ(coins.AddMore(5), 12);
  EXPECT_TRUE(coins.IsGreaterThanEqual(12));
  EXPECT_FALSE(coins.IsGreaterThanEqual(13));
  EXPECT_TRUE(coins.IsGreaterThanZero());
  coins.Set(0);
  EXPECT_FALSE(coins.IsGreaterThanZero());
}

TEST_F(IntRepositoryTest, AdditionsSaturateAtTheEndsOfTheRangeAndLog) {
  CoinsRepository coins;
  // Each row gives a start, an operation and the clamped result, with negative amounts so that
  // both operations meet both ends. The last two rows mark the edge: 0 - INT_MIN is 2147483648,
  // one too many, so it stops at INT_MAX and logs, while -1 - INT_MIN is exactly INT_MAX and logs
  // nothing.
  const struct {
    int start;
    bool add;
    int amount;
    int expected;
    bool saturates;
  } cases[] = {{INT_MAX - 1, true, 5, INT_MAX, true},  {INT_MIN + 1, true, -5, INT_MIN, true},
               {INT_MIN + 1, false, 5, INT_MIN, true}, {INT_MAX - 1, false, -5, INT_MAX, true},
               {0, false, INT_MIN, INT_MAX, true},     {-1, false, INT_MIN, INT_MAX, false}};
  for (const auto& c : cases) {
    coins.Set(c.start);
    // Cleared after Set() so that the count below belongs to the arithmetic alone.
    log().Clear();
    int result = c.add ? coins.AddMore(c.amount) : coins.Minus(c.amount);
    EXPECT_EQ(result, c.expected) << c.start << (c.add ? " + " : " - ") << c.amount;
    EXPECT_EQ(coins.Get(), c.expected);
    EXPECT_EQ(log().Count(Engine::LogType::Error), c.saturates ? 1u : 0u);
  }
}

TEST_F(IntRepositoryTest, TwoRepositoriesOfOneKeyShareTheValueButOnlyTheWriterHearsItsOwnEvent) {
  CoinsRepository writer;
  // Its own default is 0, so reading 40 later proves that the value came from the shared key.
  IntPreferenceRepository reader("coins", 0);
  int readerHeard = 0;
  reader.onIntValueUpdated().Subscribe([&](int, int) { ++readerHeard; });
  writer.Set(40);
  EXPECT_EQ(reader.Get(), 40);
  EXPECT_EQ(readerHeard, 0);
}

TEST_F(IntRepositoryTest, TheInMemoryFormStartsFromTheResourceDefaultAndReturnsToIt) {
  TurnRepository turn;
  Listen(turn);
  EXPECT_EQ(turn.Name(), "turn");
  EXPECT_EQ(turn.Get(), 3);
  turn.Set(3);
  // 3 is already the value through the default, so this is no change, just as in the stored form.
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(turn.AddMore(2), 5);
  EXPECT_EQ(heard, (std::vector<std::string>{"own 3>5", "hub 3>5"}));
  turn.Delete();
  EXPECT_EQ(turn.Get(), 3);
  // Still the two entries of the one change from 3 to 5; Delete() goes back to the default without
  // announcing it.
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_FALSE(Prefs::HasKey("turn"));
}

TEST_F(IntRepositoryTest, LongsAreStoredAsDecimalTextAndABadTextReadsAsTheDefault) {
  LongPreferenceRepository stamp("stamp", 5);
  std::vector<std::int64_t> hubHeard;
  auto hub = RepositoryEvents::OnLongValueChangedEvent().Scoped(
      [&](ILongRepository*, std::int64_t, std::int64_t n) { hubHeard.push_back(n); });
  EXPECT_EQ(stamp.Get(), 5);
  stamp.Set(9000000000);
  // Stored as text because the value does not fit the 32-bit int that Prefs holds for the other
  // repositories.
  EXPECT_EQ(Prefs::GetString("stamp"), "9000000000");
  EXPECT_EQ(stamp.Get(), 9000000000);
  EXPECT_EQ(hubHeard, (std::vector<std::int64_t>{9000000000}));

  Prefs::SetString("stamp", "12x");
  // The trailing x spoils the whole text: the result is the default 5, not the leading 12.
  EXPECT_EQ(stamp.Get(), 5);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
  EXPECT_EQ(Prefs::GetString("stamp"), "12x") << "kept for diagnosis";

  // Removes the bad text, so that no later read logs it again and upsets the final count.
  stamp.Delete();
  stamp.Set(INT64_MAX - 1);
  EXPECT_EQ(stamp.AddMore(10), INT64_MAX);
  stamp.Set(INT64_MIN + 1);
  EXPECT_EQ(stamp.Minus(10), INT64_MIN);
  // The value is INT64_MIN after the clamp above, so taking INT64_MIN away gives exactly 0 with no
  // overflow.
  EXPECT_EQ(stamp.Minus(INT64_MIN), 0);
  // One error for the bad text and two for the clamped additions.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 3u);
}

}  // namespace
