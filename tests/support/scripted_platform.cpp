/*
 * Serves files and devices from strings in memory, so that tests can supply input and inspect
 * output. Opening picks a string and hands it to a stream by reference, so what a stream writes is
 * in the machine at once and the machine must outlive its streams. Identifying looks into the same
 * map but creates nothing.
 */
#include "tests/support/scripted_platform.h"

#include <algorithm>

namespace support {
namespace {

using platform::Location;

class MemoryStream final : public platform::Stream {
 public:
  MemoryStream(std::string& content, bool fails_to_close)
      : content_(content), fails_to_close_(fails_to_close) {}

  // A few bytes at a time, as a pipe may give them, so that tokens and line ends get split.
  std::size_t read(std::span<char> buffer) override {
    if (position_ >= content_.size()) return 0;
    const std::size_t count =
        content_.copy(buffer.data(), std::min<std::size_t>(buffer.size(), 3), position_);
    position_ += count;
    return count;
  }

  bool can_resume() const override { return false; }

  void write(std::string_view bytes) override { content_ += bytes; }

  void close() override {
    if (fails_to_close_) throw platform::SystemFailure{platform::SystemFailure::Cause::DiskFull};
  }

 private:
  std::string& content_;
  bool fails_to_close_;
  std::size_t position_ = 0;
};

}  // namespace

std::unique_ptr<platform::Stream> ScriptedPlatform::open(const Location& location,
                                                         platform::Direction direction) {
  const bool reading = direction == platform::Direction::Read;
  if (std::holds_alternative<std::string>(location)) {
    // Opening for writing empties the file and, through operator[], also creates it, so the check
    // below can fail only for reading. Devices skip both steps and keep what they were sent
    // before.
    if (!reading) contents_[location].clear();
    if (!contents_.contains(location))
      throw platform::SystemFailure{platform::SystemFailure::Cause::NoSuchFile};
  }
  if (reading) read_.insert(location);
  const bool keyboard = reading && location == Location(platform::Device::Console);
  return std::make_unique<MemoryStream>(keyboard ? typed_ : contents_[location],
                                        failing_to_close_.contains(location));
}

std::optional<platform::FileIdentity> ScriptedPlatform::identify(const Location& location) const {
  const auto file = contents_.find(location);
  if (!std::holds_alternative<std::string>(location) || file == contents_.end())
    return std::nullopt;
  // A map never moves its elements, so the address of the content stays the same when the file is
  // opened again and emptied.
  return platform::FileIdentity{0, reinterpret_cast<std::uintptr_t>(&file->second)};
}

}  // namespace support
