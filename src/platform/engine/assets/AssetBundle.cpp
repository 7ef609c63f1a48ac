/*
 * Writes and reads bundle files: a fixed header, a msgpack index of names, kinds, offsets and
 * lengths, then the payloads end to end. BundleWriter collects entries and Finish lays them out;
 * Open checks the header, the optional CRC and the index before an AssetBundle exists. Loading
 * goes from Find through KindAccepts to Decode, and results are kept in loaded_ so that repeated
 * requests share one object. The async requests wait a number of frames and then call the same
 * synchronous loaders. After Unload, lookups find nothing.
 */
#include "platform/engine/assets/AssetBundle.h"

#include "platform/engine/assets/ErrorOut.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <system_error>

#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include "platform/engine/assets/SafePath.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace eng {

namespace {
constexpr char kMagic[4] = {'V', 'N', 'B', 'D'};

struct KindName {
  BundleKind kind;
  const char* name;
};
// Both directions use this table: Finish stores these names through ToString and ParseIndex reads
// them back through ParseBundleKind. Renaming one makes bundles already written with it fail as an
// unknown kind.
constexpr KindName kKinds[] = {
    {BundleKind::Text, "text"},         {BundleKind::Bytes, "bytes"},   {BundleKind::Texture, "texture"},
    {BundleKind::Atlas, "atlas"},       {BundleKind::Settings, "settings"}, {BundleKind::Template, "template"},
    {BundleKind::Skeleton, "skeleton"}, {BundleKind::Cues, "cues"},
};

uint16_t GetU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Little-endian, built byte by byte so neither alignment nor host order matters: 10 02 00 00 in
// hex reads as 528. The casts come before the shifts because a promoted int could overflow when
// the top byte moves up by 24.
uint32_t GetU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// Shared by BundleWriter::Add and ParseIndex, so the writer refuses the same names the reader
// would. The length is counted in bytes, not characters.
bool ValidName(std::string_view name, std::string* why) {
  if (name.empty()) return FailWith(why, "an empty asset name");
  if (name.size() > BundleLimits::kMaxNameBytes) return FailWith(why, "an asset name over 1024 bytes");
  if (name.find('\0') != std::string_view::npos) return FailWith(why, "NUL in an asset name");
  return true;
}

// The entry's file name without folders and extensions ("ui/uicommon.atlas.json" -> "uicommon").
std::string_view ShortName(std::string_view name) {
  if (size_t slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
  // Cuts at the first dot, which drops double extensions whole. A name that starts with a dot is
  // kept as it is, since cutting there would leave nothing.
  if (size_t dot = name.find('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return name;
}

std::string_view WithoutExtension(std::string_view name) {
  size_t slash = name.rfind('/');
  // The search starts after the last slash, so a dot in a folder name is not taken for an
  // extension: "v1.2/icon.atlas.json" gives "v1.2/icon".
  size_t dot = name.find('.', slash == std::string_view::npos ? 0 : slash + 1);
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// Parses and checks the index against the payload area.
bool ParseIndex(const uint8_t* index, size_t indexSize, uint64_t payloadSize, std::vector<BundleEntry>& out,
                std::string* error) {
  // The handle owns the unpacked objects, and root and the string views below point into them, so
  // it must outlive the loops.
  msgpack::object_handle handle;
  try {
    size_t offset = 0;
    // The limits stop oversized or deeply nested data during unpacking, before the checks below.
    // The index format has no arrays, binary or extension values, hence their zero limits.
    msgpack::unpack_limit limit(/*array*/ 0, /*map*/ BundleLimits::kMaxEntries, /*str*/ BundleLimits::kMaxNameBytes,
                                /*bin*/ 0, /*ext*/ 0, /*depth*/ BundleLimits::kMaxIndexDepth);
    handle = msgpack::unpack(reinterpret_cast<const char*>(index), indexSize, offset, nullptr, nullptr, limit);
    // unpack reads one object and leaves offset behind it; anything short of indexSize means extra
    // bytes follow the map.
    if (offset != indexSize) return FailWith(error, "bytes left over after the index");
  } catch (const std::exception& e) {
    return FailWith(error, std::string("damaged index: ") + e.what());
  }
  const msgpack::object& root = handle.get();
  if (root.type != msgpack::type::MAP) return FailWith(error, "the index is not a map");
  std::set<std::string, std::less<>> names;
  for (uint32_t i = 0; i < root.via.map.size; ++i) {
    const auto& kv = root.via.map.ptr[i];
    if (kv.key.type != msgpack::type::STR) return FailWith(error, "an index key is not a string");
    BundleEntry e;
    std::string raw(kv.key.via.str.ptr, kv.key.via.str.size);
    std::string why;
    if (!ValidName(raw, &why)) return FailWith(error, "index entry " + std::to_string(i) + ": " + why);
    e.name = ToLowerAscii(raw);
    // Compared after lower-casing, so "UI/A.png" and "ui/a.png" clash. Find also lower-cases its
    // query and relies on each full name belonging to one entry.
    if (!names.insert(e.name).second) return FailWith(error, "the asset name \"" + Printable(e.name) + "\" appears twice");
    std::string at = "index entry \"" + Printable(e.name) + "\": ";
    if (kv.val.type != msgpack::type::MAP) return FailWith(error, at + "not a map");
    bool haveKind = false, haveOffset = false, haveLength = false;
    for (uint32_t k = 0; k < kv.val.via.map.size; ++k) {
      const auto& f = kv.val.via.map.ptr[k];
      if (f.key.type != msgpack::type::STR) return FailWith(error, at + "a field name is not a string");
      std::string_view field(f.key.via.str.ptr, f.key.via.str.size);
      if (field == "kind") {
        if (f.val.type != msgpack::type::STR) return FailWith(error, at + "the kind is not a string");
        std::string_view kind(f.val.via.str.ptr, f.val.via.str.size);
        if (!ParseBundleKind(kind, e.kind)) return FailWith(error, at + "unknown kind \"" + Printable(kind) + "\"");
        haveKind = true;
      } else if (field == "offset" || field == "length") {
        if (f.val.type != msgpack::type::POSITIVE_INTEGER) return FailWith(error, at + std::string(field) + " is not an unsigned integer");
        (field == "offset" ? e.offset : e.length) = f.val.via.u64;
        (field == "offset" ? haveOffset : haveLength) = true;
      } else {
        // Unknown fields are refused rather than skipped, so adding a field to the writer makes
        // its bundles unreadable to this parser until it learns the field.
        return FailWith(error, at + "unknown field \"" + Printable(field) + "\"");
      }
    }
    if (!haveKind || !haveOffset || !haveLength) return FailWith(error, at + "needs kind, offset and length");
    // Written as a subtraction because offset + length could wrap around in 64 bits. With a
    // payload area of 100, offset 90 and length 20 fail as 20 > 10, while offset 100 with length 0
    // passes. The first test keeps the subtraction from going below zero.
    if (e.offset > payloadSize || e.length > payloadSize - e.offset)
      return FailWith(error, at + "offset " + std::to_string(e.offset) + " + length " + std::to_string(e.length) +
                             " lies past the end of the file");
    out.push_back(std::move(e));
  }
  return true;
}

// The shared end of the file and memory loaders. It takes ownership of the bytes and returns null
// with a message at the first failed check. The order matters: the header size is checked before
// any field is read, and the index size before the CRC and the parser use it.
std::shared_ptr<AssetBundle> Open(std::unique_ptr<uint8_t[]> bytes, size_t size, uint32_t crc, std::string name,
                                  std::string* error) {
  const uint8_t* p = bytes.get();
  if (size < BundleLimits::kHeaderSize) return FailWith(error, "truncated file: no header"), nullptr;
  if (std::memcmp(p, kMagic, 4) != 0) return FailWith(error, "not a bundle file (bad magic)"), nullptr;
  uint16_t version = GetU16(p + 4);
  if (version != BundleLimits::kVersion)
    return FailWith(error, "unsupported bundle version " + std::to_string(version)), nullptr;
  uint32_t indexSize = GetU32(p + 8);
  if (indexSize > BundleLimits::kMaxIndexBytes)
    return FailWith(error, "index of " + std::to_string(indexSize) + " bytes is over the limit"), nullptr;
  if (indexSize > size - BundleLimits::kHeaderSize) return FailWith(error, "truncated file: the index runs past the end"), nullptr;
  // A crc of 0 means the caller wants no check.
  if (crc != 0) {
    uint32_t actual = BundleCrc(p, size);
    if (actual != crc) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "CRC mismatch (expected %08X, file has %08X)", crc, actual);
      return FailWith(error, buf), nullptr;
    }
  }
  // Index offsets count from here, not from the start of the file.
  size_t payloadStart = BundleLimits::kHeaderSize + indexSize;
  std::vector<BundleEntry> entries;
  if (!ParseIndex(p + BundleLimits::kHeaderSize, indexSize, size - payloadStart, entries, error)) return nullptr;
  return std::make_shared<AssetBundle>(std::move(name), std::move(bytes), size, payloadStart, std::move(entries));
}

// Returns the first configured folder that contains the file, or an empty path with the reason in
// why. An unset root is skipped, and without a current engine there are no roots, so every file is
// refused.
std::filesystem::path AllowedRootFor(const std::filesystem::path& file, std::string* why) {
  if (!Engine::HasCurrent()) {
    if (why) *why = "no engine";
    return {};
  }
  const auto& app = Engine::Current().application();
  for (const std::string& root : {app.shippedAssetsPath, app.persistentDataPath})
    if (!root.empty() && IsInsideRoot(file, root)) return root;
  if (why) *why = "the file lies outside the resource and data folders";
  return {};
}
}  // namespace

const char* ToString(BundleKind kind) {
  for (const auto& k : kKinds)
    if (k.kind == kind) return k.name;
  return "?";
}

// Leaves out untouched when the text matches no kind.
bool ParseBundleKind(std::string_view text, BundleKind& out) {
  for (const auto& k : kKinds)
    if (text == k.name) {
      out = k.kind;
      return true;
    }
  return false;
}

// Covers the index and payloads but not the header, so two files that differ only in their headers
// share a CRC. With nothing after the header the result is zlib's starting value.
uint32_t BundleCrc(const uint8_t* file, size_t size) {
  if (size <= BundleLimits::kHeaderSize) return static_cast<uint32_t>(crc32_z(0L, Z_NULL, 0));
  uLong c = crc32_z(0L, Z_NULL, 0);
  c = crc32_z(c, file + BundleLimits::kHeaderSize, size - BundleLimits::kHeaderSize);
  return static_cast<uint32_t>(c);
}

// ---- BundleWriter

bool BundleWriter::Add(std::string_view name, BundleKind kind, std::string payload, std::string* error) {
  // All checks come before the push, so a failed Add leaves the bundle as it was. The entry limit
  // is the one ParseIndex sets for the index map.
  if (!ValidName(name, error)) return false;
  std::string lower = ToLowerAscii(name);
  for (const auto& e : entries_)
    if (e.name == lower) return FailWith(error, "the asset name \"" + lower + "\" is already in the bundle");
  if (entries_.size() >= BundleLimits::kMaxEntries) return FailWith(error, "too many assets for one bundle");
  entries_.push_back(Item{std::move(lower), kind, std::move(payload)});
  return true;
}

bool BundleWriter::AddTemplate(std::string_view name, std::string_view builder, const nlohmann::json& params,
                               std::string* error) {
  // Null parameters are stored as an empty object because Decode refuses parameters that are not
  // an object.
  nlohmann::json j = {{"builder", std::string(builder)}, {"params", params.is_null() ? nlohmann::json::object() : params}};
  return Add(name, BundleKind::Template, j.dump(), error);
}

std::vector<uint8_t> BundleWriter::Finish(uint32_t* crc) const {
  msgpack::sbuffer index;
  msgpack::packer<msgpack::sbuffer> pk(index);
  pk.pack_map(static_cast<uint32_t>(entries_.size()));
  // Each offset is the sum of the payload sizes before it: sizes 10, 0 and 5 give offsets 0, 10
  // and 10. The copy loop further down must walk entries_ in the same order, or the index would
  // point at the wrong bytes.
  uint64_t offset = 0;
  for (const auto& e : entries_) {
    pk.pack(e.name);
    pk.pack_map(3);
    pk.pack(std::string("kind"));
    pk.pack(std::string(ToString(e.kind)));
    pk.pack(std::string("offset"));
    pk.pack(offset);
    pk.pack(std::string("length"));
    pk.pack(static_cast<uint64_t>(e.payload.size()));
    offset += e.payload.size();
  }
  // Sized once and filled in place.
  std::vector<uint8_t> out(BundleLimits::kHeaderSize + index.size() + static_cast<size_t>(offset));
  uint8_t* p = out.data();
  std::memcpy(p, kMagic, 4);
  // Version and index size are written low byte first, at the places where Open reads them with
  // GetU16 and GetU32.
  p[4] = static_cast<uint8_t>(BundleLimits::kVersion);
  p[5] = static_cast<uint8_t>(BundleLimits::kVersion >> 8);
  p[6] = p[7] = 0;
  auto indexSize = static_cast<uint32_t>(index.size());
  for (int i = 0; i < 4; ++i) p[8 + i] = static_cast<uint8_t>(indexSize >> (8 * i));
  p += BundleLimits::kHeaderSize;
  if (index.size()) std::memcpy(p, index.data(), index.size());
  p += index.size();
  for (const auto& e : entries_) {
    if (!e.payload.empty()) std::memcpy(p, e.payload.data(), e.payload.size());
    p += e.payload.size();
  }
  // Taken last, once the index and payloads are in place. This is the value to hand to the loaders
  // as crc.
  if (crc) *crc = BundleCrc(out.data(), out.size());
  return out;
}

bool BundleWriter::WriteFile(const std::filesystem::path& file, uint32_t* crc, std::string* error) const {
  std::vector<uint8_t> bytes = Finish(crc);
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return FailWith(error, "cannot write " + file.string());
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first so the file is closed even after a short write. Its result counts too,
  // because buffered data may reach the disk only on closing.
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) return FailWith(error, "cannot write " + file.string());
  return true;
}

// ---- AssetBundle

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file, uint32_t crc,
                                                       std::string* error) {
  std::string why;
  // The folder check comes before the file is opened, so a refused path is never read.
  if (AllowedRootFor(file, &why).empty()) return FailWith(error, "refused " + Printable(file.string()) + ": " + why), nullptr;
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return FailWith(error, "cannot open " + file.string()), nullptr;
  std::error_code ec;
  uint64_t size = std::filesystem::file_size(file, ec);
  // The size is capped before the buffer is allocated from it.
  if (ec || size > BundleLimits::kMaxFileBytes) {
    std::fclose(f);
    return FailWith(error, ec ? "cannot read " + file.string() : file.string() + " is too large"), nullptr;
  }
  // An empty file still gets a one-byte buffer; Open then rejects it for having no header.
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[size ? size : 1]);
  size_t got = size ? std::fread(bytes.get(), 1, size, f) : 0;
  std::fclose(f);
  if (got != size) return FailWith(error, "short read of " + file.string()), nullptr;
  // Open reports into its own string so that the file path can be put in front of the message.
  std::string err;
  auto bundle = Open(std::move(bytes), size, crc, file.filename().string(), &err);
  if (!bundle) FailWith(error, file.string() + ": " + err);
  return bundle;
}

// Has no folder check, as there is no path. The data is copied because the bundle owns a plain
// array rather than a vector.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes, uint32_t crc, std::string name,
                                                         std::string* error) {
  std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.empty() ? 1 : bytes.size()]);
  if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
  return Open(std::move(copy), bytes.size(), crc, std::move(name), error);
}

// Nothing is opened or checked here. A refused path or damaged file shows up when the request is
// pumped, as a null bundle and a logged error.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& file, uint32_t crc) {
  Engine& engine = Engine::Current();
  auto& store = engine.Service<ResourceStore>();
  auto req = std::make_shared<AssetBundleCreateRequest>(engine, file, crc, engine.time().frameCount, store.loadDelay());
  engine.Pump(req);
  return req;
}

AssetBundle::AssetBundle(std::string name, std::unique_ptr<uint8_t[]> bytes, size_t size, size_t payloadStart,
                         std::vector<BundleEntry> entries)
    : Object(std::move(name)), bytes_(std::move(bytes)), size_(size), payloadStart_(payloadStart),
      entries_(std::move(entries)) {}

AssetBundle::~AssetBundle() = default;

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  if (unloaded_) return out;
  for (const auto& e : entries_) out.push_back(e.name);
  return out;
}

// Each rule is tried over all entries before the next, looser one. Within a rule the first entry
// of a wanted kind wins. With "ui/icon.atlas.json" and "ui/icon.png", asking for "icon" as a
// texture fails the first three rules, matches both on the fourth and returns the png. The pointer
// leads into entries_ and is good until Unload.
const BundleEntry* AssetBundle::Find(std::string_view name, const AssetWant* want) const {
  if (unloaded_ || name.empty()) return nullptr;
  std::string q = ToLowerAscii(name);
  auto lastSegment = [](std::string_view n) {
    size_t slash = n.rfind('/');
    return slash == std::string_view::npos ? n : n.substr(slash + 1);
  };
  // Rules in order: the full name, the file name, the name without extension, the bare file name.
  const std::function<bool(const BundleEntry&)> rules[] = {
      [&](const BundleEntry& e) { return e.name == q; },
      [&](const BundleEntry& e) { return lastSegment(e.name) == q; },
      [&](const BundleEntry& e) { return WithoutExtension(e.name) == q; },
      [&](const BundleEntry& e) { return ShortName(e.name) == q; },
  };
  for (const auto& rule : rules) {
    const BundleEntry* first = nullptr;
    for (const auto& e : entries_) {
      if (!rule(e)) continue;
      if (!want || KindAccepts(e.kind, *want)) return &e;
      if (!first) first = &e;
    }
    // A match of the wrong kind still ends the search, so a looser rule cannot replace a closer
    // name. Callers therefore check the kind themselves.
    if (first) return first;
  }
  return nullptr;
}

// A view into the bundle's own bytes, with no bounds check because ParseIndex has already tested
// offset and length. It must not be kept past Unload, which frees the bytes.
std::string_view AssetBundle::Payload(const BundleEntry& e) const {
  return std::string_view(reinterpret_cast<const char*>(bytes_.get()) + payloadStart_ + e.offset, e.length);
}

bool AssetBundle::KindAccepts(BundleKind kind, const AssetWant& want) {
  switch (kind) {
    case BundleKind::Text:
    case BundleKind::Bytes: return want.Accepts<TextAsset>();
    case BundleKind::Texture: return want.Accepts<Texture2D>() || want.type == typeid(Sprite);
    case BundleKind::Atlas: return want.Accepts<SpriteAtlas>();
    case BundleKind::Settings: return want.Accepts<TextAsset>() || static_cast<bool>(want.fromJson);
    case BundleKind::Template: return want.Accepts<Prefab>();
    case BundleKind::Skeleton:
    // These kinds are decoded by registered readers, so their result type is unknown here. They
    // pass for every want, and LoadRaw drops a result that does not match.
    case BundleKind::Cues: return true;
  }
  return false;
}

LoadedAsset AssetBundle::Decode(const BundleEntry& e, const AssetWant& want, std::string* error) {
  std::string_view data = Payload(e);
  std::string name(ShortName(e.name));
  switch (e.kind) {
    case BundleKind::Text:
    case BundleKind::Bytes:
      return LoadedAsset{std::make_shared<TextAsset>(name, std::string(data)), {}};
    case BundleKind::Texture: {
      if (want.type == typeid(Sprite)) {
        // Goes back through LoadRaw so that the texture gets its own record in loaded_ and a later
        // texture request shares it. The full name leads Find to this same entry.
        auto tex = std::dynamic_pointer_cast<Texture2D>(LoadRaw(e.name, AssetWant::Of<Texture2D>()).main);
        if (!tex) return FailWith(error, "its texture could not be read"), LoadedAsset{};
        auto sprite = Sprite::Create(tex);
        sprite->SetName(name);
        return LoadedAsset{sprite, {}};
      }
      auto tex = DecodeImage(reinterpret_cast<const uint8_t*>(data.data()), data.size(), name, error);
      return LoadedAsset{tex, {}};
    }
    case BundleKind::Atlas: {
      AtlasDescription d;
      if (!ParseAtlasDescription(data, d, error)) return {};
      std::shared_ptr<Texture2D> tex;
      const BundleEntry* t = Find(d.texture);
      if (t && t->kind == BundleKind::Texture) tex = LoadAsset<Texture2D>(t->name);
      // A missing or unreadable texture does not fail the atlas: it logs a warning and uses a
      // placeholder, so the sprites still exist.
      if (!tex) {
        Log::Write(LogType::Warning, "Bundle " + this->name() + ": atlas " + e.name + " has no texture \"" +
                                         Printable(d.texture) + "\"");
        tex = PlaceholderTexture(d.texture);
      }
      LoadedAsset out;
      auto atlas = MakeAtlas(name, d, tex);
      out.subAssets.push_back(tex);
      for (const auto& s : atlas->sprites()) out.subAssets.push_back(s);
      out.main = std::move(atlas);
      return out;
    }
    case BundleKind::Settings:
      // With a fromJson function the settings become a typed object, labelled "bundle/entry" for
      // messages. Without one the raw text is returned.
      if (want.fromJson) {
        try {
          return LoadedAsset{want.fromJson(data, this->name() + "/" + e.name, name), {}};
        } catch (const SettingsError& ex) {
          return FailWith(error, ex.what()), LoadedAsset{};
        }
      }
      return LoadedAsset{std::make_shared<TextAsset>(name, std::string(data)), {}};
    case BundleKind::Template: {
      // The last argument turns parse exceptions off; bad JSON comes back as a discarded value,
      // tested next.
      nlohmann::json j = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
      if (j.is_discarded() || !j.is_object()) return FailWith(error, "the template entry is not a JSON object"), LoadedAsset{};
      auto b = j.find("builder");
      if (b == j.end() || !b->is_string()) return FailWith(error, "the template entry names no builder"), LoadedAsset{};
      nlohmann::json params = nlohmann::json::object();
      if (auto p = j.find("params"); p != j.end()) {
        if (!p->is_object()) return FailWith(error, "the template parameters are not an object"), LoadedAsset{};
        params = *p;
      }
      auto& registry = Engine::Current().Service<PrefabRegistry>();
      auto prefab = registry.Build(b->get<std::string>(), params, name, error);
      return LoadedAsset{prefab, {}};
    }
    case BundleKind::Skeleton:
    case BundleKind::Cues: {
      auto& readers = Engine::Current().Service<BundleKindReaders>().readers;
      auto r = readers.find(e.kind);
      // An entry registered with an empty function is treated like a missing one, since calling it
      // would throw.
      if (r == readers.end() || !r->second)
        return FailWith(error, std::string("no reader for ") + ToString(e.kind) + " entries"), LoadedAsset{};
      return r->second(name, data, want, error);
    }
  }
  return {};
}

// Finds the entry, reuses a matching result or decodes a new one. An unknown name or unsuitable
// kind gives an empty result without a log line; only a failed decode is logged.
LoadedAsset AssetBundle::LoadRaw(std::string_view name, const AssetWant& want) {
  const BundleEntry* e = Find(name, &want);
  if (!e || !KindAccepts(e->kind, want)) return {};
  for (const auto& l : loaded_)
    if (l.entry == e && want.Matches(l.asset.main.get())) return l.asset;
  std::string error;
  LoadedAsset a;
  // Decoders may throw, from a registered reader for instance. Standard exceptions become an
  // ordinary failed load here, so one bad entry does not end LoadAllRaw.
  try {
    a = Decode(*e, want, &error);
  } catch (const std::exception& ex) {
    error = ex.what();
    a = {};
  }
  if (!a) {
    Log::Write(LogType::Error, "Bundle " + this->name() + ": cannot read " + e->name + ": " + error);
    return {};
  }
  if (!want.Matches(a.main.get())) return {};
  loaded_.push_back(Loaded{e, a});
  return a;
}

std::vector<std::shared_ptr<Object>> AssetBundle::LoadAllRaw(const AssetWant& want) {
  std::vector<std::shared_ptr<Object>> out;
  if (unloaded_) return out;
  for (const auto& e : entries_) {
    if (!KindAccepts(e.kind, want)) continue;
    // An entry that fails to load is left out and the rest still load, so the result may be
    // shorter than the index.
    if (auto a = LoadRaw(e.name, want)) out.push_back(a.main);
  }
  return out;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloaded_) return;
  // Set first, so Find and LoadAllRaw already come back empty while the loaded objects are dealt
  // with.
  unloaded_ = true;
  std::vector<Loaded> loaded = std::move(loaded_);
  loaded_.clear();
  if (unloadAllLoadedObjects) {
    for (auto& l : loaded) {
      if (auto* p = dynamic_cast<Prefab*>(l.asset.main.get())) p->Release();
      // A shared pointer held elsewhere keeps the memory, so the object is marked dead through its
      // life token instead. Sub-assets such as an atlas's sprites are marked too.
      l.asset.main->lifeToken()->alive = false;
      for (auto& s : l.asset.subAssets) s->lifeToken()->alive = false;
    }
  } else if (Engine::HasCurrent()) {
    auto& store = Engine::Current().Service<ResourceStore>();
    // Objects that should survive the bundle are handed to the resource store. Without an engine
    // the records are simply dropped, and only outside owners keep the objects.
    for (auto& l : loaded) store.Adopt(std::move(l.asset));
  }
  bytes_.reset();
  entries_.clear();
}

std::shared_ptr<AssetBundleRequest> AssetBundle::StartRequest(std::string name, AssetWant want, Mode mode) {
  Engine& engine = Engine::Current();
  int delay = engine.Service<ResourceStore>().loadDelay();
  // shared_from_this needs the bundle to be owned by a shared_ptr, as the loaders return it. The
  // request then keeps the bundle alive until it has been pumped.
  auto req = std::make_shared<AssetBundleRequest>(engine, shared_from_this(), std::move(name), std::move(want), mode,
                                                  engine.time().frameCount, delay);
  engine.Pump(req);
  return req;
}

// ---- requests

AssetBundleCreateRequest::AssetBundleCreateRequest(Engine& engine, std::filesystem::path file, uint32_t crc,
                                                   int64_t startFrame, int delay)
    : engine_(&engine), file_(std::move(file)), crc_(crc), startFrame_(startFrame), delay_(delay) {}

void AssetBundleCreateRequest::Pump() {
  if (isDone()) return;
  // Counts frames from the request: started in frame 10 with a delay of 3, it waits through frame
  // 12 and runs in frame 13.
  if (engine_->time().frameCount - startFrame_ < delay_) return;
  auto& store = engine_->Service<ResourceStore>();
  // The store can hold a failure for this path; it is consumed here and stands in for the real
  // open.
  if (store.TakeFailure(file_.string())) {
    error_ = file_.string() + ": the open failed";
  } else {
    bundle_ = AssetBundle::LoadFromFile(file_, crc_, &error_);
  }
  if (!bundle_) Log::Write(LogType::Error, "Failed to open the bundle " + error_);
  // Runs after a failure too, so waiting code is released and finds a null bundle.
  Complete();
}

AssetBundleRequest::AssetBundleRequest(Engine& engine, std::shared_ptr<AssetBundle> bundle, std::string name,
                                       AssetWant want, AssetBundle::Mode mode, int64_t startFrame, int delay)
    : engine_(&engine), bundle_(std::move(bundle)), name_(std::move(name)), want_(std::move(want)), mode_(mode),
      startFrame_(startFrame), delay_(delay) {}

void AssetBundleRequest::Pump() {
  if (isDone()) return;
  if (engine_->time().frameCount - startFrame_ < delay_) return;
  // A bundle unloaded while the request waited gives an empty list, not an error.
  if (bundle_ && !bundle_->isUnloaded()) {
    if (mode_ == AssetBundle::Mode::All) {
      assets_ = bundle_->LoadAllRaw(want_);
    } else if (mode_ == AssetBundle::Mode::Single) {
      if (auto a = bundle_->LoadRaw(name_, want_)) assets_.push_back(a.main);
    } else {
      // The asset and its sub-assets, those of the asked type (an atlas's sprites).
      LoadedAsset a = bundle_->LoadRaw(name_, want_);
      // The first call refuses an entry whose own kind does not fit, such as an atlas asked for
      // sprites. The second asks without a type, and the tests below keep only the matching parts.
      if (!a) a = bundle_->LoadRaw(name_, AssetWant{});
      if (a && want_.Matches(a.main.get())) assets_.push_back(a.main);
      for (auto& s : a.subAssets)
        if (want_.Matches(s.get())) assets_.push_back(s);
    }
  }
  // A finished request no longer holds the bundle; the loaded assets stay in assets_.
  bundle_.reset();
  Complete();
}

}  // namespace eng
