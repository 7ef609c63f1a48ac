/*
 * Lets the player pick the avatar or sleeve of a deck from the owned ones and sends the choice to
 * the server. Master and owned rows are joined into cells; the view shows them in a list, keeps
 * one selected cell and previews its prefab large. Applying passes the selected id to the
 * presenter, which closes at once if the deck already uses it and otherwise runs a request and
 * closes when that ends. Both pickers share the templates and base classes here and differ in
 * their rows, preview paths, opening preview and request type.
 */
#include "features/deck/decks/DeckChangePickers.h"

#include <algorithm>
#include <set>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "ui/widgets/PoolScrollContent.h"

namespace Vantor {

namespace {

// The asset under its anchor; asset 0 hides the anchor.
void DeckPickShowPreview(IBehaviour* owner, IManagedResourceUser& user, eng::Transform* anchor,
                         std::unique_ptr<ManagedPrefab<eng::SceneObject>>& slot, int32_t assetId, const std::string& path) {
  // Without an anchor the slot is left untouched. With asset 0 the anchor is hidden and the
  // function returns before the slot is used, so dropping an older preview is up to the caller, as
  // ShowPreview does.
  if (!anchor) return;
  anchor->sceneObject().SetActive(assetId != 0);
  if (assetId == 0) return;
  PrefabOnAnchor(slot, owner, anchor).LoadAsync(user, path, nullptr);
}

// The owned master rows by `sort`, each a cell; the first row of the equipped id fills the data's asset and name.
template <class Data, class Model, class MRow, class TRow, class OwnedId>
std::shared_ptr<Data> DeckPickBuild(std::shared_ptr<PlayerData::TDeck> deck, const std::vector<std::shared_ptr<MRow>>& master,
                                    const std::vector<std::shared_ptr<TRow>>& owned, int32_t equipId, OwnedId ownedId) {
  // Collecting the owned ids in a set first makes each master row a quick lookup, and an id owned
  // twice still gives one cell.
  std::set<int32_t> have;
  for (const auto& row : owned)
    if (row) have.insert(ownedId(*row));
  std::vector<std::shared_ptr<MRow>> rows;
  // The master rows lead the join: an owned id without a master row gets no cell, and a master row
  // that is not owned is left out.
  for (const auto& row : master)
    if (row && have.count(row->id)) rows.push_back(row);
  // Rows of equal sort value keep their master order. Ids 10, 11 and 12 with sort values 2, 1 and
  // 1 come out as 11, 12, 10.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  auto data = std::make_shared<Data>();
  // The equipped id is kept even if no owned row matches it. In that case no cell is marked as
  // equipped and the asset and name keep their defaults.
  data->id = equipId;
  data->deck = std::move(deck);
  bool found = false;
  for (const auto& row : rows) {
    auto cell = std::make_shared<DeckChangePickScrollCellData>();
    // Each cell gets a model of its own, so the selection mark set later by the view stays out of
    // the shared master rows.
    cell->model = std::make_shared<Model>();
    cell->model->id = row->id;
    cell->model->asset_id = row->asset_id;
    cell->model->name = row->name.value_or("");
    cell->model->isEquip = row->id == equipId;
    if (cell->model->isEquip && !found) {
      found = true;
      data->assetId = row->asset_id;
      data->name = cell->model->name;
    }
    data->cells.push_back(std::move(cell));
  }
  return data;
}

}  // namespace

// ---- data ---------------------------------------------------------------------------------------------------

std::shared_ptr<DeckChangeAvatarData> DeckChangeAvatarData::Build(
    std::shared_ptr<PlayerData::TDeck> deck, const std::vector<std::shared_ptr<MasterData::MAvatar>>& mAvatars,
    const std::vector<std::shared_ptr<PlayerData::TAvatar>>& tAvatar, int32_t equipAvatarId) {
  // The two row types name their id field differently, so the lambda tells the shared builder
  // where the owned id is.
  return DeckPickBuild<DeckChangeAvatarData, DeckChangeAvatarModel>(std::move(deck), mAvatars, tAvatar, equipAvatarId,
                                             [](const PlayerData::TAvatar& r) { return r.m_avatar_id; });
}

// Keeps the name found by the shared builder and clears only the asset. The picture shown on
// opening is looked up by DeckChangeSleeveFullScreenView::OpeningPreview.
std::shared_ptr<DeckChangeSleeveData> DeckChangeSleeveData::Build(
    std::shared_ptr<PlayerData::TDeck> deck, const std::vector<std::shared_ptr<MasterData::MSleeve>>& mSleeves,
    const std::vector<std::shared_ptr<PlayerData::TSleeve>>& tSleeve, int32_t equipSleeveId) {
  auto data = DeckPickBuild<DeckChangeSleeveData, DeckChangeSleeveModel>(std::move(deck), mSleeves, tSleeve, equipSleeveId,
                                                  [](const PlayerData::TSleeve& r) { return r.m_sleeve_id; });
  // The sleeve picker's preview comes from the deck, not from the data.
  data->assetId = 0;
  return data;
}

// ---- cells --------------------------------------------------------------------------------------------------

DeckChangePickScrollViewItem::DeckChangePickScrollViewItem(const DeckChangePickScrollViewItem&) = default;

// Runs again whenever the list refreshes its cells, so frame and badge are set both on and off,
// never just on. Selected and equipped are separate marks: the frame follows the press, the badge
// stays on the one the deck uses.
void DeckChangePickScrollViewItem::OnSetup(const DeckChangePickCell& cell) {
  if (!cell || !cell->model) return;
  const DeckChangePickModel& m = *cell->model;
  DeckPickShowPreview(this, *this, m_Anchor.get(), *m_Preview, m.asset_id, PreviewPath(m.asset_id));
  if (m_selectFrameImage) m_selectFrameImage->sceneObject().SetActive(m.isSelect);
  if (m_selectBadgeIcon) m_selectBadgeIcon->SetActive(m.isEquip);
  if (m_selectBadgeText) {
    m_selectBadgeText->SetText(UI::T::_("Common_SettingUp"));
    m_selectBadgeText->sceneObject().SetActive(m.isEquip);
  }
}

// The same path as the large preview of the avatar view, so cell and preview show the same prefab.
// The sleeve pair is built alike.
std::string DeckChangeAvatarScrollViewItem::PreviewPath(int32_t assetId) const {
  return PathUtility::GetCharaStandPrefabPath(assetId);
}

std::string DeckChangeSleeveScrollViewItem::PreviewPath(int32_t assetId) const {
  return PathUtility::GetUIPrefabSleevePath(assetId);
}

// ---- view ---------------------------------------------------------------------------------------------------

DeckChangePickFullScreenView::DeckChangePickFullScreenView(const DeckChangePickFullScreenView& other)
    : AnimatorView(other), m_Anchor(other.m_Anchor), m_Name(other.m_Name), m_ScrollView(other.m_ScrollView) {}

void DeckChangePickFullScreenView::ShowPreview(int32_t assetId) {
  // The old preview is released first. For asset 0 the call below only hides the anchor, and the
  // former prefab would otherwise stay held behind it.
  if (*m_Preview) (*m_Preview)->Release();
  DeckPickShowPreview(this, *this, m_Anchor.get(), *m_Preview, assetId, PreviewPath(assetId));
}

// The opening preview is chosen first, because SelectsEquipped takes it to decide whether a cell
// starts out selected. Null data leaves the view as it is, and without a list only the preview and
// the name are set.
void DeckChangePickFullScreenView::Setup(const std::shared_ptr<DeckChangePickData>& data) {
  if (!data) return;
  const int32_t preview = OpeningPreview(*data);
  ShowPreview(preview);
  if (m_Name) m_Name->SetText(data->name);
  DeckChangePickScrollView* list = m_ScrollView.get();
  if (!list) return;
  // Drops the selection of an earlier Setup, so that apply cannot send an id from a list no longer
  // shown.
  selectCellData = nullptr;
  if (SelectsEquipped(preview))
    for (const auto& cell : data->cells)
      if (cell && cell->model && cell->model->id == data->id) {
        selectCellData = cell;
        // Marked before the list is set up, so the frame is already there when the cells are first
        // drawn.
        cell->model->isSelect = true;
        break;
      }
  list->Setup(this, data->cells);
  // The list would otherwise gain one more listener with each Setup and handle a press several
  // times.
  if (!*m_Listening) {
    *m_Listening = true;
    eng::Ref<DeckChangePickFullScreenView> self(this);
    list->onPressItem().AddListener([self](const DeckChangePickCell& cell) {
      if (self) self->OnPressCell(cell);
    });
  }
}

void DeckChangePickFullScreenView::OnPressCell(const DeckChangePickCell& cell) {
  if (!cell || !cell->model) return;
  // The old mark is cleared before the new one is set. In this order, pressing the cell that is
  // already selected ends with it selected; the other way round it would lose its mark.
  if (selectCellData && selectCellData->model) selectCellData->model->isSelect = false;
  selectCellData = cell;
  cell->model->isSelect = true;
  ShowPreview(cell->model->asset_id);
  if (m_Name) m_Name->SetText(cell->model->name);
  if (DeckChangePickScrollView* list = m_ScrollView.get())
    if (PoolScrollContent* content = list->scrollContent()) content->OnChangedAll();
}

void DeckChangePickFullScreenView::OnPressApply() {
  // With nothing selected the press has no effect. Otherwise only the id goes out; whether a
  // request is needed is decided by the presenter.
  if (selectCellData && selectCellData->model) m_OnPressApply.Invoke(selectCellData->model->id);
}

std::string DeckChangeAvatarFullScreenView::PreviewPath(int32_t assetId) const {
  return PathUtility::GetCharaStandPrefabPath(assetId);
}

std::string DeckChangeSleeveFullScreenView::PreviewPath(int32_t assetId) const {
  return PathUtility::GetUIPrefabSleevePath(assetId);
}

// Takes the sleeve from the deck record and turns its id into an asset id through the master data.
// Each gap on the way (no anchor, no deck, sleeve id 0, no master row) gives 0, which hides the
// preview.
int32_t DeckChangeSleeveFullScreenView::OpeningPreview(const DeckChangePickData& data) const {
  if (!m_Anchor || !data.deck || data.deck->sleeve_id == 0) return 0;
  const auto master = MasterDataManager::MasterDataSet();
  const auto sleeve = master ? master->GetSleeve(data.deck->sleeve_id) : nullptr;
  return sleeve ? sleeve->asset_id : 0;
}

// ---- requests -----------------------------------------------------------------------------------------------

void ChangeAvatarState::ModifyParameter(ConnectionBase& record) {
  // The base class fills the record first, so the Request set at the end is the one that stays.
  // ChangeSleeveState keeps the same order.
  FetchDataState::ModifyParameter(record);
  Debug::Log(Korvet::Format("デッキアバター変更:{0}", deckId));
  // The body is built from deckId and avatarId as they stand when this runs, so both have to be
  // set before the request is sent.
  auto request = std::make_shared<DeckSetAvatar::RequestData>();
  request->deck_id = deckId;
  request->avatar_id = avatarId;
  record.Request = std::move(request);
}

void ChangeSleeveState::ModifyParameter(ConnectionBase& record) {
  FetchDataState::ModifyParameter(record);
  Debug::Log(Korvet::Format("デッキスリーブ変更:{0}", deckId));
  auto request = std::make_shared<DeckSetSleeve::RequestData>();
  request->deck_id = deckId;
  request->sleeve_id = sleeveId;
  record.Request = std::move(request);
}

// ---- presenters ---------------------------------------------------------------------------------------------

template <class View, class Request>
void DeckChangePickPresenter<View, Request>::SetupPick(std::shared_ptr<DeckChangePickData> _data, const char* asset) {
  // Stored before the load starts, since OnLoaded hands it to the view. The listeners and the
  // update read it as well, so it has to stay for the life of the presenter.
  data = std::move(_data);
  this->LoadViewAsync(PathUtility::GetUIPrefabPath(asset));
  this->Open(false);
}

template <class View, class Request>
void DeckChangePickPresenter<View, Request>::OnLoaded(View& v) {
  v.Setup(data);
  // The view's events hold the presenter through a NodeRef that is looked up at each call, so an
  // event arriving after the presenter is gone does nothing.
  NodeRef<DeckChangePickPresenter> self(this);
  v.m_OnPressApply.AddListener([self](int32_t id) {
    DeckChangePickPresenter* p = self.get();
    // A press is ignored while the window closes or a request is running, so quick repeated
    // presses cannot start a second request.
    if (!p || p->IsClosing() || p->changeState) return;
    // The one the deck already uses needs no request.
    if (p->data && id == p->data->id) return p->Close(nullptr, false);
    // The id is stored before the flag is raised, because the update that sees the flag builds the
    // request from it. The request is not started here but in the Change state.
    p->selectId = id;
    p->flag.AddFlag(Flag::OnPressChange);
  });
  v.m_OnPressClose.AddListener([self] {
    if (DeckChangePickPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

// Main waits for the flag raised by apply. Change creates the request on entry and comes back on
// each update until it has succeeded or failed. Then it removes the request, closes the window and
// ends the state.
template <class View, class Request>
void DeckChangePickPresenter<View, Request>::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Main:
      if (flag.OneTimeFlag(Flag::OnPressChange)) state.SetState(static_cast<int>(State::Change), true);
      return;
    case State::Change: {
      // Created only on entry, since later updates of the same state must poll the one already
      // running. Without a deck the deck id is 0. The request is a child node of this presenter
      // and changeState refers to it.
      if (state.IsOnEnter()) changeState = MakeNode<Request>(*this, data && data->deck ? data->deck->id : 0, selectId);
      Request* request = changeState.get();
      // Only a live, undecided request keeps the state waiting. If the reference is empty, the
      // code goes on to close and does not wait for an answer that cannot come.
      if (request && !request->IsSucceed() && !request->IsFailed()) return;
      if (request) request->Kill();
      // changeState also serves as the busy mark read by the apply listener, so it is emptied
      // together with the request.
      changeState.Reset();
      // The close button works during the request too, so the window may already be closing when
      // the answer arrives; it must not be closed twice.
      if (!this->IsClosing()) this->Close(nullptr, false);
      state.Term();
      return;
    }
  }
}

// The template bodies live in this source file, so other files can link only to the pairs
// instantiated here. A further picker needs a line of its own.
template class DeckChangePickPresenter<DeckChangeAvatarFullScreenView, ChangeAvatarState>;
template class DeckChangePickPresenter<DeckChangeSleeveFullScreenView, ChangeSleeveState>;

// ---- templates ----------------------------------------------------------------------------------------------

namespace {

using namespace detail_layouts;

// Builds the whole picker for one pair of view and cell types. Only the asset name and the two
// phrases vary at run time, so a change of layout here reaches both pickers.
template <class View, class Item>
void BuildDeckPicker(eng::PrefabBuilder& b, const char* asset, const char* titlePhrase, const char* hintPhrase) {
  eng::PrefabNode root = layouts::WindowRoot(b, asset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<View>();
  // A full screen of its own: the title and what to do, the chosen one large with its name, the owned ones
  // below, then close and apply.
  layouts::Ground(root, "Back", layouts::kWindowColor, true);
  layouts::ReadableText(root, "Title", eng::Anchor::StretchTop, {0, -75}, {-40, 48}, 32, eng::ui::TextAnchor::MiddleCenter,
                        titlePhrase);
  layouts::ReadableText(root, "Hint", eng::Anchor::StretchTop, {0, -120}, {-40, 32}, 20,
                        eng::ui::TextAnchor::MiddleCenter, hintPhrase);
  // The view keeps the transform, not the node's object, because the preview prefab is placed
  // under it when it loads.
  view.m_Anchor = &Area(root, "PreviewAnchor", eng::Anchor::TopCenter, {0, -340}, {300, 380}).transform();
  view.m_Name = &layouts::ReadableText(root, "PreviewName", eng::Anchor::StretchTop, {0, -560}, {-40, 40}, 26,
                                       eng::ui::TextAnchor::MiddleCenter);

  eng::PrefabNode listNode = Area(root, "ScrollView", eng::Anchor::StretchAll, {0, -240}, {-40, -720});
  layouts::ScrollListOptions options;
  options.dispNum = 12;
  options.column = 3;
  options.itemSize = {210, 220};
  options.margin = {10, 10};
  auto made = layouts::ScrollListWithItem<DeckChangePickScrollView, Item>(listNode, options);
  listNode.Get<eng::ui::Image>().SetColor(layouts::kRowColor);
  // Everything added to this node belongs to the template of a cell, so the links set on the item
  // refer to parts inside the cell.
  eng::PrefabNode cell = made.parts.itemTemplate;
  using Base = ScrollItemBase<DeckChangePickCell>;
  auto& press = cell.Add<eng::ui::Button>();
  // Bound as a persistent listener on the template's item, through the base class that declares
  // OnPressItem. The press then reaches DeckChangePickFullScreenView::OnPressCell through the
  // list's onPressItem.
  press.onClick.template AddPersistentListener<Base>(made.item, &Base::OnPressItem);
  made.item.m_selectButton = &press;
  made.item.m_Anchor = &Area(cell, "Anchor", eng::Anchor::StretchAll, {0, 0}, {-10, -10}).transform();
  eng::PrefabNode frame = Area(cell, "SelectFrame", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  auto& frameImage = frame.Add<eng::ui::Image>();
  frameImage.SetColor(eng::Color(1, 0.8f, 0.2f, 0.5f));
  // Frame and badge start hidden, so a cell shows neither until OnSetup has seen its model.
  frame.Active(false);
  made.item.m_selectFrameImage = &frameImage;
  eng::PrefabNode badge = Area(cell, "SelectBadge", eng::Anchor::TopRight, {-55, -20}, {110, 32});
  badge.Add<eng::ui::Image>().SetColor(eng::Color(0.15f, 0.5f, 0.25f, 1));
  badge.Active(false);
  made.item.m_selectBadgeIcon = &badge.object();
  made.item.m_selectBadgeText = &layouts::ReadableText(badge, "BadgeText", eng::Anchor::StretchAll, {0, 0}, {0, 0}, 18,
                                                       eng::ui::TextAnchor::MiddleCenter);
  view.m_ScrollView = &made.list;

  using Pick = DeckChangePickFullScreenView;
  // The press handlers are named through the shared base class. This reference gives Button an
  // object of that same type for either picker.
  Pick& pick = view;
  layouts::Captioned(Button(root, "ApplyButton", eng::Anchor::BottomCenter, {160, 60}, {240, 80}, pick, &Pick::OnPressApply),
                     "DeckPicker_Apply");
  layouts::Captioned(Button(root, "CloseButton", eng::Anchor::BottomCenter, {-160, 60}, {240, 80}, pick, &Pick::OnPressClose),
                     "Common_Close");
}

}  // namespace

// Registers one builder per picker, each under the path its presenter loads. A path already
// present is kept, so repeated calls change nothing.
void RegisterDeckChangePickerLayouts(eng::PrefabRegistry& registry) {
  const std::string skin = PathUtility::GetUIPrefabPath(DeckChangeAvatarPresenter::kViewAsset);
  if (!registry.Contains(skin))
    registry.Add(skin, [](eng::PrefabBuilder& b) {
      BuildDeckPicker<DeckChangeAvatarFullScreenView, DeckChangeAvatarScrollViewItem>(
          b, DeckChangeAvatarPresenter::kViewAsset, "DeckPicker_AvatarTitle", "DeckPicker_AvatarHint");
    });
  const std::string sleeve = PathUtility::GetUIPrefabPath(DeckChangeSleevePresenter::kViewAsset);
  if (!registry.Contains(sleeve))
    registry.Add(sleeve, [](eng::PrefabBuilder& b) {
      BuildDeckPicker<DeckChangeSleeveFullScreenView, DeckChangeSleeveScrollViewItem>(
          b, DeckChangeSleevePresenter::kViewAsset, "DeckPicker_SleeveTitle", "DeckPicker_SleeveHint");
    });
}

}  // namespace Vantor
