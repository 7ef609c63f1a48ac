/*
 * Loads the prize pieces into the wheel's anchors and passes the selected index on to their
 * animators. ShopRouletteObject marks one piece, and each piece writes its own flag to its
 * animator every frame.
 */
#include "features/shop/roulette/ShopRouletteObject.h"

#include <algorithm>

#include "core/korvet/Format.h"

namespace Vantor {

void ShopRouletteSelectItem::OnFrameUpdate() {
  if (m_Animator) m_Animator->SetBool(kAnimeHash, selected);
}

void ShopRouletteObject::Setup(IBehaviour* parent, const std::vector<int32_t>& assetIds) {
  Attach(parent);
  m_PiecePrefabs->clear();
  // Surplus ids or anchors are left out: 10 ids on 8 anchors load 8 pieces.
  const size_t count = std::min(assetIds.size(), m_PieceItems.size());
  for (size_t i = 0; i < count; ++i) {
    auto piece = std::make_unique<Piece>(this, false, m_PieceItems[i].get());
    piece->LoadAsync(*this, Korvet::Format(kPrefabPathFormat, assetIds[i]), nullptr);
    m_PiecePrefabs->push_back(std::move(piece));
  }
}

void ShopRouletteObject::OnUpdateState() {
  const auto& pieces = *m_PiecePrefabs;
  if (!std::all_of(pieces.begin(), pieces.end(), [](const auto& p) { return p->IsLoadingDone(); })) return;
  // An index of -1 matches no piece, so none is selected.
  for (size_t i = 0; i < pieces.size(); ++i)
    if (ShopRouletteSelectItem* item = pieces[i]->entity()) item->selected = static_cast<int32_t>(i) == selectedIndex;
}

void ShopRouletteCharacterObject::Run() {
  if (m_Animator) m_Animator->SetTrigger(kAnimeHash);
}

}  // namespace Vantor
