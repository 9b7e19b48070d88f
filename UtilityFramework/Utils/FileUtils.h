// File and folder helpers on paths of the file system. Symbolic links are never followed below the
// given folder: deleting removes a link as a link, and sizes count no file through one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class FileUtils {
 public:
  // The file exists and is not empty.
  static bool IsValidFile(const std::string& filePath);
  // Only letters A-Z and a-z, digits, underscores and dots are kept; a name that would then be
  // "." or ".." (the folder itself or its parent) gives "".
  static std::string GetValidFileName(std::string_view fileName);
  // The folder and everything below it; read-only files go too. Throws
  // std::filesystem::filesystem_error as the file system reports it.
  static void DeleteDirectory(const std::string& targetDir);
  // The lengths of all files in the folder and below; 0 when the folder does not exist.
  static std::uint64_t GetDirectorySize(const std::string& target_dir);
};
