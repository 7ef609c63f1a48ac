#pragma once
// A snapshot of the assets the engine holds, by kind, as a development aid: a short summary and a comparison
// with another snapshot. The objects come from the LoadedObjectRegistry of the current engine.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/korvet/Format.h"

namespace Korvet {

class nsAssetsProfiler {
 public:
  enum class AssetType : int32_t {
    Texture = 0,
    Mesh = 1,
    Material = 2,
    Shader = 3,
    Animation = 4,
    AnimationClip = 5,
    Skeleton = 6,
  };
  friend KORVET_ENUM_NAMES(AssetType, {AssetType::Texture, "Texture"}, {AssetType::Mesh, "Mesh"},
                           {AssetType::Material, "Material"}, {AssetType::Shader, "Shader"},
                           {AssetType::Animation, "Animation"}, {AssetType::AnimationClip, "AnimationClip"},
                           {AssetType::Skeleton, "Skeleton"})
  static constexpr int32_t kKindCount = 7;

  struct AssetParam {
    AssetType type = AssetType::Texture;
    std::string name;
    int32_t hash = 0;
    int64_t size = 0;
  };

  // Takes the snapshot: the real time since start-up, then every kind in order.
  nsAssetsProfiler();

  // Replaces the kind's list with the objects of that kind the engine holds now.
  void AddAssetParams(AssetType _type);
  // The time with two decimals, then "<Kind>: Num:<count> Size:<megabytes, one decimal>\n" per kind.
  std::string ToStringSimple() const;
  // The entries of the other snapshot that this one also holds (same hash and size), kinds in order.
  std::vector<AssetParam> Diff(const nsAssetsProfiler& _diff) const;
  // Each entry of _r once for every entry of _l with the same hash and size.
  static std::vector<AssetParam> GetDiff(const std::vector<AssetParam>& _r, const std::vector<AssetParam>& _l);

  float realtimeSinceStartup = 0;
  std::map<int32_t, std::vector<AssetParam>> dict;

 private:
  const std::vector<AssetParam>& ListOf(int32_t kind) const;
};

}  // namespace Korvet
