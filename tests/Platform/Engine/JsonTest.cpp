#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"

using namespace Engine;

namespace {

enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };

struct Stats {
  int hp = 100;
  double speed = 1.5;
  static constexpr auto JsonFields() {
    return std::tuple{Json::Field("hp", &Stats::hp), Json::Field("speed", &Stats::speed)};
  }
};

struct BaseRecord {
  std::string id = "none";
  static constexpr auto JsonFields() { return std::tuple{Json::Field("Id", &BaseRecord::id)}; }
};

// Declared out of alphabetical order on purpose: the JSON must follow the declaration.
struct Profile : BaseRecord {
  int level = 1;
  float volume = 0.5f;
  std::string name = "guest";
  std::vector<int> items;
  std::optional<int> best;
  Stats stats;
  Tier tier = Tier::Bronze;
  std::int64_t coins = 0;
  std::uint64_t seed = 0;
  static constexpr auto JsonFields() {
    return std::tuple_cat(BaseRecord::JsonFields(),
                          std::tuple{Json::Field("Level", &Profile::level), Json::Field("volume", &Profile::volume),
                                     Json::Field("Name", &Profile::name), Json::Field("items", &Profile::items),
                                     Json::Field("best", &Profile::best), Json::Field("stats", &Profile::stats),
                                     Json::Field("tier", &Profile::tier), Json::Field("coins", &Profile::coins),
                                     Json::Field("seed", &Profile::seed)});
  }
};

TEST(JsonTest, RecordRoundTripsWithItsNamesInDeclarationOrder) {
  Profile p;
  p.id = "p1";
  p.level = 7;
  p.volume = 0.1f;
  p.name = "ann";
  p.items = {3, 1, 2};
  p.stats.hp = 42;
  p.tier = Tier::Gold;
  p.coins = std::numeric_limits<std::int64_t>::min();
  p.seed = std::numeric_limits<std::uint64_t>::max();
  const std::string text = Json::Serialize(p);
  EXPECT_EQ(text,
            R"({"Id":"p1","Level":7,"volume":0.1,"Name":"ann","items":[3,1,2],"best":null,)"
            R"("stats":{"hp":42,"speed":1.5},"tier":2,"coins":-9223372036854775808,"seed":18446744073709551615})");

  Profile back;
  back.best = 9;
  Json::Populate(text, back);
  EXPECT_EQ(back.id, "p1");
  EXPECT_EQ(back.level, 7);
  EXPECT_EQ(back.volume, 0.1f);
  EXPECT_EQ(back.items, (std::vector<int>{3, 1, 2}));
  EXPECT_FALSE(back.best.has_value());
  EXPECT_EQ(back.stats.hp, 42);
  EXPECT_EQ(back.tier, Tier::Gold);
  EXPECT_EQ(back.coins, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(back.seed, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(Json::Serialize(back), text);
}

TEST(JsonTest, FloatsAreWrittenInShortestRoundTripForm) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c : {Case{0.1f, "0.1"}, Case{1.0f, "1.0"}, Case{-2.75f, "-2.75"}, Case{1e-7f, "1e-07"},
                        Case{16777216.0f, "16777216.0"}, Case{0.3f, "0.3"}}) {
    EXPECT_EQ(Json::Dump(Json::To(c.value)), c.text) << c.text;
    EXPECT_EQ(Json::From<float>(*Json::Parse(c.text)), c.value) << c.text;
  }
  // Every float survives the trip, the extremes included.
  for (float f : {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                  std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(), 123456.789f})
    EXPECT_EQ(Json::From<float>(*Json::Parse(Json::Dump(Json::To(f)))), f);
  EXPECT_EQ(Json::Dump(Json::To(0.1)), "0.1");
}

TEST(JsonTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  Profile p;
  Json::Populate(R"({"Level": 3, "unknown": {"deep": [1, 2]}, "stats": {"speed": 2.0}})", p);
  EXPECT_EQ(p.level, 3);
  EXPECT_EQ(p.name, "guest");
  EXPECT_EQ(p.volume, 0.5f);
  EXPECT_EQ(p.stats.hp, 100);
  EXPECT_EQ(p.stats.speed, 2.0);
  // A whole number written with a fraction part is still that number; an enum may be its value.
  Json::Populate(R"({"Level": 4.0, "tier": 1})", p);
  EXPECT_EQ(p.level, 4);
  EXPECT_EQ(p.tier, Tier::Silver);
}

TEST(JsonTest, WrongTypesThrowNamingTheField) {
  struct Case {
    const char* json;
    const char* path;
  };
  for (const Case& c :
       {Case{R"({"Level": "3"})", "Level"}, Case{R"({"Level": 1.5})", "Level"},
        Case{R"({"Level": 4294967296})", "Level"}, Case{R"({"Level": 1e300})", "Level"},
        Case{R"({"Level": true})", "Level"}, Case{R"({"Name": 5})", "Name"}, Case{R"({"volume": "x"})", "volume"},
        Case{R"({"volume": 1e39})", "volume"}, Case{R"({"items": [1, "a"]})", "items[1]"},
        Case{R"({"stats": {"hp": null}})", "stats.hp"}, Case{R"({"coins": 9223372036854775808})", "coins"},
        Case{R"({"seed": -1})", "seed"}, Case{R"({"stats": []})", "stats"}}) {
    Profile p;
    try {
      Json::Populate(c.json, p);
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const JsonError& e) {
      EXPECT_EQ(e.path(), c.path) << c.json << ": " << e.what();
    }
  }
  Profile p;
  EXPECT_THROW(Json::Populate("{not json", p), JsonError);
  EXPECT_THROW(Json::Populate("[]", p), JsonError);
  EXPECT_FALSE(Json::Parse("{\"a\": ").has_value());
}

TEST(JsonTest, AFloatThatWasNotFiniteReadsAsItsDefault) {
  Profile p;
  p.volume = std::numeric_limits<float>::quiet_NaN();
  p.stats.speed = std::numeric_limits<double>::infinity();
  const std::string text = Json::Serialize(p);
  EXPECT_NE(text.find(R"("volume":null)"), std::string::npos);
  EXPECT_NE(text.find(R"("speed":null)"), std::string::npos);

  LogCapture log;
  Profile back;
  back.level = 2;
  Json::Populate(text, back);  // the rest of the record still reads
  EXPECT_EQ(back.volume, 0.5f);
  EXPECT_EQ(back.stats.speed, 1.5);
  EXPECT_EQ(back.level, 1);
  EXPECT_EQ(log.CountContaining(LogType::Warning, "'volume' is null"), 1u);
  EXPECT_EQ(log.CountContaining(LogType::Warning, "'speed' is null"), 1u);
  EXPECT_EQ(Json::From<std::vector<float>>(*Json::Parse("[1.5, null]")), (std::vector<float>{1.5f, 0.0f}));
}

}  // namespace
