#include "Platform/Engine/Files.h"

#include <fcntl.h>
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
  std::mutex mutex;
  std::optional<fs::path> folder;
  std::atomic<bool> failRename{false};
  // One atomic write at a time: the temporary name is derived from the target's.
  std::mutex writeMutex;
};

FilesState& State() {
  static FilesState s;
  return s;
}

std::string ErrnoText() { return std::strerror(errno); }

bool FsyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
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

bool AtomicWrite(const fs::path& target, std::span<const std::uint8_t> bytes, std::string_view shown) {
  FilesState& s = State();
  std::lock_guard lock(s.writeMutex);
  std::error_code ec;
  fs::path folder = target.parent_path();
  fs::create_directories(folder, ec);
  fs::path temp = target;
  temp += ".tmp";
  auto fail = [&](std::string_view step) {
    Log::Error("Files: could not write '" + std::string(shown) + "' (" + std::string(step) + ": " + ErrnoText() + ")");
    ::unlink(temp.c_str());
    return false;
  };
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("open");
  if (!WriteFully(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
    int saved = errno;
    ::close(fd);
    errno = saved;
    return fail("write");
  }
  if (::close(fd) != 0) return fail("close");
  if (s.failRename.load()) {
    errno = EIO;
    return fail("rename");
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename");
  // The rename is durable only once the folder's entry is on disk.
  if (!FsyncFolder(folder)) Log::Warning("Files: could not sync the folder of '" + std::string(shown) + "'");
  return true;
}

}  // namespace

void Files::SetDataFolder(const fs::path& folder) {
  std::error_code ec;
  fs::path absolute = fs::absolute(folder, ec);
  if (ec) absolute = folder;
  FilesState& s = State();
  std::lock_guard lock(s.mutex);
  s.folder = absolute.lexically_normal();
}

fs::path Files::DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return fs::path(xdg) / "gulpora";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "gulpora";
  return fs::current_path() / "gulpora-data";
}

fs::path Files::DataFolder() {
  FilesState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.folder) s.folder = DefaultDataFolder();
  return *s.folder;
}

bool Files::IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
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

bool Files::WriteAllText(std::string_view path, std::string_view text) {
  return WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool Files::AppendLine(std::string_view path, std::string_view line) {
  if (line.find_first_of("\r\n") != std::string_view::npos) {
    Log::Error("Files: refused to append a line break to '" + std::string(path) + "'");
    return false;
  }
  auto full = Resolve(path);
  if (!full) return false;
  std::string text(line);
  text += '\n';
  FilesState& s = State();
  std::lock_guard lock(s.writeMutex);
  std::error_code ec;
  fs::create_directories(full->parent_path(), ec);
  int fd = ::open(full->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && WriteFully(fd, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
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
  if (!source || !target) return false;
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
  FsyncFolder(target->parent_path());
  if (source->parent_path() != target->parent_path()) FsyncFolder(source->parent_path());
  return true;
}

bool Files::Delete(std::string_view path) {
  auto full = Resolve(path);
  if (!full) return false;
  std::error_code ec;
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
  std::optional<fs::path> full = folder.empty() ? std::optional<fs::path>(DataFolder()) : Resolve(folder);
  std::vector<std::string> out;
  if (!full) return out;
  std::error_code ec;
  for (fs::directory_iterator it(*full, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    out.push_back(folder.empty() ? name : (fs::path(folder) / name).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

void Files::SimulateRenameFailure(bool fail) { State().failRename.store(fail); }

}  // namespace Engine
