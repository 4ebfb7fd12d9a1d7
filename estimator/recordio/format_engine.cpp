#include "estimator/recordio/format_engine.h"

#include <algorithm>
#include <utility>

#include "estimator/recordio/field_editing.h"
#include "estimator/recordio/io_failure.h"

namespace recordio {

using Kind = Descriptor::Kind;

void FormatEngine::write(const Item& item) {
  const std::optional<Descriptor> descriptor = next_data_descriptor();
  if (!descriptor) return;

  const std::string field = edited_field(item, *descriptor);
  Record& record = records_.back();
  if (record.text.empty() && descriptor->kind != Kind::Text) {
    record.number_in_column_one = field.front() != ' ';
  }
  record.text += field;
}

std::vector<Record> FormatEngine::end() {
  if (!takes_no_items_) {
    const Descriptor stop = lay_out_to_next_stop();
    records_.back().left_open = stop.kind == Kind::LeaveOpen;
  }
  return std::move(records_);
}

void FormatEngine::read(std::string_view format, RecordInput& input, std::span<char> text) {
  const Descriptor descriptor = FormatScanner(format).next();
  if (descriptor.kind != Kind::Text) throw IoFailure{kUnsuitedDescriptor};
  const auto width =
      descriptor.width > 0 ? static_cast<std::size_t>(descriptor.width) : text.size();

  input.begin_statement();
  Symbol symbol = input.next();
  if (symbol == kEndOfData) input.fail_at_end();

  // Of a field wider than the variable, the last characters are kept.
  const std::size_t skipped = width - std::min(width, text.size());
  std::fill(text.begin(), text.end(), ' ');
  for (std::size_t column = 0; column < width && is_character(symbol); ++column) {
    if (column >= skipped) text[column - skipped] = static_cast<char>(symbol);
    symbol = input.next();
  }
}

/// Carries out blanks and record breaks, and returns the first descriptor that is neither.
Descriptor FormatEngine::lay_out_to_next_stop() {
  while (true) {
    const Descriptor descriptor = scanner_.next();
    if (descriptor.kind == Kind::Blanks) {
      records_.back().text.append(static_cast<std::size_t>(descriptor.width), ' ');
    } else if (descriptor.kind == Kind::NextRecord) {
      records_.emplace_back();
    } else {
      return descriptor;
    }
  }
}

/// A format that runs out before the items goes round again on a new record, unless a whole pass
/// has taken no item.
std::optional<Descriptor> FormatEngine::next_data_descriptor() {
  while (!takes_no_items_) {
    const Descriptor descriptor = lay_out_to_next_stop();
    if (descriptor.takes_item()) {
      pass_took_item_ = true;
      return descriptor;
    }
    if (descriptor.kind != Kind::End) continue;
    takes_no_items_ = !std::exchange(pass_took_item_, false);
    if (!takes_no_items_) records_.emplace_back();
  }
  return std::nullopt;
}

}  // namespace recordio
