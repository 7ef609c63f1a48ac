/*
 * Runs the card detail screen: it loads the view, shows one card out of an optional list, and
 * hosts the craft and disassemble parts under it. Setup stores the place, model and list and
 * starts the loads; OnLoaded then fills the view, finds the card's index and hooks the view's
 * events. Those listeners mostly just raise flags, and OnUpdateSelect turns a flag into a state on
 * a later update, so presses and state changes never interleave. The model, cardIndex and models
 * must agree, since flicks and change notices both go through them. The second half builds and
 * registers the prefab templates that Setup loads by path.
 */
#include "features/deck/detail/CardDetailPresenter.h"

#include <algorithm>
#include <utility>

#include "assets/PathUtility.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/ext/nsNumExtension.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/detail/CardDisassembly.h"
#include "features/deck/detail/CardGenerate.h"
#include "features/deck/detail/CardScalingPresenter.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/CreateScreen.h"
#include "ui/screens/UIController.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// The fields are stored before the loads start because OnLoaded reads place, model and models. An
// empty list is allowed: the card then stands alone, with no neighbours to move to.
void CardDetailPresenter::Setup(Place _place, ModelPtr _model, std::vector<ModelPtr> _models) {
  place = _place;
  model = std::move(_model);
  models = std::move(_models);
  for (const char* part : kSkillParts) {
    const std::string path = PathUtility::GetUIPrefabPartsPath(part);
    // A path already held is skipped, so calling Setup again neither loads a skill part twice nor
    // replaces its handle.
    if (preloadResources.count(path)) continue;
    auto handle = std::make_unique<ManagedResource>();
    handle->LoadAsync<eng::Prefab>(*this, path);
    preloadResources.emplace(path, std::move(handle));
  }
  LoadViewAsync(PathUtility::GetUIPrefabPartsPath(kViewAsset));
  VM* owner = vm();
  // Without a VM or a subscription manager the screen still opens; it just gets no change notices.
  if (SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr) {
    NodeRef<CardDetailPresenter> self(this);
    Using("CardDetail", hub->OnChangeCardDetailAsObservable().Subscribe(
                            eng::WeakForward(self, &CardDetailPresenter::OnChangeCardDetail)));
  }
  Open(false);
}

// Tells the view whether the shown card is at either end. With three cards, index 0 gives first
// only, index 1 neither, and index 2 last only, as 2 + 1 == 3. A single card is both, and so is an
// empty list, through the initial values.
void CardDetailPresenter::SetupArrow() {
  CardDetailView* v = view();
  if (!v) return;
  bool first = true, last = true;
  if (!models.empty()) {
    first = cardIndex == 0;
    last = cardIndex + 1 == static_cast<int32_t>(models.size());
  }
  v->SetupArrow(first, last);
}

// Empties the minion figure before the card is left, whether by a flick, by closing or by a card
// search. Does nothing while the view or its figure is absent.
void CardDetailPresenter::EmptyFigure() {
  if (CardDetailView* v = view())
    if (CardDetailMinionViewItem* figure = v->m_MinionItem.get()) figure->Empty();
}

// Creates the craft and disassemble parts on the view's two anchors, only for places that have the
// generate area. Each part is independent: if one can't be created or is of another type, the cast
// gives null and the other is still set up. The references kept here are what UpdateMove later
// uses to reload the parts with a new card.
void CardDetailPresenter::CreateChildren(CardDetailView& v) {
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  if (!controller || !CardDetailView::HasGenerateArea(place)) return;
  NodeRef<CardDetailPresenter> self(this);
  if (auto* craft = dynamic_cast<CardGeneratePresenter*>(
          controller->CreateChild(static_cast<IUIPresenter&>(*this), UIType::Card_Generate, v.m_CraftAnchor.get()))) {
    cardGeneratePresenter = craft;
    // Hooked before Setup, so the listener is in place before the part starts its work.
    craft->onGenerateCard.AddListener(eng::WeakRelay(self, &CardDetailPresenter::onGenerateCard));
    craft->Setup(model);
  }
  if (auto* breakup = dynamic_cast<CardDisassemblyPresenter*>(controller->CreateChild(
          static_cast<IUIPresenter&>(*this), UIType::Card_Disassembly, v.m_DisassemblyAnchor.get()))) {
    cardDisassemblyPresenter = breakup;
    breakup->onDisassemblyCard.AddListener(eng::WeakRelay(self, &CardDetailPresenter::onDisassemblyCard));
    breakup->Setup(model);
  }
}

// The order matters: the index must be known before SetupArrow reads it, and the view must be set
// up before the child parts are put on its anchors.
void CardDetailPresenter::OnLoaded(CardDetailView& v) {
  v.Setup(place, model);
  cardIndex = 0;
  if (!models.empty() && model) {
    // Finds the opened card by id, not by pointer, so the list may hold a different model object
    // for the same card. With ids 11, 12, 13 and a model of id 12 the index is 1; an id that is
    // not in the list gives 0.
    const int32_t id = model->cardId;
    auto it = std::find_if(models.begin(), models.end(), [id](const ModelPtr& m) { return m && m->cardId == id; });
    cardIndex = it == models.end() ? 0 : static_cast<int32_t>(it - models.begin());
  }
  SetupArrow();
  CreateChildren(v);
  NodeRef<CardDetailPresenter> self(this);
  // The listeners capture a NodeRef instead of this and test it on each call, so an event that
  // comes after the presenter is gone does nothing. They only raise flags; the work is done in
  // OnUpdateSelect.
  v.m_OnPressCardDetailMenu.AddListener([self](CardDetailView::CardDetailMenuEvent e) {
    CardDetailPresenter* presenter = self.get();
    if (!presenter) return;
    using E = CardDetailView::CardDetailMenuEvent;
    switch (e) {
      case E::ChangeMinionMotion:
        presenter->cardDetailFlag.AddFlag(CardDetailFlag::ChangeMinionMotion);
        break;
      case E::PlayCharaVoice:
        presenter->cardDetailFlag.AddFlag(CardDetailFlag::PlayVoice);
        break;
      case E::CardScale:
        presenter->cardDetailFlag.AddFlag(CardDetailFlag::CardScaling);
        break;
      case E::CardSearch:
        presenter->cardDetailFlag.AddFlag(CardDetailFlag::CardSearch);
        break;
    }
  });
  // The figure is emptied as soon as the flick arrives, before the move state has begun.
  // Directions other than Left and Right are ignored.
  v.m_OnFlick.AddListener([self](UIEvent::FlickDirection direction) {
    CardDetailPresenter* presenter = self.get();
    if (!presenter) return;
    if (direction == UIEvent::FlickDirection::Left) {
      presenter->EmptyFigure();
      presenter->cardDetailFlag.AddFlag(CardDetailFlag::OnPrev);
    } else if (direction == UIEvent::FlickDirection::Right) {
      presenter->EmptyFigure();
      presenter->cardDetailFlag.AddFlag(CardDetailFlag::OnNext);
    }
  });
  v.m_OnPressClose.AddListener([self] {
    CardDetailPresenter* presenter = self.get();
    if (!presenter) return;
    presenter->EmptyFigure();
    // A plain close hands over a null answer, whereas a card search closes with a CardDetail
    // answer; close listeners must expect both.
    presenter->Close(nullptr, false);
  });
}

// Applies a change of one card to the list. Dust is written to every non-null entry, because it
// belongs to the player and not to a card, while only the entry with the same id is replaced. If
// card 12 changes and leaves 400 dust, cards 11 and 13 also read 400 and entry 12 becomes the new
// object.
void CardDetailPresenter::OnChangeCardDetail(const ModelPtr& changed) {
  if (!changed) return;
  for (size_t i = 0; i < models.size(); ++i) {
    if (!models[i]) continue;
    models[i]->dust = changed->dust;
    if (models[i]->cardId == changed->cardId) models[i] = changed;
    // Must come after the replacement above, so that model points at the new object when the
    // changed card is the one on screen.
    if (static_cast<int32_t>(i) == cardIndex) model = models[i];
  }
  if (CardDetailView* v = view()) v->Setup(place, model);
}

// Opens the detail on behalf of another presenter and puts that presenter's select state to `back`
// when the detail closes. If there is no model or the screen can't be made, the state is set at
// once and null is returned, so the opener isn't left waiting for a close that never comes.
CardDetailPresenter* CardDetailPresenter::OpenFrom(UIPresenterBase& opener, int back, Place place, ModelPtr model,
                                                  std::vector<ModelPtr> models) {
  auto* detail = model ? dynamic_cast<CardDetailPresenter*>(CreateScreen(opener.vm(), UIType::Card_Detail)) : nullptr;
  if (!detail) {
    if (SubState* s = opener.selectState()) s->SetState(back);
    return nullptr;
  }
  NodeRef<UIPresenterBase> self(&opener);
  // Added before Setup, which opens the screen, so no close can be missed. The opener is held by
  // NodeRef, as it may be gone by the time the detail closes.
  detail->onClose().AddListener([self, back](const UIAnswerPtr&) {
    if (UIPresenterBase* presenter = self.get())
      if (SubState* s = presenter->selectState()) s->SetState(back);
  });
  detail->Setup(place, std::move(model), std::move(models));
  return detail;
}

// Runs one move to a neighbouring card, called on every update until it returns true. `move` is
// the child state that keeps the step between calls, so the caller must pass the same one
// throughout. onChangeCard is invoked with the new model only when the move ended in step 2.
bool CardDetailPresenter::UpdateMove(SubState& move, UIEvent::FlickDirection direction) {
  CardDetailView* v = view();
  NodeRef<CardDetailPresenter> self(this);
  // Marks the current step as done. It goes through a NodeRef, so a late call after the presenter
  // is gone is harmless.
  auto advance = [self] {
    if (CardDetailPresenter* presenter = self.get()) presenter->m_MoveStepDone = true;
  };
  // Changes the shown card: index first, then model, then everything that shows them. The craft
  // and disassemble parts keep their own model, so without Reload they would go on acting on the
  // previous card.
  auto swap = [this, v, direction] {
    // Right goes one entry back in models and Left one forward: from index 2, Right asks for 1 and
    // Left for 3.
    const int32_t step = direction == UIEvent::FlickDirection::Right ? -1 : 1;
    // The result indexes models directly on the next line, so it has to lie from 0 to size - 1; an
    // empty list has no such index, and UpdateFlickSteps is told through !models.empty().
    cardIndex = Korvet::nsNumExtension::CalLimitLoop(cardIndex + step, 0, static_cast<int32_t>(models.size()));
    model = models[static_cast<size_t>(cardIndex)];
    if (v) v->Setup(place, model);
    SetupArrow();
    if (CardGeneratePresenter* craft = cardGeneratePresenter.get()) craft->Reload(model);
    if (CardDisassemblyPresenter* breakup = cardDisassemblyPresenter.get()) breakup->Reload(model);
  };
  if (!UpdateFlickSteps(move, v ? v->m_FlickModalAnimation.get() : nullptr, !models.empty(), direction, m_MoveStepDone,
                        advance, swap))
    return false;
  // Not raised when the flick ended before it began.
  if (move.GetState() == 2) onChangeCard.Invoke(model);
  return true;
}

// In WaitSelect at most one flag is acted on per update, and the order of the tests is the
// priority. With ChangeMinionMotion and OnNext both raised, the motion goes first and OnNext isn't
// even tested until a later update.
void CardDetailPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (cardDetailFlag.OneTimeFlag(CardDetailFlag::ChangeMinionMotion)) {
        state.SetState(static_cast<int>(State::ChangeMinionMotion), true);
      } else if (cardDetailFlag.OneTimeFlag(CardDetailFlag::PlayVoice)) {
        state.SetState(static_cast<int>(State::PlayVoice), true);
      } else if (cardDetailFlag.OneTimeFlag(CardDetailFlag::CardScaling)) {
        state.SetState(static_cast<int>(State::ScalingCard), true);
      } else if (cardDetailFlag.OneTimeFlag(CardDetailFlag::CardSearch)) {
        EmptyFigure();
        auto answer = std::make_shared<UIAnswer::CardDetail>();
        // The card id travels in the answer, so whoever opened the detail can start the search; 0
        // stands for no model.
        answer->searchCardId = model ? model->cardId : 0;
        Close(answer, false);
      } else if (cardDetailFlag.OneTimeFlag(CardDetailFlag::OnPrev)) {
        state.SetState(static_cast<int>(State::Prev), true);
      } else if (cardDetailFlag.OneTimeFlag(CardDetailFlag::OnNext)) {
        state.SetState(static_cast<int>(State::Next), true);
      }
      break;
    case State::ChangeMinionMotion:
      if (CardDetailView* v = view())
        if (CardDetailMinionViewItem* figure = v->m_MinionItem.get()) figure->ChangeNextMotion();
      state.SetState(static_cast<int>(State::WaitSelect));
      break;
    case State::PlayVoice:
      state.SetState(static_cast<int>(State::WaitSelect));
      break;
    case State::ScalingCard:
      // The scaling screen is created only on the entering update; later updates just wait for its
      // close.
      if (state.IsOnEnter()) {
        VM* owner = vm();
        UIController* controller = owner ? owner->uiController.get() : nullptr;
        auto* scaling = controller && model
                            ? dynamic_cast<CardScalingPresenter*>(controller->Create(UIType::Card_DetailScaling))
                            : nullptr;
        if (!scaling) {
          // With no controller, model or scaling screen there is nothing whose close could end
          // this state, so it returns to WaitSelect right away.
          state.SetState(static_cast<int>(State::WaitSelect));
          break;
        }
        // The flag is shared with the card move, so a leftover true would end this state at once.
        // It is cleared before the close listener that sets it is added.
        m_MoveStepDone = false;
        NodeRef<CardDetailPresenter> self(this);
        scaling->onClose().AddListener([self](const UIAnswerPtr&) {
          if (CardDetailPresenter* presenter = self.get()) presenter->m_MoveStepDone = true;
        });
        CardViewModel face;
        face.card = model->card;
        face.num = model->num;
        face.size = ConstDefines::CardDisplayType::Type_01;
        scaling->Setup(face);
      }
      if (m_MoveStepDone) state.SetState(static_cast<int>(State::WaitSelect));
      break;
    case State::Next:
    case State::Prev: {
      // Both states share this branch, and the direction is worked out anew from the state on each
      // update, so it stays the same for the whole move.
      const auto direction =
          state.IsState(static_cast<int>(State::Next)) ? UIEvent::FlickDirection::Right : UIEvent::FlickDirection::Left;
      if (UpdateMove(state.GetChild(), direction)) state.SetState(static_cast<int>(State::WaitSelect));
      break;
    }
  }
}

// ---- template -----------------------------------------------------------------------------------------------

namespace {

using namespace detail_layouts;

eng::Ref<eng::SceneObject> DetailObject(eng::PrefabNode node) { return &node.object(); }

// The detail's texts, in type sized for the portrait canvas.
eng::ui::Text& Sized(eng::ui::Text& text, int fontSize) {
  text.SetFontSize(fontSize);
  text.SetAlignment(eng::ui::TextAnchor::MiddleLeft);
  return text;
}

// Builds the window's node tree and binds each part to the view's fields. What should move and
// fade with a flick goes under `page`, whose CanvasGroup is given to the flick animation; the
// gesture, the animator and the arrows sit on the root.
void BuildCardDetail(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, CardDetailPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<CardDetailView>();
  auto& flick = root.Add<kit::gesture::FlickGesture>();
  // Horizontal only, as the presenter's flick listener handles just Left and Right.
  flick.direction = kit::gesture::FlickGesture::GestureDirection::Horizontal;
  flick.flicked.AddPersistentListener(view, &CardDetailView::OnFlickGesture);
  eng::PrefabNode page = Area(root, "Page", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  auto& group = page.Add<eng::ui::CanvasGroup>();
  auto& modal = root.Add<UIFlickModalAnimation>();
  modal.m_CanvasGroup = &group;
  view.m_FlickModalAnimation = &modal;

  view.m_CoverAnchor = &Area(page, "CoverAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  view.m_CardAnchor = &Area(page, "CardAnchor", eng::Anchor::TopLeft, {180, -300}, {250, 350}).transform();
  // Stands at the same spot as the card anchor, {180, -300} from the top left, so the figure and
  // the card face take the same place on the page.
  eng::PrefabNode figure = Area(page, "MinionFigure", eng::Anchor::TopLeft, {180, -300}, {300, 400});
  auto& minion = figure.Add<CardDetailMinionViewItem>();
  minion.m_Skeleton.m_SkeletonAnimation = &figure.Add<kit::skel::SkeletonGraphic>();
  view.m_MinionItem = &minion;

  eng::PrefabNode detail = Area(page, "DetailArea", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_DetailArea = DetailObject(detail);
  view.m_NameText = &Sized(Label(detail, "NameText", eng::Anchor::TopRight, {-200, -60}, {360, 40}), 28);
  eng::PrefabNode org = Area(detail, "OrgImage", eng::Anchor::TopRight, {-400, -110}, {40, 40});
  view.m_OrgImage.m_Image = &org.Add<eng::ui::Image>();
  view.m_OrgNameText = &Sized(Label(detail, "OrgNameText", eng::Anchor::TopRight, {-260, -110}, {200, 32}), 20);
  view.m_CardTypeText = &Sized(Label(detail, "CardTypeText", eng::Anchor::TopRight, {-100, -110}, {120, 32}), 20);
  eng::PrefabNode tribes = Area(detail, "TribeGroup", eng::Anchor::TopRight, {-200, -150}, {360, 32});
  view.m_TribeGroup = DetailObject(tribes);
  view.m_TribeText = &Sized(Label(tribes, "TribeText", eng::Anchor::StretchAll, {0, 0}, {0, 0}), 18);
  eng::PrefabNode rarity = Area(detail, "RarityItem", eng::Anchor::TopRight, {-40, -60}, {40, 40});
  auto& rare = rarity.Add<CardRarityViewItem>();
  rare.m_RareIcon.m_Image = &rarity.Add<eng::ui::Image>();
  view.m_RarityItem = &rare;
  // The skill rows stand one under another, from the top, down to the flavour text.
  eng::PrefabNode skills = Area(detail, "SkillAnchor", eng::Anchor::TopRight, {-190, -380}, {340, 400});
  auto& column = skills.Add<eng::ui::VerticalLayoutGroup>();
  // Keeps rows at their own height; forced expansion would spread a few rows over the whole 400 of
  // the column. With a spacing of 8, two rows of 48 take 104.
  column.childForceExpandHeight = false;
  column.spacing = 8;
  view.m_SkillAnchor = &skills.transform();
  view.m_NoSkillObject = DetailObject(Area(detail, "NoSkill", eng::Anchor::TopRight, {-200, -300}, {360, 40}));

  // Above the craft buttons, with its last row clear of them.
  eng::PrefabNode flavor = Area(detail, "FlavorContent", eng::Anchor::BottomCenter, {0, 300}, {680, 200});
  auto& content = flavor.Add<CardFlavorContentViewItem>();
  content.m_FlavorText = &Sized(Label(flavor, "FlavorText", eng::Anchor::TopCenter, {0, -30}, {660, 60}), 18);
  content.m_PackTitleText = &Sized(Label(flavor, "PackTitleText", eng::Anchor::MiddleLeft, {80, 0}, {140, 28}), 18);
  content.m_PackNameText = &Sized(Label(flavor, "PackNameText", eng::Anchor::MiddleLeft, {260, 0}, {220, 28}), 18);
  content.m_RarityText = &Sized(Label(flavor, "RarityText", eng::Anchor::MiddleRight, {-80, 0}, {140, 28}), 18);
  content.m_VoiceActorTitleText =
      &Sized(Label(flavor, "VoiceActorTitleText", eng::Anchor::BottomLeft, {80, 50}, {140, 28}), 18);
  content.m_VoiceActorNameText =
      &Sized(Label(flavor, "VoiceActorNameText", eng::Anchor::BottomLeft, {260, 50}, {220, 28}), 18);
  // Placed 30 below the voice actor row, at 20 instead of 50 from the bottom edge, which leaves 2
  // between rows 28 high. Changing either height or offset can make them overlap.
  content.m_IllustratorTitleText =
      &Sized(Label(flavor, "IllustratorTitleText", eng::Anchor::BottomLeft, {80, 20}, {140, 28}), 18);
  content.m_IllustratorNameText =
      &Sized(Label(flavor, "IllustratorNameText", eng::Anchor::BottomLeft, {260, 20}, {220, 28}), 18);
  eng::PrefabNode pack = Area(flavor, "PackIcon", eng::Anchor::MiddleLeft, {20, 0}, {32, 32});
  content.m_PackIcon.m_Image = &pack.Add<eng::ui::Image>();
  view.m_FlavorContent = &content;

  view.m_DustNumText = &Sized(Label(page, "DustNumText", eng::Anchor::TopLeft, {120, -40}, {160, 32}), 20);
  // Under the face, a row of three labelled buttons.
  view.m_ScaleButton = &layouts::StyleLabelledButton(
      Button(page, "ScaleButton", eng::Anchor::TopLeft, {300, -500}, {110, 56}, view, &CardDetailView::OnPressScale),
      "Card_ButtonScale");
  // The row's buttons stand at x 60, 180 and 300, so 120 apart; at a width of 110 that leaves 10
  // between neighbours.
  view.m_VoiceButton = &layouts::StyleLabelledButton(
      Button(page, "VoiceButton", eng::Anchor::TopLeft, {60, -500}, {110, 56}, view, &CardDetailView::OnPressVoice),
      "Card_ButtonVoice");
  layouts::StyleLabelledButton(
      Button(page, "MotionButton", eng::Anchor::TopLeft, {180, -500}, {110, 56}, view, &CardDetailView::OnPressMotion),
      "Card_ButtonMotion");

  eng::PrefabNode buttons = Area(page, "ButtonArea", eng::Anchor::BottomCenter, {0, 140}, {680, 100});
  view.m_ButtonArea = DetailObject(buttons);
  // The generate and search areas both stretch over the whole button area, so they overlap and are
  // meant to be shown one at a time.
  eng::PrefabNode generate = Area(buttons, "GenerateArea", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_GenerateArea = DetailObject(generate);
  // CreateChildren puts the craft part here and the disassemble part on the anchor opposite. In
  // the 680 wide area, offsets of 170 from each side put them 340 apart, leaving 20 between two
  // parts 320 wide.
  view.m_CraftAnchor = &Area(generate, "CraftAnchor", eng::Anchor::MiddleLeft, {170, 0}, {320, 100}).transform();
  view.m_DisassemblyAnchor =
      &Area(generate, "DisassemblyAnchor", eng::Anchor::MiddleRight, {-170, 0}, {320, 100}).transform();
  eng::PrefabNode search = Area(buttons, "SearchArea", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_SearchArea = DetailObject(search);
  layouts::StyleLabelledButton(
      Button(search, "SearchButton", eng::Anchor::MiddleCenter, {0, 0}, {320, 90}, view, &CardDetailView::OnPressSearch),
      "Common_Sarch");

  view.m_CloseButton = &layouts::StyleLabelledButton(Button(page, "CloseButton", eng::Anchor::BottomCenter, {0, 50},
                                                            {240, 72}, view, &CardDetailView::OnPressCloseButton),
                                                     "Common_Close");
  // The arrows to the list's card before and after this one, captioned with what they do.
  eng::PrefabNode left = Area(root, "LeftArrow", eng::Anchor::MiddleLeft, {40, 0}, {80, 100});
  // The arrow is a child of the root, not of the page, so the page's CanvasGroup has no effect on
  // it. The image gives the button a surface that can be pressed.
  left.Add<eng::ui::Image>();
  left.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &CardDetailView::OnPressLeftArrow);
  layouts::CaptionOn(left, "DeckEdit_PagePrev");
  view.m_LeftArrow = DetailObject(left);
  eng::PrefabNode right = Area(root, "RightArrow", eng::Anchor::MiddleRight, {-40, 0}, {80, 100});
  right.Add<eng::ui::Image>();
  right.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &CardDetailView::OnPressRightArrow);
  layouts::CaptionOn(right, "DeckEdit_PageNext");
  view.m_RightArrow = DetailObject(right);
}

// The preloaded skill blocks: an area the skill rows of one kind stack in.
void BuildSkillContent(eng::PrefabBuilder& b, const std::string& name) {
  eng::PrefabNode root = b.Root(name);
  // On the stretched axis the size is added to the parent's, so 0 means its full width; the height
  // is a fixed 48.
  root.Rect(eng::Anchor::StretchTop, {0, 0}, {0, 48});
}

}  // namespace

// Registers the templates under the same paths that Setup loads, so it has to run before the first
// detail is opened. A path already in the registry is left alone, which makes a repeated call
// harmless.
void RegisterCardDetailLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPartsPath(CardDetailPresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildCardDetail);
  for (const char* part : CardDetailPresenter::kSkillParts) {
    const std::string partPath = PathUtility::GetUIPrefabPartsPath(part);
    // Copied into a string that the lambda captures by value, since the builder runs after this
    // loop has ended.
    const std::string name = part;
    if (!registry.Contains(partPath))
      registry.Add(partPath, [name](eng::PrefabBuilder& b) { BuildSkillContent(b, name); });
  }
}

}  // namespace Vantor
