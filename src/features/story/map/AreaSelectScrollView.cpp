/*
 * Drives the stage carousel: the view hands its list to the scroll kit, which binds it to recycled
 * cells. SetupData stores the parent in the shared context and passes on the list; UpdateContent
 * fills a cell and UpdatePosition moves it. Crossing the edge of the centre band makes a cell
 * report itself and turn its card up, or turn it away. Cells reach the view only through the
 * context's callbacks, which OnWake installs together with the band's size and place. A card is
 * requested only for a centred cell.
 */
#include "features/story/map/AreaSelectScrollView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/ext/nsNumExtension.h"
#include "features/story/map/MapSettings.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor::UI {

namespace {

void ShowIf(const eng::Ref<eng::SceneObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// The band is one interval wide around the offset: with interval 0.2 and offset 0.5, positions
// from 0.4 to 0.6 count as centred.
bool AreaSelectScrollViewContext::IsCenter(float position) const {
  const float half = interval / 2;
  return Korvet::nsNumExtension::isBetween(position, offset - half, offset + half);
}

ManagedCard& AreaSelectScrollCell::cardSlot() {
  if (!*m_CardSlot) *m_CardSlot = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  return **m_CardSlot;
}

void AreaSelectScrollCell::UpdateContent(const AreaSelectScrollCellData& data) {
  AreaSelectScrollViewContext* context = Context();
  Attach(context ? context->parent.get() : nullptr);
  sceneObject().SetName(std::to_string(data.stageIndex));
  m_Index = data.stageIndex;
  if (m_MainText) m_MainText->SetText(data.mainText);
  if (m_SubText) m_SubText->SetText(data.description);
  if (eng::ui::Image* picture = m_AreaImage.image()) {
    // Area 0 hides the picture, so a recycled cell does not show the one left from its last stage.
    picture->sceneObject().SetActive(data.areaId != 0);
    if (data.areaId != 0) m_AreaImage.LoadAsync(*this, MapSettings::GetAreaImagePath(data.areaId), false);
  }
  ShowIf(m_NewIcon, data.stageState == StageState::New);
  ShowIf(m_ClearIcon, data.stageState == StageState::Clear);
  // An absent list and an empty one both hide the whole mission block. Otherwise the number of
  // slots is the limit: with three slots and two missions the third slot is hidden, and missions
  // beyond the last slot are not shown.
  const bool hasMissions = data.missions && !data.missions->empty();
  ShowIf(m_MissionObject, hasMissions);
  if (hasMissions)
    for (size_t i = 0; i < m_Missions.size(); ++i) {
      CommonToggleViewItem* slot = m_Missions[i].get();
      if (!slot) continue;
      const bool has = i < data.missions->size();
      slot->sceneObject().SetActive(has);
      if (has) slot->SetIsOnWithoutNotify((*data.missions)[i].complete);
    }
  ShowIf(m_BattleStageObject, data.stageType == StageType::Battle);
  ShowIf(m_TalkStageObejct, data.stageType != StageType::Battle);
  m_Card = data.card;
  // UpdatePosition loads a card only when the centre flag changes. A cell rebound while it stays
  // in the centre sees no such change, so its new card has to be requested here.
  if (context && context->IsCenter(position())) LoadCard();
}

void AreaSelectScrollCell::UpdatePosition(float position) {
  m_Position = position;
  if (m_Animator) {
    // With speed 0 the animation does not run by itself; the scroll position picks the pose. The
    // member position() is used, not the argument, so a hidden cell is posed at 0.
    m_Animator->Play(m_ScrollTrigger, -1, this->position());
    m_Animator->speed = 0;
  }
  AreaSelectScrollViewContext* context = Context();
  if (!context) {
    m_OnValueChangedScrollItem.Invoke(m_IsCenter);
    return;
  }
  const bool center = context->IsCenter(position);
  // Only a crossing of the band's edge goes further. The flag is stored before the callbacks run,
  // so isCenter() already gives the new answer inside them.
  if (center == m_IsCenter) return;
  m_IsCenter = center;
  m_OnValueChangedScrollItem.Invoke(center);
  if (center) {
    if (context->onActiveCell) context->onActiveCell(*this);
    LoadCard();
  } else {
    TurnCard(0, 180);
  }
}

void AreaSelectScrollCell::SetVisible(bool visible) {
  // OnEnabled can run inside the base call, so the flag has to be up for the whole of it.
  m_KitShowing = visible;
  ComponentT::SetVisible(visible);
  m_KitShowing = false;
}

void AreaSelectScrollCell::OnEnabled() {
  m_IsCenter = false;
  // The kit places a cell it shows again right after binding it; only a cell woken with its parent
  // places itself here.
  if (!m_KitShowing) UpdatePosition(m_Position);
}

// Brings up the card of the bound stage, reusing the loaded face when its id matches. The running
// turn is killed first, so an earlier fade-out cannot go on over the new state. A stage without a
// card empties the slot but does not create one.
void AreaSelectScrollCell::LoadCard() {
  m_CardTween.Kill();
  if (!m_Card) {
    if (*m_CardSlot) (*m_CardSlot)->Release();
    return;
  }
  ManagedCard& slot = cardSlot();
  // A recycled cell keeps its slot: a face of another card is dropped for the one of this stage.
  if (slot.entity() && slot.card() && slot.card()->GetId() == m_Card->id) {
    TurnCard(1, 0);
    return;
  }
  eng::Ref<AreaSelectScrollCell> self(this);
  std::shared_ptr<MasterData::MCard> wanted = m_Card;
  slot.LoadAsync(*this, m_Card, [self, wanted] {
    AreaSelectScrollCell* cell = self.get();
    // The cell may have been bound to another stage while this card was loading. If it started
    // with the card of stage 4 and now holds that of stage 5, the late result is ignored.
    if (!cell || !cell->m_Card || cell->m_Card != wanted) return;
    CardView* face = cell->cardSlot().entity();
    if (!face) return;
    CardViewModel model;
    model.card = wanted;
    model.num = 1;
    model.size = ConstDefines::CardDisplayType::Type_09;
    model.ignoreCardBack = true;
    face->Setup(ConstDefines::CardDetailPlace::STORY_MODE, model);
    // A face may be set up more than once; clearing first keeps one tap from raising the event
    // twice.
    face->m_OnPressCard.RemoveAllListeners();
    face->m_OnPressCard.AddListener(eng::WeakListener(self, &AreaSelectScrollCell::OnPressCard));
    // Starts from the turned-away pose, so the following TurnCard shows a half turn from 180 to 0
    // degrees.
    if (cell->m_CardTransform) cell->m_CardTransform->SetLocalEulerAngles({0, 180, 0});
    cell->TurnCard(1, 0);
  });
}

void AreaSelectScrollCell::TurnCard(float alpha, float turn) {
  m_CardTween.Kill();
  m_CardTween = tw::NewSequence();
  if (m_CardFade) m_CardTween.Join(tw::Fade(m_CardFade, alpha, kCardSeconds));
  if (m_CardTransform)
    m_CardTween.Join(tw::Rotate(m_CardTransform, {0, turn, 0}, kCardSeconds, tw::RotateMode::Shortest, true));
  m_CardTween.Play();
}

void AreaSelectScrollCell::OnPressCell() {
  AreaSelectScrollViewContext* context = Context();
  if (context && context->onPressCell) context->onPressCell(*this);
}

void AreaSelectScrollCell::OnPressCard() {
  AreaSelectScrollViewContext* context = Context();
  if (context && context->onPressCard) context->onPressCard(*this);
}

kit::scroll::Scroller* AreaSelectScrollView::scroller() {
  if (!m_Scroller) m_Scroller = GetComponent<kit::scroll::Scroller>();
  return m_Scroller.get();
}

void AreaSelectScrollView::OnWake() {
  ComponentT::OnWake();
  eng::Ref<AreaSelectScrollView> self(this);
  if (kit::scroll::Scroller* s = scroller())
    s->OnValueChanged([self](float position) {
      if (!self) return;
      self->UpdatePosition(position);
      self->ReadCells();
    });
  AreaSelectScrollViewContext& c = context();
  c.onPressCell = [self](AreaSelectScrollCell& cell) {
    if (self) self->OnPressedCell(cell);
  };
  c.onActiveCell = [self](AreaSelectScrollCell& cell) {
    if (self) self->OnActiveCell(cell);
  };
  c.onPressCard = [self](AreaSelectScrollCell& cell) {
    if (self) self->OnPressCardDetail(cell);
  };
  c.interval = cellInterval;
  c.offset = scrollOffset;
}

void AreaSelectScrollView::SetupData(IBehaviour* parent, std::vector<AreaSelectScrollCellData> cellData) {
  // The parent must be in the context before UpdateContents, because each cell attaches to it when
  // bound. The count is likewise taken before the list is moved away.
  context().parent = NodeRef<IBehaviour>(parent);
  const int count = static_cast<int>(cellData.size());
  UpdateContents(std::move(cellData));
  if (kit::scroll::Scroller* s = scroller()) s->SetTotalCount(count);
  ReadCells();
}

// The index is a place in the list, not a stage index; -1 is a valid way to say that nothing is
// selected.
void AreaSelectScrollView::UpdateSelection(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(ItemsSource().size())) return;
  if (kit::scroll::Scroller* s = scroller()) s->ScrollTo(index, kSelectSeconds);
  Refresh();
  ReadCells();
}

void AreaSelectScrollView::ReadCells() {
  m_Cells.clear();
  for (auto* cell : cells())
    if (auto* stage = dynamic_cast<AreaSelectScrollCell*>(cell)) m_Cells.emplace_back(stage);
}

void AreaSelectScrollView::OnFrameUpdate() {
  std::erase_if(m_Cells, [](const eng::Ref<AreaSelectScrollCell>& c) { return !c; });
  if (m_Cells.empty()) return;
  std::vector<AreaSelectScrollCell*>& order = m_DrawOrder;
  order.clear();
  for (const auto& c : m_Cells) order.push_back(c.get());
  // Sorts the farthest cell first, so the nearest becomes the last sibling. Positions 0.2, 0.5 and
  // 0.7 lie 0.3, 0 and 0.2 from the middle and are ordered 0.2, 0.7, 0.5. The stable sort keeps
  // cells at equal distance in their pool order.
  std::stable_sort(order.begin(), order.end(), [](const AreaSelectScrollCell* a, const AreaSelectScrollCell* b) {
    return std::fabs(a->position() - 0.5f) > std::fabs(b->position() - 0.5f);
  });
  for (size_t i = 0; i < order.size(); ++i) order[i]->transform().SetSiblingIndex(static_cast<int>(i));
}

// Index() is the cell's place in the list and drives the scroll; index() is the stage index that
// listeners receive. The cell is held by a reference and tested again, because UpdateSelection
// refreshes the pool.
void AreaSelectScrollView::OnPressedCell(AreaSelectScrollCell& cell) {
  Debug::Log(Korvet::Format("PressCell:{0}", cell.Index()));
  eng::Ref<AreaSelectScrollCell> pressed(&cell);
  UpdateSelection(cell.Index());
  if (pressed && pressed->isCenter()) m_OnSelectStage.Invoke(pressed->index());
}

void AreaSelectScrollView::OnActiveCell(AreaSelectScrollCell& cell) { m_OnActiveStage.Invoke(cell.index()); }

void AreaSelectScrollView::OnPressCardDetail(AreaSelectScrollCell& cell) {
  if (cell.card()) m_OnPressCardDetail.Invoke(*cell.card());
}

}  // namespace Vantor::UI
