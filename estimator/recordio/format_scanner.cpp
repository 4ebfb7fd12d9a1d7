/*
 * Walks through a format string and yields one descriptor a call. `position_` marks the place,
 * `groups_` holds the open groups with their remaining passes, and `repeated_` with
 * `repeats_left_` holds a descriptor still to be handed out again. The string is not checked in
 * advance: a fault throws when the scan reaches it, perhaps after earlier descriptors have been
 * used.
 */
#include "estimator/recordio/format_scanner.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "estimator/recordio/io_failure.h"

namespace recordio {
namespace {

using Kind = Descriptor::Kind;

constexpr std::size_t kDeepestNesting = 7;

void require(bool well_formed) {
  if (!well_formed) throw IoFailure{kMalformedFormat};
}

}  // namespace

FormatScanner::FormatScanner(std::string_view format) {
  for (const char c : format) {
    // Blanks go even from within numbers, so "1 2X" means 12X.
    if (c != ' ') format_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  require(take_if('('));
}

Descriptor FormatScanner::next() {
  // A repeated descriptor is scanned once: 3I4 is stored with a count of 3 and returned by three
  // calls.
  while (repeats_left_ == 0) {
    if (take_if(',')) continue;
    if (take_if('/')) return {Kind::NextRecord};
    if (take_if('\\') || take_if('$')) return {Kind::LeaveOpen};
    if (take_if(')')) {
      if (groups_.empty()) {
        position_ = reversion_point_;
        return {Kind::End};
      }
      close_group();
      continue;
    }

    const std::size_t count_position = position_;
    const std::optional<int> count = take_number();
    // A missing count also passes, being unequal to 0; only a written zero is refused.
    require(count != 0);
    // X needs its count. A bare X falls through to `scan_data_descriptor`, which rejects it.
    if (count && take_if('X')) return {Kind::Blanks, *count};
    if (take_if('(')) {
      open_group(count.value_or(1), count_position);
    } else {
      repeated_ = scan_data_descriptor(take());
      repeats_left_ = count.value_or(1);
    }
  }
  --repeats_left_;
  return repeated_;
}

void FormatScanner::open_group(int count, std::size_t count_position) {
  require(groups_.size() < kDeepestNesting);
  // The point lies before the repeat count, so that a new pass repeats the group as often: in
  // "(A,2(I4))" it is 3, the place of the 2. Inner groups do not move it.
  if (groups_.empty()) reversion_point_ = count_position;
  groups_.push_back({position_, count});
}

void FormatScanner::close_group() {
  Group& group = groups_.back();
  // The count includes the pass just finished: with 2, the first closing parenthesis jumps back
  // and the second drops the group.
  if (--group.passes_left > 0) {
    position_ = group.start;
  } else {
    groups_.pop_back();
  }
}

Descriptor FormatScanner::scan_data_descriptor(char letter) {
  switch (letter) {
    case 'A': {
      const std::optional<int> width = take_number();
      // Zero is refused because a width of 0 in the descriptor stands for A without a width.
      require(width != 0 && !take_if('.'));
      return {Kind::Text, width.value_or(0)};
    }
    case 'I': {
      const int width = take_number_from(1);
      return {Kind::Integer, width, take_if('.') ? take_number_from(0) : 0};
    }
    case 'F': return scan_real_descriptor(Kind::Fixed);
    case 'E': return scan_real_descriptor(Kind::Exponent);
    case 'G': return scan_real_descriptor(Kind::General);
    default: throw IoFailure{kMalformedFormat};
  }
}

Descriptor FormatScanner::scan_real_descriptor(Kind kind) {
  Descriptor descriptor{kind, take_number_from(1)};
  require(take_if('.'));
  descriptor.digits = take_number_from(0);
  // An E right after the decimals belongs to this descriptor, so a following E descriptor needs a
  // comma before it. After F it starts a new one.
  if (kind != Kind::Fixed && take_if('E')) descriptor.exponent_digits = take_number_from(1);
  return descriptor;
}

char FormatScanner::take() {
  require(position_ < format_.size());
  return format_[position_++];
}

bool FormatScanner::take_if(char expected) {
  if (position_ == format_.size() || format_[position_] != expected) return false;
  ++position_;
  return true;
}

std::optional<int> FormatScanner::take_number() {
  const char* const begin = format_.data();
  // The unsigned type makes `from_chars` reject a minus sign, and a number above 65535 counts as
  // malformed.
  std::uint16_t number = 0;
  const auto [end, error] = std::from_chars(begin + position_, begin + format_.size(), number);
  if (error == std::errc::invalid_argument) return std::nullopt;
  require(error == std::errc{});
  position_ = static_cast<std::size_t>(end - begin);
  return number;
}

int FormatScanner::take_number_from(int least) {
  // A missing number becomes -1, which is below both minimums in use, 0 and 1.
  const int number = take_number().value_or(-1);
  require(number >= least);
  return number;
}

}  // namespace recordio
