#pragma once
// A card object of the battle screen (in a hand, or moved by the card actions): a behaviour-tree node under
// the card manager. It loads its view from the create request, keeps its card data, and in its hand keeps
// its face on the slot the hand's fan gives it.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "battle/flow/HandCardData.h"
#include "battle/rules/BattleCardData.h"
#include "battle/screen/BattleCardCreateRequest.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class BattleCardFacade;
class BattleCardManager;
class BattleHandPresenter;

struct BattleCardParam {
  std::shared_ptr<BattleCardData> card;
  bool isOpponent = false;
  int32_t sleeveId = 0;
};

class BattleCard : public NUIBehaviour {
 public:
  // RemoteByGame: moved by the game; RemoteByUser: dragged; InHand: in its hand slot (sub-state 0 moving
  // there, 1 resting); WaitConnection: play sent, waiting for the server.
  enum class State : int32_t { RemoteByGame = 0, RemoteByUser = 1, InHand = 2, OnAnchor = 3, WaitConnection = 4 };
  enum class Flag : uint32_t {
    None = 0,
    NotOperated = 1,
    Hide = 2,
    InsideSpellArea = 4,
    Keep = 8,
    InsideKeepArea = 16,
    InsideChangeArea = 32,
  };

  // The manager is the parent when the card is made under one.
  BattleCard(IBehaviour* parent, eng::Transform* transform);
  ~BattleCard() override;

  // Keeps the request's card, side and sleeve and starts loading the card view asset.
  void Setup(const BattleCardCreateRequest& request);
  // The view is in, and this node's, the view's and (when there is one) the face's resources are loaded.
  bool IsSetupDone();

  const std::shared_ptr<BattleCardData>& GetBattleCardData() const { return param.card; }
  // The card's name; "UnknownCard" without card data or a master name.
  std::string GetName() const;
  // The card data's uid; 0 without card data.
  int32_t GetUID() const { return param.card ? param.card->uid() : 0; }
  int32_t GetId() const { return param.card ? param.card->GetId() : 0; }
  int32_t GetCost() const { return param.card ? param.card->GetCost() : 0; }
  bool IsOpponent() const { return param.isOpponent; }

  // Remembers the hand and enters InHand, where the card moves to its slot.
  void OnHand(BattleHandPresenter* hand);
  // Resting in its hand slot.
  bool InHand();
  // Stops the hand tween, clears the face's marks and revealed mark and the drop state, enters the state.
  virtual void ChangeState(State state);
  // A refused or dropped play goes back into the hand.
  virtual void PlayCancel() { ChangeState(State::InHand); }
  // The card data takes the hand record and the face is redrawn.
  void UpdateHandCardData(const HandCardData& record);
  void UpdateBattleCardData(std::shared_ptr<BattleCardData> data) { param.card = std::move(data); }

  State cardState() const;
  BattleCardManager* manager() const { return m_Manager.get(); }
  BattleHandPresenter* hand() const;
  // The card's view, none until it has loaded.
  BattleCardFacade* view() const;
  // The loaded view joins the card's subtree, so its marks follow the card's frames.
  void SetView(BattleCardFacade& view);

  void OnUpdateState() override;
  // Leaves the manager and the hand, stops the tween, drops the references.
  void OnKill() override;

  BattleCardParam param;
  Korvet::MaskFlag<Flag> flags;
  // The slot and hand size the last hand tween aimed at.
  int32_t handIndex = -1;
  int32_t handNum = -1;
  // Unit direction of the card's place on the hand ellipse.
  eng::Vector2 cardAngle;
  tw::Sequence handSequence;

 private:
  ManagedPrefab<BattleCardFacade>& viewHandle();
  void OnViewLoaded(const BattleCardCreateRequest& request);
  void UpdateInHand();
  void StartHandLayout(int32_t index, int32_t count);
  bool OwnSideActive() const;

  NodeRef<BattleCardManager> m_Manager;
  NodeRef<BattleHandPresenter> m_Hand;
  std::unique_ptr<ManagedPrefab<BattleCardFacade>> m_ViewHandle;
  eng::Ref<BattleCardFacade> m_View;
};

}  // namespace Vantor
