#include "core/tree/NodeGraveyard.h"

#include <utility>
#include <vector>

#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Engine.h"

namespace Vantor::detail {

namespace {

class NodeGraveyard {
 public:
  explicit NodeGraveyard(eng::Engine& engine) {
    engine.AddSlot(eng::FrameSlot::EndOfFrame, [this] { Free(); });
  }
  NodeGraveyard(const NodeGraveyard&) = delete;
  NodeGraveyard& operator=(const NodeGraveyard&) = delete;
  ~NodeGraveyard() { Free(); }

  void Add(std::unique_ptr<IBehaviour> node) { nodes_.push_back(std::move(node)); }
  void Free() {
    // Freeing a node can bury more (its leftovers); keep going until none is left.
    while (!nodes_.empty()) {
      std::vector<std::unique_ptr<IBehaviour>> batch = std::move(nodes_);
      nodes_.clear();
      batch.clear();
    }
  }

 private:
  std::vector<std::unique_ptr<IBehaviour>> nodes_;
};

// Without an engine nothing tells when a frame ends; these stay for the life of the process.
std::vector<std::unique_ptr<IBehaviour>>& Unmanaged() {
  static auto* nodes = new std::vector<std::unique_ptr<IBehaviour>>();
  return *nodes;
}

}  // namespace

void BuryNode(std::unique_ptr<IBehaviour> node) {
  if (eng::Engine::HasCurrent())
    eng::Engine::Current().Service<NodeGraveyard>().Add(std::move(node));
  else
    Unmanaged().push_back(std::move(node));
}

}  // namespace Vantor::detail
