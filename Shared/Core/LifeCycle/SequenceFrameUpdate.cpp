/*
 * Fans one engine call out to many registered members, catching what each throws so the rest still
 * run. The frame sequence locks its list during a pass and applies buffered changes afterwards,
 * while the pause sequence walks a copy and uses a counter to notice a clear. Members are raw
 * pointers and must be removed or cleared before they die.
 */
#include "Shared/Core/LifeCycle/SequenceFrameUpdate.h"

#include <algorithm>
#include <exception>

#include "Platform/Engine/Log.h"

namespace Shared::Core::LifeCycle {

namespace {
// A null e stands for something thrown that is not a std::exception, so there is no message to
// log.
void LogFailure(const std::string& name, std::string_view call, const std::exception* e) {
  std::string where = (name.empty() ? std::string("member") : name) + "." + std::string(call);
  if (e)
    Engine::Log::Exception(*e, where);
  else
    Engine::Log::ExceptionText("Exception in " + where + ": unknown exception");
}
}  // namespace

void SequenceFrameUpdate::Add(IFrameUpdate* member, std::string_view typeName) {
  if (!member) return;
  // Appending to _updates during a pass could reallocate the vector under the loop's reference.
  if (_isLocked)
    _addBuffer.push_back({member, std::string(typeName)});
  else
    AddNow(member, typeName);
}

void SequenceFrameUpdate::Remove(IFrameUpdate* member) {
  if (!member) return;
  if (_isLocked)
    _removeBuffer.push_back(member);
  else
    RemoveNow(member);
}

// Looks at the live list only; a member still waiting in _addBuffer is not found.
bool SequenceFrameUpdate::Contains(const IFrameUpdate* member) const {
  return std::any_of(_updates.begin(), _updates.end(), [&](const Member& m) { return m.item == member; });
}

void SequenceFrameUpdate::AddNow(IFrameUpdate* member, std::string_view typeName) {
  if (!Contains(member)) _updates.push_back({member, std::string(typeName)});
}

void SequenceFrameUpdate::RemoveNow(IFrameUpdate* member) {
  _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [&](const Member& m) { return m.item == member; }),
                 _updates.end());
}

void SequenceFrameUpdate::Clear() {
  // Buffers are emptied at once but the list may wait, so a member added after Clear in the same
  // pass survives it.
  _addBuffer.clear();
  _removeBuffer.clear();
  if (_isLocked)
    _clearedDuringPass = true;
  else
    _updates.clear();
}

void SequenceFrameUpdate::Update() {
  _isLocked = true;
  // The set does not change during the pass (changes are buffered, a clear waits for its end), so
  // plain iteration is safe. Each member is isolated: one that throws is logged and the pass goes on.
  for (const Member& m : _updates) {
    // Tested before each call, so the member that called Clear still finishes its own Update.
    if (_clearedDuringPass) break;
    try {
      m.item->Update();
    } catch (const std::exception& e) {
      LogFailure(m.name, "Update", &e);
    } catch (...) {
      LogFailure(m.name, "Update", nullptr);
    }
  }
  _isLocked = false;
  if (_clearedDuringPass) {
    _clearedDuringPass = false;
    _updates.clear();
  }
  // With members A, B, removing and re-adding A during a pass leaves B, A.
  if (!_removeBuffer.empty()) {
    for (IFrameUpdate* r : _removeBuffer) RemoveNow(r);
    _removeBuffer.clear();
  }
  if (!_addBuffer.empty()) {
    // AddNow drops duplicates, so a member buffered twice is still called once per frame.
    for (const Member& a : _addBuffer) AddNow(a.item, a.name);
    _addBuffer.clear();
  }
}

void SequenceApplicationPause::Add(IApplicationPause* member, std::string_view typeName) {
  if (!member) return;
  for (const auto& [m, name] : _members)
    if (m == member) return;
  _members.emplace_back(member, std::string(typeName));
}

void SequenceApplicationPause::Remove(IApplicationPause* member) {
  _members.erase(std::remove_if(_members.begin(), _members.end(), [&](const auto& e) { return e.first == member; }),
                 _members.end());
}

void SequenceApplicationPause::Clear() {
  _members.clear();
  ++_clears;
}

void SequenceApplicationPause::OnAppPause(bool paused) {
  // The copy keeps iteration valid when a member calls Add or Remove; such changes count from the
  // next notice.
  auto members = _members;
  const unsigned clears = _clears;
  for (const auto& [m, name] : members) {
    // If Clear raises _clears from 0 to 1 during the loop, the saved 0 no longer matches. Unlike a
    // flag, this needs no reset.
    if (_clears != clears) break;
    try {
      m->OnAppPause(paused);
    } catch (const std::exception& e) {
      LogFailure(name, "OnAppPause", &e);
    } catch (...) {
      LogFailure(name, "OnAppPause", nullptr);
    }
  }
}

}  // namespace Shared::Core::LifeCycle
