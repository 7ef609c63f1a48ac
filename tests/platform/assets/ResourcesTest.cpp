/*
 * Exercises asset loading against files written into a resource folder. A test fills the folder of
 * its own ResHost, asks Resources for a typed asset by a path without extension, and then checks
 * the asset, the host's log and what the ResourceStore still caches. The store is a service of the
 * host's engine, so the host has to exist before the first load. A load that finds nothing or
 * fails gives an empty pointer rather than an exception, and asynchronous requests finish as the
 * host runs frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "AssetFixtures.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SafePath.h"
#include "platform/engine/core/Engine.h"

namespace {

using assets_test::MakePng;
using assets_test::ResHost;

// The type asked for selects the kind of file: "Textures/icon" yields a texture or a sprite, while
// "Lua/main" yields text but no texture. The asset's name is the last path segment without folder
// or extension.
TEST(Resources, FilesByKindAndMissingPathsReadAbsentQuietly) {
  ResHost r;
  r.Write("Lua/main.lua", "print(1)");
  r.Write("sensitivewords.txt", "a\nb");
  // The explicit length is needed because the data starts with a NUL: built from the bare literal,
  // the string would be empty and the size check of 3 would fail.
  r.Write("Data/blob.bytes", std::string("\0\1\2", 3));
  r.Write("Textures/icon.png", MakePng(4, 2));
  auto lua = eng::Resources::Load<eng::TextAsset>("Lua/main");
  ASSERT_TRUE(lua);
  EXPECT_EQ(lua->text(), "print(1)");
  EXPECT_EQ(lua->name(), "main");
  EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("sensitivewords")->text(), "a\nb");
  EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("Data/blob")->bytes().size(), 3u);
  auto tex = eng::Resources::Load<eng::Texture2D>("Textures/icon");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 4);
  EXPECT_EQ(eng::Resources::Load<eng::Texture2D>("Textures/icon"), tex);  // cached
  auto sprite = eng::Resources::Load<eng::Sprite>("Textures/icon");
  ASSERT_TRUE(sprite);
  // Comparing raw pointers shows that the sprite refers to the texture already loaded, not to a
  // second decoded copy.
  EXPECT_EQ(sprite->texture(), tex.get());
  // A file of another kind is not a texture; a missing path reads absent with no line.
  EXPECT_FALSE(eng::Resources::Load<eng::Texture2D>("Lua/main"));
  EXPECT_FALSE(eng::Resources::Load<eng::TextAsset>("Nothing/here"));
  EXPECT_FALSE(r.host().log().Contains("Nothing"));
}

// Each path is offered by more than one source or by the last source alone, and the text that
// comes back ("file" or "test") tells which source answered.
TEST(Resources, ProvidersInOrder) {
  ResHost r;
  r.Write("System/SingleDisplay.txt", "file");
  r.Write("Only/file.txt", "file");
  auto& store = r.host().engine().Service<eng::ResourceStore>();
  store.prefabs().Add("System/SingleDisplay", [](eng::PrefabBuilder& b) { b.Root("SingleDisplay"); });
  r.host().AddTestAsset("Only/file", std::make_shared<eng::TextAsset>("t", "test"));
  r.host().AddTestAsset("Only/test", std::make_shared<eng::TextAsset>("t", "test"));
  // A template wins over a file of the same path for an untyped load; a typed load finds the file.
  EXPECT_TRUE(std::dynamic_pointer_cast<eng::Prefab>(eng::Resources::Load<eng::Object>("System/SingleDisplay")));
  EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("System/SingleDisplay")->text(), "file");
  // Test assets come last.
  EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("Only/file")->text(), "file");
  EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("Only/test")->text(), "test");
}

// A run's own folder over the resource folder, for the kinds it is given: its files first, the resource folder's
// for paths it does not hold, and other kinds never from it.
TEST(Resources, OverlayFolderIsReadFirstForItsKindsOnly) {
  ResHost r;
  r.Write("Text/English/Common.txt", "built-in");
  r.Write("Text/English/Download.txt", "built-in download");
  r.Write("Textures/icon.png", MakePng(4, 2));
  // The overlay lies beside the resource folder, so the "../overlay/..." path at the end of the
  // test points at a file that really exists.
  const std::filesystem::path overlay = r.res().parent_path() / "overlay";
  assets_test::WriteFile(overlay / "Text/English/Common.txt", "demo");
  assets_test::WriteFile(overlay / "Text/English/Demo.txt", "demo only");
  // The overlay icon is 8 wide and the built-in one 4, so the width tells which folder served the
  // texture.
  assets_test::WriteFile(overlay / "Textures/icon.png", MakePng(8, 8));
  // The filter sees the type being requested, not the file found. A Texture2D request fails it, so
  // the overlay is passed over even though it holds a file for that path.
  r.host().engine().Service<eng::ResourceStore>().AddOverlayFolder(
      overlay, [](const eng::AssetWant& w) { return w.type == typeid(eng::TextAsset); });
  EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("Text/English/Common")->text(), "demo");
  EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("Text/English/Demo")->text(), "demo only");
  EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("Text/English/Download")->text(), "built-in download");
  EXPECT_EQ(eng::Resources::Load<eng::Texture2D>("Textures/icon")->width(), 4);
  EXPECT_FALSE(eng::Resources::Load<eng::TextAsset>("Text/Missing"));
  // Demo.txt exists at this location, so the empty result comes from the ".." in the path and not
  // from a missing file.
  EXPECT_FALSE(eng::Resources::Load<eng::TextAsset>("../overlay/Text/English/Demo"));
}

// Each path must get the same verdict three ways: whether an asset is returned, whether an error
// containing "refused" is logged, and what IsSafeRelativePath says.
TEST(Resources, RefusesUnsafePaths) {
  ResHost r;
  r.Write("ok/file.txt", "x");
  // Gives the ".." cases a real target; without it they would load nothing even if the path check
  // let them through.
  assets_test::WriteFile(r.res().parent_path() / "outside-secret.txt", "secret");
  struct Case {
    std::string path;
    bool ok;
  };
  // "ok/./file" and "ok//file" are refused although they would resolve inside the folder, so only
  // the plain spelling of a path is accepted. The length 12 counts "ok/file" (7), the NUL (1) and
  // ".png" (4), which keeps the NUL inside the string instead of ending it.
  const Case cases[] = {
      {"ok/file", true},
      {"../outside-secret", false},
      {"ok/../../outside-secret", false},
      {"ok/./file", false},
      {"/etc/passwd", false},
      {"C:/Windows/win", false},
      {"ok\\file", false},
      {std::string("ok/file\0.png", 12), false},
      {"ok//file", false},
      {"", false},
  };
  for (const auto& c : cases) {
    // Without this, a refusal logged for an earlier case would count for the current one.
    r.host().log().Clear();
    auto a = eng::Resources::Load<eng::TextAsset>(c.path);
    EXPECT_EQ(static_cast<bool>(a), c.ok) << eng::Printable(c.path);
    EXPECT_EQ(r.host().log().Contains("refused", eng::LogType::Error), !c.ok) << eng::Printable(c.path);
    EXPECT_EQ(eng::IsSafeRelativePath(c.path), c.ok) << eng::Printable(c.path);
  }
  // The file sits outside the resource folder, so the test removes it itself.
  std::filesystem::remove(r.res().parent_path() / "outside-secret.txt");
  EXPECT_TRUE(eng::IsInsideRoot(r.res() / "a/b.txt", r.res()));
  // The joined path begins with the root, yet its ".." leads out again, so the dots must be
  // resolved before comparing.
  EXPECT_FALSE(eng::IsInsideRoot(r.res() / ".." / "x", r.res()));
  // This sibling folder shares the root's leading characters; a plain string prefix test would
  // wrongly accept it.
  EXPECT_FALSE(eng::IsInsideRoot(r.res().string() + "-other/x", r.res()));
  EXPECT_FALSE(eng::IsInsideRoot("/etc/passwd", r.res()));
}

// A request is never complete when it is handed out, so callers have to wait at least one frame
// before reading the asset.
TEST(Resources, AsyncLoadsFinishInALaterFrame) {
  ResHost r;
  r.Write("a.txt", "A");
  auto req = eng::Resources::LoadAsync<eng::TextAsset>("a");
  EXPECT_FALSE(req->isDone());
  EXPECT_FALSE(req->asset());
  r.host().Frame();
  ASSERT_TRUE(req->isDone());
  EXPECT_EQ(req->Get<eng::TextAsset>()->text(), "A");
  EXPECT_FLOAT_EQ(req->progress(), 1.0f);

  // Delayed by the host: done after three frames.
  r.host().DelayLoads(3);
  // The delay applies although "a" was loaded just above.
  auto slow = eng::Resources::LoadAsync<eng::TextAsset>("a");
  r.host().Frames(2);
  EXPECT_FALSE(slow->isDone());
  r.host().Frame();
  EXPECT_TRUE(slow->isDone());
  EXPECT_TRUE(slow->asset());

  // A missing asset: done, without an asset.
  r.host().DelayLoads(1);
  // Being done does not mean success: a missing asset also finishes, and only the empty asset()
  // tells the two apart.
  auto missing = eng::Resources::LoadAsync<eng::TextAsset>("nope");
  r.host().Frame();
  EXPECT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->asset());
}

TEST(Resources, FailuresThenSuccessUnderRetries) {
  ResHost r;
  r.Write("Settings/a.txt", "A");
  // Three failures are queued, so attempts 0, 1 and 2 finish without an asset and attempt 3
  // succeeds, which makes four requests.
  r.host().FailNextLoads("Settings/a", 3);
  // The retry rule of the resource jobs: restart a failed request up to 10 times.
  int requests = 0;
  std::shared_ptr<eng::ResourceRequest> req;
  // Counting from 0 through 10 allows the first try plus ten restarts.
  for (int attempt = 0; attempt <= 10; ++attempt) {
    req = eng::Resources::LoadAsync<eng::TextAsset>("Settings/a");
    ++requests;
    // The limit of 5 turns a request that never finishes into a test failure instead of an endless
    // loop.
    ASSERT_TRUE(r.host().RunUntil([&] { return req->isDone(); }, 5));
    if (req->asset()) break;
  }
  EXPECT_EQ(requests, 4);
  EXPECT_EQ(req->Get<eng::TextAsset>()->text(), "A");
  // Synchronous loads count too.
  r.host().FailNextLoads("Settings/a", 1);
  eng::Resources::UnloadUnusedAssets();
  // This load uses up the single queued failure, so the identical call after it succeeds.
  EXPECT_FALSE(eng::Resources::Load<eng::TextAsset>("Settings/a"));
  EXPECT_TRUE(eng::Resources::Load<eng::TextAsset>("Settings/a"));
}

// Covers the ways an asset can stay in use: a Ref, a shared pointer, and a Ref to something that
// belongs to it, as a sprite does to its atlas.
TEST(Resources, UnloadUnusedFreesWhatNothingHolds) {
  ResHost r;
  r.Write("free.txt", "F");
  r.Write("held.txt", "H");
  r.Write("shared.txt", "S");
  r.Write("UI/atlas.png", MakePng(8, 8));
  r.Write("UI/atlas.atlas.json",
          R"({"texture": "atlas.png", "sprites": [{"name": "a", "rect": [0, 0, 4, 4]}, {"name": "b", "rect": [4, 4, 4, 4]}]})");
  auto& store = r.host().engine().Service<eng::ResourceStore>();
  // The shared pointer returned by Load is a temporary that dies at the end of the statement, so
  // the Ref is the only hold outside the store. Resetting it leaves "free" with none, while "held"
  // below keeps its Ref.
  eng::Ref<eng::TextAsset> freeRef = eng::Resources::Load<eng::TextAsset>("free").get();
  freeRef.Reset();
  eng::Ref<eng::TextAsset> held = eng::Resources::Load<eng::TextAsset>("held").get();
  auto shared = eng::Resources::Load<eng::TextAsset>("shared");
  eng::Ref<eng::Sprite> sprite;
  {
    // The atlas and the list of sprites live only in this block. After it, the Ref to sprite "b"
    // alone has to keep the whole atlas loaded.
    auto atlas = eng::Resources::Load<eng::SpriteAtlas>("UI/atlas");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->spriteCount(), 2);
    sprite = atlas->GetSprite("b").get();
    EXPECT_EQ(atlas->GetSprite("b")->rect().x, 4.0f);
    EXPECT_FALSE(atlas->GetSprite("c"));
    auto all = eng::Resources::LoadAll<eng::Sprite>("UI/atlas");
    EXPECT_EQ(all.size(), 2u);
  }
  auto op = eng::Resources::UnloadUnusedAssets();
  EXPECT_FALSE(store.IsCached("free"));
  EXPECT_TRUE(store.IsCached("held"));
  EXPECT_TRUE(store.IsCached("shared"));
  EXPECT_TRUE(store.IsCached("UI/atlas"));   // one of its sprites is held
  EXPECT_TRUE(held);
  EXPECT_TRUE(sprite);
  // The cache is already cleaned when the call returns, but the operation reports done only after
  // the next frame.
  EXPECT_FALSE(op->isDone());
  r.host().Frame();
  EXPECT_TRUE(op->isDone());

  sprite.Reset();
  eng::Resources::UnloadUnusedAssets();
  EXPECT_FALSE(store.IsCached("UI/atlas"));  // the atlas, then its texture
  EXPECT_EQ(store.loadedCount(), 2);          // "held" and "shared"

  // Unload drops the store's hold: Refs read absent.
  eng::Resources::UnloadAsset(*held);
  // Unlike the sweep for unused assets, an explicit unload goes through even while a Ref points at
  // the asset.
  EXPECT_FALSE(held);
  EXPECT_FALSE(store.IsCached("held"));

  eng::GC::Collect();
  // One explicit collection gives a count of one, so the two sweeps above have not added to it.
  EXPECT_EQ(store.gcCollectCount, 1);
}

// A texture name is resolved against the atlas's own folder: "gone.png" in "UI/" becomes
// "UI/gone". A missing texture still gives a usable atlas with a placeholder and a warning,
// whereas a texture path that leaves the resource folder fails the whole atlas with an error.
TEST(Resources, AtlasWithAMissingTextureGetsAPlaceholder) {
  ResHost r;
  r.Write("UI/lonely.atlas.json", R"({"texture": "gone.png", "sprites": [{"name": "a", "rect": [0, 0, 4, 4]}]})");
  r.Write("UI/escape.atlas.json", R"({"texture": "../../x.png", "sprites": []})");
  auto atlas = eng::Resources::Load<eng::SpriteAtlas>("UI/lonely");
  ASSERT_TRUE(atlas);
  EXPECT_TRUE(eng::IsPlaceholder(*atlas->texture()));
  EXPECT_EQ(atlas->texture()->name(), "Missing: UI/gone");
  EXPECT_TRUE(r.host().log().Contains("UI/gone is missing", eng::LogType::Warning));
  EXPECT_FALSE(eng::Resources::Load<eng::SpriteAtlas>("UI/escape"));
  EXPECT_TRUE(r.host().log().Contains("refused", eng::LogType::Error));
}

}  // namespace
