/*
 * Loads assets by relative path without extension and caches them under that path. A load passes
 * the path check, forced failures and the cache, then tries code-built templates, registered
 * settings, file readers and test assets in turn. Readers are tried in list order, and later
 * additions go in front of the built-in ones. Some readers call back into the store for a texture,
 * so the cache can change during a load. Entries own their main asset but only watch its
 * sub-assets, and the recorded owner counts tell the unload sweep what is still in use.
 */
#include "platform/engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/engine/assets/SafePath.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace eng {

namespace {
// 256 << 20 is 268,435,456 bytes (256 MiB). It limits text, settings and atlas descriptions;
// images have their own limit.
constexpr size_t kMaxTextFile = size_t{256} << 20;

// "ui/icons/coin" gives "coin"; a path without a slash comes back whole.
std::string LastSegment(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The error_code form answers false on a file system error instead of throwing.
bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// The built-in readers, in the order they are tried.
std::vector<FileReader> BuiltinReaders() {
  // The order decides between files that share a path: a texture request takes .png before .jpg,
  // and a text request takes .txt before .json.
  std::vector<FileReader> r;
  r.push_back(FileReader{
      ".atlas.json", [](const AssetWant& w) { return w.Accepts<SpriteAtlas>(); },
      [](ResourceStore& store, const std::string& assetPath, const std::filesystem::path& file, const AssetWant&,
         std::string* error) -> LoadedAsset {
        std::string text;
        if (!ReadWholeFile(file, text, kMaxTextFile, error)) return {};
        AtlasDescription d;
        if (!ParseAtlasDescription(text, d, error)) return {};
        // The texture is named relative to the atlas's folder and must stay under the resource folder.
        std::string folder;
        // Keeps the slash: atlas "ui/main" gives "ui/", and an atlas in the top folder gives an
        // empty prefix.
        if (size_t slash = assetPath.rfind('/'); slash != std::string::npos) folder = assetPath.substr(0, slash + 1);
        std::string texPath = folder + d.texture;
        // Load adds the suffixes itself, so "ui/main.png" has to become "ui/main". The readers
        // then look for each image type, so a .jpg of that name also serves.
        for (const char* ext : {".png", ".jpg", ".jpeg"})
          if (texPath.size() > std::string_view(ext).size() && texPath.ends_with(ext)) {
            texPath.resize(texPath.size() - std::string_view(ext).size());
            break;
          }
        std::string why;
        std::shared_ptr<Texture2D> tex;
        // Load would refuse such a path too, but its null result would then be taken for a missing
        // texture and replaced by a placeholder. Checking here makes the atlas itself fail.
        if (!IsSafeRelativePath(texPath, &why)) {
          if (error) *error = "atlas texture \"" + Printable(d.texture) + "\" refused: " + why;
          return {};
        }
        tex = store.Load<Texture2D>(texPath);
        if (!tex) {
          Log::Write(LogType::Warning, "Atlas " + assetPath + ": texture " + texPath + " is missing");
          // A missing texture does not fail the atlas; its sprites are still made, on the
          // placeholder.
          tex = PlaceholderTexture(texPath);
        }
        LoadedAsset out;
        auto atlas = MakeAtlas(LastSegment(assetPath), d, tex);
        out.subAssets.push_back(tex);
        for (const auto& s : atlas->sprites()) out.subAssets.push_back(s);
        out.main = std::move(atlas);
        return out;
      },
      {}});
  auto image = [](const char* suffix) {
    return FileReader{
        suffix, [](const AssetWant& w) { return w.Accepts<Texture2D>() || w.type == typeid(Sprite); },
        [](ResourceStore& store, const std::string& assetPath, const std::filesystem::path& file, const AssetWant& want,
           std::string* error) -> LoadedAsset {
          // A sprite takes its texture through the store instead of decoding the file again, so it
          // shares the one a Texture2D load of the same path returns.
          if (want.type == typeid(Sprite)) {
            auto tex = store.Load<Texture2D>(assetPath);
            if (!tex) return {};
            auto sprite = Sprite::Create(tex);
            sprite->SetName(LastSegment(assetPath));
            return LoadedAsset{sprite, {}};
          }
          std::string bytes;
          if (!ReadWholeFile(file, bytes, kMaxImageBytes, error)) return {};
          auto tex = DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), LastSegment(assetPath),
                                 error);
          return LoadedAsset{tex, {}};
        },
        {}};
  };
  r.push_back(image(".png"));
  r.push_back(image(".jpg"));
  r.push_back(image(".jpeg"));
  auto text = [](const char* suffix) {
    return FileReader{suffix, [](const AssetWant& w) { return w.Accepts<TextAsset>(); },
                      [](ResourceStore&, const std::string& assetPath, const std::filesystem::path& file,
                         const AssetWant&, std::string* error) -> LoadedAsset {
                        std::string bytes;
                        if (!ReadWholeFile(file, bytes, kMaxTextFile, error)) return {};
                        return LoadedAsset{std::make_shared<TextAsset>(LastSegment(assetPath), std::move(bytes)), {}};
                      },
                      {}};
  };
  r.push_back(text(".txt"));
  r.push_back(text(".bytes"));
  r.push_back(text(".lua"));
  // .json: a settings asset when a Settings<T> is asked for, else a text asset.
  r.push_back(FileReader{
      ".json", [](const AssetWant& w) { return w.Accepts<TextAsset>() || static_cast<bool>(w.fromJson); },
      [](ResourceStore&, const std::string& assetPath, const std::filesystem::path& file, const AssetWant& want,
         std::string* error) -> LoadedAsset {
        std::string bytes;
        if (!ReadWholeFile(file, bytes, kMaxTextFile, error)) return {};
        // For "cfg/audio" the converter gets the file name "cfg/audio.json" and the asset name
        // "audio". A SettingsError it throws is caught in FromFiles.
        if (want.fromJson) return LoadedAsset{want.fromJson(bytes, assetPath + ".json", LastSegment(assetPath)), {}};
        return LoadedAsset{std::make_shared<TextAsset>(LastSegment(assetPath), std::move(bytes)), {}};
      },
      {}});
  return r;
}
}  // namespace

// Changes only A to Z, so the bytes of UTF-8 characters pass through and the locale plays no part.
std::string ToLowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Makes control characters visible for log lines: a newline (0x0A) becomes \x0A, from high half 0
// and low half 10. Bytes from 0x80 up are kept, which the unsigned loop variable ensures, since as
// negative chars they would pass the < 0x20 test.
std::string Printable(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The size is checked before memory is taken for it. An empty file succeeds with an empty `out`;
// on failure `out` may be unchanged or partly filled, so use it only after true.
bool ReadWholeFile(const std::filesystem::path& file, std::string& out, size_t maxBytes, std::string* error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    if (error) *error = "cannot read " + file.string() + ": " + ec.message();
    return false;
  }
  if (size > maxBytes) {
    if (error) *error = file.string() + " is too large (" + std::to_string(size) + " bytes)";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + file.string();
    return false;
  }
  out.resize(static_cast<size_t>(size));
  in.read(out.data(), static_cast<std::streamsize>(size));
  // Catches a file that shrank after it was measured; one that grew is read up to the measured
  // size.
  if (static_cast<size_t>(in.gcount()) != size) {
    if (error) *error = "short read of " + file.string();
    return false;
  }
  return true;
}

// ---- ResourceRequest

ResourceRequest::ResourceRequest(ResourceStore& store, std::string path, AssetWant want, int64_t startFrame,
                                 int delayFrames)
    : store_(&store), path_(std::move(path)), want_(std::move(want)), startFrame_(startFrame), delay_(delayFrames) {}

// Waits a number of frames, then does the whole load within one call. With start frame 10 and
// delay 3, frame 11 reports 0.3, frame 12 reports 0.6, and frame 13 loads.
void ResourceRequest::Pump() {
  if (isDone()) return;
  int64_t now = store_->engine().time().frameCount;
  if (now - startFrame_ < delay_) {
    SetProgress(delay_ > 0 ? static_cast<float>(now - startFrame_) / static_cast<float>(delay_) * 0.9f : 0.0f);
    return;
  }
  // A failed load completes as well, with a null asset, so waiting code must test the result and
  // not just isDone.
  asset_ = store_->LoadRaw(path_, want_).main;
  Complete();
}

// ---- ResourceStore

ResourceStore::ResourceStore(Engine& engine) : engine_(engine), readers_(BuiltinReaders()) {}
ResourceStore::~ResourceStore() = default;

PrefabRegistry& ResourceStore::prefabs() { return engine_.Service<PrefabRegistry>(); }

std::filesystem::path ResourceStore::resourceRoot() const { return engine_.application().shippedAssetsPath; }
std::filesystem::path ResourceStore::dataRoot() const { return engine_.application().persistentDataPath; }

// Goes to the front, so the reader added last is asked first.
void ResourceStore::AddFileReader(FileReader reader) { readers_.insert(readers_.begin(), std::move(reader)); }

// Adds a second set of the built-in readers that look under `root`, placed as a block ahead of the
// present ones and in their usual order. A file there wins over the same path in the resource
// folder, and a missing one falls through to it. Assets already cached are not looked up again.
void ResourceStore::AddOverlayFolder(std::filesystem::path root, std::function<bool(const AssetWant&)> accepts) {
  std::vector<FileReader> overlay = BuiltinReaders();
  for (FileReader& r : overlay) {
    r.root = root;
    // Both tests must pass: the caller's filter picks the asset kinds, and the reader's own test
    // still limits what its format can produce.
    r.accepts = [inner = std::move(r.accepts), accepts](const AssetWant& w) { return accepts(w) && inner(w); };
  }
  readers_.insert(readers_.begin(), std::make_move_iterator(overlay.begin()), std::make_move_iterator(overlay.end()));
}

// One path can hold several assets; LoadRaw takes the first that matches the wanted type.
void ResourceStore::AddTestAsset(std::string path, std::shared_ptr<Object> asset) {
  if (asset) testAssets_[std::move(path)].push_back(std::move(asset));
}

void ResourceStore::FailNextLoads(std::string path, int count) {
  // A count of 0 or less cancels failures set earlier.
  if (count > 0)
    failures_[std::move(path)] = count;
  else
    failures_.erase(path);
}

// Uses up one forced failure. A count of 2 drops to 1 and stays, then drops to 0 and is erased, so
// the third load runs normally.
bool ResourceStore::TakeFailure(std::string_view path) {
  auto it = failures_.find(path);
  if (it == failures_.end()) return false;
  if (--it->second <= 0) failures_.erase(it);
  return true;
}

LoadedAsset ResourceStore::LoadRaw(std::string_view pathView, const AssetWant& want) {
  std::string why;
  if (!IsSafeRelativePath(pathView, &why)) {
    Log::Write(LogType::Error, "Resources: refused the path \"" + Printable(pathView) + "\": " + why);
    return {};
  }
  std::string path(pathView);
  // Stands before the cache lookup so that an asset already loaded can be made to fail too.
  if (TakeFailure(path)) return {};

  if (auto it = cache_.find(path); it != cache_.end()) {
    // One path may have several entries, such as a texture and a sprite. Among those that match,
    // the first with sub-assets is preferred, else the first of all.
    const Entry* found = nullptr;
    for (const Entry& e : it->second)
      if (want.Matches(e.main.get()) && (!found || (found->subAssets.empty() && !e.subAssets.empty()))) found = &e;
    if (found) {
      LoadedAsset out{found->main, {}};
      // Sub-assets are only watched by the entry, so those already freed are left out.
      for (const auto& w : found->subAssets)
        if (auto s = w.lock()) out.subAssets.push_back(std::move(s));
      return out;
    }
  }

  // 1. templates built by code
  if (want.Accepts<Prefab>() && prefabs().Contains(path)) {
    // A registered template settles the request: if its build fails, no file is tried. The
    // registry keeps its own cache, so nothing is stored here.
    if (auto p = prefabs().Get(path)) return LoadedAsset{p, {}};
    return {};
  }

  LoadedAsset loaded;
  // 2. the settings registry
  if (auto s = settings_.find(path); s != settings_.end()) {
    // A missing or unreadable file leaves `loaded` empty and the file readers get their turn; a
    // SettingsError ends the load.
    auto file = ResolveUnder(resourceRoot(), path + ".json");
    std::string text, error;
    if (file && ReadWholeFile(*file, text, kMaxTextFile, &error)) {
      try {
        auto asset = s->second(text, path + ".json", LastSegment(path));
        // The same .json may be wanted as another type, such as a text asset; the settings object
        // is then dropped and the readers decide.
        if (want.Matches(asset.get())) loaded.main = std::move(asset);
      } catch (const SettingsError& e) {
        Log::Write(LogType::Error, std::string("Settings: ") + e.what());
        return {};
      }
    }
  }
  // 3. files under the resource folder
  if (!loaded) loaded = FromFiles(path, want);
  // 4. assets registered by tests (owned by the test table, not cached)
  if (!loaded) {
    if (auto t = testAssets_.find(path); t != testAssets_.end())
      for (const auto& a : t->second)
        if (want.Matches(a.get())) return LoadedAsset{a, {}};
    return {};
  }
  // Looked up anew because a reader may have added entries meanwhile. Loading "ui/coin" as a
  // sprite first stores its texture under that path, then the sprite as a second entry.
  cache_[path].push_back(MakeEntry(loaded));
  return loaded;
}

// Records how many owners each sub-asset has from the asset itself, so call it while `loaded` is
// the only outside holder. A sprite held by its atlas and by `loaded` counts 2 and is stored as 1;
// Held reports use once the count rises above that.
ResourceStore::Entry ResourceStore::MakeEntry(const LoadedAsset& loaded) {
  Entry e{loaded.main, {}, {}};
  for (const auto& s : loaded.subAssets) {
    e.subAssets.push_back(s);
    e.owners.push_back(s.use_count() - 1);  // less the hold of `loaded` itself
  }
  return e;
}

std::vector<std::shared_ptr<Object>> ResourceStore::LoadAllRaw(std::string_view path) {
  std::vector<std::shared_ptr<Object>> out;
  // Run to fill the cache; the list is then gathered from all entries under the path, whatever
  // their type.
  if (!LoadRaw(path, AssetWant{})) return out;
  auto it = cache_.find(path);
  if (it == cache_.end()) return out;
  auto add = [&](std::shared_ptr<Object> o) {
    // An object can be the main asset of one entry and a sub-asset of another, so repeats are
    // dropped.
    if (o && std::find(out.begin(), out.end(), o) == out.end()) out.push_back(std::move(o));
  };
  for (const Entry& e : it->second) {
    add(e.main);
    for (const auto& w : e.subAssets) add(w.lock());
  }
  return out;
}

// Tries the readers in order. A missing file or an asset of the wrong type passes on to the next
// reader, but a file that exists and fails to load ends the search with an error line, so a broken
// overlay file is not silently replaced by the one beneath it.
LoadedAsset ResourceStore::FromFiles(const std::string& path, const AssetWant& want) {
  const std::filesystem::path resources = resourceRoot();
  for (const FileReader& r : readers_) {
    const std::filesystem::path& root = r.root.empty() ? resources : r.root;
    if (root.empty() || !r.accepts(want)) continue;
    auto file = ResolveUnder(root, path + r.suffix);
    if (!file || !Exists(*file)) continue;
    std::string error;
    LoadedAsset a;
    try {
      a = r.read(*this, path, *file, want, &error);
    } catch (const SettingsError& e) {
      Log::Write(LogType::Error, std::string("Settings: ") + e.what());
      return {};
    } catch (const std::exception& e) {
      error = e.what();
    }
    if (a && want.Matches(a.main.get())) return a;
    if (!a) {
      Log::Write(LogType::Error, "Resources: cannot load " + path + r.suffix + ": " + error);
      return {};
    }
  }
  return {};
}

std::shared_ptr<ResourceRequest> ResourceStore::LoadAsyncRaw(std::string_view path, const AssetWant& want) {
  // The delay is copied into the request, so a later change affects only new requests.
  auto req = std::make_shared<ResourceRequest>(*this, std::string(path), want, engine_.time().frameCount, loadDelay_);
  engine_.Pump(req);
  return req;
}

void ResourceStore::Unload(const Object& asset) {
  if (dynamic_cast<const Prefab*>(&asset)) {
    Log::Write(LogType::Error, "UnloadAsset may only be used on individual assets, not on the template " + asset.name());
    return;
  }
  for (auto it = cache_.begin(); it != cache_.end();) {
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end();) {
      // Only main assets are compared; passing something that is merely a sub-asset of an entry
      // does not release that entry.
      if (e->main.get() == &asset) {
        // Erasing the entry drops just the cache's own hold. Other owners may keep the memory, so
        // the life tokens are marked dead to show that the asset was unloaded.
        e->main->lifeToken()->alive = false;
        for (const auto& w : e->subAssets)
          if (auto s = w.lock()) s->lifeToken()->alive = false;
        e = list.erase(e);
      } else {
        ++e;
      }
    }
    // The key goes with its last entry, which keeps IsCached correct.
    it = list.empty() ? cache_.erase(it) : std::next(it);
  }
}

bool ResourceStore::Held(const Entry& e) {
  // A count of 1 is the entry's own hold on the asset, or the object's own hold on its token; more
  // means outside use.
  if (e.main.use_count() > 1 || e.main->lifeToken().use_count() > 1) return true;
  for (size_t i = 0; i < e.subAssets.size(); ++i) {
    // More owners than the asset itself had (an image keeping an atlas's sprite), or any Ref, hold it.
    const auto& w = e.subAssets[i];
    // Read before lock(), which would itself add an owner.
    if (w.use_count() > e.owners[i]) return true;
    if (auto s = w.lock(); s && s->lifeToken().use_count() > 1) return true;
  }
  return false;
}

std::shared_ptr<AsyncOperation> ResourceStore::UnloadUnusedAssets() {
  // Repeat: freeing an atlas or a sprite lets go of its texture.
  for (bool freed = true; freed;) {
    // An atlas and its texture can be separate entries. The first pass may find the texture held
    // by the atlas and free only the atlas; the next frees the texture. The loop ends after a pass
    // that frees nothing.
    freed = false;
    for (auto it = cache_.begin(); it != cache_.end();) {
      auto& list = it->second;
      for (auto e = list.begin(); e != list.end();) {
        if (!Held(*e)) {
          e = list.erase(e);
          freed = true;
        } else {
          ++e;
        }
      }
      it = list.empty() ? cache_.erase(it) : std::next(it);
    }
  }
  struct NextFrame final : AsyncOperation {
    NextFrame(Engine& e) : engine(e), start(e.time().frameCount) {}
    void Pump() override {
      // The freeing is already done by now; the operation just finishes in a later frame than the
      // call, so waiting code resumes after a frame change.
      if (engine.time().frameCount > start) Complete();
    }
    Engine& engine;
    int64_t start;
  };
  auto op = std::make_shared<NextFrame>(engine_);
  engine_.Pump(op);
  return op;
}

void ResourceStore::Adopt(LoadedAsset asset) {
  if (!asset) return;
  // Under a key that no safe resource path can name.
  cache_["//adopted"].push_back(MakeEntry(asset));
}

// Counts entries, not paths or sub-assets: a texture and a sprite under one path make 2.
int ResourceStore::loadedCount() const {
  int n = 0;
  for (const auto& [p, list] : cache_) n += static_cast<int>(list.size());
  return n;
}

bool ResourceStore::IsCached(std::string_view path) const { return cache_.find(path) != cache_.end(); }

// Resolved through the current engine on each call, so the result should not be kept across a
// change of engine.
ResourceStore& Resources::store() { return Engine::Current().Service<ResourceStore>(); }

// Only counts the calls; no memory is freed here.
void GC::Collect() { ++Resources::store().gcCollectCount; }

}  // namespace eng
