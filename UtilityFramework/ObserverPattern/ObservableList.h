// A list that announces its changes: every changing operation changes the wrapped list first and
// then, when OnListChanged has subscribers, raises it with a read-only view of the list and the
// items concerned. The list is shared with whoever handed it in (the constructor and the two
// setters wrap the given list itself). Indices out of range throw std::out_of_range and change
// nothing.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Event.h"
#include "UtilityFramework/ObserverPattern/ObservableValue.h"

template <class T>
class ObservableList {
 public:
  using List = std::vector<T>;

  ObservableList() : _list(std::make_shared<List>()) {}
  // A null list counts as a new empty one.
  explicit ObservableList(std::shared_ptr<List> initList) : _list(OrEmpty(std::move(initList))) {}

  const T& operator[](int index) const { return _list->at(Checked(index)); }
  // Nothing at all when the old element is not null and equals the new one.
  void Set(int index, T item) {
    T& slot = _list->at(Checked(index));
    if (ObservableDetail::SameValue(slot, item)) return;
    slot = item;
    Notify({std::move(item)});
  }

  // Reflects later changes.
  const List& ReadOnlyList() const { return *_list; }
  int Count() const { return static_cast<int>(_list->size()); }
  const std::shared_ptr<List>& list() const { return _list; }

  // Passes the list that was wrapped before.
  void ForceSetList(std::shared_ptr<List> list) {
    std::shared_ptr<List> previous = std::exchange(_list, OrEmpty(std::move(list)));
    Notify(*previous);
  }
  void SetListWithoutNotify(std::shared_ptr<List> list) { _list = OrEmpty(std::move(list)); }

  bool Contains(const T& item) const { return std::find(_list->begin(), _list->end(), item) != _list->end(); }
  int IndexOf(const T& item) const {
    auto it = std::find(_list->begin(), _list->end(), item);
    return it == _list->end() ? -1 : static_cast<int>(it - _list->begin());
  }
  void ForEach(const std::function<void(const T&)>& action) const {
    for (const T& item : *_list) action(item);
  }

  void Clear() {
    List removed = std::move(*_list);
    _list->clear();
    Notify(std::move(removed));
  }
  void Add(T item) {
    _list->push_back(item);
    Notify({std::move(item)});
  }
  void AddRange(const List& collection) {
    List items = collection;  // the collection may be the wrapped list itself
    _list->insert(_list->end(), items.begin(), items.end());
    Notify(std::move(items));
  }
  // Passes the item also when nothing was removed.
  void Remmove(T item) {
    auto it = std::find(_list->begin(), _list->end(), item);
    if (it != _list->end()) _list->erase(it);
    Notify({std::move(item)});
  }
  void RemoveAt(int index) {
    auto at = _list->begin() + Checked(index);
    T removed = *at;
    _list->erase(at);
    Notify({std::move(removed)});
  }
  void RemoveRange(int index, int count) {
    if (index < 0 || count < 0 || static_cast<std::size_t>(index) + static_cast<std::size_t>(count) > _list->size())
      throw std::out_of_range("ObservableList.RemoveRange: index " + std::to_string(index) + " and count " +
                              std::to_string(count) + " do not lie within the list");
    auto first = _list->begin() + index;
    List removed(first, first + count);
    _list->erase(first, first + count);
    Notify(std::move(removed));
  }
  void RemoveAll(const std::function<bool(const T&)>& predicate) {
    List snapshot = *_list;
    List removed;
    for (const T& item : snapshot) {
      if (!predicate(item)) continue;
      auto it = std::find(_list->begin(), _list->end(), item);
      if (it == _list->end()) continue;
      _list->erase(it);
      removed.push_back(item);
    }
    Notify(std::move(removed));
  }
  void Insert(int index, T item) {
    _list->insert(_list->begin() + CheckedInsert(index), item);
    Notify({std::move(item)});
  }
  void InsertRange(int index, const List& collection) {
    List items = collection;
    _list->insert(_list->begin() + CheckedInsert(index), items.begin(), items.end());
    Notify(std::move(items));
  }

  // (the list after the change, the items concerned)
  Engine::Event<const List&, const List&> OnListChanged;

 private:
  static std::shared_ptr<List> OrEmpty(std::shared_ptr<List> list) {
    return list ? std::move(list) : std::make_shared<List>();
  }
  std::size_t Checked(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _list->size())
      throw std::out_of_range("ObservableList: index " + std::to_string(index) + " is outside the list");
    return static_cast<std::size_t>(index);
  }
  std::ptrdiff_t CheckedInsert(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) > _list->size())
      throw std::out_of_range("ObservableList: index " + std::to_string(index) + " is outside the list");
    return index;
  }
  void Notify(List items) {
    if (OnListChanged.Empty()) return;
    // A handler may replace the wrapped list: the view stays valid while the handlers run.
    std::shared_ptr<List> current = _list;
    OnListChanged.Invoke(*current, items);
  }

  std::shared_ptr<List> _list;
};
