// A small expression language for rules held in remote configuration: a text is compiled once
// into a syntax tree, named parameters are set, and the tree is evaluated to a null, boolean,
// 64-bit integer, double or text. Parameters are bound by name and never become part of the
// text, and the language has no functions and no way to reach anything outside its parameters,
// so a rule from outside can only compute a value. Nesting is bounded, so a hostile text cannot
// exhaust the stack. The syntax is described in README.md beside this file.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "Platform/Engine/TypeName.h"

namespace Sdk::Expression {

class Value {
 public:
  using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

  Value() = default;
  Value(std::nullptr_t) {}  // NOLINT: values convert implicitly, as literals do
  template <class T>
  requires std::same_as<T, bool> Value(T b) : _value(b) {}  // NOLINT
  template <std::signed_integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, char>) Value(I i)
      : _value(static_cast<std::int64_t>(i)) {}                // NOLINT
  Value(float d) : _value(static_cast<double>(d)) {}           // NOLINT
  Value(double d) : _value(d) {}                               // NOLINT
  Value(std::string text) : _value(std::move(text)) {}         // NOLINT
  Value(std::string_view text) : _value(std::string(text)) {}  // NOLINT
  Value(const char* text) : _value(std::string(text)) {}       // NOLINT

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  template <class T>
  const T* TryGet() const {
    return std::get_if<T>(&_value);
  }
  const Variant& variant() const { return _value; }
  // "null", "boolean", "integer", "decimal" or "text".
  std::string_view KindName() const;
  // null, true, 42, 1.5 (shortest round-trip form) or 'text' (quotes doubled).
  std::string ToString() const;

  bool operator==(const Value&) const = default;

 private:
  Variant _value;
};

enum class ErrorKind { Syntax, UnknownParameter, TypeMismatch, DivisionByZero, Overflow, TooDeep };

// Every failure of compiling or evaluating. Messages name positions, operators, parameter names
// and kinds of values, never a parameter's value, so the same fault always reads the same.
class ExpressionError : public std::runtime_error {
 public:
  ExpressionError(ErrorKind kind, const std::string& message) : std::runtime_error(message), _kind(kind) {}
  ErrorKind kind() const { return _kind; }

 private:
  ErrorKind _kind;
};

class Expression {
 public:
  // Parentheses and unary operators may enclose one another this deep.
  static constexpr int kMaxDepth = 64;

  // Compiles the text; throws ExpressionError for a syntax error, an integer literal outside 64
  // bits or nesting deeper than kMaxDepth.
  explicit Expression(std::string_view text);
  ~Expression();
  Expression(Expression&&) noexcept;
  Expression& operator=(Expression&&) noexcept;

  // Sets or replaces the parameter `name` (case-sensitive).
  void SetParameter(std::string name, Value value);
  // Evaluates with the parameters set so far; throws ExpressionError.
  Value Evaluate() const;

  const std::string& Text() const { return _text; }

  // The compiled form; opaque to callers.
  struct Node;

 private:
  Value Eval(const Node& node) const;

  std::string _text;
  std::unique_ptr<const Node> _root;
  std::map<std::string, Value, std::less<>> _parameters;
};

}  // namespace Sdk::Expression

ENGINE_ENUM_NAMES(Sdk::Expression::ErrorKind, Syntax, UnknownParameter, TypeMismatch, DivisionByZero, Overflow, TooDeep)
