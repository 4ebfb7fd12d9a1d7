// Format strings, such as "(/A,I4/2(5X,F12.5))". Blanks and letter case do not count.
//
//   A  Aw            text
//   Iw  Iw.m         integer, with at least m digits
//   Fw.d             real with d decimals
//   Ew.d  Ew.dEe     real as d digits and an exponent of e digits
//   Gw.d  Gw.dEe     real in F or E form, by its magnitude
//   nX               n blanks
//   /                ends the record
//   \  or  $         leaves the statement's last record open
//   rA...  r(...)    a data descriptor or a group, r times
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recordio {

struct Descriptor {
  enum class Kind { Text, Integer, Fixed, Exponent, General, Blanks, NextRecord, LeaveOpen, End };

  Kind kind = Kind::End;
  int width = 0;                                      ///< w or n; 0 for A without a width
  int digits = 0;                                     ///< d or m
  std::optional<int> exponent_digits = std::nullopt;  ///< e

  bool takes_item() const { return kind <= Kind::General; }
};

/// Yields the descriptors of a format one by one, with repeats and groups unrolled. Throws
/// IoFailure where the format is malformed.
class FormatScanner {
 public:
  explicit FormatScanner(std::string_view format);

  /// After End, the final parenthesis, the scan goes on at the last group of the outermost level,
  /// or at the start if there is none.
  Descriptor next();

 private:
  struct Group {
    std::size_t start;
    int passes_left;
  };

  void open_group(int count, std::size_t count_position);
  void close_group();
  Descriptor scan_data_descriptor(char letter);
  Descriptor scan_real_descriptor(Descriptor::Kind kind);

  char take();
  bool take_if(char expected);
  std::optional<int> take_number();
  int take_number_from(int least);

  std::string format_;
  std::size_t position_ = 0;
  std::size_t reversion_point_ = 1;
  std::vector<Group> groups_;  ///< those open inside the outer parentheses
  Descriptor repeated_;
  int repeats_left_ = 0;
};

}  // namespace recordio
