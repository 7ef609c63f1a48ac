#pragma once
// The card detail screen (Card_Detail): one card of a list, moved through by arrows and flicks, with the craft and
// disassemble parts in the deck card lists and the shared-deck search in its search place. It closes with
// UIAnswer::CardDetail for a search, with no answer otherwise.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedResource.h"
#include "cards/CardDetailViewModel.h"
#include "core/korvet/MaskFlag.h"
#include "features/deck/detail/CardDetailView.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class CardGeneratePresenter;
class CardDisassemblyPresenter;

enum class CardDetailFlag : uint32_t {
  None = 0,
  ChangeMinionMotion = 1,
  PlayVoice = 2,
  CardScaling = 4,
  CardSearch = 8,
  OnNext = 16,
  OnPrev = 32,
};
using CardDetailPresenterCardDetailFlag = Korvet::MaskFlag<CardDetailFlag>;

class CardDetailPresenter : public UIPresenter<CardDetailView> {
 public:
  enum class State : int32_t {
    WaitSelect = 0,
    ChangeMinionMotion = 1,
    PlayVoice = 2,
    ScalingCard = 3,
    Next = 4,
    Prev = 5
  };
  using Place = ConstDefines::CardDetailPlace;
  using ModelPtr = std::shared_ptr<CardDetailViewModel>;

  static constexpr const char* kViewAsset = "common_carddetail_flickhalfmodal";
  static constexpr const char* kSkillParts[] = {
      "common_carddetail_skillcontent_passive", "common_carddetail_skillcontent_active",
      "common_carddetail_skillcontent_unique", "common_carddetail_skillcontent_spell"};

  using UIPresenter::UIPresenter;

  // `models` empty: a single card. Otherwise `model` is one of its entries.
  virtual void Setup(Place place, ModelPtr model, std::vector<ModelPtr> models = {});
  void OnLoaded(CardDetailView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // Takes over a published model (the change notice).
  void OnChangeCardDetail(const ModelPtr& changed);

  // Opens the card detail over `opener`, whose select state goes to `back` once it has closed (at once when no
  // screen could be made, which gives null).
  static CardDetailPresenter* OpenFrom(UIPresenterBase& opener, int back, Place place, ModelPtr model,
                                       std::vector<ModelPtr> models);

  Place place = Place::HOME;
  ModelPtr model;
  std::vector<ModelPtr> models;
  int32_t cardIndex = 0;
  NodeRef<CardGeneratePresenter> cardGeneratePresenter;
  NodeRef<CardDisassemblyPresenter> cardDisassemblyPresenter;
  UIEvent::OnGenerateCard onGenerateCard;
  UIEvent::OnDisassemblyCard onDisassemblyCard;
  eng::ui::Event<ModelPtr> onChangeCard;
  std::map<std::string, std::unique_ptr<ManagedResource>> preloadResources;
  CardDetailPresenterCardDetailFlag cardDetailFlag;

 private:
  void SetupArrow();
  void EmptyFigure();
  void CreateChildren(CardDetailView& view);
  // One step of the move; true when it has ended.
  bool UpdateMove(SubState& move, UIEvent::FlickDirection direction);

  bool m_MoveStepDone = false;
};

// "common_carddetail_flickhalfmodal" and the four skill blocks under the UI parts path.
void RegisterCardDetailLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
