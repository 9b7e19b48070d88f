#include "UtilityFramework/Utils/ReflectionWrapper.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Engine.h"

namespace ReflectionWrapperTesting {
enum class ESize { SMALL = 1, LARGE = 5 };
}  // namespace ReflectionWrapperTesting

ENGINE_ENUM_NAMES(ReflectionWrapperTesting::ESize, SMALL, LARGE)

namespace {

using ReflectionWrapperTesting::ESize;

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
  EXPECT_EQ(ReflectionWrapper::GetField<ESize>("LARGE"), ESize::LARGE);
  EXPECT_EQ(ReflectionWrapper::GetField<ESize>("HUGE"), std::nullopt);
  const auto& fields = ReflectionWrapper::GetFields<ESize>();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].second, "SMALL");
  EXPECT_EQ(fields[1].first, ESize::LARGE);
  EXPECT_EQ(ReflectionWrapper::GetMembers<ESize>().size(), 2u);
}

}  // namespace
