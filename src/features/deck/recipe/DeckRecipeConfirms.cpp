/*
 * Runs the dialogs that show one shared deck and ask for a choice, and the server call that
 * withdraws a deck after such a dialog. A presenter's Setup keeps the deck, starts loading its
 * view and opens; OnLoaded then fills the view and listens to its buttons, whose presses travel
 * through the view's events back to the presenter. Decide and cancel close the dialog with a
 * SystemDialog answer. The withdraw state hands its deck to the delete confirmation before the
 * request goes out. The builders at the end create the views, and their templates must be
 * registered under the same paths the presenters load.
 */
#include "features/deck/recipe/DeckRecipeConfirms.h"

#include <utility>

#include "api/deck/DeckUnshare.h"
#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/connection/ConnectionHookSteps.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

namespace {

// Select01 stands for decide and Cancel for cancel, so both presenters here report a choice in the
// same form.
void CloseWithDialogAnswer(UIPresenterBase& presenter, UIAnswer::SystemDialog::AnswerType type) {
  auto answer = std::make_shared<UIAnswer::SystemDialog>();
  answer->answerType = type;
  presenter.Close(answer, false);
}

// A part the template did not set is passed over, so a layout may leave an area out.
void ShowConfirmPart(const eng::Ref<eng::SceneObject>& part, bool on) {
  if (eng::SceneObject* o = part.get()) o->SetActive(on);
}

}  // namespace

// ---- copy -----------------------------------------------------------------------------------------------------

DeckRecipeCopyConfirmViewModel DeckRecipeCopyConfirmViewModel::Build(DeckRecipeModelPtr contentModel) {
  DeckRecipeCopyConfirmViewModel model;
  model.contentModel = std::move(contentModel);
  const auto set = PlayerDataManager::GetPlayerDataSet();
  // Without a player data set the count is 0, which the view treats as having room as long as the
  // limit is above 0.
  model.deckNum = set ? static_cast<int32_t>(set->GetDeckList().size()) : 0;
  model.deckMax = ServerConst::MAX_DECK();
  return model;
}

void DeckRecipeCopyConfirmView::Setup(IBehaviour* parent, const DeckRecipeCopyConfirmViewModel& model) {
  // The cell hangs under the given parent, or under this view when there is none. Without a deck
  // the cell is left as built, while the counts below are still written.
  if (DeckRecipeContentViewItem* item = m_ContentItem.get(); item && model.contentModel)
    item->Setup(parent ? parent : this, model.contentModel);
  if (eng::ui::Text* t = m_DeckNum.get()) t->SetText(std::to_string(model.deckNum));
  if (eng::ui::Text* t = m_DeckMax.get()) t->SetText(std::to_string(model.deckMax));
  // With a limit of 20, 19 decks leave room and show the decide button; 20 decks are full and show
  // the alert and the deck list button instead. The comparison also covers a count above the
  // limit.
  const bool full = model.deckNum >= model.deckMax;
  ShowConfirmPart(m_AlertArea, full);
  ShowConfirmPart(m_DeckListArea, full);
  ShowConfirmPart(m_DecideArea, !full);
}

void DeckRecipeCopyConfirmPresenter::Setup(DeckRecipeModelPtr _model) {
  // Stored before the load starts, because OnLoaded reads it to build the view model.
  contentModel = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckRecipeCopyConfirmPresenter::OnLoaded(DeckRecipeCopyConfirmView& view) {
  // The decks are counted when the view has loaded, not when Setup was called, so the numbers
  // shown are those of that moment.
  model = DeckRecipeCopyConfirmViewModel::Build(contentModel);
  view.Setup(this, model);
  // The listeners hold a node reference instead of a bare pointer and test it on each press, so a
  // press that outlives the presenter does nothing.
  NodeRef<DeckRecipeCopyConfirmPresenter> self(this);
  view.m_OnPressDecide.AddListener([self] {
    if (self) CloseWithDialogAnswer(*self, UIAnswer::SystemDialog::AnswerType::Select01);
  });
  view.m_OnPressCancel.AddListener([self] {
    if (self) CloseWithDialogAnswer(*self, UIAnswer::SystemDialog::AnswerType::Cancel);
  });
  view.m_OnPressDeckList.AddListener([self] {
    // The sequence change closes every screen; no answer of its own.
    VM* owner = self ? self->vm() : nullptr;
    // Without a sequence to change, the press has no effect and the dialog stays open.
    if (!owner || !owner->sequence) return;
    SequenceManager& manager = *owner->sequence;
    // The screen effect is asked for the same sequence that is entered; the two arguments have to
    // be changed together.
    manager.ChangeSequence(SequenceType::DeckEdit, manager.GetSequenceChangeScreenEffectType(SequenceType::DeckEdit), false);
  });
}

// ---- withdraw and share confirmations ---------------------------------------------------------------------------

void DeckRecipeContentConfirmPresenter::Setup(DeckRecipeModelPtr _model) {
  // Kept before loading for OnLoaded. The subclass's ViewAsset picks the prefab, which is how the
  // withdraw and share dialogs share this code and one view class yet show different texts.
  model = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPath(ViewAsset()));
  Open(false);
}

void DeckRecipeContentConfirmPresenter::OnLoaded(DeckRecipeContentConfirmView& view) {
  // A missing deck leaves the cell unfilled, but the buttons below are still connected, so the
  // dialog can be answered.
  if (DeckRecipeContentViewItem* item = view.m_ContentItem.get(); item && model) item->Setup(this, model);
  NodeRef<DeckRecipeContentConfirmPresenter> self(this);
  view.m_OnPressDecide.AddListener([self] {
    if (self) CloseWithDialogAnswer(*self, UIAnswer::SystemDialog::AnswerType::Select01);
  });
  view.m_OnPressCancel.AddListener([self] {
    if (self) CloseWithDialogAnswer(*self, UIAnswer::SystemDialog::AnswerType::Cancel);
  });
}

// ---- withdraw call --------------------------------------------------------------------------------------------

DeckUnshareState::DeckUnshareState(IBehaviour* parent, DeckRecipeModelPtr _model, int64_t _deck_id)
    : ConnectionStateBase(parent, std::make_shared<DeckUnshare>(), true), model(std::move(_model)), deck_id(_deck_id) {}

// The request carries deck_id alone; the model kept beside it serves the confirmation, so the
// caller has to pass the two for the same deck.
void DeckUnshareState::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<DeckUnshare::RequestData>(deck_id);
}

ConnectionStateBase::ConfirmResult DeckUnshareState::ConfirmAction(SubState& child) {
  // The callback captures its own copy of the deck pointer and so does not reach back into this
  // state when the screen is ready.
  DeckRecipeModelPtr shown = model;
  return ConnectionHookSteps::Confirm(*this, child, UIType::Deck_RecipeDeleteConfirm, [shown](IUIPresenter& screen) {
    // The hook passes a general presenter. A screen of another type fails the cast and gets no
    // Setup, and it is Setup that loads and opens the dialog.
    if (auto* confirm = dynamic_cast<DeckRecipeDeleteConfirmPresenter*>(&screen)) confirm->Setup(shown);
  });
}

bool DeckUnshareState::CompleteAction(SubState& child) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonSuccess, UI::T::_("DeckRecipe_Unshare_Title"),
                                    UI::T::_("DeckRecipe_Unshare_Success"));
}

// The status is not looked at: whatever failure arrives here gets the same toast.
bool DeckUnshareState::ErrorAction(SubState& child, ResponseStatus) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonFailed, UI::T::_("DeckRecipe_Unshare_Title"),
                                    UI::T::_("DeckRecipe_Unshare_Failed"));
}

// ---- templates ------------------------------------------------------------------------------------------------

namespace {

using namespace detail_layouts;

// The record shown on a confirmation's panel, below its title.
DeckRecipeContentViewItem& ContentOnPanel(eng::PrefabNode panel) {
  // The browser's cell, laid out 1000 wide, at the panel's width.
  eng::PrefabNode area = Area(panel, "ContentItem", eng::Anchor::TopCenter, {0, -190}, {1000, 240});
  // Scaling keeps the cell's inner offsets, which are written for a width of 1000. At 0.62 the
  // 1000 by 240 area takes 620 by 148.8, which fits the 660 wide panels of both builders.
  area.LocalScale({0.62f, 0.62f, 1});
  return layouts::BuildDeckRecipeContent(area, 3);
}

// Creates the copy dialog and stores in the view the parts its Setup fills or switches. A part
// that is not stored here is skipped there without an error.
void BuildRecipeCopyConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckRecipeCopyConfirmPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckRecipeCopyConfirmView>();
  eng::PrefabNode panel = layouts::TitledPanel(root, "DeckRecipe_CopyConfirm_Title", {660, 860});
  layouts::Explanation(panel, "Explanation", 380, 90, "DeckRecipe_CopyConfirm_Text");
  // The decks held against the most one may hold: "Decks  3 / 20".
  layouts::ReadableText(panel, "DeckCountLabel", eng::Anchor::MiddleCenter, {-150, -60}, {220, 50}, 24,
                        eng::ui::TextAnchor::MiddleRight, "DeckRecipe_CopyConfirm_DeckCount");
  // This label and DeckMax below get no text key, since the view's Setup writes their numbers.
  view.m_DeckNum = &layouts::ReadableText(panel, "DeckNum", eng::Anchor::MiddleCenter, {20, -60}, {80, 50}, 28,
                                          eng::ui::TextAnchor::MiddleRight);
  layouts::ReadableText(panel, "Slash", eng::Anchor::MiddleCenter, {80, -60}, {40, 50}, 28,
                        eng::ui::TextAnchor::MiddleCenter).SetText("/");
  view.m_DeckMax = &layouts::ReadableText(panel, "DeckMax", eng::Anchor::MiddleCenter, {140, -60}, {80, 50}, 28,
                                          eng::ui::TextAnchor::MiddleLeft);
  view.m_ContentItem = &ContentOnPanel(panel);
  eng::PrefabNode alert = Area(panel, "AlertArea", eng::Anchor::MiddleCenter, {0, -150}, {600, 90});
  layouts::ReadableText(alert, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0}, 22, eng::ui::TextAnchor::MiddleCenter,
                        "DeckRecipe_CopyConfirm_DeckFull")
      .SetColor(eng::Color(1, 0.75f, 0.4f, 1));
  view.m_AlertArea = &alert.object();
  // DecideArea and DeckListArea share one anchor, offset and size. Both exist in the template, and
  // the view's Setup leaves one of them active; showing both would stack two buttons on the same
  // spot.
  eng::PrefabNode decide = Area(panel, "DecideArea", eng::Anchor::BottomRight, {-170, 80}, {260, 84});
  // The button calls the view's method, which raises an event. The presenter adds its listener to
  // that event once the view is loaded, so the template needs no knowledge of the presenter.
  layouts::CaptionedButton(decide, "DecideButton", {0, 0}, {260, 84}, view, &DeckRecipeCopyConfirmView::OnPressDecide,
                           "DeckRecipe_CopyConfirm_Decide");
  view.m_DecideArea = &decide.object();
  eng::PrefabNode list = Area(panel, "DeckListArea", eng::Anchor::BottomRight, {-170, 80}, {260, 84});
  layouts::CaptionedButton(list, "DeckListButton", {0, 0}, {260, 84}, view, &DeckRecipeCopyConfirmView::OnPressDeckList,
                           "DeckRecipe_CopyConfirm_DeckList");
  view.m_DeckListArea = &list.object();
  eng::PrefabNode cancel = Area(panel, "CancelArea", eng::Anchor::BottomLeft, {170, 80}, {260, 84});
  layouts::CaptionedButton(cancel, "CancelButton", {0, 0}, {260, 84}, view, &DeckRecipeCopyConfirmView::OnPressCancel,
                           "Common_Cancel");
}

// The withdraw and the share confirmations: the record, what deciding does and the two buttons; their texts are
// named by the asset ("<asset>_Title", "<asset>_Text", "<asset>_Decide").
void BuildRecipeContentConfirm(eng::PrefabBuilder& b, const char* asset) {
  eng::PrefabNode root = layouts::WindowRoot(b, asset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckRecipeContentConfirmView>();
  // The asset name doubles as the text prefix: "UIDeck_RecipeUserDelete_Alert" asks for the title
  // "UIDeck_RecipeUserDelete_Alert_Title". Renaming an asset therefore means renaming its three
  // texts too.
  const std::string key = asset;
  eng::PrefabNode panel = layouts::TitledPanel(root, key + "_Title", {660, 760});
  view.m_ContentItem = &ContentOnPanel(panel);
  layouts::Explanation(panel, "Explanation", 380, 160, key + "_Text");
  eng::PrefabNode decide = Area(panel, "DecideArea", eng::Anchor::BottomRight, {-170, 80}, {260, 84});
  layouts::CaptionedButton(decide, "DecideButton", {0, 0}, {260, 84}, view, &DeckRecipeContentConfirmView::OnPressDecide,
                           key + "_Decide");
  eng::PrefabNode cancel = Area(panel, "CancelArea", eng::Anchor::BottomLeft, {170, 80}, {260, 84});
  layouts::CaptionedButton(cancel, "CancelButton", {0, 0}, {260, 84}, view, &DeckRecipeContentConfirmView::OnPressCancel,
                           "Common_Cancel");
}

}  // namespace

// Has to run before one of these dialogs loads its view from the registry. A path that is already
// present keeps its template, so a second call changes nothing.
void RegisterDeckRecipeConfirmLayouts(eng::PrefabRegistry& registry) {
  const std::string copy = PathUtility::GetUIPrefabPath(DeckRecipeCopyConfirmPresenter::kViewAsset);
  if (!registry.Contains(copy)) registry.Add(copy, BuildRecipeCopyConfirm);
  for (const char* asset : {DeckRecipeDeleteConfirmPresenter::kViewAsset, DeckRecipeShareConfirmPresenter::kViewAsset}) {
    const std::string path = PathUtility::GetUIPrefabPath(asset);
    // The builder captures the asset pointer by value. It points to a constant string of the
    // presenter class, so it stays valid after the loop and this function have ended.
    if (!registry.Contains(path))
      registry.Add(path, [asset](eng::PrefabBuilder& b) { BuildRecipeContentConfirm(b, asset); });
  }
}

}  // namespace Vantor
