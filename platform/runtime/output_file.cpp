#include "platform/runtime/output_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/runtime/messages.h"

namespace talvenik {

namespace {

bool g_any_failed = false;

std::string directory_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a write to path lands: the file at the end of its symbolic links,
// also when that file does not exist yet. A link to something that is not a
// regular file stays as it is (/dev/stdout may lead to "pipe:[1234]").
std::string landing(std::string path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    std::string found = real ? real : path;
    std::free(real);
    return found;
  }
  for (int hops = 0; hops < 40; ++hops) {  // a link to a file still to be made
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0) return path;
    std::string next(target, static_cast<std::size_t>(n));
    path = next.starts_with('/') ? next : directory_of(path) + "/" + next;
  }
  return path;
}

// A fresh file in dir, for a Whole output to grow in; -1 (errno set) when
// none can be made.
int create_temp(const std::string& dir, std::string* name) {
  static unsigned counter = 0;
  for (int tries = 0; tries < 100; ++tries) {
    *name = dir + "/.talvenik-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    const int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes all of data at offset; false (errno set) when the file takes less.
bool write_at(int fd, std::string_view data, off_t offset) {
  while (!data.empty()) {
    const ssize_t n = ::pwrite(fd, data.data(), data.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

std::string cannot_write(const std::string& path, int error) {
  return "cannot write " + quoted(path) + ": " + std::strerror(error);
}

}  // namespace

bool OutputFile::open(const std::string& path) {
  abandon();
  given_ = path;
  path_ = landing(path);
  failed_ = false;
  good_ = 0;
  struct stat st {};
  const bool exists = ::stat(path_.c_str(), &st) == 0;
  if (mode_ == OutputMode::Whole && (!exists || S_ISREG(st.st_mode))) {
    fd_ = create_temp(directory_of(path_), &temp_);
    if (fd_ >= 0 && exists) ::fchmod(fd_, st.st_mode & 07777);
    regular_ = true;
  } else {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    struct stat now {};
    regular_ = fd_ >= 0 && ::fstat(fd_, &now) == 0 && S_ISREG(now.st_mode);
  }
  if (fd_ < 0) {
    temp_.clear();
    fail(errno);
    return false;
  }
  return true;
}

bool OutputFile::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  if (!ending_.empty() && regular_) return write_before_ending(bytes);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {  // a non-blocking pipe or terminal: wait for room
      pollfd p{fd_, POLLOUT, 0};
      ::poll(&p, 1, -1);
    } else {
      const int error = n < 0 ? errno : EIO;
      if (regular_ && done > 0) {
        [[maybe_unused]] const int kept = ::ftruncate(fd_, good_);  // on failure the partial write stays
      }
      fail(error);
      return false;
    }
  }
  good_ += static_cast<off_t>(done);
  return true;
}

// The bytes and the ending where the ending stood. On failure the ending
// goes back there (over bytes written before, so it fits on a full disk)
// and the file is cut after it.
bool OutputFile::write_before_ending(std::string_view bytes) {
  std::string data(bytes);
  data += ending_;
  if (write_at(fd_, data, good_)) {
    good_ += static_cast<off_t>(bytes.size());
    return true;
  }
  const int error = errno;
  const bool whole_before = good_ > 0 && write_at(fd_, ending_, good_);
  [[maybe_unused]] const int cut = ::ftruncate(fd_, whole_before ? good_ + static_cast<off_t>(ending_.size()) : 0);
  fail(error);
  return false;
}

bool OutputFile::finish() {
  if (fd_ < 0) return !failed_;
  if (!ending_.empty() && !regular_ && !write(ending_)) return false;
  // Linux closes the descriptor even when close reports EINTR.
  if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) {
    fail(errno);
    return false;
  }
  if (!temp_.empty()) {
    if (::rename(temp_.c_str(), path_.c_str()) != 0) {
      fail(errno);
      return false;
    }
    temp_.clear();
  }
  return true;
}

void OutputFile::abandon() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

void OutputFile::fail(int error) {
  abandon();
  if (failed_) return;
  failed_ = true;
  g_any_failed = true;
  report(what_ + ": " + cannot_write(given_, error));
}

bool any_output_failed() { return g_any_failed; }

bool check_output_path(const std::string& path, OutputMode mode, std::string* why) {
  if (path.empty()) {
    *why = "needs a file name";
    return false;
  }
  const std::string land = landing(path);
  struct stat st {};
  if (::stat(land.c_str(), &st) == 0) {
    int error = S_ISDIR(st.st_mode) ? EISDIR : ::access(land.c_str(), W_OK) != 0 ? errno : 0;
    if (!error && mode == OutputMode::Whole && S_ISREG(st.st_mode)) {
      std::string temp;
      const int fd = create_temp(directory_of(land), &temp);
      if (fd < 0) {
        error = errno;
      } else {
        ::close(fd);
        ::unlink(temp.c_str());
      }
    }
    if (error) *why = cannot_write(path, error);
    return !error;
  }
  // Made and removed at once: only creating it shows that the name can be.
  const int fd = ::open(land.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    *why = cannot_write(path, errno);
    return false;
  }
  ::close(fd);
  ::unlink(land.c_str());
  return true;
}

bool same_output_file(const std::string& a, const std::string& b) {
  const std::string la = landing(a), lb = landing(b);
  struct stat sa {}, sb {};
  const bool ea = ::stat(la.c_str(), &sa) == 0, eb = ::stat(lb.c_str(), &sb) == 0;
  if (ea && eb && S_ISCHR(sa.st_mode) && sa.st_rdev == makedev(1, 3)) return false;  // /dev/null takes anything
  if (ea || eb) return ea && eb && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  // Neither is there yet: the same name in the same directory.
  const auto where = [](const std::string& p) {
    char* dir = ::realpath(directory_of(p).c_str(), nullptr);
    std::string full = (dir ? std::string(dir) : directory_of(p)) + "/" + name_of(p);
    std::free(dir);
    return full;
  };
  return where(la) == where(lb);
}

}  // namespace talvenik
