// Makes a master data download from a JSON document in wire form (table keys, short record keys):
//   masterpack <in.json> <out-prefix>
// writes <out-prefix>.msgpack (the document bytes, by nlohmann's MessagePack writer), <out-prefix>.msgpack.gz
// (their gzip, the HTTP body) and <out-prefix>.version (the lower-case hex SHA-256 of the document bytes),
// and prints the version.

#include <openssl/evp.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

std::vector<uint8_t> Gzip(const std::vector<uint8_t>& data) {
  z_stream zs{};
  // 15 window bits + 16: a gzip header and trailer around the deflate stream.
  if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  const size_t written = zs.total_out;
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
  out.resize(written);
  return out;
}

std::string Sha256Hex(const std::vector<uint8_t>& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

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
    const std::vector<uint8_t> gz = Gzip(bytes);
    const std::string version = Sha256Hex(bytes);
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
