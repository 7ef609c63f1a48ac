#pragma once
// Small helpers for the asset tests: encoded images, a resource folder per test, file writing.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/Host.h"

namespace assets_test {

// A w x h RGBA PNG whose pixel (x, y) from the top-left is (x, y, 7, 255).
std::string MakePng(int w, int h);
std::string MakeJpeg(int w, int h);

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string AsString(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// A host whose resource folder is a fresh temporary folder (removed with it).
class ResHost {
 public:
  ResHost();
  ~ResHost();
  eng::testing::Host& host() { return *host_; }
  const std::filesystem::path& res() const { return res_; }
  std::filesystem::path data() const { return host_->options().dataDir; }
  void Write(const std::string& relative, const std::string& bytes) { WriteFile(res_ / relative, bytes); }

 private:
  std::filesystem::path res_;
  std::unique_ptr<eng::testing::Host> host_;
};

}  // namespace assets_test
