/*
 * Checks helpers for boxed maps, ranges, lookups with a default, text chunks, splitting, float
 * parsing and shuffling. Most tests work on local containers and need no engine. The float tests
 * replace the global locale with one that uses a decimal comma and restore it afterwards, while
 * the shuffle and boxed-value tests need the fixture for the random generator and scene objects.
 * Keys() lists a map's keys in iteration order, so the upsert tests can check position as well as
 * content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <limits>
#include <locale>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Shared/Service/Tracking/TrackingScreen.h"
#include "Shared/Utils/LinqUtility.h"
#include "Shared/Utils/SharedLogger.h"
#include "Support/EngineFixture.h"

using namespace Shared::Utils;

namespace {

using Screen = Shared::Service::Tracking::TrackingScreen;

// A bare component; its registered name appears in the text form of a boxed component.
struct Probe : Engine::Behaviour {
  ENGINE_COMPONENT("Test.Probe")
};

std::vector<std::string> Keys(const BoxedMap& map) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : map) keys.push_back(k);
  return keys;
}

TEST(LinqUtilityTest, UpsertReplacesInPlaceAndAddsAtTheEnd) {
  BoxedMap dict;
  LinqUtility::Upsert(dict, "b", 1);
  LinqUtility::Upsert(dict, "a", "x");
  // Replacing "b" must not move it behind "a".
  LinqUtility::Upsert(dict, "b", 2);
  EXPECT_EQ(Keys(dict), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(*dict.Find("b"), Boxed(2));

  // Merging follows the same rule: "a" keeps its place although its value changes from text to
  // bool, and only "c" is appended.
  LinqUtility::Upsert(dict, BoxedMap{{"c", 3}, {"a", true}});
  EXPECT_EQ(Keys(dict), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(*dict.Find("a"), Boxed(true));

  // Returns whether the entry was added; an existing value is left alone.
  EXPECT_FALSE(LinqUtility::AddIfNotExisted(dict, "a", 9));
  EXPECT_EQ(*dict.Find("a"), Boxed(true));
  EXPECT_TRUE(LinqUtility::AddIfNotExisted(dict, "d", 9));

  // The result tells whether the map changed. The int 9 stored just above equals the new one, so
  // it is false; a 64-bit 9 differs by type, and a null under a new key is still a change.
  EXPECT_FALSE(LinqUtility::UpsertWithResult(dict, "d", 9));
  EXPECT_TRUE(LinqUtility::UpsertWithResult(dict, "d", std::int64_t{9}));  // another kind of value
  EXPECT_TRUE(LinqUtility::UpsertWithResult(dict, "e", nullptr));
}

TEST(LinqUtilityTest, UpsertPrimaryValueStoresAValueObjectsText) {
  BoxedMap dict;
  // The bare text "loading" is stored, not the JSON object that ToString gives for a screen.
  LinqUtility::UpsertPrimaryValue(dict, "screen", Screen("loading"));
  LinqUtility::UpsertPrimaryValue(dict, "level", 3);
  EXPECT_EQ(*dict.Find("screen"), Boxed("loading"));
  EXPECT_EQ(*dict.Find("level"), Boxed(3));
  EXPECT_EQ(Screen("ump").ToString(), R"({"value":"ump"})");
}

TEST(LinqUtilityTest, AddRangeReadsPairsAndAddsAsTheCollectionDoes) {
  StringMap map;
  // A flat list is read as key, value, key, value; the final "b" has no partner and is dropped.
  LinqUtility::AddRange(map, std::vector<std::string>{"a", "1", "b"});
  EXPECT_EQ(map, (StringMap{{"a", "1"}}));
  // Adding from another map overwrites, so "a" goes from 1 to 2.
  LinqUtility::AddRange(map, StringMap{{"c", "3"}, {"a", "2"}});
  EXPECT_EQ(map, (StringMap{{"a", "2"}, {"c", "3"}}));

  // A set swallows duplicates, while a vector keeps them: {1} plus {1, 2} gives {1, 1, 2}.
  std::set<int> set{1};
  LinqUtility::AddRange(set, std::vector<int>{1, 2, 2});
  EXPECT_EQ(set, (std::set<int>{1, 2}));
  std::vector<int> list{1};
  LinqUtility::AddRange(list, std::vector<int>{1, 2});
  EXPECT_EQ(list, (std::vector<int>{1, 1, 2}));
}

TEST(LinqUtilityTest, GetFallsBackToTheDefault) {
  StringMap map{{"a", "1"}};
  EXPECT_EQ(LinqUtility::Get(map, "a", "d"), "1");
  EXPECT_EQ(LinqUtility::Get(map, "b", "d"), "d");
  // A null map is treated like a missing key and yields the default.
  const StringMap* missing = nullptr;
  EXPECT_EQ(LinqUtility::Get(missing, "a", "d"), "d");
  std::map<int, double> other{{1, 0.5}};
  EXPECT_EQ(LinqUtility::Get(other, 1, 2.0), 0.5);
  EXPECT_EQ(LinqUtility::Get(&other, 3, 2.0), 2.0);
}

// Convert keeps a null value apart from text as nullopt, whereas ToDictStringString turns it into
// the word "null", after which the two can no longer be told apart.
TEST(LinqUtilityTest, ConvertKeepsNullWhereToDictStringStringWritesIt) {
  BoxedMap dict{{"x", nullptr}, {"y", 3}};
  auto converted = LinqUtility::Convert(dict);
  EXPECT_EQ(*converted.Find("x"), std::nullopt);
  EXPECT_EQ(*converted.Find("y"), "3");
  EXPECT_EQ(LinqUtility::ToDictStringString(dict), (StringMap{{"x", "null"}, {"y", "3"}}));
}

// Needed for letters of several bytes, since std::string(count, c) can only repeat a single byte.
std::string Repeat(std::string_view unit, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += unit;
  return s;
}

TEST(LinqUtilityTest, SplitIntoChunksCountsUtf16UnitsAndNeverCutsACodePoint) {
  const std::string emoji = "\U0001F600";  // 4 bytes, 2 units
  struct Case {
    std::string name;
    std::string text;
    int size;
    std::vector<std::string> pieces;
  };
  // With a size of 800, "a" and 399 emoji take 1 + 798 = 799 units; the next pair would reach 801,
  // so it starts a new piece. With a size of 1 a pair still stays whole, and its piece exceeds the
  // limit. The stray-byte literal is split in two because "a" and "b" are hex digits and would
  // otherwise join the escape.
  const Case cases[] = {
      {"empty", "", 800, {}},
      {"exactly one chunk", std::string(800, 'a'), 800, {std::string(800, 'a')}},
      {"rest in the last piece", std::string(1601, 'a'), 800, {std::string(800, 'a'), std::string(800, 'a'), "a"}},
      {"two-byte letters are one unit", Repeat("\u00E9", 801), 800, {Repeat("\u00E9", 800), "\u00E9"}},
      {"pairs that fit", Repeat(emoji, 400), 800, {Repeat(emoji, 400)}},
      {"a pair is not cut", "a" + Repeat(emoji, 400), 800, {"a" + Repeat(emoji, 399), emoji}},
      {"a pair wider than the chunk", "a" + emoji + "b", 1, {"a", emoji, "b"}},
      {"stray bytes are a unit each", "\xFF\x80" "ab", 2, {"\xFF\x80", "ab"}},
  };
  for (const Case& c : cases) EXPECT_EQ(LinqUtility::SplitIntoChunks(c.text, c.size), c.pieces) << c.name;
  // A size of zero could never use up the text, so it is refused with an exception.
  EXPECT_THROW(LinqUtility::SplitIntoChunks("abc", 0), std::invalid_argument);
}

// Blanks vanish inside pieces too, so "a b" becomes "ab". A separator at the end leaves an empty
// last piece, and an empty separator returns the text as one piece.
TEST(LinqUtilityTest, SplitByRemovesBlanksAndKeepsEmptyPieces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(LinqUtility::SplitBy("a b,c", ","), (V{"ab", "c"}));
  EXPECT_EQ(LinqUtility::SplitBy(" x y ", ","), (V{"xy"}));
  EXPECT_EQ(LinqUtility::SplitBy("a::b::", "::"), (V{"a", "b", ""}));
  EXPECT_EQ(LinqUtility::SplitBy("a,b", ""), (V{"a,b"}));
}

// A global locale that writes and reads "1,5", as a device set to German would (the C locale
// too, where the system has it).
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
};

class LinqUtilityFloatTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    // The locale takes ownership of the facet, so there is no matching delete. The call returns
    // the former global locale, which TearDown puts back.
    _previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Set separately because a locale built from a custom facet has no name to hand on to the C
    // library. If the system lacks this one, the call changes nothing and the test goes on with
    // the C++ locale alone.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  }
  void TearDown() override {
    std::locale::global(_previous);
    std::setlocale(LC_NUMERIC, "C");
  }
  std::locale _previous;
};

TEST_F(LinqUtilityFloatTest, CastToFloatIsInvariantWhateverTheLocale) {
  struct Case {
    std::string text;
    float value;
  };
  // The comma groups digits here, so "1,000.5" is 1000.5 even though the active locale reads it
  // the other way round. 1e-50 is too small for a float and becomes 0 without an error.
  const Case cases[] = {
      {" 1.5 ", 1.5f}, {"-2e3", -2000.0f}, {"+.25", 0.25f}, {"1,000.5", 1000.5f}, {"7", 7.0f}, {"1e-50", 0.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(LinqUtility::CastToFloat(c.text), c.value) << c.text;
  // Beyond the largest float, about 3.4e38, the result is infinity and not an exception.
  EXPECT_EQ(LinqUtility::CastToFloat("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(LinqUtility::CastToFloat("-Infinity"), -std::numeric_limits<float>::infinity());
  // Rejected are an empty text, trailing characters, a currency sign, a doubled sign and an
  // exponent without digits.
  for (const char* bad : {"", "abc", "1.5x", "1,5 €", "--1", "e5"}) EXPECT_THROW(LinqUtility::CastToFloat(bad), std::invalid_argument) << bad;
}

TEST_F(LinqUtilityFloatTest, CastToFloatWithADefaultLogsTheFailure) {
  EXPECT_EQ(LinqUtility::CastToFloat("2.5", 1.0f), 2.5f);
  EXPECT_EQ(LinqUtility::CastToFloat("n/a", 1.5f), 1.5f);
  // A failed cast leaves two entries: an error line with the source and the default, and an
  // exception entry.
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "LinqUtility->CastFrom: src=n/a, defaultValue=1.5, e="), 1u);
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 1u);
}

class LinqUtilityEngineTest : public TestSupport::EngineTest {};

TEST_F(LinqUtilityEngineTest, ShuffleIsAPermutationDrawnFromTheEngineGenerator) {
  std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8};
  Engine::Random::InitState(7);
  auto first = original;
  LinqUtility::Shuffle(first);
  Engine::Random::InitState(7);
  auto second = original;
  LinqUtility::Shuffle(second);
  EXPECT_EQ(first, second);
  // Holds for this seed only; a shuffle may by chance return the original order, so another seed
  // could break this line.
  EXPECT_NE(first, original);
  std::ranges::sort(first);
  EXPECT_EQ(first, original);

  std::vector<int> one{1};
  LinqUtility::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{1});
}

TEST_F(LinqUtilityEngineTest, BoxedValuesHaveTheManagedTextAndJsonForms) {
  auto* hero = Engine::SceneObject::Create("Hero")->AddComponent<Probe>();
  auto* gone = Engine::SceneObject::Create("Gone")->AddComponent<Probe>();
  Boxed heroBox(hero);
  Boxed goneBox(gone);
  // The box is made while the component is alive, and the step lets the destruction take effect,
  // so goneBox refers to a dead component.
  Engine::Destroy(&gone->sceneObject());
  Step();

  struct Case {
    Boxed value;
    std::optional<std::string> text;
    std::string json;
  };
  // Text and JSON forms differ: true is "True" as text, NaN becomes null in JSON, and strings gain
  // quotes and escapes. A null has no text at all, while the destroyed component gives the text
  // "null". 0.1f must print as 0.1, not with the extra digits it shows when widened to double.
  const Case cases[] = {
      {nullptr, std::nullopt, "null"},
      {static_cast<const char*>(nullptr), std::nullopt, "null"},
      {std::optional<int>{}, std::nullopt, "null"},
      {true, "True", "true"},
      {-3, "-3", "-3"},
      {std::int64_t{1} << 40, "1099511627776", "1099511627776"},
      {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615", "18446744073709551615"},
      {0.1f, "0.1", "0.1"},
      {1e20, "1e+20", "1e+20"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN", "null"},
      {'x', "x", "\"x\""},
      {std::string_view("t\"q"), "t\"q", R"("t\"q")"},
      {std::vector<std::string>{"a", "b"}, R"(["a","b"])", R"(["a","b"])"},
      {SharedLogger::LogArray<int>({1, 2}), R"({"arr":[1,2]})", R"({"arr":[1,2]})"},
      {heroBox, "Hero (Test.Probe)", "\"Behaviour Hero\""},
      {goneBox, "null", "null"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToText(), c.text) << c.json;
    EXPECT_EQ(LinqUtility::ToJsonString(c.value), c.json) << c.json;
  }
}

}  // namespace
