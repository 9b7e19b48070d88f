// The link from a physics component to the physics world's record of it. A copy of the component
// (CopyComponent) takes the settings but never the link; assigning settings to a component that is
// in the world marks its record for a rebuild before the next step or query.
#pragma once

namespace Engine::Detail {

struct ColliderEntry;
struct BodyEntry;
void MarkDirty(ColliderEntry& entry);
void MarkDirty(BodyEntry& entry);

template <class Entry>
class WorldLink {
 public:
  WorldLink() = default;
  WorldLink(const WorldLink&) {}
  WorldLink& operator=(const WorldLink&) {
    if (_entry) MarkDirty(*_entry);
    return *this;
  }
  Entry* get() const { return _entry; }
  void Set(Entry* entry) { _entry = entry; }

 private:
  Entry* _entry = nullptr;
};

}  // namespace Engine::Detail
