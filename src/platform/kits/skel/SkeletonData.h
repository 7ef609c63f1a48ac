#pragma once
// Skeleton data of the skeletal 2D runtime stand-in: animation names and durations, bones at their setup
// placement and the bounds, read from our .skel.json format:
//   { "skeleton": {"x": -50, "y": 0, "width": 100, "height": 200},
//     "bones": [ {"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 40, "rotation": 0,
//                 "scaleX": 1, "scaleY": 1} ],
//     "animations": { "01-idling": {"duration": 1.0}, "04-attack": {"duration": 0.8} } }
// Animations keep the order of the file.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"

namespace eng {
class Engine;
}

namespace kit::skel {

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone, -1 for a root
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct Animation {
  std::string name;
  float duration = 0;  // seconds
};

class SkeletonData : public eng::Object {
 public:
  explicit SkeletonData(std::string name = {}) : eng::Object(std::move(name)) {}

  std::vector<BoneData> bones;
  std::vector<Animation> animations;
  eng::Rect bounds;  // x, y of the lower-left corner, width, height

  const Animation* FindAnimation(std::string_view name) const;
  const BoneData* FindBone(std::string_view name) const;

  // Null with `error` set when the text is not valid skeleton data.
  static std::shared_ptr<SkeletonData> FromJson(std::string_view text, std::string name, std::string* error = nullptr);
};

// Reads a .skel.json file; on failure logs an error naming the file and returns null.
std::shared_ptr<SkeletonData> LoadSkeletonData(const std::filesystem::path& file);

// Lets eng::Resources read "<path>.skel.json" files and bundles their skeleton entries (once per engine).
void RegisterSkeletonReaders(eng::Engine& engine);

}  // namespace kit::skel
