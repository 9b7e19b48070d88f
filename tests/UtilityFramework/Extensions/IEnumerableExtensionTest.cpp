/*
 * Takes the tail of a sequence and draws random elements from vector, list and set sources, so the
 * helpers must work without indexed access too. Random draws are tried with the engine's shared
 * generator and with one the caller passes in.
 */
#include "UtilityFramework/Extensions/IEnumerableExtension.h"

#include <gtest/gtest.h>

#include <list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Random.h"

namespace {

TEST(IEnumerableExtensionTest, TakeLast) {
  const std::vector<int> source{1, 2, 3, 4};
  struct Case {
    int count;
    std::vector<int> expected;
  };
  const Case cases[] = {{2, {3, 4}}, {0, {}}, {-1, {}}, {4, {1, 2, 3, 4}}, {10, {1, 2, 3, 4}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(IEnumerableExtension::TakeLast(source, c.count), c.expected);
  }
  EXPECT_EQ(IEnumerableExtension::TakeLast(std::list<std::string>{"x", "y"}, 1), std::vector<std::string>{"y"});
}

TEST(IEnumerableExtensionTest, GetRandom) {
  // An empty sequence gives the default without drawing.
  Engine::Random::InitState(2);
  // Seeding with 2 and reading one value records what the next draw must be. Getting the same
  // value after reseeding proves that the empty call used up nothing.
  std::uint64_t next = Engine::Random::NextBits();
  Engine::Random::InitState(2);
  EXPECT_EQ(IEnumerableExtension::GetRandom(std::vector<std::string>{}), "");
  EXPECT_EQ(Engine::Random::NextBits(), next);

  const std::set<int> values{3, 5, 7};
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(values.count(IEnumerableExtension::GetRandom(values)));

  std::mt19937 generator(42);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(values.count(IEnumerableExtension::GetRandom(values, generator)));
  EXPECT_EQ(IEnumerableExtension::GetRandom(std::vector<int>{}, generator), 0);
}

}  // namespace
