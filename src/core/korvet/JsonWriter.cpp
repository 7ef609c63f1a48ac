/*
 * Builds a JSON tree in place from a sequence of calls. Each value asks Slot where to go, and
 * open_ stacks the containers being filled, so every Begin needs its matching End.
 */
#include "core/korvet/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace Korvet {

JsonData& JsonWriter::Slot() {
  if (JsonData* next = next_) {
    // A target serves one value only; a second without a new key throws unless an array is open.
    next_ = nullptr;
    return *next;
  }
  if (open_.empty() || !open_.back()->is_array()) throw std::logic_error("JSON writer: a value without a key");
  open_.back()->push_back(nullptr);
  return open_.back()->back();
}

void JsonWriter::Null() { Slot() = nullptr; }
void JsonWriter::Bool(bool value) { Slot() = value; }
void JsonWriter::Int(int64_t value) { Slot() = value; }
void JsonWriter::UInt(uint64_t value) { Slot() = value; }
void JsonWriter::Double(double value) { Slot() = value; }
void JsonWriter::String(const std::string& value) { Slot() = value; }
void JsonWriter::Node(const JsonData& value) { Slot() = value; }

void JsonWriter::BeginObject() {
  JsonData& slot = Slot();
  slot = JsonData::object();
  open_.push_back(&slot);
}

void JsonWriter::Key(std::string_view key) {
  if (open_.empty() || !open_.back()->is_object()) throw std::logic_error("JSON writer: a key outside an object");
  // This pointer survives because the object gains no further member until the value is complete.
  next_ = &(*open_.back())[std::string(key)];
}

void JsonWriter::EndObject() { open_.pop_back(); }

void JsonWriter::BeginArray() {
  JsonData& slot = Slot();
  slot = JsonData::array();
  open_.push_back(&slot);
}

void JsonWriter::EndArray() { open_.pop_back(); }

}  // namespace Korvet
