#pragma once
// The practice detail screen (UIType Practice_Detail): the opponent, the player and the chosen deck with its
// factions, counts and sleeve. Deck check opens the deck contents; decide records the deck and starts the
// practice battle.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "cards/DeckDetailWidgets.h"
#include "core/korvet/nsFlag.h"
#include "data/master/PracticeRecords.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "data/player/TPlayer.h"
#include "features/story/single/PracticeOpponent.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"

namespace Vantor::UI {

struct PracticeDetailViewModel {
  std::shared_ptr<PlayerData::TPlayer> player;
  std::shared_ptr<PlayerData::TDeck> useDeck;
  std::vector<std::shared_ptr<PlayerData::TDeckCard>> deckCardList;
  std::shared_ptr<MasterData::MPractice> opponent;
};

class PracticeDetailView : public eng::ComponentT<PracticeDetailView, AnimatorView> {
 public:
  // The pictures, one handle per anchor, made on first use.
  enum class Picture : int32_t { OpponentAvatar = 0, OpponentTitle, PlayerAvatar, PlayerTitle, DeckAvatar, Sleeve, Count };

  // Fills every part that is set, in the order opponent, player, deck, counts, card back.
  void Setup(std::shared_ptr<PracticeDetailViewModel> model);

  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressDeckCheck() { m_OnPressDeckCheck.Invoke(model && model->useDeck ? model->useDeck->id : 0); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  // The handle of a picture (null until first used).
  ManagedPrefab<eng::SceneObject>* picture(Picture which) const { return (*m_Pictures)[Index(which)].get(); }

  std::shared_ptr<PracticeDetailViewModel> model;
  eng::Ref<eng::ui::Text> m_OpponentName;
  eng::Ref<eng::ui::Text> m_PlayerName;
  eng::Ref<eng::ui::Text> m_DeckName;
  eng::Ref<eng::ui::Text> m_MisionNum;
  eng::Ref<eng::ui::Text> m_SpellNum;
  eng::Ref<eng::ui::Text> m_RelicNum;
  eng::Ref<eng::Transform> m_OpponentAvatarAnchor;
  eng::Ref<eng::Transform> m_OpponentTitleAnchor;
  eng::Ref<eng::Transform> m_PlayerAvatarAnchor;
  eng::Ref<eng::Transform> m_PlayerTitleAnchor;
  eng::Ref<eng::Transform> m_DeckAvatarAnchor;
  eng::Ref<eng::Transform> m_CardbackAnchor;
  eng::Ref<DeckDetailOrgViewItem> m_DeckOrg;
  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressDeckCheck m_OnPressDeckCheck;
  UIEvent::OnPressClose m_OnPressClose;

 private:
  static size_t Index(Picture which) { return static_cast<size_t>(which); }
  // Loads `path` into the picture's handle under `anchor`; nothing without the anchor.
  void Load(Picture which, const eng::Ref<eng::Transform>& anchor, const std::string& path);
  void SetupOpponent(const PracticeDetailViewModel& m);
  void SetupPlayer(const PracticeDetailViewModel& m);
  void SetupDeck(const PracticeDetailViewModel& m);
  void SetupCardback(const PracticeDetailViewModel& m);

  eng::Transient<std::array<std::unique_ptr<ManagedPrefab<eng::SceneObject>>, static_cast<size_t>(Picture::Count)>>
      m_Pictures;
};

class PracticeDetailPresenter : public UIPresenter<PracticeDetailView> {
 public:
  static constexpr const char* kViewAsset = "UIPracticeDetail";
  enum class Flag : int32_t { OnPressDecide = 0, OnPressDeckCheck = 1 };
  enum class State : int32_t { WaitSelect = 0, DeckCheck = 1, Battle = 2 };

  using UIPresenter::UIPresenter;

  // A deck that is no longer the player's closes the screen at once, with a warning line.
  void Setup(std::shared_ptr<PlayerData::TDeck> useDeck, std::shared_ptr<UIEvent::PracticeOpponent> selectOpponent);
  void OnLoaded(PracticeDetailView& view) override;
  void OnUpdateSelect(SubState& state) override;

  const std::shared_ptr<UIEvent::PracticeOpponent>& selectOpponent() const { return m_SelectOpponent; }

  Korvet::nsFlag<Flag> flags;
  std::shared_ptr<PlayerData::TDeck> useDeck;
  std::shared_ptr<PracticeDetailViewModel> model;

 private:
  void OpenDeckContents(SubState& state);
  void StartBattle(SubState& state);

  std::shared_ptr<UIEvent::PracticeOpponent> m_SelectOpponent;
  ScreenAnswer m_DeckContents;
};

}  // namespace Vantor::UI
