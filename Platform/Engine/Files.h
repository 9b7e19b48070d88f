// The persistent data folder and whole-file access inside it. Every path handed in is relative to
// the data folder, with "/" separators; absolute paths and ".." are refused (logged, and the call
// fails), so a path from outside can never reach beyond the folder. Writes are atomic: a
// temporary file in the same folder (named for this process and write, so that two writers never
// share one), fsync, rename over the target, fsync of the folder, so a crash leaves either the old
// file or the new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Files {
 public:
  // The folder (made absolute; created by the first write). Process-wide; the app sets it from
  // --data-dir.
  static void SetDataFolder(const std::filesystem::path& folder);
  // $XDG_DATA_HOME/gulpora, else ~/.local/share/gulpora, unless SetDataFolder chose another.
  static std::filesystem::path DataFolder();
  static std::filesystem::path DefaultDataFolder();

  // The full path of a relative one, or none (logged) when it is unsafe.
  static std::optional<std::filesystem::path> Resolve(std::string_view path);
  // A non-empty relative path with no ".." part.
  static bool IsSafeRelativePath(std::string_view path);

  // A regular file at that path.
  static bool Exists(std::string_view path);
  // None when the file is missing or unreadable.
  static std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view path);
  static std::optional<std::string> ReadAllText(std::string_view path);
  // Atomic; creates missing folders on the way. False (logged) when the file could not be
  // replaced, in which case the previous file is untouched.
  static bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes);
  static bool WriteAllText(std::string_view path, std::string_view text);
  // Appends `line` and a line break in one write straight to the file (nothing is buffered in the
  // process), creating the file and its folders. A line holding a line break is refused. False
  // (logged) when it could not be written.
  static bool AppendLine(std::string_view path, std::string_view line);
  // Renames, replacing an existing destination. False (logged) when the source is missing.
  static bool Move(std::string_view from, std::string_view to);
  // Deletes a file or an empty folder; returns whether something was deleted.
  static bool Delete(std::string_view path);
  // Size in bytes, or none when there is no such file.
  static std::optional<std::uint64_t> Length(std::string_view path);
  // Relative paths ("saves/a.json") of the regular files directly in a folder ("" for the data
  // folder itself), sorted by name.
  static std::vector<std::string> ListFiles(std::string_view folder = {});

  // The whole text of a file by its full path, for files the app itself was pointed at (the
  // resources, a device profile), never for paths from outside. None when it cannot be read.
  static std::optional<std::string> ReadFileText(const std::filesystem::path& file);
  // The atomic write by full path, for files of the data folder that a platform stand-in keeps by
  // its own path. False (logged) when the file could not be replaced.
  static bool WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

  // Creates the data folder when it is missing. False, with `error` giving the real cause, when
  // it cannot be made.
  static bool CreateDataFolder(std::string& error);
  // Removes the temporary files that atomic writes of a killed run left anywhere in the data
  // folder; only safe while this process holds the folder (DataFolderLock). Returns how many.
  static int RemoveStaleTemporaryFiles();
  // Whether a file name is one of the atomic writes' temporary files.
  static bool IsTemporaryFileName(std::string_view name);

  // For tests: while on, atomic writes fail at the rename (and clean up), as a rename refused by
  // the system would.
  static void SimulateRenameFailure(bool fail);
  // The steps of a change to the folder after which a simulated crash can stop it.
  enum class Step { Move, Write, Sync, Rename };
  // For tests: the process "dies" right after `step` next completes: that call fails and leaves
  // on disk what it did (a temporary file stays), and every later write, move or delete fails
  // without touching the disk, until this is called with none.
  static void SimulateCrashAfter(std::optional<Step> step);
};

// Holds the data folder for this process while it lives: an exclusive flock on "gulpora.lock" in
// the folder. The system releases it with the process, so a killed run never leaves it held; the
// file itself stays (removing it would let two processes lock two different files).
class DataFolderLock {
 public:
  static constexpr std::string_view kFileName = "gulpora.lock";

  // Creates the folder when missing and locks it. None, with `error` set, when the folder cannot
  // be made or locked, or another process holds it.
  static std::unique_ptr<DataFolderLock> Acquire(std::string& error);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : _fd(fd) {}
  int _fd;
};

}  // namespace Engine
