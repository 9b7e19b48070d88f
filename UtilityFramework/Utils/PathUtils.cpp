/*
 * Joins fixed folder names to the app's persistent data path; the three folder getters share
 * Folder, which creates the directory on request.
 */
#include "UtilityFramework/Utils/PathUtils.h"

#include <filesystem>
#include <system_error>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

namespace {

std::string Folder(const char* name, bool autoCreate) {
  const std::filesystem::path path = std::filesystem::path(PathUtils::GetDataPath()) / name;
  if (autoCreate) {
    // A folder that already exists sets no error. A real failure is logged, not thrown, and the
    // path is still returned, so getting a path does not prove the folder exists.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Engine::Log::Error("PathUtils: cannot create " + path.string() + ": " + error.message());
  }
  return path.string();
}

}  // namespace

std::string PathUtils::GetDataPath() { return Engine::Application::persistentDataPath(); }
std::string PathUtils::GetDownloadFolderPath(bool autoCreate) { return Folder("Download", autoCreate); }
std::string PathUtils::GetSaveFolderPath(bool autoCreate) { return Folder("Save", autoCreate); }
std::string PathUtils::GetScreenShotFolderPath(bool autoCreate) { return Folder("Screenshot", autoCreate); }
