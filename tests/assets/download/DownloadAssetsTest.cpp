/*
 * Checks the setup and teardown of the download flow and its helpers for versions, URLs and file
 * selection, without running a transfer. An in-memory repository takes the place of stored state,
 * while the web installer module is the real one, so its configuration can be read back after a
 * flow node is made. The setup tests build a host, make the node and inspect its settings at once;
 * the helper tests mostly call static functions with tables of input and expected output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/VM.h"
#include "features/download/DownloadAssets.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/services/web/Installer.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::DownloadAssets;
using Vantor::DownloadAssetsSettings;
using Vantor::DownloadFileData;
using Vantor::nsAssetFileData;
using Vantor::nsAssetFileDataCollection;

// A repository that keeps everything in memory and counts the progress saves.
class MemoryRepository : public Vantor::IDownloadRepository {
 public:
  explicit MemoryRepository(std::string path) : path_(std::move(path)) {}
  std::string dataPath() const override { return path_; }
  void SetAbnormalFinishFlag(bool flag) override { abnormal = flag; }
  // Constant, so a flow using this repository always sees the previous run as ended normally,
  // whatever was set through SetAbnormalFinishFlag.
  bool GetPreAbnormalFinishFlag() const override { return false; }
  bool GetAbnormalFinishFlag() const override { return abnormal; }
  void SaveAssetBundleDownloadHash(const std::string& h) override { hash = h; }
  std::string LoadAssetBundleDownloadHash() const override { return hash; }
  void SaveAssetBundleDownloadVersion(const VersionNumber& v) override { version = v.ToString(); }
  // An empty optional is stored and counted like any other save, so saves == 0 means this method
  // was not called at all.
  void SaveAssetFileDataCollection(const std::optional<nsAssetFileDataCollection>& list) override {
    ++saves;
    progress = list;
  }
  // Finishes at once and never calls the callback, so no dependency list is ever delivered through
  // this repository.
  eng::Task DownloadPreAssetFileDependencyDataCollection(DependencyCallback) override { co_return; }

  bool abnormal = false;
  std::string hash, version;
  int saves = 0;
  std::optional<nsAssetFileDataCollection> progress;

 private:
  std::string path_;
};

// The host is the first member, so the engine is running when the constructor body creates the VM
// object and asks for the persistent data path.
struct FlowHost {
  FlowHost() {
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->SetVm(vm);
    repository = std::make_shared<MemoryRepository>(
        (std::filesystem::path(eng::Application::persistentDataPath()) / "assets_root").string());
  }
  // Looks up the engine that is current at the time of the call, not one tied to this object. The
  // test with two hosts therefore finishes its checks on the first before it builds the second.
  const plat::web::InstallerModuleConfig& Module() {
    return eng::Engine::Current().Service<plat::web::InstallerModule>().config();
  }
  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  std::shared_ptr<MemoryRepository> repository;
};

TEST(DownloadAssetsSetup, ConcurrencyIsDefaultedCappedAndWrittenBackIntoTheInstallerModule) {
  struct Case {
    uint32_t given, used;
  };
  // 0 stands for "not given" and becomes 5, and 6 is cut to the cap of 5. 3 and 5 lie within the
  // range and stay as they are.
  for (Case c : {Case{0, 5}, Case{6, 5}, Case{3, 3}, Case{5, 5}}) {
    SCOPED_TRACE(c.given);
    FlowHost h;
    auto settings = std::make_shared<DownloadAssetsSettings>();
    settings->installConcurrency = c.given;
    settings->timeOutSec = 240;
    auto flow = Vantor::MakeNode<DownloadAssets>(*h.vm, h.repository, settings);
    // The flow changes the caller's own settings object, which it shares rather than copies. The
    // corrected number is therefore visible here and has to match the installer count.
    EXPECT_EQ(settings->installConcurrency, c.used);
    EXPECT_EQ(flow->settings, settings);
    ASSERT_TRUE(plat::web::Installer::IsModuleInitialized());
    EXPECT_EQ(h.Module().numInstallers, static_cast<int>(c.used));
    EXPECT_EQ(h.Module().inactivityTimeoutSeconds, 240u);
    EXPECT_TRUE(h.Module().crcEnabled);
    // FlowHost only puts the path together, so the folder has to come from making the node.
    EXPECT_TRUE(std::filesystem::is_directory(h.repository->dataPath()));

    // The short constructor makes its own settings the same way.
    FlowHost h2;
    // The first value after the repository chooses the confirm screen: true gives Default, false
    // gives None. Only the row with 0 passes true, so both choices are covered.
    auto flow2 = Vantor::MakeNode<DownloadAssets>(*h2.vm, h2.repository, c.given == 0, c.given, 30u);
    EXPECT_EQ(flow2->settings->installConcurrency, c.used);
    EXPECT_EQ(flow2->settings->timeOutSec, 30u);
    EXPECT_EQ(flow2->settings->confirmUIType,
              c.given == 0 ? DownloadAssetsSettings::ConfirmUIType::Default : DownloadAssetsSettings::ConfirmUIType::None);
    EXPECT_EQ(flow2->settings->chunks, (std::vector<int32_t>{1, 4, 9}));
    EXPECT_EQ(h2.Module().numInstallers, static_cast<int>(c.used));
  }
}

TEST(DownloadAssetsSetup, ARepositoryIsRequiredAndMissingSettingsMeanTheDefaults) {
  FlowHost h;
  // A missing repository is rejected while the node is being made, unlike missing settings, which
  // are replaced by a new default object.
  EXPECT_THROW(Vantor::MakeNode<DownloadAssets>(*h.vm, nullptr, std::make_shared<DownloadAssetsSettings>()),
               std::invalid_argument);
  auto flow = Vantor::MakeNode<DownloadAssets>(*h.vm, h.repository, nullptr);
  ASSERT_TRUE(flow->settings);
  EXPECT_EQ(flow->settings->installConcurrency, 5u);
  EXPECT_FALSE(flow->IsConfirmed());
}

TEST(DownloadAssetsSetup, KillingSavesNothingWithoutADownloaderAndFinalisesTheModule) {
  FlowHost h;
  auto flow = Vantor::MakeNode<DownloadAssets>(*h.vm, h.repository, nullptr);
  // The flow is killed before any frame has run, so there is no downloader with results to store.
  // The repository stays untouched, yet the flow still marks itself as saved and logs the save
  // step once.
  flow->Kill();
  EXPECT_EQ(h.repository->saves, 0);
  EXPECT_TRUE(flow->saved);
  EXPECT_FALSE(plat::web::Installer::IsModuleInitialized());
  EXPECT_EQ(h.host.log().Count("AppendDownloadedData"), 1u);
  EXPECT_TRUE(h.host.log().Contains("OnKill:DownloadAssets"));
  h.host.Frame();
}

TEST(DownloadAssetsVersion, TwoToFourDottedNumbersParse) {
  struct Case {
    const char* text;
    std::optional<std::string> standard;
  };
  // Two parts are padded to three, so "1.2" becomes "1.2.0", while four parts are kept. Each part
  // must be plain digits: signs, blanks, letters and empty parts are refused. 2147483647 is the
  // largest 32-bit signed value and passes; one more is refused.
  const std::vector<Case> cases = {
      {"1.2", "1.2.0"},         {"1.2.3", "1.2.3"},     {"1.2.3.4", "1.2.3.4"}, {"0.0.0", "0.0.0"},
      {"2147483647.0", "2147483647.0.0"},
      {"1", std::nullopt},      {"", std::nullopt},     {"1.2.3.4.5", std::nullopt},
      {"1..2", std::nullopt},   {".1.2", std::nullopt}, {"1.2.", std::nullopt},  {"1.-2", std::nullopt},
      {"1.+2", std::nullopt},   {"1.2a", std::nullopt}, {" 1.2", std::nullopt},  {"2147483648.0", std::nullopt},
      {"v1.2", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<DownloadAssets::VersionNumber> v = DownloadAssets::ParseVersion(c.text);
    ASSERT_EQ(v.has_value(), c.standard.has_value());
    if (v) {
      EXPECT_EQ(v->ToString(), *c.standard);
    }
  }
}

TEST(DownloadAssetsUrl, LoggedUrlsLoseCredentialsQueryAndFragment) {
  struct Case {
    const char* url;
    const char* logged;
  };
  // An @ marks credentials only before the first slash of the path, so "a@b" in the third URL
  // stays. The port is kept as well, and an empty URL stays empty.
  for (Case c : {Case{"https://cdn.example.com/a/v1?sig=abc&exp=1", "https://cdn.example.com/a/v1"},
                 Case{"https://user:pw@cdn.example.com/a#frag", "https://cdn.example.com/a"},
                 Case{"https://cdn.example.com/a@b/c", "https://cdn.example.com/a@b/c"},
                 Case{"http://127.0.0.1:8083/assets/v1", "http://127.0.0.1:8083/assets/v1"}, Case{"", ""}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Vantor::BatchDownloaderBase::UrlForLog(c.url), c.logged);
  }
}

TEST(DownloadAssetsUrl, HttpsAlwaysPlainHttpOnlyToLoopbackWhenAllowed) {
  struct Case {
    const char* url;
    bool withoutSwitch, withSwitch;
  };
  // The host has to match as a whole: 127.0.0.1.example.com starts like the loopback address but
  // is another host. The switch only opens plain http to loopback, so ftp is refused with it on or
  // off.
  const std::vector<Case> cases = {
      {"https://cdn.example.com/assets", true, true},  {"http://127.0.0.1:8083/assets", false, true},
      {"http://localhost/assets", false, true},        {"http://example.com/assets", false, false},
      {"http://127.0.0.1.example.com/a", false, false}, {"ftp://127.0.0.1/assets", false, false},
      {"not a url", false, false},                     {"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    DownloadAssetsSettings::allowPlainLoopback = false;
    EXPECT_EQ(DownloadAssets::IsAssetUrlAllowed(c.url), c.withoutSwitch);
    DownloadAssetsSettings::allowPlainLoopback = true;
    EXPECT_EQ(DownloadAssets::IsAssetUrlAllowed(c.url), c.withSwitch);
  }
  // The switch is static and would carry over into later tests. The checks above are EXPECTs,
  // which do not leave the function, so this line is reached even when one fails.
  DownloadAssetsSettings::allowPlainLoopback = false;
}

DownloadFileData File(const std::string& name, int32_t chunk) {
  DownloadFileData f;
  f.url = "https://cdn/" + name;
  f.dest = "/root/" + name;
  f.size = 10;
  f.fileData = nsAssetFileData{name, name, 1, 1, 10, chunk};
  return f;
}

TEST(DownloadAssetsFiles, TheSelectedChunksComeInMapOrderAndKeepListOrder) {
  FlowHost h;
  auto flow = Vantor::MakeNode<DownloadAssets>(*h.vm, h.repository, nullptr);
  // Without a file map the answer is no value at all. That differs from the empty list at the end
  // of the test, which means the map exists but no chunk was selected.
  EXPECT_FALSE(flow->GetDownloadFiles().has_value());

  Vantor::DownloadFileMap map;
  map[4].push_back(File("a", 4));
  map[2].push_back(File("x", 2));
  map[1].push_back(File("b", 1));
  map[4].push_back(File("c", 4));
  map[9].push_back(File("d", 9));
  flow->downloadFiles = map;
  const auto names = [&] {
    std::vector<std::string> out;
    // The result is kept in a local variable because the loop below walks through the vector
    // inside it.
    const std::optional<std::vector<DownloadFileData>> files = flow->GetDownloadFiles();
    for (const DownloadFileData& f : files.value()) out.push_back(f.fileData.n);
    return out;
  };
  // Chunk 4 was added to the map first, so its files a and c come before b of chunk 1, although
  // the default selection is written 1, 4, 9. Chunk 2 is not selected, so x is left out.
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "c", "b", "d"}));

  flow->settings->chunks = {9};
  EXPECT_EQ(names(), (std::vector<std::string>{"d"}));
  flow->settings->chunks = {};
  EXPECT_TRUE(flow->GetDownloadFiles()->empty());
}

}  // namespace
