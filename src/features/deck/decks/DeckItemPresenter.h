#pragma once
// One tile of the deck list (Deck_Item): a deck's name, cover, avatar, sleeve, faction emblems and caution
// line, or the new-deck tile. In reorder mode it can be picked up and glides into its new slot; in
// multi-delete mode it carries a check mark. A change of its deck in the player data redraws it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "cards/DeckDetailWidgets.h"
#include "core/korvet/MaskFlag.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonBadgeIcon.h"
#include "ui/widgets/DragAndDrop.h"

namespace eng {
class PrefabNode;
class PrefabRegistry;
}

namespace Vantor {

class DeckItemView;

class DeckItemViewModel {
 public:
  enum class State : int32_t { SelectOff = 0, SelectOn = 1 };

  bool isNew = false;
  bool useSwapArea = false;  // not read by the view
  std::shared_ptr<PlayerData::TDeck> deck;
  std::string caution;  // empty: no caution
  State selectState = State::SelectOff;
};
using DeckItemViewModelPtr = std::shared_ptr<DeckItemViewModel>;

class DeckItemView : public eng::ComponentT<DeckItemView, ViewBase> {
 public:
  using State = DeckItemViewModel::State;

  void Setup(const DeckItemViewModelPtr& model);
  // Bound to the tile's button.
  void OnPressItem() { m_OnPressDeckItem.Invoke(model); }

  DeckItemViewModelPtr model;
  eng::Ref<eng::SceneObject> m_DeckObject;
  eng::Ref<eng::SceneObject> m_NewObject;
  eng::Ref<eng::SceneObject> m_ErrorWordObject;
  eng::Ref<eng::SceneObject> m_CheckDeleteObject;
  eng::Ref<eng::SceneObject> m_SwapArea;
  eng::Ref<eng::ui::Text> m_NewText;
  eng::Ref<eng::ui::Text> m_DeckName;
  eng::Ref<eng::ui::Text> m_Caution;
  eng::Ref<CommonBadgeIcon> m_CautionBadge;
  eng::Ref<eng::Transform> m_CoverAnchor;
  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<eng::Transform> m_DeckSleeveAnchor;
  int64_t m_DeckId = 0;
  eng::Ref<DeckDetailOrgViewItem> m_OrgViewItem;
  eng::ui::Event<DeckItemViewModelPtr> m_OnPressDeckItem;
  eng::Ref<DragAndDrop> m_DragAndDrop;

  // Made on first use, each loading under its anchor.
  ManagedPrefab<>& Cover();
  ManagedPrefab<>& Avatar();
  ManagedPrefab<>& Sleeve();

 private:
  // Loads `path` under `anchor` through `handle`, or hides the anchor when `assetId` is 0.
  void ShowPart(eng::Transform* anchor, ManagedPrefab<>& (DeckItemView::*handle)(), int32_t assetId,
                const std::string& path);

  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_Cover;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_Avatar;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_Sleeve;
};

class DeckItemPresenter : public UIPresenter<DeckItemView> {
 public:
  static constexpr const char* kViewAsset = "common_deckselectitem";
  enum class Flag : uint32_t { None = 0, OnPressControlled = 1, OnPressAutoLayout = 2 };
  enum class State : int32_t { SelectWait = 0, Controlled = 1, AutoLayout = 2 };
  using Cards = std::vector<std::shared_ptr<PlayerData::TDeckCard>>;
  using Hits = DragAndDrop::Hits;
  static constexpr float kGlideSeconds = 0.4f;

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<PlayerData::TDeck> deck, std::optional<Cards> cards, bool isNew, bool useSwapArea,
             std::vector<eng::Ref<eng::Transform>> dragAnchors, bool hasBanCard);
  // A given model replaces the current one; the view is redrawn either way.
  void Reload(DeckItemViewModelPtr model);
  // The multi-delete mark, kept over redraws of the deck.
  void SetSelectState(DeckItemViewModel::State state);
  int32_t GetTargetIndex() const { return targetIndex; }
  // Glides to the slot `index` from the next frame on.
  void SetAutoLayoutState(int32_t index);
  // The local position of the slot marker `index`; the origin for a slot outside the markers.
  eng::Vector3 GetTargetPositonFromIndex(int32_t index) const;

  void OnLoaded(DeckItemView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // "" without a caution, else the caution's text key.
  static std::string CautionKey(const std::optional<Cards>& cards, int32_t num, bool hasBanCard);
  static int32_t CountCards(const std::optional<Cards>& cards);

  const DeckItemViewModelPtr& model() const { return m_model; }
  bool isNew() const { return m_isNew; }
  bool useSwapArea() const { return m_useSwapArea; }
  const std::shared_ptr<PlayerData::TDeck>& deck() const { return m_Deck; }
  bool getHasBanCard() const { return hasBanCard; }

  eng::ui::Event<DeckItemViewModelPtr> onPressDeckItem;
  eng::ui::Event<> onBeginDrag;
  eng::ui::Event<const Hits&> onDrag;
  eng::ui::Event<const Hits&> onEndDrag;
  Korvet::MaskFlag<Flag> flag;

 private:
  DeckItemViewModelPtr BuildModel() const;

  DeckItemViewModelPtr m_model;
  bool m_isNew = false;
  bool m_useSwapArea = false;
  std::vector<eng::Ref<eng::Transform>> dragAnchors;
  std::shared_ptr<PlayerData::TDeck> m_Deck;
  std::optional<Cards> cards;
  int32_t num = 0;
  int32_t targetIndex = 0;
  bool hasBanCard = false;
  DeckItemViewModel::State m_SelectState = DeckItemViewModel::State::SelectOff;
};

namespace layouts {
// A tile's objects on `root` (its button, drag detector and parts), sized by the caller.
DeckItemView& BuildDeckItemView(eng::PrefabNode root);
}  // namespace layouts

// "common_deckselectitem" under the UI parts path, and the deck covers "commoninfluencebgsizes{org}".
void RegisterDeckItemLayouts(eng::PrefabRegistry& registry);
// A plain cover of each faction's colour at `pathOf(faction)`.
void RegisterDeckCovers(eng::PrefabRegistry& registry, std::string (*pathOf)(Org));
// The load callback of a cover: made after its screen was dressed, it takes the common ground art once it is in.
std::function<void()> DressCoverOnLoad(ManagedPrefab<>& cover);

}  // namespace Vantor
