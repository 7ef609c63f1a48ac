#pragma once
// The components of the roulette's loaded assets: the wheel's layout with its eight prize pieces, one piece,
// and the runner that drives the wheel. Their logic lives in the controllers (ShopRouletteObjectController.h).

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

// One prize piece: its animator's "Selected" follows `selected` every frame.
class ShopRouletteSelectItem : public eng::ComponentT<ShopRouletteSelectItem, eng::Behaviour> {
 public:
  static constexpr const char* kAnimeHash = "Selected";

  void OnFrameUpdate() override;

  eng::Ref<eng::anim::Animator> m_Animator;
  bool selected = false;
};

// The wheel's layout: the turning centre, the runner's start point on the rim, the eight piece anchors in
// sector order and the name of the prize under the pointer.
class ShopRouletteObject : public eng::ComponentT<ShopRouletteObject, UIBaseBehaviour> {
 public:
  static constexpr const char* kPrefabPathFormat = "shoproulette/prefab/item/cutitem{0:00}";
  using Piece = ManagedPrefab<ShopRouletteSelectItem>;

  // Attaches under `parent` and loads the piece of the i-th asset id into the i-th anchor.
  void Setup(IBehaviour* parent, const std::vector<int32_t>& assetIds);
  // Once every piece has loaded, the piece at `selectedIndex` is the one selected.
  void OnUpdateState() override;

  eng::Transform* center() const { return m_Center.get(); }
  eng::Transform* characterAnchor() const { return m_CharacterAnchor.get(); }
  const std::vector<eng::Ref<eng::Transform>>& pieceItems() const { return m_PieceItems; }
  const std::vector<std::unique_ptr<Piece>>& piecePrefabs() const { return *m_PiecePrefabs; }
  eng::ui::Text* itemName() const { return m_ItemName.get(); }

  eng::Ref<eng::Transform> m_Center;
  eng::Ref<eng::Transform> m_CharacterAnchor;
  std::vector<eng::Ref<eng::Transform>> m_PieceItems;
  eng::Ref<eng::ui::Text> m_ItemName;
  int32_t selectedIndex = -1;

 private:
  eng::Transient<std::vector<std::unique_ptr<Piece>>> m_PiecePrefabs;
};

// The runner's layout: its animator (trigger "run") and how fast it can run on the rim.
class ShopRouletteCharacterObject : public eng::ComponentT<ShopRouletteCharacterObject, eng::Behaviour> {
 public:
  static constexpr const char* kAnimeHash = "run";

  void Run();

  eng::Ref<eng::anim::Animator> m_Animator;
  float m_Acceleration = 0;  // rim speed gained per second
  float m_MaxSpeed = 1;
};

}  // namespace Vantor
