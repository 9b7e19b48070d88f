/*
 * Serves text files from a process-wide root and passes template lookups to Templates, counting
 * loads in a module of the current runtime. LoadConfig in the header asks FindConfig first, then
 * reads the text and hands the parsed record to StoreConfig, which keeps it in that module.
 * Asynchronous requests sit in the module's pending list until AfterUpdate reaches their due frame
 * and completes them.
 */
#include "Platform/Engine/Resources.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <tuple>
#include <vector>

#include "Platform/Engine/Files.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Time.h"

namespace Engine {

namespace fs = std::filesystem;

namespace Detail {
// A friend of ResourceRequest, so this code can fill in its private fields while callers only see
// the read side.
struct ResourceRequestAccess {
  static std::shared_ptr<ResourceRequest> Make(std::string_view path, int dueFrame) {
    auto request = std::make_shared<ResourceRequest>();
    request->_path = std::string(path);
    request->_dueFrame = dueFrame;
    return request;
  }
  static int DueFrame(const ResourceRequest& r) { return r._dueFrame; }
  static void Complete(ResourceRequest& r) {
    // The lookup runs now and not when the request was made, so a template registered in between
    // is still found.
    r._asset = Ref<SceneObject>(Templates::Load(r._path));
    r._done = true;
  }
};
}  // namespace Detail

namespace {

struct RootState {
  std::mutex mutex;
  fs::path root = fs::path(GULPORA_SOURCE_DIR) / "Resources";
};

// A function-local static is built on first use, so the root can be set or read during static
// initialisation too.
RootState& RootSetting() {
  static RootState s;
  return s;
}

// What one runtime has loaded and counted.
struct ResourceState final : RuntimeModule {
  explicit ResourceState(Runtime&) {}
  std::map<std::string, int, std::less<>> loads;
  int unloads = 0;
  int collections = 0;
  // The type is erased to void, so the deleter stored with the asset is what still knows the real
  // type to delete.
  struct Config {
    const void* type;
    std::string name;
    std::unique_ptr<void, void (*)(void*)> asset;
  };
  std::vector<Config> configs;
  std::vector<std::shared_ptr<ResourceRequest>> pending;

  // Step 7, with the routines; requests made meanwhile wait for their own frame.
  void AfterUpdate() override {
    const int frame = Time::frameCount();
    std::vector<std::shared_ptr<ResourceRequest>> due;
    // Due requests leave `pending` before any of them completes, so a request added during
    // completion cannot disturb this iteration. One made in frame 10 is due in 11 and stays
    // through the pass of frame 10.
    std::erase_if(pending, [&](const std::shared_ptr<ResourceRequest>& r) {
      if (frame < Detail::ResourceRequestAccess::DueFrame(*r)) return false;
      due.push_back(r);
      return true;
    });
    for (const auto& request : due) Detail::ResourceRequestAccess::Complete(*request);
  }
};

ResourceState& State() { return Runtime::Current().Module<ResourceState>(); }

// Without a current runtime the load goes uncounted. The map's transparent comparison finds a
// string_view directly; a string is built only for a path's first load.
void Count(std::string_view path) {
  if (!Runtime::TryCurrent()) return;
  auto& loads = State().loads;
  auto it = loads.find(path);
  if (it == loads.end())
    loads.emplace(std::string(path), 1);
  else
    ++it->second;
}

}  // namespace

void Resources::SetRoot(const fs::path& root) {
  RootState& s = RootSetting();
  std::lock_guard lock(s.mutex);
  s.root = root;
}

fs::path Resources::Root() {
  RootState& s = RootSetting();
  std::lock_guard lock(s.mutex);
  return s.root;
}

namespace {

// The file that serves a text path: the path as given, then with ".json", then ".txt".
std::optional<fs::path> TextFile(std::string_view path) {
  if (!Files::IsSafeRelativePath(path)) return std::nullopt;
  const fs::path base = Resources::Root() / fs::path(path);
  for (const char* extension : {"", ".json", ".txt"}) {
    fs::path candidate = base;
    // Appends to the file name as it stands, so "a.b" becomes "a.b.json"; replacing the extension
    // would lose the ".b".
    candidate += extension;
    std::error_code ec;
    // The error_code overload reports a file system failure as false instead of throwing, and the
    // next candidate is tried.
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
  Count(path);
  std::optional<fs::path> file = TextFile(path);
  return file ? Files::ReadFileText(*file) : std::nullopt;
}

bool Resources::HasText(std::string_view path) { return TextFile(path).has_value(); }

SceneObject* Resources::LoadTemplate(std::string_view path) {
  Count(path);
  return Templates::Load(path);
}

std::shared_ptr<ResourceRequest> Resources::LoadTemplateAsync(std::string_view path) {
  Count(path);
  auto request = Detail::ResourceRequestAccess::Make(path, Time::frameCount() + 1);
  State().pending.push_back(request);
  return request;
}

void Resources::UnloadUnusedAssets() { ++State().unloads; }
int Resources::unloadUnusedAssetsCount() { return State().unloads; }

int Resources::LoadCount(std::string_view path) {
  const auto& loads = State().loads;
  auto it = loads.find(path);
  return it == loads.end() ? 0 : it->second;
}

void* Resources::FindConfig(const void* type, std::string_view name) {
  for (const auto& c : State().configs)
    if (c.type == type && c.name == name) {
      // A cache hit never reaches LoadText, so it is counted here under the same path: three
      // successful LoadConfig calls give a count of 3.
      Count("Config/" + std::string(name));
      return c.asset.get();
    }
  return nullptr;
}

void* Resources::StoreConfig(const void* type, std::string_view name, Owned asset) {
  auto& configs = State().configs;
  configs.push_back({type, std::string(name), std::move(asset)});
  // The pointer is to the asset itself, not to the vector's entry, so it stays valid when the
  // vector grows.
  return configs.back().asset.get();
}

void GC::Collect() { ++State().collections; }
int GC::collectCount() { return State().collections; }

}  // namespace Engine
