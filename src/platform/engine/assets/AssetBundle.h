#pragma once
// Our bundle file:
//   "VNBD" | u16 version (1) | u16 flags (0) | u32 index length | index | payloads
// The index is MessagePack: a map {asset name: {"kind": str, "offset": uint, "length": uint}} with offsets
// counted from the first payload byte. The open check is the CRC-32 (zlib) of every byte after the 12-byte
// header (index and payloads); an expected CRC of 0 skips it. Bundle files are untrusted: the header, the
// index limits, every offset and length and the names are checked before anything is read out.
//
// Payload kinds: text, bytes, texture (PNG / JPEG), atlas (atlas JSON naming a texture entry), settings
// (JSON), template ({"builder": registered builder name, "params": {...}}), skeleton, cues (read by the
// layers that register a reader for them).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Object.h"

namespace eng {

enum class BundleKind : uint8_t { Text, Bytes, Texture, Atlas, Settings, Template, Skeleton, Cues };
const char* ToString(BundleKind kind);  // "text", "bytes", "texture", ...
bool ParseBundleKind(std::string_view text, BundleKind& out);

struct BundleLimits {
  static constexpr uint32_t kVersion = 1;
  static constexpr size_t kHeaderSize = 12;
  static constexpr uint32_t kMaxIndexBytes = 16u << 20;
  static constexpr size_t kMaxEntries = 65536;
  static constexpr size_t kMaxNameBytes = 1024;
  static constexpr size_t kMaxIndexDepth = 4;
  static constexpr uint64_t kMaxFileBytes = uint64_t{1} << 30;
};

struct BundleEntry {
  std::string name;  // lower case
  BundleKind kind = BundleKind::Bytes;
  uint64_t offset = 0;  // from the first payload byte
  uint64_t length = 0;
};

// Writes bundle files (tools/packbundle, tests). Names are lower-cased; a repeated name is refused.
class BundleWriter {
 public:
  bool Add(std::string_view name, BundleKind kind, std::string payload, std::string* error = nullptr);
  bool AddTemplate(std::string_view name, std::string_view builder, const nlohmann::json& params,
                   std::string* error = nullptr);
  // The file bytes; `crc` (if given) receives the open check CRC.
  std::vector<uint8_t> Finish(uint32_t* crc = nullptr) const;
  bool WriteFile(const std::filesystem::path& file, uint32_t* crc = nullptr, std::string* error = nullptr) const;
  size_t size() const { return entries_.size(); }

 private:
  struct Item {
    std::string name;
    BundleKind kind;
    std::string payload;
  };
  std::vector<Item> entries_;
};

// The CRC-32 that the open check compares (over everything after the header).
uint32_t BundleCrc(const uint8_t* file, size_t size);

class AssetBundleRequest;

// An open bundle. Assets read out of it are owned by it until Unload.
class AssetBundle : public Object, public std::enable_shared_from_this<AssetBundle> {
 public:
  // The file must lie under the resource or the data folder. Null with `error` set on failure.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, uint32_t crc = 0,
                                                   std::string* error = nullptr);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes, uint32_t crc, std::string name,
                                                     std::string* error = nullptr);
  // Done in a later frame (the next by default) with the bundle, or with none and an error line.
  static std::shared_ptr<class AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& file,
                                                                           uint32_t crc = 0);

  AssetBundle(std::string name, std::unique_ptr<uint8_t[]> bytes, size_t size, size_t payloadStart,
              std::vector<BundleEntry> entries);
  ~AssetBundle() override;

  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // Name look-up is case-blind and also takes the entry's file name without its folders and extensions.
  const BundleEntry* Find(std::string_view name) const { return Find(name, nullptr); }

  // Synchronous reads (the asynchronous ones finish with these).
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadRaw(name, AssetWant::Of<T>()).main);
  }
  LoadedAsset LoadRaw(std::string_view name, const AssetWant& want);
  std::vector<std::shared_ptr<Object>> LoadAllRaw(const AssetWant& want);

  template <class T>
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name) {
    return StartRequest(std::string(name), AssetWant::Of<T>(), Mode::Single);
  }
  template <class T>
  std::shared_ptr<AssetBundleRequest> LoadAssetWithSubAssetsAsync(std::string_view name) {
    return StartRequest(std::string(name), AssetWant::Of<T>(), Mode::WithSubAssets);
  }
  template <class T>
  std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync() {
    return StartRequest({}, AssetWant::Of<T>(), Mode::All);
  }

  // Closes the bundle. With true every asset read out of it is released too (Refs to them read absent and
  // template trees are destroyed); with false they stay with whoever holds them.
  void Unload(bool unloadAllLoadedObjects);
  bool isUnloaded() const { return unloaded_; }
  size_t payloadBytes() const { return size_ - payloadStart_; }

  enum class Mode { Single, WithSubAssets, All };

 private:
  std::shared_ptr<AssetBundleRequest> StartRequest(std::string name, AssetWant want, Mode mode);
  LoadedAsset Decode(const BundleEntry& e, const AssetWant& want, std::string* error);
  std::string_view Payload(const BundleEntry& e) const;
  static bool KindAccepts(BundleKind kind, const AssetWant& want);
  // Among entries matching by the same rule, one whose kind gives `want` (when given) comes first.
  const BundleEntry* Find(std::string_view name, const AssetWant* want) const;

  struct Loaded {
    const BundleEntry* entry;
    LoadedAsset asset;
  };
  std::unique_ptr<uint8_t[]> bytes_;
  size_t size_;
  size_t payloadStart_;
  std::vector<BundleEntry> entries_;
  std::vector<Loaded> loaded_;
  bool unloaded_ = false;
};

class AssetBundleCreateRequest : public AsyncOperation {
 public:
  AssetBundleCreateRequest(Engine& engine, std::filesystem::path file, uint32_t crc, int64_t startFrame, int delay);
  const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
  const std::string& error() const { return error_; }
  void Pump() override;

 private:
  Engine* engine_;
  std::filesystem::path file_;
  uint32_t crc_;
  int64_t startFrame_;
  int delay_;
  std::shared_ptr<AssetBundle> bundle_;
  std::string error_;
};

class AssetBundleRequest : public AsyncOperation {
 public:
  AssetBundleRequest(Engine& engine, std::shared_ptr<AssetBundle> bundle, std::string name, AssetWant want,
                     AssetBundle::Mode mode, int64_t startFrame, int delay);
  // The asset (the first one for LoadAllAssetsAsync); null until done or when there is none.
  std::shared_ptr<Object> asset() const { return assets_.empty() ? nullptr : assets_.front(); }
  template <class T>
  std::shared_ptr<T> Get() const {
    return std::dynamic_pointer_cast<T>(asset());
  }
  // Every asset read: the asset and its sub-assets, or all assets of the type.
  const std::vector<std::shared_ptr<Object>>& allAssets() const { return assets_; }
  void Pump() override;

 private:
  Engine* engine_;
  std::shared_ptr<AssetBundle> bundle_;
  std::string name_;
  AssetWant want_;
  AssetBundle::Mode mode_;
  int64_t startFrame_;
  int delay_;
  std::vector<std::shared_ptr<Object>> assets_;
};

// Readers for the payload kinds that other layers own (skeleton, cues): return the asset or null with
// `error` set. Per engine: Engine::Service<BundleKindReaders>().
struct BundleKindReaders {
  using Reader = std::function<LoadedAsset(std::string_view name, std::string_view payload, const AssetWant& want,
                                           std::string* error)>;
  std::map<BundleKind, Reader> readers;
};

}  // namespace eng
