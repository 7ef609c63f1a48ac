#pragma once
// The file and checksum members of the nsUtility family: safe deletion, file MD5 and CRC-32, and the
// CRC-32 of a record's state. nsUtility itself is a closed class, so these are free functions beside it.

#include <cstdint>
#include <span>
#include <string>

#include "core/korvet/GraphSerializer.h"

namespace Korvet {

// Deletes the file when one exists and returns once the file system no longer reports it; a failure to
// delete throws std::filesystem::filesystem_error.
void SafeDelete(const std::string& _filePath);

// MD5 of the whole file as 32 lower-case hex digits. Always true: a file that cannot be opened or read
// throws std::filesystem::filesystem_error and leaves _hash unchanged.
bool GetHashFromFile(const std::string& _filePath, std::string& _hash);

// CRC-32 (zlib's) of the whole file from 0; I/O failures as GetHashFromFile, _crc unchanged.
bool GetCRCFromFile(const std::string& _filePath, uint32_t& _crc);

// zlib's CRC-32 of the bytes, continued from _crc.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t _crc = 0);

// The CRC-32, continued from _crc, of the record's graph byte form (GraphSerializer): every stored row,
// nested records and shared objects included, so any change of state changes the bytes.
template <class T>
uint32_t CalcCRC(const T& _source, uint32_t _crc = 0) {
  const auto bytes = GraphSerializer::Serialize(_source);
  return Crc32(bytes, _crc);
}

}  // namespace Korvet
