/*
 * Maps relative names to full paths under one process-wide data folder and does the file work
 * there, with direct system calls where durability matters. A non-empty relative path passes
 * through Resolve before the disk is touched; whole-file writes, by relative or full path, end in
 * AtomicWrite, while appends and moves act on the target itself. The folder, the temporary-file
 * counter and the simulated failures share one FilesState. RemoveStaleTemporaryFiles also matches
 * the temporaries of a live process, so DataFolderLock::Acquire has to succeed before it is
 * called.
 */
#include "Platform/Engine/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "Platform/Engine/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct FilesState {
  // Guards `folder` alone; appends and the crash fields have their own mutexes, so a slow append
  // never blocks a path lookup.
  std::mutex mutex;
  // Empty until SetDataFolder or the first DataFolder call fills it; after that a change of the
  // environment has no effect.
  std::optional<fs::path> folder;
  std::atomic<bool> failRename{false};
  // Numbers this process's temporary files, so that no two writes share one.
  std::atomic<std::uint64_t> temporaries{0};
  // One appended line at a time, so that lines from two threads never mix.
  std::mutex appendMutex;
  // Guards the two crash fields together, so that firing a crash disarms it and marks the process
  // dead in one step.
  std::mutex crashMutex;
  std::optional<Files::Step> crashAfter;
  bool crashed = false;
};

FilesState& State() {
  static FilesState s;
  return s;
}

std::string ErrnoText() { return std::strerror(errno); }

// After a simulated crash nothing reaches the disk any more.
bool Crashed() {
  FilesState& s = State();
  std::lock_guard lock(s.crashMutex);
  return s.crashed;
}

// Whether a simulated crash stops the change right after `step`.
bool CrashesAfter(Files::Step step) {
  FilesState& s = State();
  std::lock_guard lock(s.crashMutex);
  // An empty `crashAfter` differs from every step, so nothing fires unless a test armed it.
  if (s.crashAfter != step) return false;
  s.crashAfter.reset();
  s.crashed = true;
  return true;
}

bool FsyncFolder(const fs::path& folder) {
  // A folder can only be opened for reading, and that is enough for fsync to flush its entries,
  // where a rename is recorded.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    // write may take fewer bytes than asked: of 10 it may store 6, and the loop goes on with the
    // last 4. An interrupted call that wrote nothing is repeated.
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// ".<name>.<pid>.<n>.tmp" beside the target: hidden, and never shared with another process or
// another write of this one.
fs::path TemporaryFor(const fs::path& target) {
  // If process 4242 writes "a.json" as its second write, the name is ".a.json.4242.1.tmp".
  // IsTemporaryFileName must keep matching this shape, or stale files would stay.
  std::uint64_t n = State().temporaries.fetch_add(1);
  return target.parent_path() /
         ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." + std::to_string(n) + ".tmp");
}

bool AtomicWrite(const fs::path& target, std::span<const std::uint8_t> bytes, std::string_view shown) {
  FilesState& s = State();
  if (Crashed()) return false;
  std::error_code ec;
  fs::path folder = target.parent_path();
  fs::create_directories(folder, ec);
  const fs::path temp = TemporaryFor(target);
  // errno must still hold the failing call's value here; it is logged before unlink, which could
  // overwrite it.
  auto fail = [&](std::string_view step) {
    Log::Error("Files: could not write '" + std::string(shown) + "' (" + std::string(step) + ": " + ErrnoText() + ")");
    ::unlink(temp.c_str());
    return false;
  };
  if (ec) {
    // create_directories reports through `ec`, so its value is copied to errno, where `fail` reads
    // it.
    errno = ec.value();
    return fail("creating its folder");
  }
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return fail("open");
  if (!WriteFully(fd, bytes.data(), bytes.size())) {
    // close may change errno, so the cause of the failed write is kept across it.
    int saved = errno;
    ::close(fd);
    errno = saved;
    return fail("write");
  }
  // Simulated crashes return without `fail`, so the temporary file stays behind as after a real
  // one.
  if (CrashesAfter(Files::Step::Write)) {
    ::close(fd);
    return false;
  }
  // The bytes must be on disk before the rename; in the other order a power cut could leave the
  // target's name on an empty or partial file.
  if (::fsync(fd) != 0) {
    int saved = errno;
    ::close(fd);
    errno = saved;
    return fail("fsync");
  }
  if (::close(fd) != 0) return fail("close");
  if (CrashesAfter(Files::Step::Sync)) return false;
  if (s.failRename.load()) {
    errno = EIO;
    return fail("rename");
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename");
  // The target is already replaced at this point, although the caller gets false.
  if (CrashesAfter(Files::Step::Rename)) return false;
  // The rename is durable only once the folder's entry is on disk.
  if (!FsyncFolder(folder)) Log::Warning("Files: could not sync the folder of '" + std::string(shown) + "'");
  return true;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void Files::SetDataFolder(const fs::path& folder) {
  std::error_code ec;
  // Made absolute now, so that a later change of the working directory does not move the data
  // folder.
  fs::path absolute = fs::absolute(folder, ec);
  if (ec) absolute = folder;
  FilesState& s = State();
  std::lock_guard lock(s.mutex);
  s.folder = absolute.lexically_normal();
}

fs::path Files::DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is ignored; the choice then falls to HOME, and last to the working
  // directory.
  if (xdg && *xdg == '/') return fs::path(xdg) / "gulpora";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "gulpora";
  return fs::current_path() / "gulpora-data";
}

fs::path Files::DataFolder() {
  FilesState& s = State();
  std::lock_guard lock(s.mutex);
  // DefaultDataFolder takes no lock, so calling it with the mutex held cannot deadlock.
  if (!s.folder) s.folder = DefaultDataFolder();
  return *s.folder;
}

bool Files::IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // Parts between slashes are compared whole: "a/../b" gives "a", then "..", and is refused, while
  // "a..b" is a single part and passes. A trailing slash yields one last empty part, which is
  // accepted.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<fs::path> Files::Resolve(std::string_view path) {
  if (!IsSafeRelativePath(path)) {
    Log::Error("Files: refused the path '" + std::string(path) + "' (it must stay inside the data folder)");
    return std::nullopt;
  }
  // The text has to be checked before the join: an absolute right-hand side would replace the data
  // folder, and normalising folds ".." away.
  return (DataFolder() / fs::path(path)).lexically_normal();
}

bool Files::Exists(std::string_view path) {
  auto full = Resolve(path);
  std::error_code ec;
  return full && fs::is_regular_file(*full, ec);
}

std::optional<std::string> Files::ReadFileText(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warning("Files: could not open '" + file.string() + "'");
    return std::nullopt;
  }
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(std::string_view path) {
  auto text = ReadAllText(path);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> Files::ReadAllText(std::string_view path) {
  auto full = Resolve(path);
  return full ? ReadFileText(*full) : std::nullopt;
}

bool Files::WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes) {
  auto full = Resolve(path);
  return full && AtomicWrite(*full, bytes, path);
}

bool Files::WriteFileAtomically(const fs::path& file, std::span<const std::uint8_t> bytes) {
  return AtomicWrite(file, bytes, file.string());
}

bool Files::WriteAllText(std::string_view path, std::string_view text) {
  return WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool Files::AppendLine(std::string_view path, std::string_view line) {
  if (line.find_first_of("\r\n") != std::string_view::npos) {
    Log::Error("Files: refused to append a line break to '" + std::string(path) + "'");
    return false;
  }
  auto full = Resolve(path);
  if (!full || Crashed()) return false;
  std::string text(line);
  text += '\n';
  FilesState& s = State();
  std::lock_guard lock(s.appendMutex);
  std::error_code ec;
  // The error is not examined here: if the folder is still missing, the open below fails and gives
  // the cause.
  fs::create_directories(full->parent_path(), ec);
  int fd = ::open(full->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && WriteFully(fd, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  // Taken before close can change it. A failed close also fails the append, but does not hide an
  // earlier cause.
  int saved = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    errno = saved;
    Log::Error("Files: could not append to '" + std::string(path) + "': " + ErrnoText());
  }
  return ok;
}

bool Files::Move(std::string_view from, std::string_view to) {
  auto source = Resolve(from);
  auto target = Resolve(to);
  if (!source || !target || Crashed()) return false;
  std::error_code ec;
  if (!fs::exists(*source, ec)) {
    Log::Error("Files: cannot move '" + std::string(from) + "': it does not exist");
    return false;
  }
  fs::create_directories(target->parent_path(), ec);
  if (::rename(source->c_str(), target->c_str()) != 0) {
    Log::Error("Files: could not move '" + std::string(from) + "' to '" + std::string(to) + "': " + ErrnoText());
    return false;
  }
  if (CrashesAfter(Step::Move)) return false;
  FsyncFolder(target->parent_path());
  // A move between folders changes both, so the old one is synced too, after the new entry.
  if (source->parent_path() != target->parent_path()) FsyncFolder(source->parent_path());
  return true;
}

bool Files::Delete(std::string_view path) {
  auto full = Resolve(path);
  if (!full || Crashed()) return false;
  std::error_code ec;
  // Removing something that is not there sets no error, so that case returns false without a log
  // line.
  bool removed = fs::remove(*full, ec);
  if (ec) Log::Warning("Files: could not delete '" + std::string(path) + "': " + ec.message());
  return removed;
}

std::optional<std::uint64_t> Files::Length(std::string_view path) {
  auto full = Resolve(path);
  if (!full) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(*full, ec)) return std::nullopt;
  auto size = fs::file_size(*full, ec);
  if (ec) return std::nullopt;
  return static_cast<std::uint64_t>(size);
}

std::vector<std::string> Files::ListFiles(std::string_view folder) {
  // Resolve refuses an empty path, so "" is mapped to the data folder here.
  std::optional<fs::path> full = folder.empty() ? std::optional<fs::path>(DataFolder()) : Resolve(folder);
  std::vector<std::string> out;
  if (!full) return out;
  std::error_code ec;
  for (fs::directory_iterator it(*full, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code lets one entry that cannot be examined be skipped without ending the
    // loop, which stops on `ec`.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    out.push_back(folder.empty() ? name : (fs::path(folder) / name).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool Files::CreateDataFolder(std::string& error) {
  const fs::path folder = DataFolder();
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  if (!ec && fs::is_directory(folder, ec)) return true;
  error = "cannot create the data folder " + folder.string() + ": " +
          (ec ? ec.message() : "a file of that name is in the way");
  return false;
}

bool Files::IsTemporaryFileName(std::string_view name) {
  constexpr std::string_view kSuffix = ".tmp";
  // For ".a.json.4242.7.tmp" the suffix goes first, then "7" and "4242" are cut off from the right
  // and must be digits. What remains is a dot and at least one character of the target's name,
  // which `dot < 2` checks.
  if (name.size() < 1 + kSuffix.size() || name.front() != '.' || !name.ends_with(kSuffix)) return false;
  name.remove_suffix(kSuffix.size());
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || !AllDigits(name.substr(dot + 1))) return false;  // the write's number
  name = name.substr(0, dot);
  dot = name.rfind('.');
  if (dot == std::string_view::npos || dot < 2 || !AllDigits(name.substr(dot + 1))) return false;  // the process id
  return true;
}

int Files::RemoveStaleTemporaryFiles() {
  // Paths are collected first and deleted afterwards, so that the folders do not change under the
  // iterator.
  std::vector<fs::path> stale;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(DataFolder(), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError) && IsTemporaryFileName(it->path().filename().string()))
      stale.push_back(it->path());
  }
  int removed = 0;
  for (const fs::path& file : stale)
    if (fs::remove(file, ec)) ++removed;
  if (removed > 0)
    Log::Info("Files: removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
              " left by an earlier run");
  return removed;
}

void Files::SimulateRenameFailure(bool fail) { State().failRename.store(fail); }

void Files::SimulateCrashAfter(std::optional<Step> step) {
  FilesState& s = State();
  std::lock_guard lock(s.crashMutex);
  s.crashAfter = step;
  // Any call revives a process that has "crashed", even one that arms a new step.
  s.crashed = false;
}

// ---------------------------------------------------------------- DataFolderLock

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(std::string& error) {
  if (!Files::CreateDataFolder(error)) return nullptr;
  const fs::path folder = Files::DataFolder();
  const fs::path file = folder / kFileName;
  // O_CLOEXEC keeps a program started from this process from inheriting the descriptor and with it
  // the lock.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open the lock file " + file.string() + ": " + ErrnoText();
    return nullptr;
  }
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting, which tells a busy
  // folder from other errors.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    ::close(fd);
    error = cause == EWOULDBLOCK ? "the data folder " + folder.string() + " is in use by another gulpora process"
                                 : "cannot lock the data folder " + folder.string() + ": " + std::strerror(cause);
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

// Closing the descriptor releases the flock, so this object must live as long as the folder is in
// use.
DataFolderLock::~DataFolderLock() { ::close(_fd); }

}  // namespace Engine
