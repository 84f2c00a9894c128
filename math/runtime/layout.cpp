/*
 * Looks up a layout's columns by name with a linear scan, or by 1-based number through a
 * bounds-checked index.
 */
#include "layout.h"

namespace rt {

const ColumnDef* Layout::column(std::string_view name) const {
  for (const ColumnDef& c : columns)
    if (c.name == name) return &c;
  return nullptr;
}

const ColumnDef* Layout::column(int number) const {
  if (number < 1 || static_cast<std::size_t>(number) > columns.size()) return nullptr;
  return &columns[static_cast<std::size_t>(number - 1)];
}

}  // namespace rt
