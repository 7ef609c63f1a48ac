/*
 * Lets a test write bundle files, bind their records and look at what the manager's cache holds
 * for them. Write returns the record that Bind passes on to the binder, and Platform reads the
 * result back by bundle name.
 */
#pragma once
// A host whose shipped folder is a fresh temporary folder, a root node and an asset bundle manager under it,
// with helpers that write bundle files into either root.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "support/TestRoot.h"

namespace bundle_test {

using Root = test_support::TestRoot;

// The random number keeps the folders of worlds that exist at the same time apart.
inline std::filesystem::path FreshFolder(const char* tag) {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / (std::string(tag) + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

inline eng::testing::HostOptions WithShipped(const std::filesystem::path& shipped) {
  eng::testing::HostOptions options;
  options.builtinDir = shipped;
  return options;
}

// Members are built in declaration order: the host needs the folder, and the root and the manager
// need the host.
struct BundleWorld {
  std::filesystem::path shipped = FreshFolder("vantor_shipped_");
  eng::testing::Host host{WithShipped(shipped)};
  Root& root = eng::CreateObject("Root").AddComponent<Root>();
  Vantor::NodeRef<Vantor::AssetBundleManager> manager = Vantor::MakeNode<Vantor::AssetBundleManager>(root);

  ~BundleWorld() {
    // With an error code a failed removal is ignored; an exception leaving the destructor would
    // end the test program.
    std::error_code ec;
    std::filesystem::remove_all(shipped, ec);
  }

  std::filesystem::path Dir(Vantor::AssetBundleFrom from) const {
    return manager->assetBundleDirs().at(static_cast<int32_t>(from));
  }
  std::filesystem::path FileOf(Vantor::AssetBundleFrom from, const std::string& tiny) const {
    return (Dir(from) / tiny).lexically_normal();
  }

  // Writes a bundle holding one text entry named by the bundle name's last segment; returns its record.
  Vantor::AssetBundleData Write(const std::string& name, Vantor::AssetBundleFrom from = Vantor::AssetBundleFrom::Remote,
                                std::vector<std::string> deps = {}, const std::string& text = "payload") {
    eng::BundleWriter writer;
    // "ui/home" gives "home". Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    writer.Add(name.substr(name.rfind('/') + 1), eng::BundleKind::Text, text);
    // The hash covers the full name, so "a/x" and "b/x" get separate files although both entries
    // are called "x".
    std::string tiny = "f_" + std::to_string(std::hash<std::string>{}(name));
    std::filesystem::create_directories(Dir(from));
    uint32_t crc = 0;
    writer.WriteFile(FileOf(from, tiny), &crc);
    return {name, tiny, 1, crc, crc, std::move(deps)};
  }

  void Bind(const std::vector<Vantor::AssetBundleData>& data, bool local = false) { manager->binder().Bind(data, local); }

  std::shared_ptr<eng::AssetBundle> Platform(const std::string& name) const {
    auto rec = manager->cache().GetCache(name);
    // Null means either no record or a record without a bundle.
    return rec ? rec->GetAssetBundle() : nullptr;
  }
};

}  // namespace bundle_test
