// Temporary folders for tests: a fresh folder removed with its contents at the end, and scopes
// that point the data folder or the resources root at one and restore the previous setting.
#pragma once

#include <filesystem>
#include <string_view>

namespace TestSupport {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return _path; }
  // Writes a file under the folder, creating its parent folders.
  void Write(std::string_view relative, std::string_view text) const;

 private:
  std::filesystem::path _path;
};

// Files (and with it Prefs) use a fresh, empty data folder while this lives.
class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const TempFolder& folder() const { return _folder; }
  const std::filesystem::path& path() const { return _folder.path(); }

 private:
  TempFolder _folder;
  std::filesystem::path _previous;
};

// Resources load from a fresh folder while this lives.
class TempResources {
 public:
  TempResources();
  ~TempResources();
  TempResources(const TempResources&) = delete;
  TempResources& operator=(const TempResources&) = delete;

  void Write(std::string_view relative, std::string_view text) const { _folder.Write(relative, text); }

 private:
  TempFolder _folder;
  std::filesystem::path _previous;
};

}  // namespace TestSupport
