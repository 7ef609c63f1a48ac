/*
 * Writes asset bundles in memory or on disk, opens them and checks what can be read back. A writer
 * collects named entries, and Finish gives the bytes and their CRC; opening checks the CRC and the
 * index, while trouble inside an entry shows when that entry is loaded. A failure therefore
 * appears as an entry the writer refuses, a null bundle with an error text, or a null asset, in
 * several cases with a log line. Hand-made indexes supply damage such as duplicate names and
 * overflowing offsets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <msgpack.hpp>

#include "AssetFixtures.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/SettingsReader.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/World.h"

namespace bundle_test {

struct Tuning {
  // The defaults matter: a settings payload may leave fields out, and those keep the values given
  // here. Reading {"hp": 99} gives 99 and "x".
  int hp = 10;
  std::string label = "x";
  ENG_SETTINGS_FIELDS(Tuning, hp, label)
};

ENG_SETTINGS_READER(Tuning)

class Caption : public eng::ComponentT<Caption, eng::Behaviour> {
 public:
  std::string text;
};

}  // namespace bundle_test

namespace {

using assets_test::MakePng;
using assets_test::ResHost;
using bundle_test::Caption;
using bundle_test::Tuning;

// Finish hands out the CRC of the bytes it returns, so passing both on makes the check succeed; a
// null result then points to the content.
std::shared_ptr<eng::AssetBundle> Open(const eng::BundleWriter& w, std::string* error = nullptr) {
  uint32_t crc = 0;
  auto bytes = w.Finish(&crc);
  return eng::AssetBundle::LoadFromMemory(bytes, crc, "test", error);
}

TEST(Bundle, RoundTripPerPayloadKind) {
  eng::testing::Host host;
  // A template entry holds a builder's name and parameters, not the object itself. The builder
  // must be registered by the time the entry is loaded.
  host.engine().Service<eng::PrefabRegistry>().Add("effect/prefab/Hit", [](eng::PrefabBuilder& b) {
    auto root = b.Root("Hit");
    root.Add<Caption>().text = b.params().value("caption", "");
  });
  eng::BundleWriter w;
  ASSERT_TRUE(w.Add("Lua/Main.lua", eng::BundleKind::Text, "print(1)"));
  // The length is given because the data starts with a zero byte, at which a plain C string would
  // end.
  ASSERT_TRUE(w.Add("data.bytes", eng::BundleKind::Bytes, std::string("\0\xff\1", 3)));
  ASSERT_TRUE(w.Add("ui/uicommon.png", eng::BundleKind::Texture, MakePng(8, 4)));
  // The atlas names its texture by the entry name within the same bundle, and its sprites by
  // rectangles on that texture.
  ASSERT_TRUE(w.Add("ui/uicommon.atlas.json", eng::BundleKind::Atlas,
                    R"({"texture": "ui/uicommon.png", "sprites": [{"name": "ok", "rect": [0, 0, 4, 4]},)"
                    R"( {"name": "ng", "rect": [4, 0, 4, 4], "border": [1, 1, 1, 1]}]})"));
  ASSERT_TRUE(w.Add("tuning.json", eng::BundleKind::Settings, R"({"hp": 99})"));
  ASSERT_TRUE(w.AddTemplate("hit", "effect/prefab/Hit", {{"caption", "Critical"}}));
  std::string error;
  // Names are compared without regard to case, so this clashes with the first entry. The refusal
  // leaves the writer usable, and the clashing entry is not in the list read back below.
  EXPECT_FALSE(w.Add("LUA/main.lua", eng::BundleKind::Text, "dup", &error));
  EXPECT_NE(error.find("already"), std::string::npos);

  auto b = Open(w, &error);
  ASSERT_TRUE(b) << error;
  // Names come back in lower case and in the order they were added.
  EXPECT_EQ(b->GetAllAssetNames(), (std::vector<std::string>{"lua/main.lua", "data.bytes", "ui/uicommon.png",
                                                            "ui/uicommon.atlas.json", "tuning.json", "hit"}));
  EXPECT_EQ(b->LoadAsset<eng::TextAsset>("lua/main.lua")->text(), "print(1)");
  EXPECT_EQ(b->LoadAsset<eng::TextAsset>("MAIN")->text(), "print(1)");  // case-blind, short name
  EXPECT_EQ(b->LoadAsset<eng::TextAsset>("data")->bytes(), std::string("\0\xff\1", 3));
  auto tex = b->LoadAsset<eng::Texture2D>("ui/uicommon.png");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 8);
  auto atlas = b->LoadAsset<eng::SpriteAtlas>("uicommon.atlas.json");
  ASSERT_TRUE(atlas);
  // Compares pointers: the atlas shares the texture loaded above and does not read a second one.
  EXPECT_EQ(atlas->texture(), tex);
  EXPECT_EQ(atlas->GetSprite("ng")->border().x, 1.0f);
  auto tuning = b->LoadAsset<eng::Settings<Tuning>>("tuning");
  ASSERT_TRUE(tuning);
  EXPECT_EQ(tuning->value().hp, 99);
  EXPECT_EQ(tuning->value().label, "x");
  auto prefab = b->LoadAsset<eng::Prefab>("hit");
  ASSERT_TRUE(prefab);
  auto& copy = eng::Instantiate(*prefab);
  EXPECT_EQ(copy.GetComponent<Caption>()->text, "Critical");
  // Asking for the wrong kind reads absent.
  EXPECT_FALSE(b->LoadAsset<eng::Texture2D>("lua/main.lua"));
  EXPECT_FALSE(b->LoadAsset<eng::TextAsset>("missing"));
}

TEST(Bundle, AsyncReadsAndUnload) {
  eng::testing::Host host;
  eng::BundleWriter w;
  w.Add("ui/icons.png", eng::BundleKind::Texture, MakePng(8, 8));
  w.Add("ui/icons.atlas.json", eng::BundleKind::Atlas,
        R"({"texture": "ui/icons.png", "sprites": [{"name": "a", "rect": [0, 0, 4, 4]}, {"name": "b", "rect": [4, 4, 4, 4]}]})");
  w.Add("a.txt", eng::BundleKind::Text, "A");
  w.Add("b.txt", eng::BundleKind::Text, "B");
  auto b = Open(w);
  ASSERT_TRUE(b);

  // Three requests are made before a frame runs. None can be finished until the host steps, and
  // one frame is enough for all of them.
  auto one = b->LoadAssetAsync<eng::TextAsset>("a");
  auto subs = b->LoadAssetWithSubAssetsAsync<eng::Sprite>("icons.atlas.json");
  auto all = b->LoadAllAssetsAsync<eng::TextAsset>();
  EXPECT_FALSE(one->isDone());
  host.Frame();
  ASSERT_TRUE(one->isDone() && subs->isDone() && all->isDone());
  EXPECT_EQ(one->Get<eng::TextAsset>()->text(), "A");
  ASSERT_EQ(subs->allAssets().size(), 2u);
  EXPECT_EQ(subs->allAssets()[1]->name(), "b");
  // The bundle has four entries, but the two that are not text are left out.
  EXPECT_EQ(all->allAssets().size(), 2u);

  eng::Ref<eng::TextAsset> a = one->Get<eng::TextAsset>().get();
  eng::Ref<eng::Sprite> sprite = static_cast<eng::Sprite*>(subs->allAssets()[0].get());
  // The requests hold their results, so they are let go first; after this the test has only its
  // Ref handles to the assets.
  one.reset();
  subs.reset();
  all.reset();
  // True destroys what was loaded even though it is still referred to, and the handles then read
  // as empty.
  b->Unload(true);
  EXPECT_FALSE(a);
  EXPECT_FALSE(sprite);
  EXPECT_TRUE(b->GetAllAssetNames().empty());
  EXPECT_FALSE(b->LoadAsset<eng::TextAsset>("b"));

  // Unload(false): what was read stays until nothing holds it.
  auto b2 = Open(w);
  // Unlike above, this handle must stay valid: it counts as a holder, so the first sweep for
  // unused assets passes the text over. After Reset the next sweep removes it and the store's
  // count falls to 0.
  eng::Ref<eng::TextAsset> kept = b2->LoadAsset<eng::TextAsset>("a").get();
  b2->Unload(false);
  EXPECT_TRUE(kept);
  eng::Resources::UnloadUnusedAssets();
  EXPECT_TRUE(kept);
  kept.Reset();
  auto& store = host.engine().Service<eng::ResourceStore>();
  eng::Resources::UnloadUnusedAssets();
  EXPECT_EQ(store.loadedCount(), 0);
}

TEST(Bundle, TemplateEntriesNameOnlyRegisteredBuilders) {
  eng::testing::Host host;
  eng::BundleWriter w;
  // The builder string is only looked up among the registered names. The bundle still opens, and
  // the error comes when the entry is loaded.
  w.AddTemplate("evil", "system(\"rm -rf /\")", {});
  // Written as raw JSON to get a builder that is a number, not a string; such an entry counts as
  // naming no builder.
  w.Add("bad", eng::BundleKind::Template, R"({"builder": 5})");
  auto b = Open(w);
  ASSERT_TRUE(b);
  EXPECT_FALSE(b->LoadAsset<eng::Prefab>("evil"));
  EXPECT_TRUE(host.log().Contains("no template builder is registered", eng::LogType::Error));
  EXPECT_FALSE(b->LoadAsset<eng::Prefab>("bad"));
  EXPECT_TRUE(host.log().Contains("names no builder", eng::LogType::Error));
}

TEST(Bundle, KindsOfOtherLayersNeedTheirReader) {
  eng::testing::Host host;
  host.engine().Service<eng::BundleKindReaders>().readers.erase(eng::BundleKind::Skeleton);  // the host registers it
  eng::BundleWriter w;
  w.Add("hero.skel.json", eng::BundleKind::Skeleton, "{}");
  auto b = Open(w);
  EXPECT_FALSE(b->LoadAsset<eng::Object>("hero"));
  EXPECT_TRUE(host.log().Contains("no reader for skeleton", eng::LogType::Error));
  // Readers are looked up at load time, so adding one now is enough: the same open bundle yields
  // the asset, and the earlier failure is not remembered.
  host.engine().Service<eng::BundleKindReaders>().readers[eng::BundleKind::Skeleton] =
      [](std::string_view name, std::string_view payload, const eng::AssetWant&, std::string*) {
        return eng::LoadedAsset{std::make_shared<eng::TextAsset>(std::string(name), std::string(payload)), {}};
      };
  EXPECT_TRUE(b->LoadAsset<eng::Object>("hero"));
}

// ---- files

class BundleFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    w_.Add("a.txt", eng::BundleKind::Text, "A");
    good_ = w_.Finish(&crc_);
    // The file has to lie under the data or resource folder, since LoadFromFile refuses other
    // places.
    path_ = r_.data() / "assets" / "a.bundle";
    assets_test::WriteFile(path_, assets_test::AsString(good_));
  }
  ResHost r_;
  eng::BundleWriter w_;
  std::vector<uint8_t> good_;
  uint32_t crc_ = 0;
  std::filesystem::path path_;
};

TEST_F(BundleFiles, OpenIsAsyncAndChecksTheCrc) {
  // Flipping one bit gives a CRC that differs from the file's while the file itself is intact.
  auto req = eng::AssetBundle::LoadFromFileAsync(path_, crc_ ^ 1);
  EXPECT_FALSE(req->isDone());
  r_.host().Frame();
  // Done means only that the request has ended: here it is done with a null bundle and the reason
  // in error().
  ASSERT_TRUE(req->isDone());
  EXPECT_FALSE(req->assetBundle());
  EXPECT_NE(req->error().find("CRC mismatch"), std::string::npos) << req->error();
  EXPECT_TRUE(r_.host().log().Contains("CRC mismatch", eng::LogType::Error));

  // A damaged copy on disk fails the right CRC; the fixed file opens.
  auto damaged = good_;
  // The last byte is the payload's 'A', 0x41, which becomes 0x61, 'a'. The header and index still
  // read correctly, so only the CRC can tell that the file has changed.
  damaged.back() ^= 0x20;
  assets_test::WriteFile(path_, assets_test::AsString(damaged));
  req = eng::AssetBundle::LoadFromFileAsync(path_, crc_);
  r_.host().Frame();
  EXPECT_FALSE(req->assetBundle());
  // With CRC 0 the check is skipped (the damage is in the payload, which is only text).
  EXPECT_TRUE(eng::AssetBundle::LoadFromFile(path_, 0));
  assets_test::WriteFile(path_, assets_test::AsString(good_));
  req = eng::AssetBundle::LoadFromFileAsync(path_, crc_);
  r_.host().Frame();
  ASSERT_TRUE(req->assetBundle()) << req->error();
  EXPECT_EQ(req->assetBundle()->LoadAsset<eng::TextAsset>("a")->text(), "A");
}

TEST_F(BundleFiles, FailuresThenSuccessAndDelays) {
  // The next three loads of this path fail and a load takes two frames. The loop opens a fresh
  // request per attempt, as a caller would when retrying: attempts 1 to 3 end with a null bundle
  // and the fourth succeeds.
  r_.host().FailNextLoads(path_.string(), 3);
  r_.host().DelayLoads(2);
  int opens = 0;
  std::shared_ptr<eng::AssetBundle> bundle;
  for (int attempt = 0; attempt <= 10 && !bundle; ++attempt) {
    auto req = eng::AssetBundle::LoadFromFileAsync(path_, crc_);
    ++opens;
    r_.host().Frame();
    // One frame is not enough with a delay of two, so the request must still be open here.
    EXPECT_FALSE(req->isDone());
    r_.host().Frame();
    ASSERT_TRUE(req->isDone());
    bundle = req->assetBundle();
  }
  EXPECT_EQ(opens, 4);
  EXPECT_TRUE(bundle);
}

TEST_F(BundleFiles, OnlyUnderTheResourceOrDataFolder) {
  std::string error;
  EXPECT_TRUE(eng::AssetBundle::LoadFromFile(path_, crc_, &error)) << error;
  assets_test::WriteFile(r_.res() / "b.bundle", assets_test::AsString(good_));
  EXPECT_TRUE(eng::AssetBundle::LoadFromFile(r_.res() / "b.bundle", crc_, &error)) << error;
  // A path with ".." is refused even when it would lead back into the data folder, as are a
  // relative path, an absolute one elsewhere and one with a zero byte inside.
  const std::filesystem::path refused[] = {
      r_.data() / ".." / "elsewhere.bundle",
      r_.data() / "assets" / ".." / "a.bundle",
      "/etc/passwd",
      "relative.bundle",
      std::filesystem::path(std::string("a\0b", 3)),
  };
  for (const auto& p : refused) {
    // Emptied so that a message from the path before cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(eng::AssetBundle::LoadFromFile(p, 0, &error)) << p;
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
  }
}

// Builds a file with a hand-made index.
std::vector<uint8_t> WithIndex(const std::function<void(msgpack::packer<msgpack::sbuffer>&)>& index,
                               const std::string& payload, uint32_t indexSizeOverride = 0) {
  msgpack::sbuffer buf;
  msgpack::packer<msgpack::sbuffer> pk(buf);
  index(pk);
  // An override of 0 means the true size; other values let the header state a size the index does
  // not have.
  uint32_t n = indexSizeOverride ? indexSizeOverride : static_cast<uint32_t>(buf.size());
  // The header takes 12 bytes: four letters, the version at byte 4, three zero bytes, then the
  // index size with its lowest byte first. A size of 300 is written as 44, 1, 0, 0. The index
  // follows, and the payload after it.
  std::vector<uint8_t> out = {'V', 'N', 'B', 'D', 1, 0, 0, 0,
                              static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                              static_cast<uint8_t>(n >> 24)};
  out.insert(out.end(), buf.data(), buf.data() + buf.size());
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// Packs one key and its value. MessagePack states a map's size up front, so the caller must first
// call pack_map with the number of entries that follow. Offsets count from the start of the
// payload, not of the file.
void Entry(msgpack::packer<msgpack::sbuffer>& pk, const std::string& name, const std::string& kind, uint64_t offset,
           uint64_t length) {
  pk.pack(name);
  pk.pack_map(3);
  pk.pack(std::string("kind"));
  pk.pack(kind);
  pk.pack(std::string("offset"));
  pk.pack(offset);
  pk.pack(std::string("length"));
  pk.pack(length);
}

TEST(BundleDamage, ClearErrorsNoCrash) {
  eng::testing::Host host;
  eng::BundleWriter w;
  w.Add("a.txt", eng::BundleKind::Text, "hello");
  auto good = w.Finish();
  // Damage is done to copies, because the cases below also cut pieces from the intact bytes.
  auto badMagic = good;
  badMagic[0] = 'X';
  auto badVersion = good;
  badVersion[4] = 9;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    // A part of the expected message, so a case passes only if it is refused for its own reason.
    const char* error;
  };
  // Sizes decide most cases. Seven bytes do not fill the header, and 16 leave 4 bytes of index.
  // Offset 3 with length 10 ends at 13 in a 5-byte payload. The largest 64-bit offset plus 2 would
  // wrap round to 1 and look valid, so it must be caught as past the end too. The oversized index
  // is measured against a limit before the bytes present, which gives it a message of its own.
  const Case cases[] = {
      {"empty", {}, "truncated"},
      {"header only, cut", std::vector<uint8_t>(good.begin(), good.begin() + 7), "truncated"},
      {"index cut", std::vector<uint8_t>(good.begin(), good.begin() + 16), "past the end"},
      {"payload cut", std::vector<uint8_t>(good.begin(), good.end() - 2), "past the end"},
      {"bad magic", badMagic, "bad magic"},
      {"bad version", badVersion, "version"},
      {"huge index", WithIndex([](auto& pk) { pk.pack_map(0); }, "", 0xFFFFFFF0u), "over the limit"},
      {"offset past the end", WithIndex([](auto& pk) { pk.pack_map(1); Entry(pk, "a", "text", 3, 10); }, "hello"),
       "past the end"},
      {"offset overflow", WithIndex([](auto& pk) { pk.pack_map(1); Entry(pk, "a", "text", ~0ull, 2); }, "hello"),
       "past the end"},
      {"wrong kind", WithIndex([](auto& pk) { pk.pack_map(1); Entry(pk, "a", "script", 0, 5); }, "hello"),
       "unknown kind"},
      {"duplicate names", WithIndex([](auto& pk) { pk.pack_map(2); Entry(pk, "a", "text", 0, 5); Entry(pk, "A", "text", 0, 5); }, "hello"),
       "appears twice"},
      {"index not a map", WithIndex([](auto& pk) { pk.pack_array(1); pk.pack(1); }, ""), "index"},
      {"deep index",
       WithIndex([](auto& pk) { pk.pack_map(1); pk.pack(std::string("a")); for (int i = 0; i < 50; ++i) { pk.pack_map(1); pk.pack(std::string("k")); } pk.pack(1); }, ""),
       "damaged index"},
      {"missing field", WithIndex([](auto& pk) { pk.pack_map(1); pk.pack(std::string("a")); pk.pack_map(1); pk.pack(std::string("kind")); pk.pack(std::string("text")); }, ""),
       "needs kind, offset and length"},
      {"garbage index", WithIndex([](auto& pk) { pk.pack(std::string("x")); }, "", 40), "past the end"},
  };
  for (const auto& c : cases) {
    std::string error;
    // CRC 0 skips the checksum, which would otherwise refuse the bytes before the check under test
    // was reached.
    auto b = eng::AssetBundle::LoadFromMemory(c.bytes, 0, "damaged", &error);
    EXPECT_FALSE(b) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
  // A damaged image inside an intact bundle reads absent with an error line.
  eng::BundleWriter w2;
  // The payload begins with the PNG signature but no image follows. Opening succeeds, as it does
  // not decode entries; the fault shows when the texture is asked for.
  w2.Add("pic.png", eng::BundleKind::Texture, "\x89PNG\r\n\x1a\nnot really");
  auto b = eng::AssetBundle::LoadFromMemory(w2.Finish(), 0, "pics");
  ASSERT_TRUE(b);
  EXPECT_FALSE(b->LoadAsset<eng::Texture2D>("pic"));
  EXPECT_TRUE(host.log().Contains("cannot read pic.png", eng::LogType::Error));
}

}  // namespace
