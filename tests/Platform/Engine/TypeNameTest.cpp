/*
 * Checks names that the engine keeps as data: a type's full and short name, taken from its
 * kFullName constant, and the name table that ENGINE_ENUM_NAMES sets up for an enum.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/TypeName.h"

namespace Game {
// FIRST jumps to 5, so HOME is 6 and PLAYING 7. Values differ from table positions, which lets the
// tests tell the two apart.
enum class EGameState { LOADING = 0, FIRST = 5, HOME, PLAYING };
struct GameManager {
  static constexpr std::string_view kFullName = "Game.GameManager";
};
}  // namespace Game

ENGINE_ENUM_NAMES(Game::EGameState, LOADING, FIRST, HOME, PLAYING)

namespace {

using Engine::Enum;
using Game::EGameState;

TEST(TypeNameTest, NamesComeFromTheClassConstant) {
  EXPECT_EQ(Engine::TypeName<Game::GameManager>::Full(), "Game.GameManager");
  EXPECT_EQ(Engine::TypeName<Game::GameManager>::Short(), "GameManager");
  EXPECT_EQ(Engine::ShortTypeName("Outer+Inner"), "Inner");
}

TEST(TypeNameTest, EnumerationTablesKeepDeclarationOrder) {
  EXPECT_EQ(Enum<EGameState>::Count(), 4u);
  EXPECT_EQ(Enum<EGameState>::Name(EGameState::HOME), "HOME");
  // No enumerator has the value 42, so the name falls back to the number as text.
  EXPECT_EQ(Enum<EGameState>::Name(static_cast<EGameState>(42)), "42");
  EXPECT_EQ(Enum<EGameState>::Parse("PLAYING"), EGameState::PLAYING);
  EXPECT_EQ(Enum<EGameState>::Parse("playing"), std::nullopt);
  EXPECT_EQ(Enum<EGameState>::IndexOf(EGameState::FIRST), 1);
  // Position 2 of the table is HOME, whose value is 5 + 1 = 6.
  EXPECT_EQ(static_cast<int>(Enum<EGameState>::Values()[2]), 6);
}

}  // namespace
