/*
 * The in, play and out set-ups pose the objects at once and then queue a tween that carries them
 * on, so the view changes before the queued entry is reached. The change to the next pack does its
 * work inside its queued callback instead, and that callback starts the card rise, which plays by
 * itself beside the queue. Setup stores the model and the slots that the later steps read: the
 * model picks the cut-in, the desk object and the key centre, and the slots are moved through
 * their parents. Tween callbacks hold Refs and test them, because the view can be gone by the time
 * they run.
 */
#include "features/shop/gacha/UIGachaAnimationMaster.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "features/shop/gacha/GachaCardView.h"
#include "core/korvet/ext/nsListExtensions.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

namespace {

using Korvet::nsSceneObjectExtensions;

using eng::Vector3;
using tw::Ease;

// Writes only the alpha and keeps the colour, so a black filter stays black. An empty graphic is
// ignored.
void MasterAlpha(eng::ui::Graphic* graphic, float alpha) {
  if (!graphic) return;
  eng::Color c = graphic->color();
  c.a = alpha;
  graphic->SetColor(c);
}

void MasterWhite(eng::ui::Graphic* graphic) {
  if (graphic) graphic->SetColor({1, 1, 1, 1});
}

}  // namespace

// Null when the filter is not set or carries no Image.
eng::ui::Image* UIGachaAnimationMaster::BlackImage() const {
  return m_BlackFilter ? m_BlackFilter->GetComponent<eng::ui::Image>() : nullptr;
}

// The movements place the parent, which leaves the slot's own transform alone. An index past the
// last slot or an empty slot gives null, so callers test the result.
eng::Transform* UIGachaAnimationMaster::SlotParent(size_t i) const {
  GachaCardView* slot = i < cardItems.size() ? cardItems[i].get() : nullptr;
  return slot ? slot->transform().parent() : nullptr;
}

void UIGachaAnimationMaster::Initialize() {
  nsSceneObjectExtensions::SetActiveChanged(m_BlackFilter.get(), true);
  for (eng::SceneObject* off : {m_StayObject.get(), m_SkipButton.get(), m_NextButton.get(), m_CompleteButton.get()})
    nsSceneObjectExtensions::SetActiveChanged(off, false);
  if (m_AnchorAll) m_AnchorAll->transform().SetLocalScale(Vector3::one);
  // The lid and the two wraps go back to their closed places at full alpha, the same pose
  // UIGachaAnimationTween::SetupAction gives them before it lifts and fades them.
  if (m_BoxTopImage) {
    m_BoxTopImage->transform().SetLocalPosition({4, 160, 0});
    MasterWhite(m_BoxTopImage.get());
  }
  for (eng::ui::Image* wrap : {m_RingWrapBackTopImage.get(), m_RingWrapFrontTopImage.get()}) {
    if (!wrap) continue;
    wrap->transform().SetLocalPosition({0, 0, 0});
    MasterWhite(wrap);
  }
  // Raised once here and taken by the first SetupCardMoveTopAnimation, so later packs find it
  // gone.
  flag.AddFlag(Flag::First);
}

// The slot count need not match the position lists: each loop over the slots stops at the shorter
// of the two.
void UIGachaAnimationMaster::Setup(std::shared_ptr<GachaViewModel> model, std::vector<eng::Ref<GachaCardView>> cards) {
  viewModel = std::move(model);
  cardItems = std::move(cards);
}

void UIGachaAnimationMaster::SetupInAnimation(Callback onComplete) {
  MasterAlpha(m_BgCover.get(), 0);
  nsSceneObjectExtensions::SetActiveChanged(m_TopCharacter.get(), false);
  nsSceneObjectExtensions::SetActiveChanged(m_PanelButton.get(), false);
  eng::ui::CanvasGroup* panel = m_PanelButton ? m_PanelButton->GetComponent<eng::ui::CanvasGroup>() : nullptr;
  if (panel) panel->alpha = 0;
  eng::Transform* anchor = m_AnchorAll ? &m_AnchorAll->transform() : nullptr;
  if (anchor) {
    // This is the resting place. The From() tween below starts lower, at -270, and comes back to
    // it, so the position must be set before that tween is built.
    anchor->SetLocalPosition({0, -170, 0});
    anchor->SetLocalScale({1.1f, 1.1f, anchor->localScale().z});
  }
  if (eng::ui::Image* black = BlackImage()) black->SetColor({0, 0, 0, 1});
  nsSceneObjectExtensions::SetActiveChanged(m_BlackFilter.get(), true);
  // The prompt loop repeats without end and writes the text's alpha, so an earlier one has to be
  // stopped before the text is made white again; otherwise it would go on fading it.
  if (touchLoopSequence) touchLoopSequence->Kill(false);
  touchLoopSequence.reset();
  eng::Transform* promptText = m_PanelButton ? m_PanelButton->transform().Find("Bg/Text") : nullptr;
  eng::ui::Graphic* prompt = promptText ? promptText->sceneObject().GetComponent<eng::ui::Graphic>() : nullptr;
  MasterWhite(prompt);

  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(tw::Fade(BlackImage(), 0, 1.0f));
  sequence.Insert(0, tw::MoveY(anchor, -270, 1.5f, true).SetEase(Ease::OutExpo).From());
  const bool cutIn = viewModel && viewModel->m_NaviCharacterCutInLegendary;
  nsSceneObjectExtensions::SetActiveChanged(m_TopCharacter.get(), cutIn);
  eng::Ref<UIGachaAnimationMaster> self(this);
  eng::Ref<eng::ui::Graphic> promptRef(prompt);
  // The caller's callback waits for two stages: the sequence of 1.5 seconds (the rise outlasts the
  // 1 second fade), then the button panel's 0.1 second fade. It runs about 1.6 seconds after the
  // entry starts.
  sequence.OnComplete([self, promptRef, callback = std::move(onComplete)] {
    UIGachaAnimationMaster* master = self.get();
    if (!master) return;
    nsSceneObjectExtensions::SetActiveChanged(master->m_PanelButton.get(), true);
    eng::ui::CanvasGroup* group =
        master->m_PanelButton ? master->m_PanelButton->GetComponent<eng::ui::CanvasGroup>() : nullptr;
    if (group) group->alpha = 0;
    tw::Fade(group, 1, 0.1f)
        .SetEase(Ease::Linear)
        .OnComplete([self, promptRef, callback] {
          UIGachaAnimationMaster* m = self.get();
          if (!m) return;
          // Kept in a member so that the next SetupInAnimation can stop it. With Yoyo the text
          // takes 1.8 seconds to fade out and 1.8 to come back.
          m->touchLoopSequence = tw::NewSequence();
          m->touchLoopSequence->Append(tw::Fade(promptRef, 0, 1.8f).SetEase(Ease::InExpo))
              .SetLoops(-1, tw::LoopType::Yoyo)
              .Play();
          if (callback) callback();
        })
        .Play();
  });
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void UIGachaAnimationMaster::SetupPlayAnimation(Callback) {
  nsSceneObjectExtensions::SetActiveChanged(m_SkipButton.get(), true);
  MasterAlpha(m_BgCover.get(), 0);
  nsSceneObjectExtensions::SetActiveChanged(m_StayObject.get(), viewModel && viewModel->m_DeskObjRare);
  if (m_AnchorAll)
    if (eng::Transform* rare = m_AnchorAll->transform().Find("Box/Key/Bord/CenterBack/Rare"))
      rare->sceneObject().SetActive(viewModel && viewModel->m_KeyCenterImageRare);
  nsSceneObjectExtensions::SetActiveChanged(m_PanelButton.get(), false);

  tw::Sequence sequence = tw::NewSequence();
  eng::Ref<eng::SceneObject> black = m_BlackFilter;
  // The filter object is switched off once it is clear; SetupOutAnimation has to switch it on
  // again before it can darken the screen.
  sequence.Append(tw::Fade(BlackImage(), 0, 1.0f)).OnComplete([black] {
    nsSceneObjectExtensions::SetActiveChanged(black.get(), false);
  });
  // The cut-in character was shown by SetupInAnimation under the same model flag and leaves here.
  if (viewModel && viewModel->m_NaviCharacterCutInLegendary)
    nsSceneObjectExtensions::SetActiveChanged(m_TopCharacter.get(), false);
  // The bound comes from the x list only, so the y list must be at least as long. The cards wait
  // inside the box at 0.16 of their size.
  for (size_t i = 0; i < cardItems.size() && i < cardposBoxXList.size(); ++i) {
    if (eng::Transform* parent = SlotParent(i)) {
      parent->SetLocalPosition({cardposBoxXList[i], cardposBoxYList[i], 0});
      parent->SetLocalScale(Vector3::one * 0.16f);
    }
  }
  // The fade and the opening timeline play as one entry.
  EnqueueAll(std::move(sequence), std::nullopt, m_PlayableDirector.get(), nullptr, WaitMode::WAIT);
}

void UIGachaAnimationMaster::SetupPlay2Animation(Callback) {
  tw::Sequence sequence = tw::NewSequence();
  eng::Ref<UIGachaAnimationMaster> self(this);
  // Everything sits in the callback so that it happens when the queue gets here, not while earlier
  // entries still play. The cards are reset before the rise starts, and an empty slot is passed
  // over.
  sequence.AppendCallback([self] {
    UIGachaAnimationMaster* master = self.get();
    if (!master) return;
    nsSceneObjectExtensions::SetActiveChanged(master->m_NextButton.get(), false);
    nsSceneObjectExtensions::SetActiveChanged(master->m_CompleteButton.get(), false);
    for (const auto& slot : master->cardItems)
      if (slot && slot->m_GachaCardAnimation) slot->m_GachaCardAnimation->Reset();
    master->SetupCardMoveTopAnimation();
  });
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void UIGachaAnimationMaster::SetupOutAnimation(Callback onComplete) {
  eng::ui::Image* black = BlackImage();
  // The alpha goes to 0 before the filter is switched on, so the screen does not flash black ahead
  // of the fade.
  MasterAlpha(black, 0);
  nsSceneObjectExtensions::SetActiveChanged(m_BlackFilter.get(), true);
  nsSceneObjectExtensions::SetActiveChanged(m_NextButton.get(), false);
  nsSceneObjectExtensions::SetActiveChanged(m_CompleteButton.get(), false);
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(tw::Fade(black, 1, 0.5f)).OnComplete([callback = std::move(onComplete)] {
    if (callback) callback();
  });
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void UIGachaAnimationMaster::SetupCardMoveTopAnimation() {
  nsSceneObjectExtensions::SetActiveChanged(m_BlackFilter.get(), false);
  tw::Sequence sequence = tw::NewSequence();
  // The background darkens with the first pack only.
  if (flag.OneTimeFlag(Flag::First)) sequence.Join(tw::Fade(m_BgCover, 0.6f, 1.0f).SetEase(Ease::OutExpo));
  eng::Transform* anchor = m_AnchorAll ? &m_AnchorAll->transform() : nullptr;
  if (anchor) {
    anchor->SetLocalPosition({0, -3070, 0});
    anchor->SetLocalScale(Vector3::one);
  }
  // Each card starts 0.05 seconds after the one before it. The third slot (i = 2) waits 0.1
  // seconds and goes from y 1500 to 4070 at x 500; the seventh waits 0.3. The x is already at its
  // target, so the visible path is straight up while the card grows to 1.3. The y list is read
  // with the same index as the x list.
  for (size_t i = 0; i < cardItems.size() && i < cardposXList.size(); ++i) {
    eng::Transform* parent = SlotParent(i);
    if (!parent) continue;
    parent->SetLocalPosition({cardposXList[i], 1500, 0});
    parent->SetLocalScale(Vector3::one);
    const float delay = 0.05f * static_cast<float>(i);
    sequence.Insert(0, tw::MoveX(parent, cardposXList[i], 0.4f, true).SetDelay(delay).SetEase(Ease::OutExpo));
    sequence.Insert(0, tw::MoveY(parent, cardposYList[i], 0.4f, true).SetDelay(delay).SetEase(Ease::OutExpo));
    sequence.Insert(0, tw::Scale(parent, Vector3::one * 1.3f, 1.3f).SetDelay(delay).SetEase(Ease::OutExpo));
  }
  sequence.Append(tw::MoveY(anchor, -3070, 1.0f, true).SetEase(Ease::OutExpo));
  eng::Ref<UIGachaAnimationMaster> self(this);
  // Hooked to the start of the sequence, not its end.
  sequence.OnStart(eng::WeakListener(self, &UIGachaAnimationMaster::OnCardMoveEnd));
  sequence.Play();
}

// Despite the name, this runs as the cards begin to move, so CardAnimationEnd is raised while they
// are still on their way.
void UIGachaAnimationMaster::OnCardMoveEnd() {
  flag.AddFlag(Flag::CardAnimationEnd);
  // Shuffling a fixed set, instead of drawing a number per card, means no two cards get the same
  // depth. With fewer than seven cards some depths are left over.
  std::array<float, 7> depths = {7, 8, 9, 10, 11, 12, 13};
  Korvet::nsListExtensions::Shuffle(depths);
  for (size_t i = 0; i < cardItems.size() && i < depths.size(); ++i)
    if (GachaCardView* slot = cardItems[i].get(); slot && slot->m_GachaCardAnimation)
      slot->m_GachaCardAnimation->SetupCardSetting(depths[i]);
}

}  // namespace Vantor
