#pragma once
// The deck detail's two full-screen pickers: the deck skin (Deck_ChangeAvatar, "deck/set_avatar") and the card
// sleeve (Deck_ChangeSleeve, "deck/set_sleeve"). Each lists the skins or sleeves the player owns by the master
// `sort`, marks the one the deck uses, previews the picked one large and, when another one is applied, sends
// one request for the deck. Both always close with the default answer; the deck changes on screen through the
// reply's player-data update.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/deck/DeckSetAvatar.h"
#include "api/deck/DeckSetSleeve.h"
#include "assets/ManagedPrefab.h"
#include "core/korvet/MaskFlag.h"
#include "data/master/ProfileRecords.h"
#include "data/player/CollectionRecords.h"
#include "data/player/TDeck.h"
#include "api/ReplyState.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace eng {
class PrefabRegistry;
namespace ui {
class Button;
}
}  // namespace eng

namespace Vantor {

// One choice of a picker (a skin or a sleeve).
struct DeckChangePickModel {
  int32_t id = 0;  // master id
  int32_t asset_id = 0;
  std::string name;
  bool isEquip = false;  // the deck uses it
  bool isSelect = false;  // the picker's current choice
};
class DeckChangeAvatarModel : public DeckChangePickModel {};
class DeckChangeSleeveModel : public DeckChangePickModel {};

struct DeckChangePickScrollCellData {
  std::shared_ptr<DeckChangePickModel> model = std::make_shared<DeckChangePickModel>();
};
using DeckChangeAvatarScrollCellData = DeckChangePickScrollCellData;
using DeckChangeSleeveScrollCellData = DeckChangePickScrollCellData;
using DeckChangePickCell = std::shared_ptr<DeckChangePickScrollCellData>;

// What a picker opens with: the equipped master id, the deck, the equipped row's asset id and name (0 and ""
// when the deck's id is no owned row) and the cells in display order.
struct DeckChangePickData {
  int32_t id = 0;
  std::shared_ptr<PlayerData::TDeck> deck;
  int32_t assetId = 0;
  std::string name;
  std::vector<DeckChangePickCell> cells;
};

struct DeckChangeAvatarData : DeckChangePickData {
  static std::shared_ptr<DeckChangeAvatarData> Build(std::shared_ptr<PlayerData::TDeck> deck,
                                                     const std::vector<std::shared_ptr<MasterData::MAvatar>>& mAvatars,
                                                     const std::vector<std::shared_ptr<PlayerData::TAvatar>>& tAvatar,
                                                     int32_t equipAvatarId);
};

struct DeckChangeSleeveData : DeckChangePickData {
  static std::shared_ptr<DeckChangeSleeveData> Build(std::shared_ptr<PlayerData::TDeck> deck,
                                                     const std::vector<std::shared_ptr<MasterData::MSleeve>>& mSleeves,
                                                     const std::vector<std::shared_ptr<PlayerData::TSleeve>>& tSleeve,
                                                     int32_t equipSleeveId);
};

// A cell: the small preview, the selection frame and the "equipped" badge.
class DeckChangePickScrollViewItem : public ScrollItemBase<DeckChangePickCell> {
 public:
  DeckChangePickScrollViewItem() = default;
  DeckChangePickScrollViewItem(const DeckChangePickScrollViewItem& other);
  void OnSetup(const DeckChangePickCell& cell) override;
  virtual std::string PreviewPath(int32_t assetId) const = 0;

  eng::Ref<eng::Transform> m_Anchor;
  eng::Ref<eng::ui::Button> m_selectButton;
  eng::Ref<eng::ui::Image> m_selectFrameImage;
  eng::Ref<eng::SceneObject> m_selectBadgeIcon;
  eng::Ref<eng::ui::Text> m_selectBadgeText;

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Preview;
};

class DeckChangeAvatarScrollViewItem : public eng::ComponentT<DeckChangeAvatarScrollViewItem, DeckChangePickScrollViewItem> {
 public:
  std::string PreviewPath(int32_t assetId) const override;
};
class DeckChangeSleeveScrollViewItem : public eng::ComponentT<DeckChangeSleeveScrollViewItem, DeckChangePickScrollViewItem> {
 public:
  std::string PreviewPath(int32_t assetId) const override;
};

class DeckChangePickScrollView
    : public eng::ComponentT<DeckChangePickScrollView, ScrollViewBase<DeckChangePickScrollViewItem, DeckChangePickCell>> {};

// The picker screen: the large preview with its name above the list.
class DeckChangePickFullScreenView : public AnimatorView {
 public:
  DeckChangePickFullScreenView() = default;
  DeckChangePickFullScreenView(const DeckChangePickFullScreenView& other);

  void Setup(const std::shared_ptr<DeckChangePickData>& data);
  void OnPressCell(const DeckChangePickCell& cell);
  // Raises the apply event with the selected cell's id; nothing without a selection.
  void OnPressApply();
  void OnPressClose() { m_OnPressClose.Invoke(); }

  virtual std::string PreviewPath(int32_t assetId) const = 0;
  // The preview's asset id when the picker opens.
  virtual int32_t OpeningPreview(const DeckChangePickData& data) const = 0;
  // Whether the equipped cell starts selected under that opening preview.
  virtual bool SelectsEquipped(int32_t openingPreview) const { return true; }

  DeckChangePickCell selectCellData;
  eng::Ref<eng::Transform> m_Anchor;
  eng::Ref<eng::ui::Text> m_Name;
  eng::Ref<DeckChangePickScrollView> m_ScrollView;
  eng::ui::Event<int32_t> m_OnPressApply;
  eng::ui::Event<> m_OnPressClose;

 private:
  void ShowPreview(int32_t assetId);

  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Preview;
  eng::Transient<bool> m_Listening;
};

class DeckChangeAvatarFullScreenView
    : public eng::ComponentT<DeckChangeAvatarFullScreenView, DeckChangePickFullScreenView> {
 public:
  std::string PreviewPath(int32_t assetId) const override;
  int32_t OpeningPreview(const DeckChangePickData& data) const override { return data.assetId; }
};

// The sleeve preview is read from the deck, and a deck shown without one opens with nothing selected.
class DeckChangeSleeveFullScreenView : public eng::ComponentT<DeckChangeSleeveFullScreenView, DeckChangePickFullScreenView> {
 public:
  std::string PreviewPath(int32_t assetId) const override;
  int32_t OpeningPreview(const DeckChangePickData& data) const override;
  bool SelectsEquipped(int32_t openingPreview) const override { return openingPreview != 0; }
};

class ChangeAvatarState : public CallState<DeckSetAvatar> {
 public:
  ChangeAvatarState(IBehaviour* parent, int64_t deckId, int32_t avatarId)
      : CallState(parent, {"DeckSkin_Change_Failed"}), deckId(deckId), avatarId(avatarId) {}
  void ModifyParameter(ConnectionBase& record) override;

  int64_t deckId = 0;
  int32_t avatarId = 0;
};

class ChangeSleeveState : public CallState<DeckSetSleeve> {
 public:
  ChangeSleeveState(IBehaviour* parent, int64_t deckId, int32_t sleeveId)
      : CallState(parent, {"DeckSleeve_Change_Failed"}), deckId(deckId), sleeveId(sleeveId) {}
  void ModifyParameter(ConnectionBase& record) override;

  int64_t deckId = 0;
  int32_t sleeveId = 0;
};

// The picker's presenter over its view and its one request.
template <class View, class Request>
class DeckChangePickPresenter : public UIPresenter<View> {
 public:
  enum class Flag : uint32_t { None = 0, OnPressChange = 1 };
  enum class State : int32_t { Main = 0, Change = 1 };

  using UIPresenter<View>::UIPresenter;

  void SetupPick(std::shared_ptr<DeckChangePickData> _data, const char* asset);
  void OnLoaded(View& view) override;
  void OnUpdateSelect(SubState& state) override;

  std::shared_ptr<DeckChangePickData> data;
  int32_t selectId = 0;
  NodeRef<Request> changeState;
  Korvet::MaskFlag<Flag> flag;
};

class DeckChangeAvatarPresenter : public DeckChangePickPresenter<DeckChangeAvatarFullScreenView, ChangeAvatarState> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_SkinChange_FullScreen";
  using DeckChangePickPresenter::DeckChangePickPresenter;
  void Setup(std::shared_ptr<DeckChangeAvatarData> d) { SetupPick(std::move(d), kViewAsset); }
};

class DeckChangeSleevePresenter : public DeckChangePickPresenter<DeckChangeSleeveFullScreenView, ChangeSleeveState> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_SleeveChange_FullScreen";
  using DeckChangePickPresenter::DeckChangePickPresenter;
  void Setup(std::shared_ptr<DeckChangeSleeveData> d) { SetupPick(std::move(d), kViewAsset); }
};

extern template class DeckChangePickPresenter<DeckChangeAvatarFullScreenView, ChangeAvatarState>;
extern template class DeckChangePickPresenter<DeckChangeSleeveFullScreenView, ChangeSleeveState>;

// The two pickers' templates under the full UI view path.
void RegisterDeckChangePickerLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
