/*
 * Checks, measures and deletes files and folders through std::filesystem, and filters file names.
 * IsValidFile turns file system errors into false, while the two directory functions use the
 * throwing overloads.
 */
#include "UtilityFramework/Utils/FileUtils.h"

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

bool FileUtils::IsValidFile(const std::string& filePath) {
  std::error_code error;
  // When file_size fails it returns the largest possible value, which passes the > 0 test, so the
  // error has to be looked at last.
  return fs::is_regular_file(filePath, error) && fs::file_size(filePath, error) > 0 && !error;
}

std::string FileUtils::GetValidFileName(std::string_view fileName) {
  // Trimming and dropping blanks come to the same as keeping only these characters.
  std::string out;
  // Path separators drop out along with blanks: "a/b c.txt" becomes "abc.txt".
  for (char c : fileName) {
    const bool keep =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    if (keep) out += c;
  }
  if (out == "." || out == "..") return {};
  return out;
}

void FileUtils::DeleteDirectory(const std::string& targetDir) {
  const fs::path dir(targetDir);
  if (fs::is_symlink(fs::symlink_status(dir))) {
    fs::remove(dir);
    return;
  }
  // Paths are collected before anything is deleted, so the folder does not change while the
  // iterator walks it.
  std::vector<fs::path> files;
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (!entry.is_symlink() && entry.is_directory())
      folders.push_back(entry.path());
    else
      files.push_back(entry.path());
  }
  for (const fs::path& file : files) {
    // Setting permissions follows links, so without this test the change would land on the link's
    // target.
    if (!fs::is_symlink(fs::symlink_status(file)))
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    fs::remove(file);
  }
  for (const fs::path& folder : folders) DeleteDirectory(folder.string());
  // Works only once the folder is empty, hence after the files and the recursion.
  fs::remove(dir);
}

std::uint64_t FileUtils::GetDirectorySize(const std::string& target_dir) {
  if (!fs::is_directory(target_dir)) return 0;
  std::uint64_t size = 0;
  // The iterator does not descend into linked folders; linked files are skipped as well.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(target_dir)) {
    if (entry.is_symlink()) continue;
    if (entry.is_regular_file()) size += entry.file_size();
  }
  return size;
}
