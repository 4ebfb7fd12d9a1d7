#include "platform/posix_platform.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <functional>

namespace platform {
namespace {

using Cause = SystemFailure::Cause;

Cause cause_of(int error_number) {
  switch (error_number) {
    case ENOENT: return Cause::NoSuchFile;
    case ENOTDIR: return Cause::NotADirectory;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return Cause::AccessDenied;
    case ENOSPC:
    case EDQUOT: return Cause::DiskFull;
    default: return Cause::Other;
  }
}

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto checked(Call call) {
  while (true) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw SystemFailure{cause_of(errno)};
  }
}

class DescriptorStream final : public Stream {
 public:
  /// The standard streams are borrowed: they outlive every unit that is bound to them.
  enum class Ownership { Owned, Borrowed };

  DescriptorStream(int descriptor, Ownership ownership)
      : descriptor_(descriptor), must_close_(ownership == Ownership::Owned) {}
  DescriptorStream(const DescriptorStream&) = delete;
  DescriptorStream& operator=(const DescriptorStream&) = delete;
  ~DescriptorStream() override {
    if (must_close_) ::close(descriptor_);
  }

  std::size_t read(std::span<char> buffer) override {
    return transfer(POLLIN, [&] { return ::read(descriptor_, buffer.data(), buffer.size()); });
  }

  // A terminal that has hung up no longer answers this request, and one that does not edit lines
  // has no end-of-file key.
  bool can_resume() const override {
    termios terminal{};
    return ::tcgetattr(descriptor_, &terminal) == 0 && (terminal.c_lflag & ICANON) != 0;
  }

  void write(std::string_view bytes) override {
    while (!bytes.empty()) {
      bytes.remove_prefix(
          transfer(POLLOUT, [&] { return ::write(descriptor_, bytes.data(), bytes.size()); }));
    }
  }

  void close() override {
    if (!must_close_) return;
    must_close_ = false;  // The descriptor is gone even if the call fails.
    if (::close(descriptor_) != 0) throw SystemFailure{cause_of(errno)};
  }

 private:
  /// Reads or writes. Whoever started the program may have left the stream in a mode in which it
  /// does not wait by itself, so this waits for `readiness`.
  std::size_t transfer(short readiness, const std::function<ssize_t()>& call) const {
    return static_cast<std::size_t>(checked([&] {
      pollfd request{descriptor_, readiness, 0};
      ssize_t count = call();
      while (count < 0 && errno == EAGAIN && ::poll(&request, 1, -1) >= 0) count = call();
      return count;
    }));
  }

  int descriptor_;
  bool must_close_;
};

std::unique_ptr<Stream> standard_stream(int descriptor) {
  return std::make_unique<DescriptorStream>(descriptor, DescriptorStream::Ownership::Borrowed);
}

std::unique_ptr<Stream> open_path(const std::string& path, int flags) {
  const int descriptor = checked([&] { return ::open(path.c_str(), flags | O_NOCTTY, 0666); });
  auto stream = std::make_unique<DescriptorStream>(descriptor, DescriptorStream::Ownership::Owned);

  // The system opens a directory for reading and would object only at the first read.
  struct stat status {};
  checked([&] { return ::fstat(descriptor, &status); });
  if (S_ISDIR(status.st_mode)) throw SystemFailure{Cause::AccessDenied};
  return stream;
}

/// The file behind a location. The standard streams have none.
std::optional<std::string> path_of(const Location& location) {
  if (const auto* path = std::get_if<std::string>(&location)) return *path;
  switch (std::get<Device>(location)) {
    case Device::Printer: return "printer.spool";
    case Device::SerialLine: return "serial.spool";
    default: return std::nullopt;
  }
}

std::unique_ptr<Stream> open_device(Device device, Direction direction) {
  const bool reading = direction == Direction::Read;
  if (device == Device::Console) return standard_stream(reading ? STDIN_FILENO : STDOUT_FILENO);
  if (device == Device::ErrorOutput) return standard_stream(STDERR_FILENO);
  if (device == Device::Printer && reading) return open_path("/dev/null", O_RDONLY);
  return open_path(*path_of(device), reading ? O_RDONLY : O_WRONLY | O_CREAT | O_APPEND);
}

}  // namespace

PosixPlatform::PosixPlatform(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (i > 1) command_line_ += ' ';
    command_line_ += argv[i];
  }
  // A closed pipe or a file-size limit is to fail the write, which is reported, and not to kill
  // the program without a word.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

std::unique_ptr<Stream> PosixPlatform::open(const Location& location, Direction direction) {
  if (const auto* device = std::get_if<Device>(&location)) return open_device(*device, direction);
  return open_path(std::get<std::string>(location),
                   direction == Direction::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC);
}

std::optional<FileIdentity> PosixPlatform::identify(const Location& location) const {
  const auto path = path_of(location);
  struct stat status {};
  if (!path || ::stat(path->c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileIdentity{static_cast<std::uintmax_t>(status.st_dev), status.st_ino};
}

TimeOfDay PosixPlatform::time_of_day() const {
  constexpr long kNanosecondsPerHundredth = 10'000'000;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  ::localtime_r(&now.tv_sec, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec,
          static_cast<int>(now.tv_nsec / kNanosecondsPerHundredth)};
}

}  // namespace platform
