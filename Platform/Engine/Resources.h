// Resources loaded by path from the repository's Resources/ folder (or a folder set by a setting):
// text by path without extension ("Config/Config" finds Config/Config.json), object templates by
// path (at once, or on a later frame), and configuration assets: a JSON file under
// Resources/Config/ read into a record type. Loads and the unload and collection hooks are counted
// per runtime, for tests.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/TypeName.h"

namespace Engine {

class SceneObject;

namespace Detail {
struct ResourceRequestAccess;
}  // namespace Detail

// An asynchronous template load: done in the routine pass of the frame after the request, with the
// template's prototype, or with none when no template is registered at the path.
class ResourceRequest {
 public:
  bool isDone() const { return _done; }
  // Null until done, when nothing was found, and once the prototype is gone.
  SceneObject* asset() const { return _asset.Get(); }

 private:
  friend struct Detail::ResourceRequestAccess;
  std::string _path;
  int _dueFrame = 0;
  bool _done = false;
  Ref<SceneObject> _asset;
};

// A text resource as loaded assets carry it.
struct TextAsset {
  std::string name;
  std::string text;
};

class Resources {
 public:
  // Default: Resources/ of the source tree the build came from. Process-wide.
  static void SetRoot(const std::filesystem::path& root);
  static std::filesystem::path Root();

  // The text at `path` ("/" separators, no extension: the path as given, then with ".json", then
  // ".txt"); none when there is no such file or the path leaves the folder.
  static std::optional<std::string> LoadText(std::string_view path);
  // Whether LoadText would find a text there (not counted as a load).
  static bool HasText(std::string_view path);
  // The template's prototype (see Templates::Load); null when none is registered at that path.
  static SceneObject* LoadTemplate(std::string_view path);
  // The same lookup (the exact path, counted as a load) completing on the next frame.
  static std::shared_ptr<ResourceRequest> LoadTemplateAsync(std::string_view path);

  // The configuration asset Config/<name> read into T (missing keys keep T's defaults), loaded
  // once per runtime and shared by every caller; null when the file is missing, or (logged) when
  // it does not read as a T. The name defaults to T's short type name.
  template <JsonRecord T>
  static T* LoadConfig(std::string_view name = TypeName<T>::Short());

  // Counted hooks: nothing is held that could be unloaded or collected.
  static void UnloadUnusedAssets();
  static int unloadUnusedAssetsCount();

  // How often LoadText, LoadTemplate or LoadConfig reached this path in this runtime.
  static int LoadCount(std::string_view path);

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;
  static void* FindConfig(const void* type, std::string_view name);
  static void* StoreConfig(const void* type, std::string_view name, Owned asset);
};

// The garbage-collection request of the managed runtime: counted, nothing else.
class GC {
 public:
  static void Collect();
  static int collectCount();
};

template <JsonRecord T>
T* Resources::LoadConfig(std::string_view name) {
  if (void* cached = FindConfig(TypeKey<T>(), name)) return static_cast<T*>(cached);
  std::string path = "Config/" + std::string(name);
  std::optional<std::string> text = LoadText(path);
  if (!text) return nullptr;
  auto asset = std::make_unique<T>();
  try {
    Json::Populate(*text, *asset);
  } catch (const JsonError& e) {
    Log::Error("Resources: '" + path + "' is not a valid " + std::string(name) + ": " + e.what());
    return nullptr;
  }
  Owned owned(asset.release(), [](void* p) { delete static_cast<T*>(p); });
  return static_cast<T*>(StoreConfig(TypeKey<T>(), name, std::move(owned)));
}

}  // namespace Engine
