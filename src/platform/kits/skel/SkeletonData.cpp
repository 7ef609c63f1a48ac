/*
 * Turns JSON text into checked skeleton data and ties that into the engine's resource and bundle
 * loading. FromJson parses the text, has Parse check and copy the sections, and hands the object
 * out only when everything passed. The direct file load and both registered readers end in
 * FromJson, so the same checks apply whichever way the data arrives. Errors travel as text through
 * an optional string: LoadSkeletonData logs it, the readers leave it to their caller.
 */
#include "platform/kits/skel/SkeletonData.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace kit::skel {

namespace {

using Json = nlohmann::ordered_json;
// 64 × 2^20 = 67108864 bytes, the limit passed for both kinds of file read; bundle payloads are
// already in memory and don't go through it.
constexpr size_t kMaxFileBytes = size_t{64} << 20;

// Returns false whatever happens, so a check can report and leave in one statement. A null error
// pointer just drops the text.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// An optional finite number; false (with the error) when present but not one.
bool ReadNumber(const Json& obj, const char* key, float& out, const std::string& where, std::string* error) {
  // A missing key leaves `out` untouched, so the caller's initial value is the default: a bone
  // without "scaleX" keeps 1. A key that is present but null is an error.
  auto it = obj.find(key);
  if (it == obj.end()) return true;
  if (!it->is_number()) return Fail(error, where + ": \"" + key + "\" is not a number");
  double v = it->get<double>();
  // The limit is checked on the double, before narrowing: 1e30 still fits a float (largest about
  // 3.4e38), while 1e39 would not.
  if (!std::isfinite(v) || std::fabs(v) > 1e30) return Fail(error, where + ": \"" + key + "\" is out of range");
  out = static_cast<float>(v);
  return true;
}

// Fills `d` as it goes, so after a failure it may hold some of the bones or animations and must be
// thrown away. Each of the three sections may be absent; an empty object gives valid data with no
// bones.
bool Parse(const Json& root, SkeletonData& d, std::string* error) {
  if (!root.is_object()) return Fail(error, "the top level is not an object");
  if (auto s = root.find("skeleton"); s != root.end()) {
    if (!s->is_object()) return Fail(error, "\"skeleton\" is not an object");
    float x = 0, y = 0, w = 0, h = 0;
    if (!ReadNumber(*s, "x", x, "skeleton", error) || !ReadNumber(*s, "y", y, "skeleton", error) ||
        !ReadNumber(*s, "width", w, "skeleton", error) || !ReadNumber(*s, "height", h, "skeleton", error))
      return false;
    if (w < 0 || h < 0) return Fail(error, "skeleton: negative size");
    d.bounds = eng::Rect(x, y, w, h);
  }
  if (auto b = root.find("bones"); b != root.end()) {
    if (!b->is_array()) return Fail(error, "\"bones\" is not an array");
    for (size_t i = 0; i < b->size(); ++i) {
      const Json& j = (*b)[i];
      std::string where = "bone " + std::to_string(i);
      if (!j.is_object()) return Fail(error, where + " is not an object");
      auto n = j.find("name");
      if (n == j.end() || !n->is_string() || n->get<std::string>().empty())
        return Fail(error, where + " has no name");
      BoneData bone;
      bone.name = n->get<std::string>();
      // Parents are looked up by name, so a repeated name would make that lookup ambiguous.
      if (d.FindBone(bone.name)) return Fail(error, where + ": the name is used twice");
      // A missing or null "parent" both leave -1, a root.
      if (auto p = j.find("parent"); p != j.end() && !p->is_null()) {
        if (!p->is_string()) return Fail(error, where + ": \"parent\" is not a text");
        const std::string parent = p->get<std::string>();
        // Searches only the bones stored so far; the current one is pushed after this, so it can't
        // be its own parent and no cycle can form. With "root" at 0 and then "body" naming it,
        // body gets parent 0. Code walking the list in order therefore meets parents before their
        // children.
        for (size_t k = 0; k < d.bones.size(); ++k)
          if (d.bones[k].name == parent) bone.parent = static_cast<int>(k);
        if (bone.parent < 0) return Fail(error, where + ": the parent is not an earlier bone");
      }
      if (!ReadNumber(j, "x", bone.x, where, error) || !ReadNumber(j, "y", bone.y, where, error) ||
          !ReadNumber(j, "rotation", bone.rotation, where, error) ||
          !ReadNumber(j, "scaleX", bone.scaleX, where, error) || !ReadNumber(j, "scaleY", bone.scaleY, where, error))
        return false;
      d.bones.push_back(std::move(bone));
    }
  }
  if (auto a = root.find("animations"); a != root.end()) {
    if (!a->is_object()) return Fail(error, "\"animations\" is not an object");
    for (auto it = a->begin(); it != a->end(); ++it) {
      std::string where = "animation \"" + eng::Printable(it.key()) + "\"";
      if (!it.value().is_object()) return Fail(error, where + " is not an object");
      // ReadNumber accepts a missing key, so the required duration needs its own test. Zero is
      // allowed.
      if (it.value().find("duration") == it.value().end()) return Fail(error, where + " has no duration");
      Animation anim;
      anim.name = it.key();
      if (!ReadNumber(it.value(), "duration", anim.duration, where, error)) return false;
      if (anim.duration < 0) return Fail(error, where + ": negative duration");
      d.animations.push_back(std::move(anim));
    }
  }
  return true;
}

// Held as an engine service, so the flag belongs to one engine and a second engine gets its own
// registration.
struct ReadersInstalled {
  bool done = false;
};

}  // namespace

// Linear search, null when nothing matches. The pointer goes into the vector, so adding or
// removing animations can invalidate it.
const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
  for (const auto& a : animations)
    if (a.name == animationName) return &a;
  return nullptr;
}

const BoneData* SkeletonData::FindBone(std::string_view boneName) const {
  for (const auto& b : bones)
    if (b.name == boneName) return &b;
  return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(std::string_view text, std::string dataName, std::string* error) {
  // The last argument turns parse exceptions off; bad text comes back as a discarded value
  // instead, tested next.
  Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    Fail(error, "not valid JSON");
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>(std::move(dataName));
  if (!Parse(root, *data, error)) return nullptr;
  return data;
}

std::shared_ptr<SkeletonData> LoadSkeletonData(const std::filesystem::path& file) {
  std::string text, error;
  std::shared_ptr<SkeletonData> data;
  if (eng::ReadWholeFile(file, text, kMaxFileBytes, &error)) {
    std::string name = file.filename().string();
    // The suffix has 10 characters, so "hero.skel.json" (14) is cut to the first 4, "hero".
    if (name.size() > 9 && name.ends_with(".skel.json")) name.resize(name.size() - 10);
    data = SkeletonData::FromJson(text, name, &error);
  }
  // Reached with null data from a failed read as well as from rejected content; `error` holds the
  // reason in either case.
  if (!data) eng::Log::Error("Cannot load skeleton data " + eng::Printable(file.string()) + ": " + error);
  return data;
}

void RegisterSkeletonReaders(eng::Engine& engine) {
  auto& installed = engine.Service<ReadersInstalled>();
  if (installed.done) return;
  installed.done = true;
  engine.Service<eng::ResourceStore>().AddFileReader(eng::FileReader{
      ".skel.json", [](const eng::AssetWant& w) { return w.Accepts<SkeletonData>(); },
      [](eng::ResourceStore&, const std::string& assetPath, const std::filesystem::path& file, const eng::AssetWant&,
         std::string* error) -> eng::LoadedAsset {
        std::string text;
        if (!eng::ReadWholeFile(file, text, kMaxFileBytes, error)) return {};
        // Keeps what follows the last slash: "units/hero" gives "hero", and a path without a slash
        // is used whole.
        std::string name = assetPath.substr(assetPath.rfind('/') == std::string::npos ? 0 : assetPath.rfind('/') + 1);
        return eng::LoadedAsset{SkeletonData::FromJson(text, name, error), {}};
      },
      {}});
  engine.Service<eng::BundleKindReaders>().readers[eng::BundleKind::Skeleton] =
      [](std::string_view name, std::string_view payload, const eng::AssetWant&, std::string* error) {
        return eng::LoadedAsset{SkeletonData::FromJson(payload, std::string(name), error), {}};
      };
}

}  // namespace kit::skel
