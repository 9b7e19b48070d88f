/*
 * Checks that ObservableList and ObservableValue change their contents first and then raise one
 * event, and pins down which calls stay silent. The list operations run from a table: each case
 * changes a fresh list of a, b, c, d, and the handler stores copies of both event arguments for
 * comparison. Separate tests cover sharing of the wrapped list, rejected indexes and the special
 * treatment of null, for which an empty std::optional stands.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "UtilityFramework/ObserverPattern/ObservableList.h"
#include "UtilityFramework/ObserverPattern/ObservableValue.h"

namespace {

using Strings = std::vector<std::string>;

// One operation with the contents it must leave behind and the items the event must pass as its
// second argument.
struct ListCase {
  const char* name;
  std::function<void(ObservableList<std::string>&)> change;
  Strings after;
  Strings passed;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ObservableListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ObservableListTest, ChangesTheListThenPassesTheItemsConcerned) {
  const ListCase& c = GetParam();
  auto wrapped = std::make_shared<Strings>(Strings{"a", "b", "c", "d"});
  ObservableList<std::string> list(wrapped);
  std::vector<std::pair<Strings, Strings>> raised;
  // Both arguments are copied during the call, so the first one proves that the list had already
  // changed when the event was raised.
  list.OnListChanged += [&](const Strings& now, const Strings& items) { raised.emplace_back(now, items); };
  c.change(list);
  EXPECT_EQ(list.ReadOnlyList(), c.after);
  // A fatal check, because the lines below index raised[0].
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].first, c.after);
  EXPECT_EQ(raised[0].second, c.passed);
}

// RemoveRange takes a start and a count, so (1, 2) removes b and c. Insert accepts an index equal
// to the count, here 4, and then appends. AddRangeOfItself passes the list to itself, so growing
// the storage must not spoil the items still to be read.
INSTANTIATE_TEST_SUITE_P(
    Operations, ObservableListTest,
    ::testing::Values(
        ListCase{"RemoveRange", [](auto& l) { l.RemoveRange(1, 2); }, {"a", "d"}, {"b", "c"}},
        ListCase{"Set", [](auto& l) { l.Set(0, "z"); }, {"z", "b", "c", "d"}, {"z"}},
        ListCase{"Clear", [](auto& l) { l.Clear(); }, {}, {"a", "b", "c", "d"}},
        ListCase{"Add", [](auto& l) { l.Add("e"); }, {"a", "b", "c", "d", "e"}, {"e"}},
        ListCase{"AddRangeOfItself",
                 [](auto& l) { l.AddRange(l.ReadOnlyList()); },
                 {"a", "b", "c", "d", "a", "b", "c", "d"},
                 {"a", "b", "c", "d"}},
        ListCase{"RemmoveAbsentStillPassesTheItem", [](auto& l) { l.Remmove("x"); }, {"a", "b", "c", "d"}, {"x"}},
        ListCase{"RemoveAt", [](auto& l) { l.RemoveAt(3); }, {"a", "b", "c"}, {"d"}},
        ListCase{"RemoveAll",
                 [](auto& l) { l.RemoveAll([](const std::string& s) { return s != "b"; }); },
                 {"b"},
                 {"a", "c", "d"}},
        ListCase{"Insert", [](auto& l) { l.Insert(4, "e"); }, {"a", "b", "c", "d", "e"}, {"e"}},
        ListCase{"InsertRange",
                 [](auto& l) {
                   // The index is where the first new item lands, so x and y go between a and b.
                   l.InsertRange(1, {"x", "y"});
                 },
                 {"a", "x", "y", "b", "c", "d"},
                 {"x", "y"}},
        ListCase{"ForceSetListPassesThePreviousList",
                 [](auto& l) { l.ForceSetList(std::make_shared<Strings>(Strings{"q"})); },
                 {"q"},
                 {"a", "b", "c", "d"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObservableList, WrapsTheGivenListAndStaysSilentWhereNothingChanges) {
  auto wrapped = std::make_shared<Strings>(Strings{"a", "b"});
  ObservableList<std::string> list(wrapped);
  int raised = 0;
  list.OnListChanged += [&](const Strings&, const Strings&) { ++raised; };
  // This is the single change that counts towards raised; the later calls must leave the counter
  // at 1.
  list.Add("c");
  EXPECT_EQ(*wrapped, (Strings{"a", "b", "c"}));  // not a copy
  list.Set(0, "a");                               // equal: nothing at all
  // The list now wraps another, empty vector, so the calls below run against a count of 0.
  list.SetListWithoutNotify(std::make_shared<Strings>());
  EXPECT_EQ(raised, 1);

  // With nothing in the list, even one item from index 0 is too many, and index 1 lies past the
  // end for Insert. The counter checked afterwards shows that a rejected call raises nothing.
  EXPECT_THROW(list.RemoveRange(0, 1), std::out_of_range);
  EXPECT_THROW(list.Insert(1, "x"), std::out_of_range);
  EXPECT_THROW(list.Set(-1, "x"), std::out_of_range);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(raised, 1);
}

TEST(ObservableList, ANullElementSetToNullIsReplacedAndRaises) {
  ObservableList<std::optional<std::string>> list(
      std::make_shared<std::vector<std::optional<std::string>>>(std::vector<std::optional<std::string>>{std::nullopt}));
  int raised = 0;
  list.OnListChanged += [&](const auto&, const auto& items) {
    ++raised;
    EXPECT_EQ(items, std::vector<std::optional<std::string>>{std::nullopt});
  };
  // Old and new value compare equal, yet the event is raised: the shortcut for equal items does
  // not apply to null.
  list.Set(0, std::nullopt);
  EXPECT_EQ(raised, 1);
}

TEST(ObservableValue, AnEqualValueRaisesNothingWhileForceSetAndNullsDo) {
  ObservableValue<int> value(3);
  std::vector<int> raised;
  value.OnValueChanged += [&](const int& v) { raised.push_back(v); };
  // Equal to the initial 3, so it is ignored, while ForceSet with the same 3 is reported.
  value.SetValue(3);
  EXPECT_TRUE(raised.empty());
  value.ForceSet(3);
  value.SetValue(4);
  // Stores 9 without an event, so 9 shows up in Value() but not in raised.
  value.SetWithoutNotify(9);
  EXPECT_EQ(raised, (std::vector<int>{3, 4}));
  EXPECT_EQ(value.Value(), 9);

  ObservableValue<std::optional<std::string>> text;
  int nulls = 0;
  text.OnValueChanged += [&](const std::optional<std::string>& v) { nulls += v ? 0 : 1; };
  // A default-constructed optional is already empty, so this sets null over null and must still
  // raise.
  text.SetValue(std::nullopt);
  EXPECT_EQ(nulls, 1);
}

}  // namespace
