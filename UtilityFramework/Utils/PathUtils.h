// Folders under the app's persistent data folder.
#pragma once

#include <string>

class PathUtils {
 public:
  static std::string GetDataPath();
  // The data folder joined with "Download", created when missing and autoCreate.
  static std::string GetDownloadFolderPath(bool autoCreate = true);
  static std::string GetSaveFolderPath(bool autoCreate = true);
  static std::string GetScreenShotFolderPath(bool autoCreate = true);
};
