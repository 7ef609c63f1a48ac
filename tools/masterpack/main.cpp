// Makes a master data download from a JSON document in wire form (table keys, short record keys):
//   masterpack <in.json> <out-prefix>
// writes <out-prefix>.msgpack (the document bytes, by nlohmann's MessagePack writer), <out-prefix>.msgpack.gz
// (their gzip, the HTTP body) and <out-prefix>.version (the lower-case hex SHA-256 of the document bytes),
// and prints the version.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PeerKit.h"

namespace {

void WriteFile(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: masterpack <in.json> <out-prefix>\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    // Keys keep their file order, so the tables are written as the document lists them.
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text.str());
    if (!doc.is_object()) throw std::runtime_error("the document is not one map of tables");
    const std::vector<uint8_t> bytes = nlohmann::ordered_json::to_msgpack(doc);
    const std::vector<uint8_t> gz = peer_kit::Gzip(bytes);
    const std::string version = peer_kit::Sha256Hex(bytes);
    const std::string prefix = argv[2];
    WriteFile(prefix + ".msgpack", bytes.data(), bytes.size());
    WriteFile(prefix + ".msgpack.gz", gz.data(), gz.size());
    WriteFile(prefix + ".version", version.data(), version.size());
    std::cout << version << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "masterpack: " << e.what() << "\n";
    return 1;
  }
}
