// The per-frame set of container objects: one pass calls each member once. Members added or
// removed during a pass wait in buffers until it ends (removals first, then additions).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Shared/Core/LifeCycle/IFrameUpdate.h"

namespace Shared::Core::LifeCycle {

class SequenceFrameUpdate : public IFrameUpdate {
 public:
  // `typeName` names the member in the log when its Update throws.
  void Add(IFrameUpdate* member, std::string_view typeName = {});
  void Remove(IFrameUpdate* member);
  void Update() override;
  // Drops every member and buffered change; during a pass, the pass ends after the current member.
  void Clear();

  bool Contains(const IFrameUpdate* member) const;
  std::size_t Count() const { return _updates.size(); }
  bool isLocked() const { return _isLocked; }

 private:
  struct Member {
    IFrameUpdate* item;
    std::string name;
  };
  void AddNow(IFrameUpdate* member, std::string_view typeName);
  void RemoveNow(IFrameUpdate* member);

  std::vector<Member> _updates;
  std::vector<Member> _addBuffer;
  std::vector<IFrameUpdate*> _removeBuffer;
  bool _isLocked = false;
  bool _clearedDuringPass = false;
};

class SequenceApplicationPause : public IApplicationPause {
 public:
  void Add(IApplicationPause* member, std::string_view typeName = {});
  void Remove(IApplicationPause* member);
  void OnAppPause(bool paused) override;
  // Drops every member; a notice under way reaches no further member.
  void Clear();
  std::size_t Count() const { return _members.size(); }

 private:
  std::vector<std::pair<IApplicationPause*, std::string>> _members;
  unsigned _clears = 0;
};

}  // namespace Shared::Core::LifeCycle
