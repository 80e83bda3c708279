// Save tables: each saved record lists its scalar keys once ({key, member, form}); writing and reading walk that one list.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "core/Storage.h"

// The member a saved key stands for. Numbers are written as decimal ints or hexadecimal doubles, a bool
// as "1" or "0" (read back as true for any nonzero number), a text as it is.
template <typename Record>
using SaveMember = std::variant<double Record::*, int Record::*, int16_t Record::*, bool Record::*, std::string Record::*>;

// One saved scalar of a record. form is a bit set of the record's own forms (a record saved in one
// form only uses 1); a field belongs to a form when they share a bit.
template <typename Record>
struct SaveField {
  const char* key;
  SaveMember<Record> member;
  unsigned form = 1;
};

template <typename Record>
using SaveTable = std::span<const SaveField<Record>>;

// Writes every field of the table that belongs to one of the forms into the node.
template <typename Record>
void saveFields(Storage& node, const Record& record, SaveTable<Record> table, unsigned forms = ~0u) {
  for (const SaveField<Record>& field : table) {
    if (!(field.form & forms)) continue;
    std::visit(
        [&](auto member) {
          using Value = std::remove_cvref_t<decltype(record.*member)>;
          const Value& value = record.*member;
          if constexpr (std::is_same_v<Value, double>) node.setDouble(field.key, value);
          else if constexpr (std::is_same_v<Value, bool>) node.setBool(field.key, value);
          else if constexpr (std::is_same_v<Value, std::string>) node.setString(field.key, value);
          else node.setInt(field.key, value);
        },
        field.member);
  }
}

// Reads every field of the table that belongs to one of the forms from the node; a missing or
// unreadable key leaves its member as it was. A 16-bit member keeps the low 16 bits of the stored int.
template <typename Record>
void loadFields(const Storage& node, Record& record, SaveTable<Record> table, unsigned forms = ~0u) {
  for (const SaveField<Record>& field : table) {
    if (!(field.form & forms)) continue;
    std::visit(
        [&](auto member) {
          using Value = std::remove_cvref_t<decltype(record.*member)>;
          Value& value = record.*member;
          if constexpr (std::is_same_v<Value, double>) value = node.getDouble(field.key, value);
          else if constexpr (std::is_same_v<Value, bool>) value = node.getBool(field.key, value);
          else if constexpr (std::is_same_v<Value, std::string>) value = node.getString(field.key, value);
          else value = static_cast<Value>(node.getInt(field.key, value));
        },
        field.member);
  }
}
