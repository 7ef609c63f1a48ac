#include "features/deck/recipe/DeckRecipeConfirms.h"

#include <utility>

#include "api/deck/DeckUnshare.h"
#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "core/sequence/SequenceManager.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "net/ConnectionHookSteps.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/T.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

namespace {

void CloseWithDialogAnswer(UIPresenterBase& presenter, UIAnswer::SystemDialog::AnswerType type) {
  auto answer = std::make_shared<UIAnswer::SystemDialog>();
  answer->answerType = type;
  presenter.Close(answer, false);
}

void ShowConfirmPart(const eng::Ref<eng::SceneObject>& part, bool on) {
  if (eng::SceneObject* o = part.get()) o->SetActive(on);
}

}  // namespace

// ---- copy -----------------------------------------------------------------------------------------------------

DeckRecipeCopyConfirmViewModel DeckRecipeCopyConfirmViewModel::Build(DeckRecipeModelPtr contentModel) {
  DeckRecipeCopyConfirmViewModel model;
  model.contentModel = std::move(contentModel);
  const auto set = PlayerDataManager::GetPlayerDataSet();
  model.deckNum = set ? static_cast<int32_t>(set->GetDeckList().size()) : 0;
  model.deckMax = ServerConst::MAX_DECK();
  return model;
}

void DeckRecipeCopyConfirmView::Setup(IBehaviour* parent, const DeckRecipeCopyConfirmViewModel& model) {
  if (DeckRecipeContentViewItem* item = m_ContentItem.get(); item && model.contentModel)
    item->Setup(parent ? parent : this, model.contentModel);
  if (eng::ui::Text* t = m_DeckNum.get()) t->SetText(std::to_string(model.deckNum));
  if (eng::ui::Text* t = m_DeckMax.get()) t->SetText(std::to_string(model.deckMax));
  const bool full = model.deckNum >= model.deckMax;
  ShowConfirmPart(m_AlertArea, full);
  ShowConfirmPart(m_DeckListArea, full);
  ShowConfirmPart(m_DecideArea, !full);
}

void DeckRecipeCopyConfirmPresenter::Setup(DeckRecipeModelPtr _model) {
  contentModel = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckRecipeCopyConfirmPresenter::OnLoaded(DeckRecipeCopyConfirmView& view) {
  model = DeckRecipeCopyConfirmViewModel::Build(contentModel);
  view.Setup(this, model);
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
    if (!owner || !owner->sequence) return;
    SequenceManager& manager = *owner->sequence;
    manager.ChangeSequence(SequenceType::DeckEdit, manager.GetSequenceChangeScreenEffectType(SequenceType::DeckEdit), false);
  });
}

// ---- withdraw and share confirmations ---------------------------------------------------------------------------

void DeckRecipeContentConfirmPresenter::Setup(DeckRecipeModelPtr _model) {
  model = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPath(ViewAsset()));
  Open(false);
}

void DeckRecipeContentConfirmPresenter::OnLoaded(DeckRecipeContentConfirmView& view) {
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

void DeckUnshareState::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<DeckUnshare::RequestData>(deck_id);
}

ConnectionStateBase::ConfirmResult DeckUnshareState::ConfirmAction(SubState& child) {
  DeckRecipeModelPtr shown = model;
  return ConnectionHookSteps::Confirm(*this, child, UIType::Deck_RecipeDeleteConfirm, [shown](IUIPresenter& screen) {
    if (auto* confirm = dynamic_cast<DeckRecipeDeleteConfirmPresenter*>(&screen)) confirm->Setup(shown);
  });
}

bool DeckUnshareState::CompleteAction(SubState& child) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonSuccess, UI::T::_("DeckRecipe_Unshare_Title"),
                                    UI::T::_("DeckRecipe_Unshare_Success"));
}

bool DeckUnshareState::ErrorAction(SubState& child, ResponseStatus) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonFailed, UI::T::_("DeckRecipe_Unshare_Title"),
                                    UI::T::_("DeckRecipe_Unshare_Failed"));
}

// ---- templates ------------------------------------------------------------------------------------------------

namespace {

using namespace detail_layouts;

void BuildRecipeCopyConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckRecipeCopyConfirmPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckRecipeCopyConfirmView>();
  view.m_ContentItem = &layouts::BuildDeckRecipeContent(Area(root, "ContentItem", eng::Anchor::TopCenter, {0, -200}, {1000, 240}), 3);
  view.m_DeckNum = &Label(root, "DeckNum", eng::Anchor::MiddleCenter, {-60, -40}, {100, 40});
  view.m_DeckMax = &Label(root, "DeckMax", eng::Anchor::MiddleCenter, {60, -40}, {100, 40});
  eng::PrefabNode alert = Area(root, "AlertArea", eng::Anchor::MiddleCenter, {0, -100}, {600, 50});
  Label(alert, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_AlertArea = &alert.object();
  eng::PrefabNode decide = Area(root, "DecideArea", eng::Anchor::BottomRight, {-160, 60}, {240, 80});
  Button(decide, "DecideButton", eng::Anchor::StretchAll, {0, 0}, {240, 80}, view, &DeckRecipeCopyConfirmView::OnPressDecide);
  view.m_DecideArea = &decide.object();
  eng::PrefabNode list = Area(root, "DeckListArea", eng::Anchor::BottomRight, {-420, 60}, {240, 80});
  Button(list, "DeckListButton", eng::Anchor::StretchAll, {0, 0}, {240, 80}, view, &DeckRecipeCopyConfirmView::OnPressDeckList);
  view.m_DeckListArea = &list.object();
  Button(root, "CancelButton", eng::Anchor::BottomLeft, {160, 60}, {240, 80}, view, &DeckRecipeCopyConfirmView::OnPressCancel);
}

void BuildRecipeContentConfirm(eng::PrefabBuilder& b, const char* asset) {
  eng::PrefabNode root = layouts::WindowRoot(b, asset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckRecipeContentConfirmView>();
  view.m_ContentItem = &layouts::BuildDeckRecipeContent(Area(root, "ContentItem", eng::Anchor::TopCenter, {0, -200}, {1000, 240}), 3);
  Button(root, "DecideButton", eng::Anchor::BottomRight, {-160, 60}, {240, 80}, view, &DeckRecipeContentConfirmView::OnPressDecide);
  Button(root, "CancelButton", eng::Anchor::BottomLeft, {160, 60}, {240, 80}, view, &DeckRecipeContentConfirmView::OnPressCancel);
}

}  // namespace

void RegisterDeckRecipeConfirmLayouts(eng::PrefabRegistry& registry) {
  const std::string copy = PathUtility::GetUIPrefabPath(DeckRecipeCopyConfirmPresenter::kViewAsset);
  if (!registry.Contains(copy)) registry.Add(copy, BuildRecipeCopyConfirm);
  for (const char* asset : {DeckRecipeDeleteConfirmPresenter::kViewAsset, DeckRecipeShareConfirmPresenter::kViewAsset}) {
    const std::string path = PathUtility::GetUIPrefabPath(asset);
    if (!registry.Contains(path))
      registry.Add(path, [asset](eng::PrefabBuilder& b) { BuildRecipeContentConfirm(b, asset); });
  }
}

}  // namespace Vantor
