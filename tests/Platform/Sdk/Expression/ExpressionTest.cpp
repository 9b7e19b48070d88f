/*
 * Pins down the expression language through two tables, one of texts with their values and one of
 * texts with the kind of error they raise. With compiles a text and sets a common group of
 * parameters, so each row starts from a new Expression. Two further tests cover using one compiled
 * expression again with changed parameters and the exact wording of an error message. To add a
 * language rule, add a row; a row that needs a new parameter must have it set in With, where it
 * becomes visible to the other rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Platform/Sdk/Expression/Expression.h"

using namespace Sdk::Expression;

namespace {

// The parameters every case may use.
Expression With(const std::string& text) {
  Expression e(text);
  e.SetParameter("win", true);
  e.SetParameter("level", 7);
  // The largest 64-bit integer, so that adding 1 or doubling it must overflow.
  e.SetParameter("big", std::numeric_limits<std::int64_t>::max());
  e.SetParameter("ratio", 0.5);
  e.SetParameter("mode_game", "normal");
  // A parameter that is set to null is known; "missing" in the tables is never set and raises
  // UnknownParameter.
  e.SetParameter("nothing", nullptr);
  // This name holds a space and the next one is a keyword, so the rows reach them through square
  // brackets.
  e.SetParameter("ad format", "banner");
  e.SetParameter("and", 3);
  // These two texts would change the meaning of an expression if they were pasted into its source.
  // The rows that use them prove that they stay plain values.
  e.SetParameter("trick", "1 == 1");
  e.SetParameter("quote", "it's");
  return e;
}

TEST(ExpressionTest, TheTableOfExpressionsAndTheirValues) {
  // The digits 9223372036854775808 overflow by themselves, so this value can be written as a
  // literal only if the minus sign is taken together with them.
  const std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Some rows tell two readings apart. `10 - 4 - 3` is 3 when grouped from the left and 9 from the
  // right. `true || false && false` is true because && binds tighter; read from the left it would
  // be false. Integer division drops the fraction towards zero, so `-7 / 2` is -3 and `-7 % 3` is
  // -1, while one fractional operand makes `7 / 2.0` 3.5. In `false and missing` the unknown name
  // raises nothing, as the left side already decides.
  const struct {
    const char* text;
    Value expected;
  } cases[] = {
      // literals and names
      {"42", 42},
      {"0.25", 0.25},
      {"'it''s'", "it's"},
      {"''", ""},
      {"true", true},
      {"FALSE", false},
      {"level", 7},
      {"[level]", 7},
      {"[ad format]", "banner"},
      {"[and] + 1", 4},
      {"nothing", nullptr},
      {"-9223372036854775808", kMin},
      {"  \t\n level  ", 7},
      // a parameter's text is a value, never more of the expression
      {"trick", "1 == 1"},
      {"trick == '1 == 1'", true},
      {"quote == 'it''s'", true},
      // arithmetic, promotion, precedence
      {"1 + 2 * 3", 7},
      {"(1 + 2) * 3", 9},
      {"10 - 4 - 3", 3},
      {"7 / 2", 3},
      {"-7 / 2", -3},
      {"-7 % 3", -1},
      {"7 / 2.0", 3.5},
      {"level * ratio", 3.5},
      {"7.5 % 2", 1.5},
      {"big % -1", 0},
      {"-level", -7},
      {"--level", 7},
      {"'a' + 'b'", "ab"},
      // comparison
      {"level == 7", true},
      {"level = 7.0", true},
      {"level <> 8", true},
      {"level != 7", false},
      {"ratio < 1", true},
      {"level <= 7", true},
      {"level > 7.5", false},
      {"level >= 7", true},
      {"'abc' < 'abd'", true},
      {"'B' < 'a'", true},
      {"mode_game == 'normal'", true},
      {"mode_game == 'Normal'", false},
      {"win == true", true},
      {"win != false", true},
      {"nothing == nothing", true},
      {"nothing == 0", false},
      {"nothing != 'x'", true},
      {"nothing == false", false},
      // logic, keywords in any case, short circuit
      {"win && level > 5", true},
      {"win and level > 9", false},
      {"not win or level == 7", true},
      {"!win", false},
      {"NOT (level < 0)", true},
      {"true || false && false", true},
      {"false and missing", false},
      {"true OR missing", true},
      {"not win == false", true},
      // the sample rule of the README, double quotes already turned into single ones
      {"win == true and [level] >= 5 and mode_game = 'normal'", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Catching inside the loop turns an unexpected error into one failed row, and the rest of the
    // table still runs.
    try {
      const Value v = With(c.text).Evaluate();
      EXPECT_EQ(v, c.expected) << v.ToString() << " is not " << c.expected.ToString();
    } catch (const ExpressionError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST(ExpressionTest, TheTableOfErrors) {
  // The nesting limit is 64: 65 brackets are refused and 64 accepted. Leading minus signs count as
  // nesting too, so 65 of them are refused as well.
  const std::string deep = std::string(65, '(') + "1" + std::string(65, ')');
  const std::string deepest = std::string(64, '(') + "1" + std::string(64, ')');
  const std::string minuses = std::string(65, '-') + "1";
  // Some limits, worked out: `-big` is -9223372036854775807, so subtracting 2 lands one below the
  // smallest integer. The smallest integer divided by -1 would be 9223372036854775808, one above
  // the largest. `win && 'yes'` fails because a true left side makes the right operand count.
  // `Level` is unknown because parameter names, unlike keywords, depend on case.
  const struct {
    std::string text;
    ErrorKind kind;
  } cases[] = {
      {"", ErrorKind::Syntax},
      {"1 +", ErrorKind::Syntax},
      {"(1 + 2", ErrorKind::Syntax},
      {"1 2", ErrorKind::Syntax},
      {"'open", ErrorKind::Syntax},
      {"[open", ErrorKind::Syntax},
      {"[]", ErrorKind::Syntax},
      {"level & 1", ErrorKind::Syntax},
      {"1.", ErrorKind::Syntax},
      {"\"normal\"", ErrorKind::Syntax},
      {"max(level, 1)", ErrorKind::Syntax},
      {"level; 1", ErrorKind::Syntax},
      {"missing == 1", ErrorKind::UnknownParameter},
      {"Level", ErrorKind::UnknownParameter},
      {"1 + 'a'", ErrorKind::TypeMismatch},
      {"mode_game == 1", ErrorKind::TypeMismatch},
      {"win == 1", ErrorKind::TypeMismatch},
      {"true < false", ErrorKind::TypeMismatch},
      {"nothing < 1", ErrorKind::TypeMismatch},
      {"nothing + 1", ErrorKind::TypeMismatch},
      {"!level", ErrorKind::TypeMismatch},
      {"-mode_game", ErrorKind::TypeMismatch},
      {"level && win", ErrorKind::TypeMismatch},
      {"win && 'yes'", ErrorKind::TypeMismatch},
      {"level / 0", ErrorKind::DivisionByZero},
      {"level % 0", ErrorKind::DivisionByZero},
      {"ratio / 0.0", ErrorKind::DivisionByZero},
      {"9223372036854775808", ErrorKind::Overflow},
      {"99999999999999999999", ErrorKind::Overflow},
      {"big + 1", ErrorKind::Overflow},
      {"-big - 2", ErrorKind::Overflow},
      {"big * 2", ErrorKind::Overflow},
      {"-(-9223372036854775808)", ErrorKind::Overflow},
      {"-9223372036854775808 / -1", ErrorKind::Overflow},
      {deep, ErrorKind::TooDeep},
      {minuses, ErrorKind::TooDeep},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      const Value v = With(c.text).Evaluate();
      // Reached only when nothing was thrown, so a wrongly accepted text fails along with the
      // value it produced.
      ADD_FAILURE() << "no error, the value " << v.ToString();
    } catch (const ExpressionError& e) {
      // Just the kind is compared; the message is printed on a mismatch, so its wording can change
      // without touching this table.
      EXPECT_EQ(e.kind(), c.kind) << e.what();
    }
  }
  // The deepest nesting allowed still evaluates.
  EXPECT_EQ(Expression(deepest).Evaluate(), 1);
}

TEST(ExpressionTest, CompiledOnceEvaluatedWithEachSetOfParameters) {
  Expression e("score >= 100 && name == 'x'");
  e.SetParameter("score", 150);
  e.SetParameter("name", "x");
  EXPECT_EQ(e.Evaluate(), true);
  // Setting a name again replaces its value. 99.5 is compared with the integer 100 as a number, so
  // the first condition is now false.
  e.SetParameter("score", 99.5);
  EXPECT_EQ(e.Evaluate(), false);
  // A long run of one operator is not nesting.
  std::string sum = "1";
  // 1 plus 10000 ones gives 10001. The chain is far longer than the nesting limit of 64, so its
  // operators must not add depth.
  for (int i = 0; i < 10000; ++i) sum += " + 1";
  EXPECT_EQ(Expression(sum).Evaluate(), 10001);
}

TEST(ExpressionTest, MessagesNameThePlaceAndTheKindsButNotTheValues) {
  // `level` is 5, so the left side is true and evaluation goes on to the faulty addition. The '+'
  // is the 24th character counting from 1. The message must not contain "secret", the parameter's
  // value.
  Expression e("level > 1 && mode_game + 1");
  e.SetParameter("level", 5);
  e.SetParameter("mode_game", "secret");
  try {
    e.Evaluate();
    FAIL();
  } catch (const ExpressionError& error) {
    EXPECT_STREQ(error.what(), "Expression: '+' cannot take a text and an integer at 24");
  }
}

}  // namespace
