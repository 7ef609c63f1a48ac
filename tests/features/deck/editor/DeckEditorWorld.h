#pragma once
// The deck editor views' tests: the card list world with the deck size 40, a stand-in editor screen (UIType 79)
// over the editor view that answers the add check, items over cards made on the spot, a UI camera over a
// tagged collider, and a driver of the cells' drag gestures.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "core/app/SharedObject.h"
#include "features/deck/card/CardListWorld.h"
#include "features/deck/editor/DeckEditCardListPresenter.h"
#include "features/deck/editor/DeckEditView.h"
#include "features/deck/editor/DeckEditViewModel.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/ui/Camera.h"
#include "ui/screens/UICamera.h"

namespace Vantor::EditorTests {

using namespace CardListTests;
using Item = std::shared_ptr<DeckEditCardViewItemData>;
using ItemState = DeckEditCardViewItemData::State;
using EditPlace = ConstDefines::CardDetailPlace;

// The editor screen as far as its cells and pages need it.
class FakeDeckEditPresenter : public UIPresenter<DeckEditView>, public IDeckEditPresenter {
 public:
  using UIPresenter::UIPresenter;
  void Setup() {
    LoadViewAsync(PathUtility::GetUIPrefabPath("UIDeck_Edit"));
    Open(false);
  }
  bool CanAddDeckCard(int32_t cardId) override {
    asked.push_back(cardId);
    return allowAdd;
  }
  bool allowAdd = true;
  std::vector<int32_t> asked;
};

// A minion of the given faction whose basic card is `basic` (itself when 0).
inline std::shared_ptr<MasterData::MCard> EditCard(int32_t id, int32_t basic = 0, int32_t org = 1, int32_t cost = 1) {
  auto card = std::make_shared<MasterData::MCard>(ListCard(id, "card" + std::to_string(id), org, 1, cost, 1, 1, id));
  card->basic_m_card_id = basic ? basic : id;
  return card;
}

inline Item EditItem(int32_t id, EditPlace place, int32_t num, int32_t settingNum = 0, int32_t sameCardNum = 0,
                     ItemState state = ItemState::SelectOff, bool banned = false, bool notOrg = false) {
  const bool inDeck = place == EditPlace::DECK_EDIT_INDECK;
  return std::make_shared<DeckEditCardViewItemData>(
      inDeck ? ConstDefines::CardDisplayType::Type_05 : ConstDefines::CardDisplayType::Type_04, place, state, num,
      settingNum, sameCardNum, DeckCardViewModel::Build(EditCard(id), 0, false), 0, banned, notOrg);
}

// A model with `n` distinct deck cards (ids 1000 on) and the given counters.
inline std::shared_ptr<DeckEditViewModel> EditModel(int32_t n, int32_t cardNum, int32_t currentPage = 1,
                                                    int32_t pageMax = 1) {
  auto model = std::make_shared<DeckEditViewModel>();
  for (int32_t i = 0; i < n; ++i) model->deckListItems.push_back(EditItem(1000 + i, EditPlace::DECK_EDIT_INDECK, 1, 1, 1));
  model->cardNum = cardNum;
  model->currentPage = currentPage;
  model->pageMax = pageMax;
  model->deckName = "Deck";
  return model;
}

struct EditorWorld : ListWorld {
  EditorWorld() {
    auto constants = std::make_shared<ServerConstDefine>();
    constants->max_deck_card = 40;
    constants->max_same_card = 3;
    constants->max_card_possessed = 9;
    constants->max_deck_build_card = 50;
    vm->httpManager->SetServerConstDefine(constants);
    UIPresenterFactory::Register<FakeDeckEditPresenter>(UIType::Deck_Edit);
  }
  ~EditorWorld() { SharedObject::uiCamera = nullptr; }

  FakeDeckEditPresenter& OpenEditor() {
    auto* made = dynamic_cast<FakeDeckEditPresenter*>(controller->Create(UIType::Deck_Edit, false));
    EXPECT_TRUE(made);
    editor = made;
    made->Setup();
    EXPECT_TRUE(UntilSelect(*made, 300));
    return *made;
  }
  DeckEditView& View() { return *editor->view(); }

  // A page of these items on the editor's card list anchor.
  DeckEditCardListPresenter& OpenPage(DeckEditItems items) {
    auto model = std::make_shared<DeckEditCardListViewModel>();
    model->cardViewItemData = std::move(items);
    auto* page = dynamic_cast<DeckEditCardListPresenter*>(controller->CreateChild(
        static_cast<IUIPresenter&>(*editor), UIType::Deck_Edit_CardList, View().m_CardListAnchor.get()));
    EXPECT_TRUE(page);
    page->Setup(editor.get(), model);
    return *page;
  }
  static bool PageSettled(DeckEditCardListPresenter& page) { return !page.IsWait(); }

  // A bare card list cell under the owner node.
  DeckEditCardView& ListCell() {
    eng::SceneObject& made = eng::Instantiate(*registry().Get(PathUtility::GetUIPrefabPath(DeckEditCardPresenter::kViewAsset)),
                                              &holder->transform());
    return *made.GetComponent<DeckEditCardView>();
  }
  bool UntilFace(DeckEditCardView& cell) {
    eng::Ref<DeckEditCardView> ref(&cell);
    return host.RunUntil([ref] { return ref && ref->cardView() != nullptr; }, 300);
  }

  // An orthographic UI camera at z -100 and a collider tagged as the deck area around the world origin.
  void DeckAreaUnderCamera() {
    eng::SceneObject& cam = eng::CreateObject("UICamera");
    cam.transform().SetPosition({0, 0, -100});
    camera = &cam.AddComponent<eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 360;
    SharedObject::uiCamera = &cam.AddComponent<UICamera>();
    eng::SceneObject& area = eng::CreateObject("DeckArea");
    area.layer = eng::physics::LayerMask::NameToLayer("UI");
    area.tag = DeckEditCardView::kDeckAreaTag;
    area.AddComponent<eng::physics::BoxCollider>().size = {200, 200, 1};
  }
  eng::Vector2 Screen(eng::Vector3 world) const {
    const eng::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // Drives the cell's drag gesture: press at `from`, a first step to `start`, a move to `over`, release there.
  static void Drag(DeckEditCardView& cell, eng::Vector2 from, eng::Vector2 start, eng::Vector2 over, bool release = true) {
    auto* gesture = cell.GetComponent<kit::gesture::TransformGesture>();
    ASSERT_TRUE(gesture);
    eng::Touch t;
    t.position = from;
    t.pressPosition = from;
    gesture->PointerPressed(t, 0);
    t.position = start;
    gesture->PointerMoved(t, 0.02);
    t.position = over;
    gesture->PointerMoved(t, 0.04);
    if (release) gesture->PointerReleased(t, false, 0.06);
  }

  NodeRef<FakeDeckEditPresenter> editor;
  eng::Camera* camera = nullptr;
};

inline bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->activeSelf(); }

}  // namespace Vantor::EditorTests
