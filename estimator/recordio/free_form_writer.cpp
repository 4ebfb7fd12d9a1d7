/*
 * Fills the last record of the list and starts another whenever its 80 columns run out.
 */
#include "estimator/recordio/free_form_writer.h"

#include "estimator/recordio/field_editing.h"

namespace recordio {

void FreeFormWriter::write(const Item& item) {
  std::visit([this](auto value) { append(value); }, item);
}

void FreeFormWriter::append(std::string_view text) {
  for (const char c : text) {
    if (columns_left() == 0) begin_record();
    records_.back().text += c;
  }
}

template <class Number>
void FreeFormWriter::append(Number value) {
  const std::string field = ' ' + free_field(value);
  // With 76 columns used, 4 are left, so a field of 5 goes to a new record, where two blanks
  // precede the number.
  if (columns_left() < field.size()) begin_record();
  records_.back().text += field;
}

std::size_t FreeFormWriter::columns_left() const {
  constexpr std::size_t kRecordWidth = 80;
  return kRecordWidth - records_.back().text.size();
}

}  // namespace recordio
