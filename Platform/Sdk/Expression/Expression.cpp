/*
 * Parses an expression's text once into a tree of Nodes, then evaluates that tree against the
 * parameters set so far. The Lexer hands over one token at a time, the Parser looks one token
 * ahead and builds the tree, and Eval walks it computing with Values. Syntax, literal-range and
 * nesting errors surface in the constructor; unknown parameters, type mismatches, division by zero
 * and overflowing results surface in Evaluate. They are all thrown through Fail as
 * ExpressionErrors.
 */
#include "Platform/Sdk/Expression/Expression.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace Sdk::Expression {

namespace {

// The lexer yields Sub for each '-'; Neg is made by Parser::Unary, which knows from the place that
// the minus is a sign.
enum class Op { Or, And, Eq, Ne, Lt, Le, Gt, Ge, Add, Sub, Mul, Div, Mod, Neg, Not };

// Serves the error texts, so an operator written "and", "<>" or "=" is reported as "&&", "!=" or
// "==".
std::string_view Spelling(Op op) {
  switch (op) {
    case Op::Or:
      return "||";
    case Op::And:
      return "&&";
    case Op::Eq:
      return "==";
    case Op::Ne:
      return "!=";
    case Op::Lt:
      return "<";
    case Op::Le:
      return "<=";
    case Op::Gt:
      return ">";
    case Op::Ge:
      return ">=";
    case Op::Add:
      return "+";
    case Op::Sub:
      return "-";
    case Op::Mul:
      return "*";
    case Op::Div:
      return "/";
    case Op::Mod:
      return "%";
    case Op::Neg:
      return "-";
    case Op::Not:
      return "!";
  }
  return "?";
}

// Positions are offsets from 0 inside the code and count from 1 in the message: a fault at the
// first character reads "at 1".
[[noreturn]] void Fail(ErrorKind kind, const std::string& what, std::size_t position) {
  throw ExpressionError(kind, "Expression: " + what + " at " + std::to_string(position + 1));
}

// ---- tokens ----

enum class Tok { End, Integer, Decimal, Text, Name, True, False, Op, LParen, RParen };

// Only the fields belonging to `kind` carry meaning. The default kind, End, is what the lexer
// returns once the text is used up, with the text's length as position.
struct Token {
  Tok kind = Tok::End;
  std::size_t position = 0;
  Op op = Op::Or;               // for Tok::Op
  std::uint64_t magnitude = 0;  // for Tok::Integer: up to 2^63, the magnitude of the smallest integer
  double decimal = 0;           // for Tok::Decimal
  std::string text;             // for Tok::Text and Tok::Name
};

// This is 9223372036854775808, one more than the largest 64-bit integer. The lexer lets it through
// because it cannot know whether a minus stands before it; the parser accepts it only after one.
constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 63;

// ASCII only and independent of the locale; a name with other characters has to be written in
// brackets.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNamePart(char c) { return IsNameStart(c) || IsDigit(c); }

// Only `word` is lowered, so `keyword` must be given in lower case.
bool EqualsIgnoringCase(std::string_view word, std::string_view keyword) {
  if (word.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != keyword[i]) return false;
  }
  return true;
}

class Lexer {
 public:
  explicit Lexer(std::string_view text) : _text(text) {}

  // The first character alone picks the token's kind. A minus is never part of a number, so "a-1"
  // gives three tokens, and ".5" is refused because a number must start with a digit.
  Token Next() {
    while (_pos < _text.size() &&
           (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n' || _text[_pos] == '\r'))
      ++_pos;
    Token t;
    t.position = _pos;
    if (_pos >= _text.size()) return t;
    const char c = _text[_pos];
    if (IsDigit(c)) return Number(t);
    if (c == '\'') return Text(t);
    if (c == '[') return BracketName(t);
    if (IsNameStart(c)) return Word(t);
    return Symbol(t);
  }

 private:
  // There is no exponent form: "1e3" reads as the integer 1 and then the name e3, which the parser
  // refuses.
  Token Number(Token t) {
    const std::size_t start = _pos;
    while (_pos < _text.size() && IsDigit(_text[_pos])) ++_pos;
    if (_pos < _text.size() && _text[_pos] == '.') {
      ++_pos;
      if (_pos >= _text.size() || !IsDigit(_text[_pos])) Fail(ErrorKind::Syntax, "a digit must follow '.'", _pos);
      while (_pos < _text.size() && IsDigit(_text[_pos])) ++_pos;
      const std::string_view digits = _text.substr(start, _pos - start);
      // from_chars ignores the locale, so '.' is the decimal point everywhere.
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), t.decimal);
      if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(t.decimal))
        Fail(ErrorKind::Overflow, "the decimal literal is outside the range of a double", start);
      t.kind = Tok::Decimal;
      return t;
    }
    std::uint64_t value = 0;
    for (std::size_t i = start; i < _pos; ++i) {
      const auto digit = static_cast<std::uint64_t>(_text[i] - '0');
      // Tests before multiplying, so `value` cannot wrap. At 922337203685477580 a next digit 8
      // gives the limit 922337203685477580 and passes, reaching exactly 2^63; a 9 gives
      // 922337203685477579 and fails.
      if (value > (kMinMagnitude - digit) / 10)
        Fail(ErrorKind::Overflow, "the integer literal is outside 64 bits", start);
      value = value * 10 + digit;
    }
    t.kind = Tok::Integer;
    t.magnitude = value;
    return t;
  }

  // 'text', with '' standing for one quote.
  Token Text(Token t) {
    ++_pos;
    for (;;) {
      // Reports the opening quote, as the end of the text would not show which constant is open.
      if (_pos >= _text.size()) Fail(ErrorKind::Syntax, "the text constant is not closed", t.position);
      const char c = _text[_pos++];
      if (c != '\'') {
        t.text += c;
      } else if (_pos < _text.size() && _text[_pos] == '\'') {
        // A doubled quote adds one quote and reading goes on: 'it''s' gives it's. A quote followed
        // by anything else closes the constant.
        t.text += '\'';
        ++_pos;
      } else {
        break;
      }
    }
    t.kind = Tok::Text;
    return t;
  }

  // Takes everything up to the first ']' as it stands, spaces included, so a name cannot contain
  // ']'. Keywords lose their meaning here: [true] is a parameter.
  Token BracketName(Token t) {
    const std::size_t close = _text.find(']', _pos + 1);
    if (close == std::string_view::npos) Fail(ErrorKind::Syntax, "the name in brackets is not closed", t.position);
    t.text = std::string(_text.substr(_pos + 1, close - _pos - 1));
    if (t.text.empty()) Fail(ErrorKind::Syntax, "empty name in brackets", t.position);
    _pos = close + 1;
    t.kind = Tok::Name;
    return t;
  }

  // The whole word is read before it is compared, so "order" is a name and not "or" with a rest.
  // Keywords match in any case, while names keep theirs.
  Token Word(Token t) {
    const std::size_t start = _pos;
    while (_pos < _text.size() && IsNamePart(_text[_pos])) ++_pos;
    const std::string_view word = _text.substr(start, _pos - start);
    if (EqualsIgnoringCase(word, "true")) {
      t.kind = Tok::True;
    } else if (EqualsIgnoringCase(word, "false")) {
      t.kind = Tok::False;
    } else if (EqualsIgnoringCase(word, "and")) {
      t.kind = Tok::Op;
      t.op = Op::And;
    } else if (EqualsIgnoringCase(word, "or")) {
      t.kind = Tok::Op;
      t.op = Op::Or;
    } else if (EqualsIgnoringCase(word, "not")) {
      t.kind = Tok::Op;
      t.op = Op::Not;
    } else {
      t.kind = Tok::Name;
      t.text = std::string(word);
    }
    return t;
  }

  // Looks one character ahead and tries the longer operator first, otherwise "<=" would split into
  // "<" and "=". At the end of the text the lookahead is '\0', which matches no operator.
  Token Symbol(Token t) {
    const char c = _text[_pos];
    const char d = _pos + 1 < _text.size() ? _text[_pos + 1] : '\0';
    auto op = [&](Op o, std::size_t length) {
      t.kind = Tok::Op;
      t.op = o;
      _pos += length;
      return t;
    };
    switch (c) {
      case '(':
        t.kind = Tok::LParen;
        ++_pos;
        return t;
      case ')':
        t.kind = Tok::RParen;
        ++_pos;
        return t;
      case '=':
        return op(Op::Eq, d == '=' ? 2 : 1);
      case '!':
        return d == '=' ? op(Op::Ne, 2) : op(Op::Not, 1);
      case '<':
        return d == '=' ? op(Op::Le, 2) : d == '>' ? op(Op::Ne, 2) : op(Op::Lt, 1);
      case '>':
        return d == '=' ? op(Op::Ge, 2) : op(Op::Gt, 1);
      case '&':
        if (d == '&') return op(Op::And, 2);
        // A single '&' or '|' is no operator and ends in the error below.
        break;
      case '|':
        if (d == '|') return op(Op::Or, 2);
        break;
      case '+':
        return op(Op::Add, 1);
      case '-':
        return op(Op::Sub, 1);
      case '*':
        return op(Op::Mul, 1);
      case '/':
        return op(Op::Div, 1);
      case '%':
        return op(Op::Mod, 1);
      default:
        break;
    }
    Fail(ErrorKind::Syntax, std::string("unexpected character '") + c + "'", _pos);
  }

  std::string_view _text;
  std::size_t _pos = 0;
};

}  // namespace

// A literal, a parameter, a unary operator on operands[0], or a chain of one precedence level:
// operands[0] ops[0] operands[1] ops[1] ... evaluated from the left. Chains keep long runs of one
// operator flat, so evaluation only recurses as deep as the text nests.
struct Expression::Node {
  enum class Kind { Literal, Parameter, Unary, Chain };

  Kind kind = Kind::Literal;
  std::size_t position = 0;
  Value literal;
  std::string name;
  std::vector<Node> operands;
  // A unary node has one entry here and no opPositions. A chain has one operator fewer than
  // operands: a - b + c holds three operands, the operators Sub and Add, and their two positions.
  std::vector<Op> ops;
  std::vector<std::size_t> opPositions;
};

namespace {

using Node = Expression::Node;

// Recursive descent, one function per precedence level, lowest first.
class Parser {
 public:
  // Reads the first token at once, so `_token` is the next unconsumed token whenever a parsing
  // function starts.
  explicit Parser(std::string_view text) : _lexer(text) { Advance(); }

  Node Parse() {
    Node root = Or(0);
    // Without this check "1 2" would pass as 1.
    if (_token.kind != Tok::End) Unexpected();
    return root;
  }

 private:
  void Advance() { _token = _lexer.Next(); }

  [[noreturn]] void Unexpected() const {
    Fail(ErrorKind::Syntax, _token.kind == Tok::End ? "unexpected end" : "unexpected token", _token.position);
  }

  // Depth grows only with parentheses and unary operators, the two places where the text can nest.
  // The limit bounds the recursion of the parser and of Eval alike; a depth equal to kMaxDepth is
  // still accepted.
  static void Enter(int depth, std::size_t position) {
    if (depth > Expression::kMaxDepth)
      Fail(ErrorKind::TooDeep, "nesting deeper than " + std::to_string(Expression::kMaxDepth) + " levels", position);
  }

  // Parses one precedence level: `next` reads each operand and takes the tighter operators with
  // it. For "1 - 2 * 3 + 4" the additive level collects the operands 1, the chain 2 * 3, and 4,
  // with the operators Sub and Add.
  template <class Next>
  Node Chain(int depth, std::initializer_list<Op> ops, Next next) {
    Node first = (this->*next)(depth);
    // A lone operand goes up unchanged, so a plain literal is not wrapped in a chain for each
    // level it passes.
    if (!IsOneOf(ops)) return first;
    Node chain;
    chain.kind = Node::Kind::Chain;
    chain.position = first.position;
    chain.operands.push_back(std::move(first));
    while (IsOneOf(ops)) {
      // The operator and its position are saved before Advance overwrites the token.
      chain.ops.push_back(_token.op);
      chain.opPositions.push_back(_token.position);
      Advance();
      chain.operands.push_back((this->*next)(depth));
    }
    return chain;
  }

  bool IsOneOf(std::initializer_list<Op> ops) const {
    if (_token.kind != Tok::Op) return false;
    for (Op op : ops)
      if (_token.op == op) return true;
    return false;
  }

  // Each level names the next tighter one, so "a or b and c" becomes an Or chain of a and the And
  // chain b, c.
  Node Or(int depth) { return Chain(depth, {Op::Or}, &Parser::And); }
  Node And(int depth) { return Chain(depth, {Op::And}, &Parser::Equality); }
  Node Equality(int depth) { return Chain(depth, {Op::Eq, Op::Ne}, &Parser::Relational); }
  Node Relational(int depth) { return Chain(depth, {Op::Lt, Op::Le, Op::Gt, Op::Ge}, &Parser::Additive); }
  Node Additive(int depth) { return Chain(depth, {Op::Add, Op::Sub}, &Parser::Multiplicative); }
  Node Multiplicative(int depth) { return Chain(depth, {Op::Mul, Op::Div, Op::Mod}, &Parser::Unary); }

  // Unary operators bind tighter than all the binary ones: "not a == b" means (not a) == b.
  Node Unary(int depth) {
    if (!IsOneOf({Op::Sub, Op::Not})) return Primary(depth);
    Node node;
    node.kind = Node::Kind::Unary;
    node.position = _token.position;
    node.ops.push_back(_token.op == Op::Sub ? Op::Neg : Op::Not);
    // Checked before the recursion below, so a long run of signs stops at the limit instead of
    // exhausting the stack.
    Enter(depth + 1, node.position);
    Advance();
    // The smallest integer has no positive literal: its minus folds into it.
    if (node.ops[0] == Op::Neg && _token.kind == Tok::Integer && _token.magnitude == kMinMagnitude) {
      node.kind = Node::Kind::Literal;
      node.literal = std::numeric_limits<std::int64_t>::min();
      node.ops.clear();
      Advance();
      return node;
    }
    node.operands.push_back(Unary(depth + 1));
    return node;
  }

  Node Primary(int depth) {
    Node node;
    node.position = _token.position;
    switch (_token.kind) {
      case Tok::Integer:
        // Reached only when no minus stands directly before the number, so even
        // -(9223372036854775808) is refused.
        if (_token.magnitude == kMinMagnitude)
          Fail(ErrorKind::Overflow, "the integer literal is outside 64 bits", _token.position);
        node.literal = static_cast<std::int64_t>(_token.magnitude);
        break;
      case Tok::Decimal:
        node.literal = _token.decimal;
        break;
      case Tok::Text:
        node.literal = std::move(_token.text);
        break;
      case Tok::True:
        node.literal = true;
        break;
      case Tok::False:
        node.literal = false;
        break;
      case Tok::Name:
        node.kind = Node::Kind::Parameter;
        // The text may be moved out, as the Advance after the switch replaces the token.
        node.name = std::move(_token.text);
        break;
      case Tok::LParen: {
        Enter(depth + 1, node.position);
        Advance();
        Node inner = Or(depth + 1);
        if (_token.kind != Tok::RParen) Fail(ErrorKind::Syntax, "')' expected", _token.position);
        Advance();
        // Parentheses leave no node of their own, but the inner chain stays a separate operand: 1
        // - (2 - 3) keeps its grouping. The return skips the last Advance because ')' is already
        // consumed.
        return inner;
      }
      default:
        Unexpected();
    }
    Advance();
    return node;
  }

  Lexer _lexer;
  Token _token;
};

// ---- evaluation ----

[[noreturn]] void Mismatch(Op op, const Value& a, const Value* b, std::size_t position) {
  std::string what = "'" + std::string(Spelling(op)) + "' cannot take " + std::string(a.KindName());
  // With both operands the text reads like "'+' cannot take a text and an integer"; operators that
  // check one operand at a time pass null for `b`.
  if (b) what += " and " + std::string(b->KindName());
  Fail(ErrorKind::TypeMismatch, what, position);
}

// Also serves as the test for a number: null, booleans and texts give none.
std::optional<double> AsDouble(const Value& v) {
  if (const auto* i = v.TryGet<std::int64_t>()) return static_cast<double>(*i);
  if (const auto* d = v.TryGet<double>()) return *d;
  return std::nullopt;
}

// -1, 0 or 1, or none for a NaN; numbers of both kinds meet as doubles.
std::optional<int> CompareNumbers(const Value& a, const Value& b) {
  const auto* ia = a.TryGet<std::int64_t>();
  const auto* ib = b.TryGet<std::int64_t>();
  // Integers are compared exactly; as doubles 9007199254740993 and 9007199254740992 would be
  // equal.
  if (ia && ib) return *ia < *ib ? -1 : *ia > *ib ? 1 : 0;
  // Both values must be numbers, which the callers check first; an empty optional must not be
  // dereferenced.
  const double da = *AsDouble(a), db = *AsDouble(b);
  if (da < db) return -1;
  if (da > db) return 1;
  if (da == db) return 0;
  return std::nullopt;
}

// Null may be compared with any kind and equals only null; other mixed kinds throw, except that 1
// equals 1.0. A NaN equals nothing, itself included, because the empty comparison result differs
// from 0. `op` is needed only for the error text.
bool Equal(const Value& a, const Value& b, std::size_t position, Op op) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  if (AsDouble(a) && AsDouble(b)) return CompareNumbers(a, b) == 0;
  if (const auto* ta = a.TryGet<std::string>())
    if (const auto* tb = b.TryGet<std::string>()) return *ta == *tb;
  if (const auto* ba = a.TryGet<bool>())
    if (const auto* bb = b.TryGet<bool>()) return *ba == *bb;
  Mismatch(op, a, &b, position);
}

bool Order(Op op, const Value& a, const Value& b, std::size_t position) {
  std::optional<int> c;
  if (AsDouble(a) && AsDouble(b)) {
    c = CompareNumbers(a, b);
    if (!c) return false;  // NaN is unordered
  } else if (a.TryGet<std::string>() && b.TryGet<std::string>()) {
    // Texts are ordered by their character codes, so '10' comes before '9'. Nulls and booleans
    // have no order and throw.
    const int r = a.TryGet<std::string>()->compare(*b.TryGet<std::string>());
    c = r < 0 ? -1 : r > 0 ? 1 : 0;
  } else {
    Mismatch(op, a, &b, position);
  }
  switch (op) {
    case Op::Lt:
      return *c < 0;
    case Op::Le:
      return *c <= 0;
    case Op::Gt:
      return *c > 0;
    default:
      return *c >= 0;
  }
}

[[noreturn]] void IntegerOverflow(Op op, std::size_t position) {
  Fail(ErrorKind::Overflow, "the result of '" + std::string(Spelling(op)) + "' is outside 64 bits", position);
}

Value Arithmetic(Op op, const Value& a, const Value& b, std::size_t position) {
  if (op == Op::Add)
    if (const auto* ta = a.TryGet<std::string>())
      if (const auto* tb = b.TryGet<std::string>()) return *ta + *tb;
  // Must precede the zero test, which dereferences the second operand as a number. Adding a text
  // and a number also ends here, as only two texts are joined.
  if (!AsDouble(a) || !AsDouble(b)) Mismatch(op, a, &b, position);
  // Covers decimals too, so 1 / 0.0 throws instead of giving infinity.
  if ((op == Op::Div || op == Op::Mod) && *AsDouble(b) == 0)
    Fail(ErrorKind::DivisionByZero, "division by zero in '" + std::string(Spelling(op)) + "'", position);
  const auto* ia = a.TryGet<std::int64_t>();
  const auto* ib = b.TryGet<std::int64_t>();
  // Two integers give an integer, truncated toward zero: 7 / 2 is 3 and -7 % 2 is -1, while 7 /
  // 2.0 is computed below as 3.5.
  if (ia && ib) {
    std::int64_t r = 0;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    switch (op) {
      case Op::Add:
        // Signed overflow is undefined in C++, so the builtin does the sum and reports whether it
        // fits.
        if (__builtin_add_overflow(*ia, *ib, &r)) IntegerOverflow(op, position);
        return r;
      case Op::Sub:
        if (__builtin_sub_overflow(*ia, *ib, &r)) IntegerOverflow(op, position);
        return r;
      case Op::Mul:
        if (__builtin_mul_overflow(*ia, *ib, &r)) IntegerOverflow(op, position);
        return r;
      case Op::Div:
        // The one quotient that does not fit: it would be 2^63.
        if (*ia == kMin && *ib == -1) IntegerOverflow(op, position);
        return *ia / *ib;
      default:  // Mod; the remainder of the smallest integer by -1 is 0, which C++ cannot compute
        if (*ib == -1) return std::int64_t{0};
        return *ia % *ib;
    }
  }
  // One decimal operand is enough to come here; the integer on the other side is converted. Range
  // is not checked, so a product that is too large becomes infinity.
  const double da = *AsDouble(a), db = *AsDouble(b);
  switch (op) {
    case Op::Add:
      return da + db;
    case Op::Sub:
      return da - db;
    case Op::Mul:
      return da * db;
    case Op::Div:
      return da / db;
    default:
      return std::fmod(da, db);
  }
}

// Nothing is converted to a boolean: "1 and true" throws.
bool Truth(Op op, const Value& v, std::size_t position) {
  if (const auto* b = v.TryGet<bool>()) return *b;
  Mismatch(op, v, nullptr, position);
}

}  // namespace

std::string_view Value::KindName() const {
  // The names must stay in the order of the variant's alternatives, as its index picks them.
  constexpr std::string_view kNames[] = {"null", "a boolean", "an integer", "a decimal", "a text"};
  return kNames[_value.index()];
}

std::string Value::ToString() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const {
      char buffer[32];
      // Writes the shortest text that reads back as the same double, which fits the 32 characters;
      // 2.0 therefore comes out as "2".
      auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
      return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
    }
    std::string operator()(const std::string& s) const {
      std::string out = "'";
      // Quotes are doubled as the lexer expects, so the result can be pasted into an expression.
      for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
      return out + "'";
    }
  };
  return std::visit(Visitor{}, _value);
}

Expression::Expression(std::string_view text) : _text(text) {
  // A parse error leaves through the constructor, so no Expression is ever built without its tree.
  _root = std::make_unique<const Node>(Parser(_text).Parse());
}

// These members are defined here because destroying the tree needs the complete Node, which only
// this file knows.
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

// Names are looked up during evaluation, so parameters can be set or replaced between two calls of
// Evaluate without parsing again. Both a and [a] find the name "a".
void Expression::SetParameter(std::string name, Value value) { _parameters[std::move(name)] = std::move(value); }

Value Expression::Evaluate() const { return Eval(*_root); }

Value Expression::Eval(const Node& node) const {
  switch (node.kind) {
    case Node::Kind::Literal:
      return node.literal;
    case Node::Kind::Parameter: {
      auto it = _parameters.find(node.name);
      if (it == _parameters.end())
        Fail(ErrorKind::UnknownParameter, "unknown parameter [" + node.name + "]", node.position);
      return it->second;
    }
    case Node::Kind::Unary: {
      const Value v = Eval(node.operands[0]);
      if (node.ops[0] == Op::Not) return !Truth(Op::Not, v, node.position);
      if (const auto* i = v.TryGet<std::int64_t>()) {
        // A parameter or a computed value can hold the smallest integer, whose negation does not
        // fit 64 bits.
        if (*i == std::numeric_limits<std::int64_t>::min()) IntegerOverflow(Op::Neg, node.position);
        return -*i;
      }
      if (const auto* d = v.TryGet<double>()) return -*d;
      Mismatch(Op::Neg, v, nullptr, node.position);
    }
    case Node::Kind::Chain:
      break;
  }
  // A chain holds operators of one level only, so the first tells whether the whole chain is
  // logical.
  const Op first = node.ops[0];
  if (first == Op::Or || first == Op::And) {
    // Stops at the first operand that decides the result; the rest are not evaluated.
    const bool decisive = first == Op::Or;
    for (std::size_t i = 0; i < node.operands.size(); ++i) {
      // An operand is blamed on the operator to its left; the first has none and uses the one to
      // its right.
      const std::size_t at = i == 0 ? node.opPositions[0] : node.opPositions[i - 1];
      // Skipped operands are not checked either: "true or 5" is true, and "false and x" works
      // without a parameter x.
      if (Truth(first, Eval(node.operands[i]), at) == decisive) return decisive;
    }
    // No operand decided: an Or chain is false, an And chain true.
    return !decisive;
  }
  // Folds from the left: 10 - 4 - 3 goes from 10 to 6 to 3. Comparisons fold too, so 3 > 2 > 1
  // compares true with 1 and throws.
  Value acc = Eval(node.operands[0]);
  for (std::size_t i = 0; i < node.ops.size(); ++i) {
    const Value rhs = Eval(node.operands[i + 1]);
    const Op op = node.ops[i];
    const std::size_t at = node.opPositions[i];
    switch (op) {
      case Op::Eq:
        acc = Equal(acc, rhs, at, op);
        break;
      case Op::Ne:
        acc = !Equal(acc, rhs, at, op);
        break;
      case Op::Lt:
      case Op::Le:
      case Op::Gt:
      case Op::Ge:
        acc = Order(op, acc, rhs, at);
        break;
      default:
        acc = Arithmetic(op, acc, rhs, at);
        break;
    }
  }
  return acc;
}

}  // namespace Sdk::Expression
