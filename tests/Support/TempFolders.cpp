/*
 * Makes a uniquely named folder under the system temp directory and deletes it on destruction,
 * while the two scope classes point a global engine path at such a folder and later put the saved
 * one back.
 */
#include "Support/TempFolders.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Platform/Engine/Files.h"
#include "Platform/Engine/Resources.h"

namespace TestSupport {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "gulpora-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
  // this call.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("TempFolder: mkdtemp failed");
  _path = pattern;
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(_path, ec);
}

void TempFolder::Write(std::string_view relative, std::string_view text) const {
  fs::path file = _path / fs::path(relative);
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw std::runtime_error("TempFolder: cannot write " + file.string());
}

TempDataDir::TempDataDir() : _previous(Engine::Files::DataFolder()) { Engine::Files::SetDataFolder(_folder.path()); }
// The body runs before _folder is destroyed, so the old path is back in force before the temporary
// folder goes away.
TempDataDir::~TempDataDir() { Engine::Files::SetDataFolder(_previous); }

TempResources::TempResources() : _previous(Engine::Resources::Root()) { Engine::Resources::SetRoot(_folder.path()); }
TempResources::~TempResources() { Engine::Resources::SetRoot(_previous); }

}  // namespace TestSupport
