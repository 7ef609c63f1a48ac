/*
 * Pins down the name rules that keep a downloaded asset inside its root folder or base address.
 * IsValid judges the text alone, Join combines two parts without judging them, and Resolve and
 * JoinUrl combine only names that pass. Resolve also looks at the real file system, so its test
 * builds a root folder with a symbolic link in it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "assets/download/AssetRelativeName.h"

namespace {

namespace fs = std::filesystem;
namespace name = Vantor::AssetRelativeName;

TEST(AssetRelativeName, AcceptsOnlyPlainRelativeNames) {
  struct Case {
    std::string text;
    bool valid;
  };
  // The NUL entry is built with an explicit length of 3; from a plain literal the string would end
  // at "a", which is a valid name. Percent signs are refused as characters, so an encoded ".."
  // needs no decoding to be caught.
  const Case cases[] = {
      {"a00/w_eqowu", true},
      {"bundles/card-01.ab", true},
      {"x", true},
      {"..x/y..", true},  // dots inside a segment are part of the name
      {"", false},
      {"/x", false},
      {"/etc/passwd", false},
      {"C:/x", false},
      {"c:x", false},
      {"../x", false},
      {"a/../../x", false},
      {"a/..", false},
      {"./x", false},
      {"a//b", false},
      {"a/", false},
      {"a\\b", false},
      {"..\\x", false},
      {std::string("a\0b", 3), false},
      {"a b", false},
      {"a?b", false},
      {"a%2e%2e/x", false},
      {"~/x", false},
      {"\xe3\x81\x82", false},  // outside the character set even though it is UTF-8
  };
  for (const Case& c : cases) {
    std::string why;
    // The expected reason is non-empty for each refusal; its wording is left free.
    EXPECT_EQ(name::IsValid(c.text, &why), c.valid) << '"' << c.text << '"';
    if (!c.valid) {
      EXPECT_FALSE(why.empty()) << '"' << c.text << '"';
    }
  }
}

TEST(AssetRelativeName, JoinFollowsThePlatformRule) {
  struct Case {
    std::string first, second, joined;
  };
  // A separator is added only where the first part lacks one, so both spellings of the base
  // address give the same result.
  const Case cases[] = {
      {"https://cdn.example/v1", "a00/w_eqowu", "https://cdn.example/v1/a00/w_eqowu"},
      {"https://cdn.example/v1/", "a00/w_eqowu", "https://cdn.example/v1/a00/w_eqowu"},
      {"/data/assets", "x", "/data/assets/x"},
      {"/data/assets", "/x", "/x"},  // why a leading separator must never reach Join unchecked
      {"", "x", "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(name::Join(c.first, c.second), c.joined) << c.first << " + " << c.second;
}

TEST(AssetRelativeName, ResolveStaysUnderTheRoot) {
  const fs::path root = fs::temp_directory_path() / ("relname_" + std::to_string(::getpid()));
  const fs::path outside = fs::temp_directory_path() / ("relname_out_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::remove_all(outside);
  fs::create_directories(root);
  fs::create_directories(outside);
  // A link inside the root that points out of it passes the name check but not the root check.
  fs::create_directory_symlink(outside, root / "link");

  EXPECT_EQ(name::Resolve(root.string(), "a00/w_eqowu"), (root / "a00/w_eqowu").string());
  EXPECT_EQ(name::Resolve(root.string() + "/", "x"), (root / "x").string());
  std::string why;
  // "link/x" is made of valid segments, so this refusal can come only from following the link to
  // the folder outside. The reason must be filled here too.
  EXPECT_EQ(name::Resolve(root.string(), "link/x", &why), std::nullopt);
  EXPECT_FALSE(why.empty());
  for (const char* bad : {"../x", "/x", "a\\b", ""}) EXPECT_EQ(name::Resolve(root.string(), bad), std::nullopt) << bad;
  EXPECT_EQ(name::Resolve("", "x"), std::nullopt);

  EXPECT_EQ(name::JoinUrl("https://cdn.example/v1", "a/b"), "https://cdn.example/v1/a/b");
  EXPECT_EQ(name::JoinUrl("https://cdn.example/v1", "/b"), std::nullopt);
  EXPECT_EQ(name::JoinUrl("https://cdn.example/v1", "../b"), std::nullopt);

  // remove_all deletes a symbolic link itself and not its target, so the outside folder needs its
  // own call.
  fs::remove_all(root);
  fs::remove_all(outside);
}

}  // namespace
