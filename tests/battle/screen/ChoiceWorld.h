#pragma once
// The battle screen's world for the card choice dialogs: the card world with a card action manager over
// the HUD, card objects for the dialogs to move, and a master with
//   skills 300 "Trigger text" and 301 "Asked text"; cards 70 "Seer" (skill 300) and 71 "Wisp";
// and the texts of the select-a-card dialog.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/SelectCardData.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/dialogs/BattleCardChoice.h"
#include "platform/engine/core/RectTransform.h"
#include "core/screen/IUIPresenter.h"
#include "ui/screens/UIController.h"
#include "CardWorld.h"

namespace Vantor::Tests {

constexpr int32_t kChoiceSeerId = 70;
constexpr int32_t kWispId = 71;

// A card choice of the server as the battle flow reads it; the tests set its values.
inline std::shared_ptr<ISelectCard> MakeChoice() {
  return std::make_shared<Command::Default::SelectCardData>(BattleJsonValue::parse(R"({"f":0,"o":false,"c":[]})"));
}

struct ChoiceWorld : CardWorld {
  ChoiceWorld() {
    Json doc = LoadMiniMaster();
    doc["m_card_list"].push_back({{"i", kTotemId}, {"n", "Totem"}, {"c", 3}, {"co", 2}});
    doc["m_card_list"].push_back({{"i", kChoiceSeerId}, {"n", "Seer"}, {"c", 1}, {"co", 2}, {"s1", 300}});
    doc["m_card_list"].push_back({{"i", kWispId}, {"n", "Wisp"}, {"c", 1}, {"co", 1}});
    doc["m_card_skill_list"].push_back({{"i", 300}, {"n", "Trigger"}, {"d", "Trigger text"}});
    doc["m_card_skill_list"].push_back({{"i", 301}, {"n", "Asked"}, {"d", "Asked text"}});
    doc["m_sleeve_list"] = Json::array({Json{{"i", 1}, {"a", 1}}, Json{{"i", 5}, {"a", 7}}});
    MasterDataManager::SetMasterDataSet(ReadySet(doc));
    texts->texts["Battle_SelectCard"] = "Choose a card";
    texts->texts["Battle_SelectCardZero"] = "No cards";
    actions = MakeNode<BattleCardActionManager>(*vm, &vm->transform());
    actions->Setup(&data, nullptr, manager.get(), &hud(), nullptr, nullptr);
    battle.cardActionManager = actions.get();
  }
  ~ChoiceWorld() {
    if (actions) actions->Kill();
  }

  // n card objects (uids 100, 101 ...) under the battle UI anchor, paired with their controls.
  std::vector<BattleCardControllPtr> Cards(int n) {
    std::vector<BattleCardControllPtr> cards;
    for (int i = 0; i < n; ++i) {
      BattleCard* card = Made(Request(100 + i));
      EXPECT_NE(card, nullptr);
      if (!card) continue;
      auto control = std::make_shared<BattleCardControll>();
      control->card = card;
      control->data = card->GetBattleCardData();
      cards.push_back(control);
    }
    return cards;
  }

  // A child dialog of the HUD made by the screen factory.
  template <class T>
  T* Child(UIType type, eng::Transform* anchor) {
    return dynamic_cast<T*>(controller->CreateChild(static_cast<IUIPresenter&>(hud()), type, anchor));
  }

  // A whole drag of the card's face released over the area ("Keep", "Change", or none for elsewhere): it
  // leaves the areas it is not released over and enters the one it is; after the release it leaves that.
  static void DragTo(BattleCard& card, const char* area) {
    BattleCardFacade& face = *card.view();
    const std::string target = area ? area : "";
    face.OnTransformStart(nullptr);
    for (const char* other : {"Keep", "Change"})
      if (target != other) face.onDropEvent().Invoke(other, DragAndDropState::Exit);
    if (area) face.onDropEvent().Invoke(area, DragAndDropState::Enter);
    face.OnTransform(nullptr);
    face.OnTransformComplete(nullptr);
    if (area) face.onDropEvent().Invoke(area, DragAndDropState::Exit);
  }

  // The uids of the cards of an answer, in its order.
  static std::vector<int32_t> Uids(const UIAnswerPtr& answer) {
    std::vector<int32_t> uids;
    if (auto cards = std::dynamic_pointer_cast<UIAnswer::SelectMulliganCards>(answer))
      for (const auto& control : cards->selected) uids.push_back(control && control->card ? control->card->GetUID() : -1);
    return uids;
  }

  NodeRef<BattleCardActionManager> actions;

  // The active parts below `view` (card objects aside) that reach past its left or right edge: the portrait
  // canvas is matched on its width, so whatever passes it is off the screen on every device.
  static std::vector<std::string> OutsideTheWidth(eng::SceneObject& view) {
    const auto screen = view.rectTransform()->GetWorldCorners();
    std::vector<std::string> out;
    std::function<void(eng::SceneObject&)> walk = [&](eng::SceneObject& object) {
      for (const std::unique_ptr<eng::SceneObject>& child : object.children()) {
        if (!child->activeInHierarchy() || child->GetComponent<BattleCardFacade>()) continue;
        if (eng::RectTransform* rect = child->rectTransform()) {
          const auto corners = rect->GetWorldCorners();
          if (corners[0].x < screen[0].x - 0.01f || corners[2].x > screen[2].x + 0.01f) out.push_back(child->name());
        }
        walk(*child);
      }
    };
    walk(view);
    return out;
  }
};

}  // namespace Vantor::Tests
