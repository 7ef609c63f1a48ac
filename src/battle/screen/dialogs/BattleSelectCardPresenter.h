#pragma once
// The select-a-card dialog (Battle_SelectCard): the offered cards of a skill's card choice (from the
// cemetery or elsewhere) as tappable card objects; the card released last is the choice, the decide button
// or the end of the turn answers the battle server with it, and the dialog closes.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedCard.h"
#include "battle/rules/SelectCardData.h"
#include "cards/CardView.h"
#include "core/tree/UIBaseBehaviour.h"
#include "data/master/MCard.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"

namespace Vantor {

class BattleController;
class CardView;

// One offered card: its face, an icon of where it comes from and a label of whose it is.
class BattleSelectCard : public eng::ComponentT<BattleSelectCard, UIBaseBehaviour> {
 public:
  static constexpr const char* kAsset = "battle_selectcard";
  static constexpr const char* kIconAtlas = "Atlas/UICommon/UICommon";
  // The sprite of each source that has an icon.
  static const std::map<SelectCardFrom, std::string>& iconImages();

  // Attaches under `parent`, keeps the card, subscribes to the gestures and starts loading the face.
  void Setup(IBehaviour* parent, std::shared_ptr<const MasterData::MCard> card);
  void SetEvent();
  void OnPressed(kit::gesture::Gesture& sender, const kit::gesture::GestureEventArgs& args);
  void OnReleased(kit::gesture::Gesture& sender, const kit::gesture::GestureEventArgs& args);
  void SetCardType(bool isOpponent, SelectCardFrom cardFrom);
  // The chosen card is not marked.
  void Selected(bool /*isSelected*/) {}

  int32_t cardID() const { return mCard ? mCard->id : 0; }
  eng::Transform* cardAnchor() const { return m_CardAnchor.get(); }
  ManagedAtlasSprite& placeIcon() { return m_placeIcon; }
  CardView* cardView() const { return m_CardView.get(); }

  eng::Ref<eng::Transform> m_CardAnchor;
  ManagedAtlasSprite m_placeIcon;
  eng::Ref<eng::SceneObject> playerText;
  eng::Ref<eng::SceneObject> enemyText;
  std::function<void(int32_t)> OnSelectedCardCallback;
  std::shared_ptr<const MasterData::MCard> mCard;
  eng::Ref<kit::gesture::PressGesture> pressGesture;
  eng::Ref<kit::gesture::ReleaseGesture> releaseGesture;

 private:
  eng::Transient<std::unique_ptr<ManagedCard>> m_CardPrefab;
  eng::Ref<CardView> m_CardView;
};

class BattleSelectCardView : public eng::ComponentT<BattleSelectCardView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "battle_uiselectcard";

  // The title; for an empty list also the shown notice.
  void Setup(int32_t listCount);
  // Bound to the decide button.
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  // Destroys every object under the content anchor.
  void RemoveCardAll();

  eng::Transform* contentAnchor() const { return m_ContentAnchor.get(); }
  eng::ui::Event<>& onPressDecide() { return m_OnPressDecide; }

  eng::Ref<eng::ui::Text> titleText;
  eng::Ref<eng::ui::Text> listMessageText;
  eng::Ref<eng::Transform> m_ContentAnchor;

 private:
  eng::ui::Event<> m_OnPressDecide;
};

class BattleSelectCardPresenter : public UIPresenter<BattleSelectCardView> {
 public:
  using UIPresenter::UIPresenter;

  // Keeps both, loads the view and opens without auto-run.
  void Setup(BattleController* battleController, std::shared_ptr<ISelectCard> choice);
  void OnLoaded(BattleSelectCardView& view) override;
  // Loads one card object under `parent`; `onMade` gets its component once it is in (at once when the
  // asset is resident). `uid` is not used.
  void CreateSelectCard(int32_t uid, std::shared_ptr<const MasterData::MCard> mCard, eng::Transform* parent,
                        std::function<void(BattleSelectCard&)> onMade);
  void OnSelectedCard(int32_t cardID);
  // Answers the server with the choice (once) and closes.
  void Send();

  BattleController* controller = nullptr;
  std::shared_ptr<ISelectCard> selectCard;
  std::vector<int32_t> selectedCardIDList;
  std::vector<eng::Ref<BattleSelectCard>> cardList;

 private:
  BattleSelectCard* FindCard(int32_t cardID) const;

  std::vector<std::unique_ptr<ManagedPrefab<BattleSelectCard>>> m_CardHandles;
  bool m_Sent = false;
};

}  // namespace Vantor
