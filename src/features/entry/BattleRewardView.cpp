/*
 * Drives the reward panel, its three stamp clips and the modal reward screen. A clip needs its
 * Setup before Play, because the bonus effect is picked from the stored colour while the sequence
 * is being built, and the grade callbacks read the stored grades later, as it runs. All three
 * clips share PlayStamp, which lays out the first 1.5 seconds; the third then adds the opening of
 * the box, or its greying, from 2.0 seconds on.
 */
#include "features/entry/BattleRewardView.h"

#include <algorithm>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "assets/T.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/WeakClose.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

void PlayResultSe(const std::string& cue) {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  if (SoundManager* sound = vm ? vm->soundManager.get() : nullptr) sound->PlaySe(cue);
}

namespace {

// Any index outside the list gives null, so a view asset with fewer entries loses the effect or
// icon and nothing else.
template <class T>
T* RewardAt(const std::vector<eng::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

void ShowRewardPart(eng::Component* part, bool on) {
  if (part) part->sceneObject().SetActive(on);
}

}  // namespace

// Colours and images are paired up to the shorter list: two colours on three images tint the first
// two and leave the third as it was. Without colours no image is touched.
void BattleRewardView::Setup(std::shared_ptr<CommonRewardViewItemModel> model, int32_t, int32_t winStreak,
                             const std::optional<std::vector<BattleRewardColor>>& colors, int32_t canReciveTodayNum) {
  if (m_Title) m_Title->SetText(UI::T::_("BattleReward_Bonus"));
  if (colors) {
    const size_t n = std::min(colors->size(), m_RewardImageColors.size());
    for (size_t i = 0; i < n; ++i)
      if (eng::ui::Image* image = m_RewardImageColors[i].get()) image->SetColor(BattleConstDefines::Get((*colors)[i]));
  }
  if (m_RewardItem) {
    // The null test has to precede the move below, which empties `model`.
    ShowRewardPart(m_RewardItem.get(), model != nullptr);
    if (model) m_RewardItem->Setup(this, std::move(model));
  }
  if (m_WinStreakNum) m_WinStreakNum->SetText(std::to_string(winStreak));
  if (m_WinStreak) m_WinStreak->SetText(UI::T::_("BattleReward_WinningStreak"));
  if (m_RewardTodayNum) m_RewardTodayNum->SetText(UI::T::_("BattleReward_CanTodayReciveNum", {canReciveTodayNum}));
}

// ---- stamp clips

void BattleRewardAnimation1::Setup(BattleRewardColor color, BattleRewardGrade pre, BattleRewardGrade grade,
                                   bool reward) {
  rewardColor = color;
  preRewardGrade = pre;
  rewardGrade = grade;
  hasReward = reward;
  // Starts from the old grade so that OnChangedReward() has something to swap. This only switches
  // an icon on; the others keep the state they had.
  ShowRewardPart(GetRewardGradeObject(pre == BattleRewardGrade::None ? grade : pre), true);
}

// Hides what the sequences fade in. The icon, name and description groups inside the reward are
// left alone, since the third clip fades them from 0 up to the alpha they already have.
void BattleRewardAnimation1::Initialize() {
  for (eng::ui::CanvasGroup* group : {m_Root.get(), m_RewardItem.get(), m_LootBox.get()})
    if (group) group->alpha = 0;
  for (const auto& stamp : m_BonusStamps)
    if (stamp) stamp->alpha = 0;
}

UIGrayScaleCanvasGroup* BattleRewardAnimation1::GetRewardGradeObject(BattleRewardGrade grade) const {
  switch (grade) {
    case BattleRewardGrade::None:
    case BattleRewardGrade::Green: return RewardAt(m_LootBoxIcons, 0);
    case BattleRewardGrade::Silver: return RewardAt(m_LootBoxIcons, 1);
    case BattleRewardGrade::Gold: return RewardAt(m_LootBoxIcons, 2);
  }
  return nullptr;
}

// The colour's numeric value is the list index, so the enum and the effects in the asset must keep
// the same order.
eng::anim::ParticleSystem* BattleRewardAnimation1::BonusEffect() const {
  return RewardAt(m_BonusEffects, static_cast<int>(rewardColor));
}

void BattleRewardAnimation1::Play(tw::Sequence& sequence) { PlayStamp(sequence, 0, -455); }

void BattleRewardAnimation1::PlayStamp(tw::Sequence& sequence, int stamp, float effectX) {
  eng::Ref<BattleRewardAnimation1> self(this);
  // Stamps of earlier battles, lit at once at time 0 because Initialize() cleared them all. For
  // stamp 2 these are entries 0 and 1; the min keeps a short list from being overrun.
  std::vector<eng::Ref<eng::ui::CanvasGroup>> before(m_BonusStamps.begin(),
                                                     m_BonusStamps.begin() + std::min<size_t>(stamp, m_BonusStamps.size()));
  sequence.InsertCallback(0, [before] {
    for (const auto& done : before)
      if (done) done->alpha = 1;
  });
  eng::Ref<eng::anim::ParticleSystem> effect = BonusEffect();
  if (effect) sequence.Insert(0, tw::MoveX(&effect->transform(), effectX, 0, true));
  if (m_Root) sequence.Insert(0.5f, tw::Fade(m_Root, 1, 0.5f));
  if (m_LootBox) sequence.Insert(0.5f, tw::Fade(m_LootBox, 1, 0.5f));
  // The fade runs from 1.0 to 1.5 s. When the stamp is missing, the empty callback keeps the
  // sequence just as long.
  if (eng::ui::CanvasGroup* current = RewardAt(m_BonusStamps, stamp))
    sequence.Insert(1.0f, tw::Fade(eng::Ref<eng::ui::CanvasGroup>(current), 1, 0.5f));
  else
    sequence.InsertCallback(1.5f, [] {});
  sequence.InsertCallback(1.0f, [effect] {
    PlayResultSe("result_light01");
    if (effect) effect->Play();
  });
  sequence.InsertCallback(1.2f, eng::WeakListener(self, &BattleRewardAnimation1::OnChangedReward));
}

// Does nothing when there was no earlier grade or it stayed the same. Green to Silver swaps the
// icons and plays change effect 0, and any change to Gold plays effect 1; another target grade
// swaps the icons without sound or effect.
void BattleRewardAnimation1::OnChangedReward() {
  if (preRewardGrade == BattleRewardGrade::None || preRewardGrade == rewardGrade) return;
  ShowRewardPart(GetRewardGradeObject(preRewardGrade), false);
  ShowRewardPart(GetRewardGradeObject(rewardGrade), true);
  int change = -1;
  if (rewardGrade == BattleRewardGrade::Gold) change = 1;
  if (rewardGrade == BattleRewardGrade::Silver) change = 0;
  if (change < 0) return;
  PlayResultSe("result_light02");
  if (eng::anim::ParticleSystem* e = RewardAt(m_RewardChangeEffects, change)) e->Play();
}

void BattleRewardAnimation3::Play(tw::Sequence& sequence) {
  PlayStamp(sequence, 2, -355);
  // No reward: the box stays and its icon turns grey. By 2.0 s the grade change at 1.2 s is done,
  // so the icon of the final grade is the one on show.
  if (!hasReward) {
    eng::Ref<BattleRewardAnimation3> self(this);
    sequence.InsertCallback(2.0f, [self] {
      BattleRewardAnimation3* clip = self.get();
      if (UIGrayScaleCanvasGroup* icon = clip ? clip->GetRewardGradeObject(clip->rewardGrade) : nullptr)
        icon->SetGrayScaleRate(1);
    });
    return;
  }
  // The box fades out while the reward fades in, both from 2.0 to 2.5 s. PlayStamp's own fade of
  // the box ended at 1.0 s, so the two do not overlap.
  if (m_LootBox) sequence.Insert(2.0f, tw::Fade(m_LootBox, 0, 0.5f));
  if (m_RewardItem) sequence.Insert(2.0f, tw::Fade(m_RewardItem, 1, 0.5f));
  if (m_RewardIcon) sequence.Insert(2.0f, tw::Fade(m_RewardIcon, 0, 0.5f).From());
  eng::Ref<eng::anim::ParticleSystem> got = m_RewardGetEffect;
  sequence.InsertCallback(2.2f, [got] {
    PlayResultSe("ItemDrop");
    if (got) got->Play();
  });
  for (const auto& part : {m_RewardName, m_RewardDescription})
    if (part) sequence.Insert(2.3f, tw::Fade(part, 0, 0.5f).From());
  // Holds the sequence open until 2.8 s, the end of the text fades, even when those parts are
  // missing.
  sequence.InsertCallback(2.8f, [] {});
}

// ---- modal reward screen

void BattleResultRewardView::Setup(std::shared_ptr<CommonRewardViewItemModel> viewModel) {
  if (m_RewardViewItem) m_RewardViewItem->Setup(this, std::move(viewModel));
  if (m_Notes) m_Notes->SetText(UI::T::_("BattleReward_Note"));
  if (m_CloseButton) m_CloseButton->Setup(UI::T::_("Common_Close"));
}

void BattleResultRewardPresenter::Setup(std::shared_ptr<CommonRewardViewItemModel> value) {
  // Stored before the load starts, because OnLoaded() reads it once the view is there.
  reward = std::move(value);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattleResultRewardPresenter::OnLoaded(BattleResultRewardView& view) {
  view.Setup(reward);
  NodeRef<BattleResultRewardPresenter> self(this);
  view.m_OnClose.AddListener(WeakClose(self));
}

}  // namespace Vantor
