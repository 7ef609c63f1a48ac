#pragma once
// The in-battle card detail (Battle_CardDetailSimple): the faces of one or two cards, small at a side or
// large in the middle, a text box per skill with a short description and per effect acting on a unit, the
// range of a unit's passive skill lit on the field while it is open, and for a relic its tile marker and
// the lines from the relic down to its tile.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "battle/rules/SkillTarget.h"
#include "battle/screen/dialogs/BattleCardDetailModel.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace MasterData {
struct MCardSkill;
}

namespace Vantor {

class BattleCardDatailRelicLine;
class BattleMapManager;
class CardView;
class FieldPermanent;

class BattleCardDetailView : public eng::ComponentT<BattleCardDetailView, ViewBase> {
 public:
  using OnChangedValueDispParamToggle = eng::ui::Event<bool>;
  static constexpr const char* kViewAsset = "battle_carddetail";

  // Decoration by the kinds of face shown, and the background as asked.
  void Setup(const BattleCardDetailViewModel& viewModel);
  // Bound to the origin values toggle.
  void OnChangedDispParam(bool value) { m_OnChangedDispParamToggle.Invoke(value); }

  eng::Transform* yourAnchor() const { return m_YourAnchor.get(); }
  eng::Transform* opponentAnchor() const { return m_OpponentAnchor.get(); }
  eng::Transform* largeAnchor() const { return m_LargeAnchor.get(); }
  eng::Transform* skillAnchor() const { return m_SkillAnchor.get(); }
  eng::Transform* largeSkillAnchor() const { return m_LargeSkillAnchor.get(); }
  const std::vector<eng::Ref<eng::SceneObject>>& normalObjs() const { return m_NormalObjs; }
  const std::vector<eng::Ref<eng::SceneObject>>& largeObjs() const { return m_LargeObjs; }
  eng::SceneObject* background() const { return m_Background.get(); }
  OnChangedValueDispParamToggle& onChangedDispParamToggle() { return m_OnChangedDispParamToggle; }

  eng::Ref<eng::Transform> m_YourAnchor;
  eng::Ref<eng::Transform> m_OpponentAnchor;
  eng::Ref<eng::Transform> m_LargeAnchor;
  eng::Ref<eng::Transform> m_SkillAnchor;
  eng::Ref<eng::Transform> m_LargeSkillAnchor;
  std::vector<eng::Ref<eng::SceneObject>> m_NormalObjs;
  std::vector<eng::Ref<eng::SceneObject>> m_LargeObjs;
  eng::Ref<eng::SceneObject> m_Background;
  OnChangedValueDispParamToggle m_OnChangedDispParamToggle;
};

// One text box: a skill's name and description, or an effect line's title and text.
class BattleCardDetailSkillView : public eng::ComponentT<BattleCardDetailSkillView, UIBaseBehaviour> {
 public:
  static constexpr const char* kViewAsset = "battlesubtextbox";

  void Setup(const MasterData::MCardSkill& skill);
  void Setup(const std::string& title, const std::string& text);

  eng::ui::Text* skillName() const { return m_SkillName.get(); }
  eng::ui::Text* skillDescription() const { return m_SkillDescription.get(); }

  eng::Ref<eng::ui::Text> m_SkillName;
  eng::Ref<eng::ui::Text> m_SkillDescription;
};

class BattleCardDetailPresenter : public UIPresenter<BattleCardDetailView> {
 public:
  static constexpr const char* kRelicMarkerEnemy = "Relic_Detail_Tile_Enemy";
  static constexpr const char* kRelicMarkerPlayer = "Relic_Detail_Tile_Player";
  static constexpr float kRelicLineOffsets[4] = {0.0f, 0.5f, 1.0f, 1.5f};

  BattleCardDetailPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting);
  ~BattleCardDetailPresenter() override;

  // Keeps both, loads the view and opens without auto-run.
  void Setup(std::shared_ptr<BattleCardDetailViewModel> model, BattleMapManager* map);
  void OnLoaded(BattleCardDetailView& view) override;
  // The model at `index` shows that card (same uid and card id).
  bool IsCard(int32_t uid, int32_t cardId, int32_t index) const;
  // Raises the close event without an answer; the lit range goes back with it.
  void OnClose() override;
  void OnKill() override;

  const std::shared_ptr<BattleCardDetailViewModel>& viewModel() const { return m_ViewModel; }
  const std::vector<std::unique_ptr<ManagedCard>>& cardPrefabList() const { return m_CardPrefabList; }
  bool dispParamOrigin() const { return m_DispParamOrigin; }
  BattleMapManager* mapManager() const { return m_MapManager; }
  FieldPermanent* fieldPermanent() const { return m_FieldPermanent.get(); }
  eng::Transform* anchor() const { return m_Anchor.get(); }
  // The text boxes in the order they were asked for.
  const std::vector<std::unique_ptr<ManagedPrefab<BattleCardDetailSkillView>>>& textBoxes() const { return m_TextBoxes; }
  ManagedPrefab<>* relicMarker() const { return m_RelicMarker.get(); }
  const std::vector<NodeRef<BattleCardDatailRelicLine>>& relicLines() const { return m_RelicLines; }
  // The range lit on the field while the detail is open.
  const std::optional<SkillTarget>& targetRange() const { return m_TargetRange; }

 private:
  void CreateCard(BattleCardDetailView& view, BattleCardDetailType type, std::shared_ptr<const ICard> card,
                  const std::shared_ptr<BattleCardDetailModel>& model);
  void CreateSkill(BattleCardDetailView& view, BattleCardDetailType type, std::shared_ptr<MasterData::MCardSkill> skill);
  void CreateEffect(BattleCardDetailView& view, BattleCardDetailType type, const BattleCardBuffData& line);
  ManagedPrefab<BattleCardDetailSkillView>& NewTextBox(BattleCardDetailView& view, BattleCardDetailType type);
  std::vector<std::shared_ptr<MasterData::MCardSkill>> ShortSkills(const BattleCardDetailModel& model) const;
  void OnPressFace(const std::shared_ptr<BattleCardDetailModel>& model);
  void OnChangedDispParam(bool value);
  void SetupTargetRange();
  void EndTargetRange();
  void SetupRelicLine();

  std::shared_ptr<BattleCardDetailViewModel> m_ViewModel;
  std::vector<std::unique_ptr<ManagedCard>> m_CardPrefabList;
  bool m_DispParamOrigin = false;
  BattleMapManager* m_MapManager = nullptr;
  NodeRef<FieldPermanent> m_FieldPermanent;
  eng::Ref<eng::Transform> m_Anchor;
  std::vector<std::unique_ptr<ManagedPrefab<BattleCardDetailSkillView>>> m_TextBoxes;
  std::unique_ptr<ManagedPrefab<>> m_RelicMarker;
  std::vector<NodeRef<BattleCardDatailRelicLine>> m_RelicLines;
  std::optional<SkillTarget> m_TargetRange;
};

// The detail's view assets: the panel, the text box, the two relic markers and the four line and circle
// effects.
void RegisterBattleCardDetailLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
