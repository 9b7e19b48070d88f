/*
 * Checks small helpers: resource paths built from type names, a frame counter, price parsing,
 * random picks and shuffles on lists, and a component that keeps one object at another's world
 * position. The types in the local View namespace exist only to feed names to the path functions.
 * The list and follower tests run on the engine fixture because they use its random generator,
 * scene objects and frames, while the others need no engine set-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Shared/Utilities/FrameCounter.h"
#include "Shared/Utilities/ListExtension.h"
#include "Shared/Utilities/NumericExtensions.h"
#include "Shared/Utilities/PositionStickBehaviour.h"
#include "Shared/Utilities/TypeUtils.h"
#include "Support/EngineFixture.h"

using namespace Shared::Utilities;

namespace {

namespace View {
struct ParentControlDialog {
  static constexpr std::string_view kFullName = "Shared.View.ParentControl.ParentControlDialog";
};
struct Record {
  static constexpr std::string_view kFullName = "Shared.Entity.Config.Entity.Record";
};
struct Unnamed {};
}  // namespace View

// The template path loses the "View" segment, and the entity path loses both "Entity" segments:
// Shared.Entity.Config.Entity.Record becomes Shared/Config/Record. The entity function leaves
// "View" in place, so the two are not interchangeable.
TEST(TypeUtilsTest, ResourcePathsDropTheAreaNames) {
  EXPECT_EQ(TypeUtils::ResolveTemplateFilePath<View::ParentControlDialog>(), "Shared/ParentControl/ParentControlDialog");
  EXPECT_EQ(TypeUtils::ResoleEntityResourceFullname<View::Record>(), "Shared/Config/Record");
  EXPECT_EQ(TypeUtils::ResoleEntityResourceFullname<View::ParentControlDialog>(), "Shared/View/ParentControl/ParentControlDialog");
  // Unnamed has no kFullName, and the result is then an empty string rather than a compile error.
  EXPECT_EQ(TypeUtils::ResoleEntityResourceFullname<View::Unnamed>(), "");
}

TEST(FrameCounterTest, AllowsEverySpaceFramesAndResetsOnRequest) {
  FrameCounter counter = FrameCounter::NewInstance(3);
  // Allow is asked before each increase, so it refuses at counts 0, 1 and 2 and first agrees at 3.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(counter.Allow(true));
    counter.IncreaseByOne();
  }
  // The argument decides whether a granted request also restarts the count: false leaves it at 3,
  // true puts it back to 0.
  EXPECT_TRUE(counter.Allow(false));
  EXPECT_EQ(counter.counter(), 3);
  EXPECT_TRUE(counter.Allow(true));
  EXPECT_EQ(counter.counter(), 0);
  counter.IncreaseByOne();
  counter.Reset();
  EXPECT_EQ(counter.counter(), 0);
}

TEST(NumericExtensionsTest, PricesParseInTheInvariantCultureThenInTheKnownOnes) {
  struct Case {
    std::string text;
    double value;
  };
  // Brackets or a trailing minus make the value negative, and blanks and currency signs are
  // skipped. In the last text the escape takes exactly four hex digits, so it is the sign U+00A4
  // followed by the digit 7.
  const Case cases[] = {
      {"1.99", 1.99},       {" $1,234.50 ", 1234.5},  {"(5)", -5},       {"5-", -5},
      {"1.234,56", 1234.56}, {"1,99 \u20AC", 1.99}, {"R$ 10,50", 10.5}, {"2e3", 2000},
      {"\u00A47", 7},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(NumericExtensions::ToLocalizePriceDecimal(c.text), c.value) << c.text;
  // A given culture is asked first: "1,5" reads as 15 in the invariant one.
  EXPECT_DOUBLE_EQ(NumericExtensions::ToLocalizePriceDecimal("1,5"), 15);
  // Searches by the name member and relies on "de-DE" being among the cultures, since the result
  // is dereferenced directly.
  const auto& german = *std::ranges::find(Shared::Utils::NumberFormat::SpecificCultures(), std::string_view("de-DE"),
                                          &Shared::Utils::NumberFormat::name);
  EXPECT_DOUBLE_EQ(NumericExtensions::ToLocalizePriceDecimal("1,5", &german), 1.5);
  // A try block instead of EXPECT_THROW, because the message must be compared too; ADD_FAILURE is
  // reached only when nothing is thrown.
  try {
    NumericExtensions::ToLocalizePriceDecimal("free");
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unable to parse the string 'free' to a decimal with any culture.");
  }
  EXPECT_EQ(NumericExtensions::ToLocalizePriceString(1234.5), "1234.5");
}

class ListExtensionTest : public TestSupport::EngineTest {};

TEST_F(ListExtensionTest, TestsPicksAndShuffles) {
  std::vector<int> list{1, 2, 3, 4, 5};
  EXPECT_FALSE(ListExtension::IsEmpty(list));
  EXPECT_TRUE(ListExtension::IsNull<int>(nullptr));
  EXPECT_TRUE(ListExtension::IsIndexOutOfList(list, -1));
  EXPECT_TRUE(ListExtension::IsIndexOutOfList(list, 5));
  EXPECT_FALSE(ListExtension::IsIndexOutOfList(list, 4));

  const int picked = ListExtension::RandomInList(list);
  EXPECT_NE(std::ranges::find(list, picked), list.end());
  // The values are distinct, so a list of four without the returned value proves that exactly this
  // element was taken out.
  const int removed = ListExtension::RemoveRandom(list);
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(std::ranges::find(list, removed), list.end());

  for (auto shuffle : {&ListExtension::Shuffle<int>, &ListExtension::Shuffle2<int>, &ListExtension::Shuffle3<int>}) {
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    // Seeding with the same number before both runs must give the same order. Sorting afterwards
    // shows that no element was lost or doubled.
    Engine::Random::InitState(3);
    shuffle(items);
    auto again = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
    Engine::Random::InitState(3);
    shuffle(again);
    EXPECT_EQ(items, again);
    std::ranges::sort(items);
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  }

  std::vector<int> empty;
  EXPECT_THROW(ListExtension::RandomInList(empty), std::out_of_range);
  EXPECT_THROW(ListExtension::RemoveRandom(empty), std::out_of_range);
}

class PositionStickBehaviourTest : public TestSupport::EngineTest {};

TEST_F(PositionStickBehaviourTest, FollowsTheTargetsWorldPositionEachFrame) {
  auto* target = Engine::SceneObject::Create("Target");
  auto* parent = Engine::SceneObject::Create("Parent");
  target->transform().SetParent(&parent->transform());
  // The parent is neither turned nor scaled, so the target's world position is the plain sum
  // (10,0,0) + (1,2,3) = (11,2,3).
  parent->transform().SetPosition({10, 0, 0});
  target->transform().SetLocalPosition({1, 2, 3});
  auto* follower = Engine::SceneObject::Create("Follower");
  auto* stick = follower->AddComponent<PositionStickBehaviour>();
  Step();
  EXPECT_EQ(follower->transform().position(), Engine::Vector3(0, 0, 0));  // nothing to follow yet
  stick->SetFollowing(&target->transform());
  Step();
  EXPECT_EQ(follower->transform().position(), Engine::Vector3(11, 2, 3));
  // With its target destroyed, the follower must stay at the last position it copied, not fail or
  // jump back to the origin.
  Engine::Destroy(target);
  Step(2);
  EXPECT_EQ(follower->transform().position(), Engine::Vector3(11, 2, 3));
}

}  // namespace
