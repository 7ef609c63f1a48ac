/*
 * Carries each button's authored faction and difficulty into the shared enumerations, and from
 * those into a picture, a grey state and a highlight. Setup runs down from the view through its
 * rows to the buttons, while a press climbs from the button to the view above it, which raises an
 * event with a newly built opponent. A press by itself moves neither the kept selection nor the
 * highlight; they follow when Setup is called with the opponent.
 */
#include "features/story/single/PracticeSelectView.h"

#include <utility>

#include "assets/PathUtility.h"
#include "core/korvet/Debug.h"
#include "platform/engine/ui/Image.h"
#include "ui/effects/UIGrayScale.h"

namespace Vantor::UI {

// The button's own numbering is mapped name by name, so it need not match the numbering of the
// shared enumeration.
Vantor::Org PracticeSelectButtonAttr::org() const {
  switch (m_Org) {
    case Org::ZUZADA: return Vantor::Org::ZUZADA;
    case Org::REZA_ZUVAV: return Vantor::Org::REZA_ZUVAV;
    case Org::RAZEVUR: return Vantor::Org::RAZEVUR;
  }
  Debug::LogError(Korvet::Format("未実装の勢力:{0}", static_cast<int32_t>(m_Org)));
  return Vantor::Org::NONE;
}

PracticeDefine::Difficulty PracticeSelectButtonAttr::difficulty() const {
  switch (m_DifficultyType) {
    case Difficulty::Novice: return PracticeDefine::Difficulty::Novice;
    case Difficulty::Intermediate: return PracticeDefine::Difficulty::Intermediate;
    case Difficulty::Advanced: return PracticeDefine::Difficulty::Advanced;
  }
  Debug::LogError(Korvet::Format("未実装の難易度:{0}", static_cast<int32_t>(m_DifficultyType)));
  return PracticeDefine::Difficulty::Unknown;
}

// A lookup that finds nothing is not remembered: the next call tries again, and callers have to
// test for null.
PracticeSelectButtonAttr* PracticeSelectButtonViewItem::attr() {
  if (!m_Attr) m_Attr = GetComponent<PracticeSelectButtonAttr>();
  return m_Attr.get();
}

CommonButtonViewItem* PracticeSelectButtonViewItem::button() {
  if (!m_Button) m_Button = GetComponent<CommonButtonViewItem>();
  return m_Button.get();
}

void PracticeSelectButtonViewItem::Setup(UIBaseBehaviour& parent) {
  PracticeSelectButtonAttr* a = attr();
  const auto practice = a ? UIEvent::FindPractice(a->org(), a->difficulty()) : nullptr;
  const bool available = UIEvent::IsPracticeAvailable(practice.get());
  if (m_AvatarAnchor) {
    // Setup may run many times on one button, so the prefab holder is created once and kept for
    // the later runs.
    if (!*m_Avatar) *m_Avatar = std::make_unique<ManagedPrefab<eng::SceneObject>>(&parent, false, m_AvatarAnchor.get());
    if (practice) {
      // The load can finish after the button is gone, so the callback tests this reference before
      // it shades the picture.
      eng::Ref<PracticeSelectButtonViewItem> self(this);
      (*m_Avatar)->LoadAsync(parent, PathUtility::GetCharaStandPrefabPath(practice->asset_id), [self, available] {
        if (self) self->ShadeAvatar(available);
      });
    }
  }
  if (m_GrayScale) m_GrayScale->SetEnable(!available);
}

// Graphics with a material of their own keep their look; the rest follow the opponent's availability.
void PracticeSelectButtonViewItem::ShadeAvatar(bool available) {
  eng::SceneObject* loaded = *m_Avatar ? (*m_Avatar)->instance() : nullptr;
  if (!loaded) return;
  for (eng::ui::Image* image : loaded->GetComponentsInChildren<eng::ui::Image>(true)) {
    UIGrayScale* effect = image->GetComponent<UIGrayScale>();
    // The grey effect's own material does not count as a foreign one. Without that exception, an
    // image already showing the effect's material would be skipped on a later pass and keep its
    // old rate.
    const bool ownMaterial = image->material && !(effect && image->material.get() == effect->material());
    if (ownMaterial) continue;
    if (!effect) effect = &image->sceneObject().AddComponent<UIGrayScale>();
    effect->SetRate(available ? 0.0f : 1.0f);
  }
}

void PracticeSelectButtonViewItem::SetActive(bool active) {
  CommonButtonViewItem* b = button();
  if (eng::SceneObject* highlight = b ? b->ActiveObject() : nullptr) highlight->SetActive(active);
}

bool PracticeSelectButtonViewItem::Equal(const UIEvent::IPracticeOpponent* opponent) {
  PracticeSelectButtonAttr* a = attr();
  return opponent && a && opponent->org() == a->org() && opponent->difficulty() == a->difficulty();
}

// The button stores no link to its view and searches upwards at press time; without a view or an
// attribute the press does nothing.
void PracticeSelectButtonViewItem::OnPress() {
  PracticeSelectView* view = sceneObject().GetComponentInParent<PracticeSelectView>(true);
  if (PracticeSelectButtonAttr* a = attr(); view && a) view->OnPressPracticeOpponent(*a);
}

void PracticeSelectViewItem::Setup(UIBaseBehaviour& parent) {
  for (const auto& button : m_OpponentList)
    if (button) button->Setup(parent);
}

// Goes over the whole row, so the old highlight goes off in the same pass that lights the new one.
// With no opponent, no button matches and the row is cleared.
void PracticeSelectViewItem::UpdateButtons(const UIEvent::IPracticeOpponent* opponent) {
  for (const auto& button : m_OpponentList)
    if (button) button->SetActive(button->Equal(opponent));
}

void PracticeSelectView::Setup(std::shared_ptr<UIEvent::PracticeOpponent> opponent) {
  selectOpponent = std::move(opponent);
  for (const auto& row : m_ItemList) {
    if (!row) continue;
    row->Setup(*this);
    row->UpdateButtons(selectOpponent.get());
  }
}

// Availability is not tested here: a grey button raises the event too, so the listener has to
// decide what a locked opponent means.
void PracticeSelectView::OnPressPracticeOpponent(PracticeSelectButtonAttr& opponent) {
  m_OnPressSelectOpponent.Invoke(std::make_shared<UIEvent::PracticeOpponent>(opponent.org(), opponent.difficulty()));
}

}  // namespace Vantor::UI
