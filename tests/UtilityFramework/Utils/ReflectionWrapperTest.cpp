/*
 * Checks type queries that are settled at compile time, and name lookups for enumerations and base
 * classes that have been described by macro. The small types below exist only to be described, and
 * the macros come after them at global scope with fully qualified names.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Engine.h"
#include "UtilityFramework/Utils/ReflectionWrapper.h"

namespace ReflectionWrapperTesting {
// The values 1 and 5 differ from the positions 0 and 1, so a lookup that returned an index would
// be caught.
enum class ESize { SMALL = 1, LARGE = 5 };
struct Prop {
  static constexpr std::string_view kFullName = "Test.Reflection.Prop";
};
struct Crate : Prop {
  static constexpr std::string_view kFullName = "Test.Reflection.Crate";
};
// Names no base of its own, although its parent does.
struct SmallCrate : Crate {
  static constexpr std::string_view kFullName = "Test.Reflection.SmallCrate";
};
}  // namespace ReflectionWrapperTesting

ENGINE_ENUM_NAMES(ReflectionWrapperTesting::ESize, SMALL, LARGE)
ENGINE_BASE_TYPE(ReflectionWrapperTesting::Crate, ReflectionWrapperTesting::Prop)

namespace {

using ReflectionWrapperTesting::ESize;

// Everything here is a static_assert, so a wrong answer stops the build and the test does nothing
// when run.
TEST(ReflectionWrapperTest, TypeQueries) {
  static_assert(ReflectionWrapper::IsEnum<ESize>());
  static_assert(!ReflectionWrapper::IsEnum<int>());
  static_assert(ReflectionWrapper::IsValueType<Engine::Vector3>());
  static_assert(ReflectionWrapper::IsValueType<ESize>());
  static_assert(ReflectionWrapper::IsValueType<float>());
  static_assert(!ReflectionWrapper::IsValueType<Engine::Transform>());
  static_assert(ReflectionWrapper::IsClass<Engine::Transform>());
  static_assert(!ReflectionWrapper::IsClass<Engine::Vector3>());
  static_assert(ReflectionWrapper::IsAssignableFrom<Engine::Component, Engine::Transform>());
  static_assert(ReflectionWrapper::IsAssignableFrom<int, int>());
  static_assert(!ReflectionWrapper::IsAssignableFrom<Engine::Transform, Engine::Component>());
}

TEST(ReflectionWrapperTest, FieldsOfADescribedEnumeration) {
  // An unknown name gives an empty optional, not an exception or a default value. GetFields
  // returns pairs of value and name, in the order listed in the macro.
  EXPECT_EQ(ReflectionWrapper::GetField<ESize>("LARGE"), ESize::LARGE);
  EXPECT_EQ(ReflectionWrapper::GetField<ESize>("HUGE"), std::nullopt);
  const auto& fields = ReflectionWrapper::GetFields<ESize>();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].second, "SMALL");
  EXPECT_EQ(fields[1].first, ESize::LARGE);
  EXPECT_EQ(ReflectionWrapper::GetMembers<ESize>().size(), 2u);
}

TEST(ReflectionWrapperTest, TheBaseTypeIsTheOneAClassRecords) {
  using namespace ReflectionWrapperTesting;
  static_assert(std::is_same_v<ReflectionWrapper::BaseType<Crate>, Prop>);
  EXPECT_EQ(ReflectionWrapper::GetBaseType<Crate>(), "Test.Reflection.Prop");
  EXPECT_EQ(ReflectionWrapper::GetBaseType<Prop>(), std::nullopt);
  // The recorded base is not inherited: SmallCrate derives from Crate in C++, but without a macro
  // line of its own it reports none, neither Crate nor Prop.
  EXPECT_EQ(ReflectionWrapper::GetBaseType<SmallCrate>(), std::nullopt);
}

}  // namespace
