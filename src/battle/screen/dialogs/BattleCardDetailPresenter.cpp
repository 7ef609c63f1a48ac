/*
 * Shows the card detail and gives back the range it lit on the field when it closes or is killed.
 * Setup stores the view model and starts the load; OnLoaded then creates the faces and text boxes
 * and, if the first model has a unit, the passive range and relic lines. Faces, boxes and the
 * relic marker load on their own, so their callbacks hold a NodeRef to the presenter and test it
 * before touching a handle it owns. A lit range is remembered in m_TargetRange until
 * EndTargetRange sends the matching end event.
 */
#include "battle/screen/dialogs/BattleCardDetailPresenter.h"

#include <algorithm>
#include <utility>

#include "assets/PathUtility.h"
#include "battle/rules/BattleCardData.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/TargetSelectInfo.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/RericTile.h"
#include "battle/screen/dialogs/BattleCardDatailRelicLine.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "cards/ICardExtension.h"
#include "core/app/SharedObject.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/core/Transform.h"
#include "ui/screens/UICamera.h"

namespace Vantor {

namespace {

bool DetailShowsSmallFace(const BattleCardDetailViewModel& viewModel) {
  return std::any_of(viewModel.models.begin(), viewModel.models.end(), [](const auto& m) {
    return m && (m->type == BattleCardDetailType::FieldYour || m->type == BattleCardDetailType::FieldEnemy);
  });
}

bool DetailShowsLargeFace(const BattleCardDetailViewModel& viewModel) {
  return std::any_of(viewModel.models.begin(), viewModel.models.end(),
                     [](const auto& m) { return m && m->type == BattleCardDetailType::Used; });
}

void DetailShowAll(const std::vector<eng::Ref<eng::SceneObject>>& objects, bool shown) {
  for (const auto& object : objects)
    if (eng::SceneObject* o = object.get()) o->SetActive(shown);
}

// Skill texts come from the master data: shown as they are written, never read as formats.
void DetailSetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (eng::ui::Text* t = text.get()) t->SetText(value);
}

BattleUIPresenter* DetailHud(IBehaviour* parent) { return dynamic_cast<BattleUIPresenter*>(parent); }

// A value outside the three cases gets the hand card size, and CreateCard gives it no anchor, so a
// new type needs a choice in both places.
ConstDefines::CardDisplayType DetailFaceSize(BattleCardDetailType type) {
  switch (type) {
    case BattleCardDetailType::Used:
      return BattleCardSettings::Size::handDetailCard;
    case BattleCardDetailType::FieldYour:
    case BattleCardDetailType::FieldEnemy:
      return BattleCardSettings::Size::fieldDetailCard;
  }
  return BattleCardSettings::Size::handCard;
}

}  // namespace

// ---- views

void BattleCardDetailView::Setup(const BattleCardDetailViewModel& viewModel) {
  if (!m_NormalObjs.empty()) DetailShowAll(m_NormalObjs, DetailShowsSmallFace(viewModel));
  if (!m_LargeObjs.empty()) DetailShowAll(m_LargeObjs, DetailShowsLargeFace(viewModel));
  if (eng::SceneObject* bg = m_Background.get()) bg->SetActive(viewModel.IsBackgroundActive);
}

void BattleCardDetailSkillView::Setup(const MasterData::MCardSkill& skill) {
  Setup(skill.name.value_or(""), skill.description.value_or(""));
}

void BattleCardDetailSkillView::Setup(const std::string& title, const std::string& text) {
  DetailSetText(m_SkillName, title);
  DetailSetText(m_SkillDescription, text);
}

// ---- presenter

BattleCardDetailPresenter::BattleCardDetailPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting)
    : UIPresenter(parent, transform, std::move(setting)) {}

BattleCardDetailPresenter::~BattleCardDetailPresenter() = default;

void BattleCardDetailPresenter::Setup(std::shared_ptr<BattleCardDetailViewModel> model, BattleMapManager* map) {
  // Both values are stored before the load starts, because OnLoaded reads the view model and
  // SetupTargetRange the map. With a null model the view is still loaded and opened, but OnLoaded
  // fills nothing.
  m_ViewModel = std::move(model);
  m_MapManager = map;
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleCardDetailView::kViewAsset));
  Open(false);
}

bool BattleCardDetailPresenter::IsCard(int32_t uid, int32_t cardId, int32_t index) const {
  if (!m_ViewModel || index < 0 || index >= static_cast<int32_t>(m_ViewModel->models.size())) return false;
  const BattleCardDetailModel* model = m_ViewModel->models[static_cast<size_t>(index)].get();
  return model && model->uid == uid && model->CardId() == cardId;
}

void BattleCardDetailPresenter::OnLoaded(BattleCardDetailView& view) {
  if (!m_ViewModel) return;
  view.Setup(*m_ViewModel);
  const BattleCardDetailModel* first = m_ViewModel->First();
  // Has to come before the loop, as ShortSkills reads m_FieldPermanent to choose between the
  // unit's skills and the card's. Only the first model counts: a unit in the second lights no
  // range and draws no relic lines.
  m_FieldPermanent = first ? first->fieldPermanent : NodeRef<FieldPermanent>();
  for (const std::shared_ptr<BattleCardDetailModel>& model : m_ViewModel->models) {
    if (!model) continue;
    CreateCard(view, model->type, model->mcard, model);
    for (const auto& skill : ShortSkills(*model)) CreateSkill(view, model->type, skill);
    if (model->buffData)
      for (const BattleCardBuffData& line : *model->buffData) CreateEffect(view, model->type, line);
  }
  NodeRef<BattleCardDetailPresenter> self(this);
  view.onChangedDispParamToggle().AddListener([self](bool value) {
    if (self) self->OnChangedDispParam(value);
  });
  // Runs after the loop because SetupRelicLine hands its lines m_Anchor, which CreateCard sets.
  if (FieldPermanent* unit = m_FieldPermanent.get()) {
    SetupTargetRange();
    if (ICardExtension::IsRelic(unit->AsCard())) SetupRelicLine();
  }
}

std::vector<std::shared_ptr<MasterData::MCardSkill>> BattleCardDetailPresenter::ShortSkills(
    const BattleCardDetailModel& model) const {
  std::vector<std::shared_ptr<MasterData::MCardSkill>> kept;
  const auto master = MasterDataManager::MasterDataSet();
  if (!master) return kept;
  // An id without a master record is dropped, as is a hidden skill, whose effects BuildBuffData
  // lists as lines instead.
  auto keep = [&kept, &master](int32_t id) {
    std::shared_ptr<MasterData::MCardSkill> skill = master->GetCardSkill(id);
    if (skill && skill->enable_short_description && !skill->hidden) kept.push_back(std::move(skill));
  };
  // The first model's unit decides, as it is the one whose effects are listed.
  const FieldObject* record = m_FieldPermanent && m_ViewModel->First() ? m_ViewModel->First()->fieldObject.get() : nullptr;
  // The card's own skills count only when the unit is gone, has no record or has no affected
  // skills. Once the record has an entry they are not read: a card with two short skills whose
  // record holds just one hidden skill gets no box.
  if (!record || !record->AffectedSkills || record->AffectedSkills->empty()) {
    if (model.mcard)
      for (int32_t id : ICardExtension::GetSkills(*model.mcard)) keep(id);
    return kept;
  }
  for (const auto& affected : *record->AffectedSkills)
    if (affected) keep(affected->SkillId);
  return kept;
}

void BattleCardDetailPresenter::CreateCard(BattleCardDetailView& view, BattleCardDetailType type,
                                           std::shared_ptr<const ICard> card,
                                           const std::shared_ptr<BattleCardDetailModel>& model) {
  eng::Transform* under = type == BattleCardDetailType::FieldEnemy  ? view.opponentAnchor()
                          : type == BattleCardDetailType::FieldYour ? view.yourAnchor()
                          : type == BattleCardDetailType::Used      ? view.largeAnchor()
                                                                    : nullptr;
  // Overwritten for each model, so with two models SetupRelicLine uses the anchor of the last.
  m_Anchor = under;
  // A large face starts with the printed values.
  if (type == BattleCardDetailType::Used) m_DispParamOrigin = true;
  CardViewModel face;
  face.card = card;
  face.size = DetailFaceSize(type);
  face.ignoreCardBack = true;
  face.dispOrigin = m_DispParamOrigin;
  // Stored even when there is no card, so the list keeps one entry per model shown. Through the
  // unique_ptr the ManagedCard stays at its address when the vector grows, which the raw `handle`
  // in the callback depends on.
  m_CardPrefabList.push_back(std::make_unique<ManagedCard>(this, false, under));
  ManagedCard* handle = m_CardPrefabList.back().get();
  if (!card) return;
  NodeRef<BattleCardDetailPresenter> self(this);
  handle->LoadAsync(*this, card, [self, handle, face, model]() mutable {
    BattleCardDetailPresenter* detail = self.get();
    CardView* cardView = detail ? handle->entity() : nullptr;
    if (!cardView) return;
    // Read again because the toggle may have moved during the load. OnChangedDispParam passes over
    // faces still loading, so without this line such a face would come up with the old choice.
    face.dispOrigin = detail->m_DispParamOrigin;
    cardView->Setup(ConstDefines::CardDetailPlace::BATTLE, face);
    cardView->onPressCard().AddListener([self, model](CardDetailViewModel&) {
      if (self) self->OnPressFace(model);
    });
  });
}

// The returned reference stays good as more boxes are added, because the vector holds pointers and
// only those move. CreateSkill and CreateEffect rely on this when they keep the address for their
// callbacks.
ManagedPrefab<BattleCardDetailSkillView>& BattleCardDetailPresenter::NewTextBox(BattleCardDetailView& view,
                                                                               BattleCardDetailType type) {
  eng::Transform* under = type == BattleCardDetailType::Used ? view.largeSkillAnchor() : view.skillAnchor();
  m_TextBoxes.push_back(std::make_unique<ManagedPrefab<BattleCardDetailSkillView>>(this, false, under));
  return *m_TextBoxes.back();
}

void BattleCardDetailPresenter::CreateSkill(BattleCardDetailView& view, BattleCardDetailType type,
                                            std::shared_ptr<MasterData::MCardSkill> skill) {
  ManagedPrefab<BattleCardDetailSkillView>& box = NewTextBox(view, type);
  ManagedPrefab<BattleCardDetailSkillView>* held = &box;
  NodeRef<BattleCardDetailPresenter> self(this);
  box.LoadAsync(*this, PathUtility::GetUIPrefabPath(BattleCardDetailSkillView::kViewAsset), [self, held, skill] {
    if (!self || !skill) return;
    if (BattleCardDetailSkillView* text = held->entity()) text->Setup(*skill);
  });
}

void BattleCardDetailPresenter::CreateEffect(BattleCardDetailView& view, BattleCardDetailType type,
                                             const BattleCardBuffData& line) {
  ManagedPrefab<BattleCardDetailSkillView>& box = NewTextBox(view, type);
  ManagedPrefab<BattleCardDetailSkillView>* held = &box;
  NodeRef<BattleCardDetailPresenter> self(this);
  // The line is copied into the callback, as the load may finish after the model holding the
  // original has gone.
  box.LoadAsync(*this, PathUtility::GetUIPrefabPath(BattleCardDetailSkillView::kViewAsset), [self, held, line] {
    if (!self) return;
    if (BattleCardDetailSkillView* text = held->entity()) text->Setup(line.title, line.text);
  });
}

void BattleCardDetailPresenter::OnPressFace(const std::shared_ptr<BattleCardDetailModel>& model) {
  if (BattleCardDetailView* v = view()) v->PlaySE(BattleCardSettings::SE::press);
  BattleUIPresenter* hud = DetailHud(parent());
  if (!hud || !model) return;
  if (model->type == BattleCardDetailType::Used) {
    hud->CloseCardDetail();
    return;
  }
  // The model is shared, so the view model this detail holds sees the change too. The same model
  // is then opened alone as a large face, and a press on that one takes the branch above: a small
  // face grows on the first press and closes on the second.
  model->type = BattleCardDetailType::Used;
  hud->OpenCardDetail(BattleCardDetailViewModel::Build(model, false), true);
}

void BattleCardDetailPresenter::OnChangedDispParam(bool value) {
  // Stored before the walk, so a face that finishes loading later picks up the new choice in its
  // own callback.
  m_DispParamOrigin = value;
  for (const std::unique_ptr<ManagedCard>& handle : m_CardPrefabList) {
    if (!handle || !handle->IsLoadingDone()) continue;
    CardView* face = handle->entity();
    if (!face) break;
    CardViewModel model = face->model();
    model.dispOrigin = value;
    face->Setup(face->place(), model);
  }
}

namespace {

std::shared_ptr<CardSkill> DetailPassiveOf(FieldPermanent* unit) {
  std::shared_ptr<BattleCardData> data = unit ? unit->GetBattleCardData() : nullptr;
  return data ? data->FindPassiveSkill() : nullptr;
}

// The target rules of the skill's effects.
std::vector<TargetSelectInfo> DetailRulesOf(const std::shared_ptr<CardSkill>& passive) {
  const auto master = MasterDataManager::MasterDataSet();
  if (!master || !passive || !passive->skill) return {};
  const auto effects = master->GetEffects(*passive->skill);
  return effects ? TargetSelectInfoUtility::Build(*effects, *master) : std::vector<TargetSelectInfo>{};
}

}  // namespace

void BattleCardDetailPresenter::SetupTargetRange() {
  FieldPermanent* unit = m_FieldPermanent.get();
  std::shared_ptr<CardSkill> passive = DetailPassiveOf(unit);
  // A passive is found only when the unit exists, so past this test `unit` is not null.
  if (!passive || !passive->range || !m_MapManager) return;
  const std::optional<std::vector<BattleTile*>> tiles =
      m_MapManager->GetRangeTargets(unit->GetTileX(), unit->GetTileY(), *passive->range, unit->IsOpponent());
  if (!tiles || tiles->empty()) return;
  SkillTarget target;
  // Null tiles are dropped. If none are left no event is sent, m_TargetRange stays empty and
  // EndTargetRange has nothing to undo.
  for (BattleTile* tile : *tiles)
    if (tile) target.tiles.emplace_back(tile);
  if (target.tiles.empty()) return;
  target.invoker = static_cast<ISkillInvoker*>(unit);
  if (passive->skill) target.selectType = passive->skill->GetSkillSelectType();
  target.infos = DetailRulesOf(passive);
  // The event gets the address of a local that the next line moves from, so it is good only during
  // the send. Storing the target afterwards is what tells EndTargetRange that a begin event needs
  // its end.
  FieldEventSystem::SendBeginSkillTarget(&target);
  m_TargetRange = std::move(target);
}

void BattleCardDetailPresenter::EndTargetRange() {
  if (!m_TargetRange) return;
  // An equal target puts the same tiles back; its rules are built again.
  SkillTarget target;
  target.tiles = m_TargetRange->tiles;
  target.invoker = m_TargetRange->invoker;
  target.selectType = m_TargetRange->selectType;
  // If the unit has gone by now the rules come out empty, while tiles, invoker and select type
  // still come from the stored target.
  target.infos = DetailRulesOf(DetailPassiveOf(m_FieldPermanent.get()));
  // Cleared before the event goes out, so a second call, such as OnKill after OnClose, finds
  // nothing and sends no second end.
  m_TargetRange.reset();
  FieldEventSystem::SendEndSkillTarget(&target);
}

void BattleCardDetailPresenter::SetupRelicLine() {
  FieldPermanent* unit = m_FieldPermanent.get();
  if (!unit) return;
  // A relic stands on a relic tile; one placed on the board, on its board tile.
  eng::Transform* tile = nullptr;
  if (RericTile* reric = unit->param().rericTile) tile = &reric->transform();
  else if (BattleTile* board = unit->GetTile()) tile = &board->transform();
  if (!tile) return;
  const bool opponent = unit->IsOpponent();
  // Copied as a value, so the marker's callback needs no tile pointer when it runs. A tile at (2,
  // 0, 3) puts the marker at (2, 1, 4.5).
  const eng::Vector3 tilePos = tile->position();
  m_RelicMarker = std::make_unique<ManagedPrefab<>>(this, false, nullptr);
  ManagedPrefab<>* marker = m_RelicMarker.get();
  NodeRef<BattleCardDetailPresenter> self(this);
  marker->LoadAsync(*this, PathUtility::GetUIPrefabPartsPath(opponent ? kRelicMarkerEnemy : kRelicMarkerPlayer),
                    [self, marker, tilePos] {
                      if (!self) return;
                      if (eng::SceneObject* go = marker->entity())
                        go->transform().SetPosition(tilePos + eng::Vector3(0, 1, 0) + eng::Vector3(0, 0, 1.5f));
                    });
  // Stands in when there is no UI camera: an actor at (2, 5, 3) then gives the start (2, 5, 4.5).
  // With a camera the step of 1.5 goes along its forward direction.
  eng::Vector3 forward(0, 0, 1);
  if (UICamera* camera = SharedObject::uiCamera.get()) forward = camera->transform().forward();
  const eng::Vector3 start = unit->GetActorPosition() + forward * 1.5f;
  // The four lines share one start and one end and differ in offset alone, from 0 to 1.5 in steps
  // of 0.5.
  for (float offset : kRelicLineOffsets) {
    NodeRef<BattleCardDatailRelicLine> line = MakeNode<BattleCardDatailRelicLine>(*this, m_Anchor.get(), this);
    line->Setup(opponent, offset, start, tilePos);
    m_RelicLines.push_back(line);
  }
}

void BattleCardDetailPresenter::OnClose() {
  onClose().Invoke(nullptr);
  EndTargetRange();
}

void BattleCardDetailPresenter::OnKill() {
  // Killed without passing through its close: the lit range still goes back.
  EndTargetRange();
  // The base step comes last, so the end event is out before the base does its own part of the
  // kill.
  UIPresenter::OnKill();
}

}  // namespace Vantor
