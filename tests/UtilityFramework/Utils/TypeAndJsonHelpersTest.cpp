/*
 * Checks the compile-time type queries of TypeExtensions and the list conversions of JsonHelper.
 * The sample types describe themselves through static members such as a full name, a serializable
 * mark and a field table, while ENGINE_BASE_TYPE records base links between them. The type tests
 * pass these types as template arguments and need no objects. Item is the one sample type that
 * gets instantiated: it goes out as JSON text and is compared after coming back.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Json.h"
#include "UtilityFramework/Extensions/TypeExtensions.h"
#include "UtilityFramework/Utils/JsonHelper.h"

namespace TypeHelpersTestTypes {

// Holds one table entry for each outcome of the field filter. The queries see the table, not the
// members, so only score has to exist as a real variable.
struct Record {
  static constexpr std::string_view kFullName = "Game.Record";
  static constexpr bool kSerializable = true;
  static constexpr std::array kFields{
      TypeField{"score", TypeField::Public},
      TypeField{"_hidden", TypeField::NonPublic},
      TypeField{"_kept", TypeField::NonPublic, true},
      TypeField{"counter", TypeField::Public, false, true},
  };
  int score = 0;
};

// Marked, but nothing of it is stored.
struct HiddenOnly {
  static constexpr std::string_view kFullName = "Game.HiddenOnly";
  static constexpr bool kSerializable = true;
  static constexpr std::array kFields{TypeField{"_x", TypeField::NonPublic}};
};

struct Unmarked {
  static constexpr std::string_view kFullName = "Game.Unmarked";
  static constexpr std::array kFields{TypeField{"x", TypeField::Public}};
};

// Has the mark and a public field, so the start of its name is what is left to make
// IsCustomSerializableType false.
struct SystemLike {
  static constexpr std::string_view kFullName = "SystemTools.Thing";
  static constexpr bool kSerializable = true;
  static constexpr std::array kFields{TypeField{"x", TypeField::Public}};
};

// The pure virtual Run means no instance can exist, and that alone turns IsEngineSerializable
// false despite the mark and the public field.
struct Abstract {
  static constexpr std::string_view kFullName = "Game.Abstract";
  static constexpr bool kSerializable = true;
  static constexpr std::array kFields{TypeField{"x", TypeField::Public}};
  virtual ~Abstract() = default;
  virtual void Run() = 0;
};

template <class T>
struct Holder {
  static constexpr std::string_view kFullName = "Game.Holder";
  T value{};
};
struct IntHolder : Holder<int> {
  static constexpr std::string_view kFullName = "Game.IntHolder";
};
struct DeepHolder : IntHolder {
  static constexpr std::string_view kFullName = "Game.DeepHolder";
};
// Derives from Holder<int> without recording it.
struct SilentHolder : Holder<int> {
  static constexpr std::string_view kFullName = "Game.SilentHolder";
};

// Carries no kFullName, which is why Namespace answers nullopt for it, yet as an enum it still
// counts as engine serializable.
enum class EKind { One, Two };

// The order in JsonFields is the key order of the output, and the test compares whole strings, so
// reordering the fields breaks it. A key absent from the input leaves the member at its default.
struct Item {
  std::string name;
  int count = 0;
  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("name", &Item::name), Engine::Json::Field("count", &Item::count)};
  }
  bool operator==(const Item&) const = default;
};

}  // namespace TypeHelpersTestTypes

// The derived type comes first, its direct base second. The two links chain: DeepHolder leads to
// IntHolder, which leads to Holder<int>. SilentHolder has no entry.
ENGINE_BASE_TYPE(TypeHelpersTestTypes::IntHolder, TypeHelpersTestTypes::Holder<int>)
ENGINE_BASE_TYPE(TypeHelpersTestTypes::DeepHolder, TypeHelpersTestTypes::IntHolder)

namespace {

using namespace TypeHelpersTestTypes;

TEST(TypeExtensionsTest, SerializedFieldsArePublicOrMarkedInstanceFields) {
  std::vector<std::string_view> names;
  for (const TypeField& f : TypeExtensions::GetSerializedFields<Record>()) names.push_back(f.name);
  // Results keep the table order. Of the four entries, _hidden drops out as non-public without the
  // mark, and counter because its last flag makes it static.
  EXPECT_EQ(names, (std::vector<std::string_view>{"score", "_kept"}));
  // A type with no field table gives an empty result instead of failing to compile.
  EXPECT_TRUE(TypeExtensions::GetSerializedFields<int>().empty());
}

TEST(TypeExtensionsTest, WhatTheEngineSerialiserStores) {
  EXPECT_TRUE(TypeExtensions::IsCustomSerializableType<Record>());
  // Each of these three misses one condition: a field that passes the filter, the serializable
  // mark, and a name outside "System".
  EXPECT_FALSE(TypeExtensions::IsCustomSerializableType<HiddenOnly>());
  EXPECT_FALSE(TypeExtensions::IsCustomSerializableType<Unmarked>());
  EXPECT_FALSE(TypeExtensions::IsCustomSerializableType<SystemLike>());

  EXPECT_TRUE(TypeExtensions::IsEngineSerializable<Record>());
  EXPECT_FALSE(TypeExtensions::IsEngineSerializable<Abstract>());
  EXPECT_FALSE(TypeExtensions::IsEngineSerializable<Unmarked>());
  // From here on the accepted types need no mark of their own; they qualify by kind.
  EXPECT_TRUE(TypeExtensions::IsEngineSerializable<EKind>());
  EXPECT_TRUE(TypeExtensions::IsEngineSerializable<Engine::Behaviour>());
  EXPECT_TRUE(TypeExtensions::IsEngineSerializable<std::string>());
  EXPECT_TRUE(TypeExtensions::IsEngineSerializable<char16_t>());
  EXPECT_TRUE(TypeExtensions::IsEngineSerializable<Engine::Quaternion>());
  EXPECT_FALSE(TypeExtensions::IsEngineSerializable<long double>());
  EXPECT_FALSE(TypeExtensions::IsEngineSerializable<std::vector<int>>());

  EXPECT_TRUE(TypeExtensions::IsSystemType<int>());
  EXPECT_TRUE(TypeExtensions::IsSystemType<SystemLike>());  // "SystemTools" starts with "System"
  EXPECT_FALSE(TypeExtensions::IsSystemType<Record>());
  EXPECT_EQ(TypeExtensions::Namespace<Record>(), "Game");
  EXPECT_EQ(TypeExtensions::Namespace<EKind>(), std::nullopt);
}

TEST(TypeExtensionsTest, InheritanceWalksTheRecordedBases) {
  EXPECT_TRUE((TypeExtensions::IsSubclassOfRawGeneric<DeepHolder, Holder>()));
  // A specialisation counts as a match for its own template, whatever its argument.
  EXPECT_TRUE((TypeExtensions::IsSubclassOfRawGeneric<Holder<float>, Holder>()));
  // No link is recorded for this type, so plain C++ derivation has to count as well as the
  // recorded chain.
  EXPECT_TRUE((TypeExtensions::IsSubclassOfRawGeneric<SilentHolder, Holder>()));
  EXPECT_FALSE((TypeExtensions::IsSubclassOfRawGeneric<Record, Holder>()));
  EXPECT_TRUE((TypeExtensions::IsSubclassOfRawGeneric<DeepHolder, IntHolder>()));
  EXPECT_TRUE((TypeExtensions::InheritsFrom<DeepHolder, Holder>()));
  EXPECT_TRUE((TypeExtensions::InheritsFrom<SilentHolder, Holder<int>>()));  // assignable
  // A type inherits from itself here, unlike std::is_base_of on non-class types or a strict
  // subclass test.
  EXPECT_TRUE((TypeExtensions::InheritsFrom<Record, Record>()));
  EXPECT_FALSE((TypeExtensions::InheritsFrom<IntHolder, DeepHolder>()));
}

TEST(JsonHelperTest, ListsTravelInsideWrapperObjects) {
  const std::vector<Item> items{{"a", 1}, {"b", 2}};
  const std::string json = JsonHelper::ToJson(items);
  EXPECT_EQ(json, R"({"Items":[{"name":"a","count":1},{"name":"b","count":2}]})");
  EXPECT_EQ(JsonHelper::FromJson<Item>(json), items);
  // The second argument turns on indented output, with four spaces per level.
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1}, true), "{\n    \"Items\": [\n        1\n    ]\n}");
  EXPECT_EQ(JsonHelper::getJsonArray<int>("[3, 4]"), (std::vector<int>{3, 4}));
  // Takes a bare array without the Items wrapper. The count key is missing, so it stays 0.
  EXPECT_EQ(JsonHelper::getJsonList<Item>(R"([{"name":"c"}])"), (std::vector<Item>{{"c", 0}}));
  // A missing Items key means an empty list, while broken text or an element of the wrong type
  // throws JsonError.
  EXPECT_TRUE(JsonHelper::FromJson<int>("{}").empty());
  EXPECT_THROW(JsonHelper::getJsonArray<int>("[1,"), Engine::JsonError);
  EXPECT_THROW(JsonHelper::FromJson<int>(R"({"Items": ["x"]})"), Engine::JsonError);
}

}  // namespace
