/*
 * Checks that names are drawn without repeats until the list runs out, and that a seed fixes the
 * order.
 */
#include "UtilityFramework/Utils/RandomName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Platform/Engine/Random.h"

namespace {

TEST(RandomNameTest, NoRepeatsUntilTheListRefills) {
  Engine::Random::InitState(21);
  RandomName::Clear();
  std::set<std::string> drawn;
  for (std::size_t i = 0; i < RandomName::fakeNames.size(); ++i) drawn.insert(RandomName::GetRandomName());
  // As many draws as names can fill the whole set only if none came twice.
  EXPECT_EQ(drawn, std::set<std::string>(RandomName::fakeNames.begin(), RandomName::fakeNames.end()));

  // The nineteenth draw starts over from the full list.
  EXPECT_TRUE(drawn.count(RandomName::GetRandomName()));

  // Clear starts over at once: another full round without repeats.
  RandomName::Clear();
  std::set<std::string> again;
  for (std::size_t i = 0; i < RandomName::fakeNames.size(); ++i) EXPECT_TRUE(again.insert(RandomName::GetRandomName()).second);
}

TEST(RandomNameTest, TheSameSeedDrawsTheSameNames) {
  auto draw = [] {
    Engine::Random::InitState(4);
    // Seeding alone is not enough: the names left from earlier draws are shared state and would
    // change the result.
    RandomName::Clear();
    return RandomName::GetRandomName() + RandomName::GetRandomName() + RandomName::GetRandomName();
  };
  EXPECT_EQ(draw(), draw());
}

}  // namespace
