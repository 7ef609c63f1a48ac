/*
 * Turns one rating change into a queue of per-rank segments and plays them in turn on a single
 * gauge panel. RankGaugeState loads the panel, hands the current segment to its view and clip, and
 * waits for the clip's next event. A segment that ends on the bound of a neighbouring rank opens a
 * pop-up, and the next segment starts once that pop-up is killed. A failed load or an empty queue
 * leads to Complete, so the gauge does not hold up its screen.
 */
#include "features/entry/RankGauge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/entry/BattleRewardView.h"
#include "features/entry/SeasonRankingView.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/common/StandInFrames.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

namespace {

// The asset whose rank has no next rank image or plate.
constexpr int32_t kLastRankAsset = 2041;

// A template so that both handle types, ManagedImage and ManagedAtlasSprite, can be switched
// through their m_Image.
template <class H>
void ShowGaugeImage(H& handle, bool on) {
  if (handle.m_Image) handle.m_Image->sceneObject().SetActive(on);
}

}  // namespace

// Walks from the starting rank towards the target, clamping the target to the bounds of the rank
// at hand. With range_max 99, 199 and 299 for ranks 1 to 3, going from 50 at rank 1 to 250 gives
// 50 to 100, 100 to 200 and 200 to 250. Going from 150 at rank 2 down to 50 gives 150 to 99 and 99
// to 50.
std::vector<RankGaugeData> SplitRankGauge(int32_t rank, int32_t ratingPoint, int32_t targetRatingPoint) {
  std::vector<RankGaugeData> out;
  const auto master = MasterDataManager::MasterDataSet();
  if (!master || !master->m_rank_list) return out;
  const size_t rows = master->m_rank_list->size();
  int32_t r = rank;
  int32_t p = ratingPoint;
  while (out.size() < rows) {
    // The table's own rows: its id lookup answers a stand-in for an id it lacks.
    const auto current = rank_view::FindRank(r);
    // A starting rank the table lacks ends the walk at once and gives an empty list, which the
    // gauge state treats as nothing to play.
    if (!current) break;
    const auto previous = rank_view::FindRank(r - 1);
    RankGaugeData segment;
    segment.rank = r;
    segment.rankName = current->name.value_or("");
    segment.ratingPoint = p;
    // The two bounds lie just outside the rank's own points: the last point of the rank below, and
    // one past its own last point. Touching either one therefore means the rank has changed.
    segment.prevRatingPoint = previous ? previous->range_max : 0;
    segment.nextRatingPoint = current->range_max + 1;
    segment.min = previous == nullptr;
    segment.max = rank_view::FindRank(r + 1) == nullptr;
    // Clamped by hand: a master whose bounds do not rise would make the range empty.
    segment.targetRatingPoint =
        std::min(std::max(targetRatingPoint, segment.prevRatingPoint), segment.nextRatingPoint);
    out.push_back(segment);
    // At the lowest or highest rank the matching test is false even on the bound, so the walk ends
    // there instead of stepping off the table.
    if (segment.IsRankDown()) {
      --r;
    } else if (segment.IsRankUp()) {
      ++r;
    } else {
      break;
    }
    // The next segment starts at the value where this one stopped, so the bar carries on without a
    // jump.
    p = segment.targetRatingPoint;
  }
  return out;
}

// ---- gauge panel

void RankGaugeView::Setup(int32_t rank, const std::string& rankName) {
  const auto row = rank_view::FindRank(rank);
  const int32_t asset = row ? row->asset_id : 0;
  const int32_t id = row ? row->id : 0;
  if (!ManagedImageExtension::IsNullOrEmpty(&m_RankImage)) {
    ShowGaugeImage(m_RankImage, asset != 0);
    if (asset != 0) m_RankImage.LoadAsync(*this, PathUtility::GetRankImagePath(asset), false);
  }
  if (!ManagedImageExtension::IsNullOrEmpty(&m_RankImageNext)) {
    ShowGaugeImage(m_RankImageNext, asset != kLastRankAsset);
    // The next rank's image is found by adding 10 to the asset id, not by a table lookup, so the
    // asset ids of successive ranks have to keep that step. The plate further down uses the rank
    // id plus 1.
    if (asset != kLastRankAsset) m_RankImageNext.LoadAsync(*this, PathUtility::GetRankImagePath(asset + 10), false);
  }
  if (m_RankText) m_RankText->SetText(rankName);
  if (ManagedAtlasSpriteExtension::IsEnable(&m_RankName)) {
    ShowGaugeImage(m_RankName, id != 0);
    if (id != 0) m_RankName.LoadAsync(*this, rank_view::kRankAtlas, rank_view::RankLabelSprite(id), false);
  }
  if (ManagedAtlasSpriteExtension::IsEnable(&m_RankNameNext)) {
    ShowGaugeImage(m_RankNameNext, asset != kLastRankAsset);
    if (asset != kLastRankAsset)
      m_RankNameNext.LoadAsync(*this, rank_view::kRankAtlas, rank_view::RankLabelSprite(id + 1), false);
  }
}

// ---- gauge clip

void RankGaugeAnimation::ShowNextRating(int32_t value) {
  // Shows the points still missing to the next rank: 150 with a bound of 200 gives 50.
  if (m_NextRating) m_NextRating->SetText(UI::T::_("Common_RankGuage_Next", {m_NextRatingPoint - value}));
}

void RankGaugeAnimation::Initialize() {
  if (m_Root) m_Root->alpha = 0;
  if (eng::ui::Slider* bar = m_Slider.get()) {
    // Play adds a listener on every run and the panel is reused for all segments, so old listeners
    // go first. They would otherwise pile up and also react to the range changes below.
    bar->onValueChanged.RemoveAllListeners();
    bar->SetMinValue(static_cast<float>(m_PrevRatingPoint));
    bar->SetMaxValue(static_cast<float>(m_NextRatingPoint));
    bar->SetValue(static_cast<float>(m_RatingPoint));
  }
  // With no listener on the bar yet, the label has to be set by hand for the starting value.
  ShowNextRating(m_RatingPoint);
}

// The bar runs from 0.2 to 1.2 s. If the segment ends on a bound, the panel also jumps at 1.0 s,
// with sound and effect, and settles by 1.55 s.
void RankGaugeAnimation::Play(tw::Sequence& sequence) {
  if (m_Root) sequence.Insert(0, tw::Fade(m_Root, 1, 0.5f));
  eng::Ref<RankGaugeAnimation> self(this);
  if (eng::ui::Slider* bar = m_Slider.get()) {
    bar->onValueChanged.AddListener([self](float value) {
      // Cuts off the fraction so the label counts in whole points: 149.7 on the way to 200 shows
      // 51.
      if (RankGaugeAnimation* clip = self.get()) clip->ShowNextRating(static_cast<int32_t>(std::trunc(value)));
    });
    eng::Ref<eng::ui::Slider> slider(bar);
    sequence.Insert(0.2f, tw::To<float>([slider] { return slider ? slider->value() : 0.0f; },
                                        [slider](float v) {
                                          if (slider) slider->SetValue(v);
                                        },
                                        static_cast<float>(m_TargetRatingPoint), 1.0f));
  } else {
    // Keeps the clip as long as it would be with a bar, whose tween ends at 1.2 s.
    sequence.InsertCallback(1.2f, [] {});
  }
  eng::Ref<eng::anim::ParticleSystem> handle = m_HandleEffect;
  sequence.InsertCallback(0.2f, [handle] {
    if (handle) handle->Stop();
  });
  // Compares with the bounds alone, unlike IsRankDown and IsRankUp, so the bump also plays when
  // the lowest or highest rank reaches its end without a rank change.
  const bool down = m_TargetRatingPoint == m_PrevRatingPoint;
  const bool up = m_TargetRatingPoint == m_NextRatingPoint;
  if (!down && !up) return;
  eng::Ref<eng::Transform> panel(m_Root ? &m_Root->transform() : &transform());
  sequence.Insert(1.0f, tw::MoveY(panel, 10, 0.05f, true).SetRelative().SetEase(tw::Ease::Linear));
  eng::Ref<eng::anim::ParticleSystem> effect = down ? m_RankDownEffect : m_RankUpEffect;
  sequence.InsertCallback(1.0f, [effect] {
    PlayResultSe("result_light01");
    if (effect) effect->Play();
  });
  // Takes back the 10 units of the first move. Both moves are relative, so the panel ends where it
  // started, ready for the next segment.
  sequence.Insert(1.05f, tw::MoveY(panel, -10, 0.5f, true).SetRelative().SetEase(tw::Ease::OutElastic));
}

// ---- gauge state

RankGaugeState::RankGaugeState(IBehaviour* parent, eng::Transform* anchor) : NUIBehaviour(parent, anchor) {}

// Replaces the whole queue. It has to be filled before the Play state is entered, since an empty
// queue completes the gauge.
void RankGaugeState::Setup(int32_t rank, int32_t ratingPoint, int32_t targetRatingPoint) {
  const std::vector<RankGaugeData> segments = SplitRankGauge(rank, ratingPoint, targetRatingPoint);
  list.assign(segments.begin(), segments.end());
}

// Load leads to Play; Play leads to RankUp, RankDown or Complete; and both rank states return to
// Play for the next segment.
void RankGaugeState::OnUpdateState() {
  SubState& s = state();
  const auto go = [&s](State next) { s.SetState(static_cast<int>(next), true); };
  switch (static_cast<State>(s.GetState())) {
    case State::Load:
      if (s.IsOnEnter()) {
        // Created on the first entry and kept, so the same panel serves all segments.
        if (!m_Rank) m_Rank = std::make_unique<ManagedPrefab<RankGaugeView>>(this, false, nullptr);
        m_Rank->LoadAsync(*this, PathUtility::GetUIPrefabPath(kGaugeAsset), nullptr);
      }
      if (m_Rank->IsLoadingDone()) {
        // Loaded after its screen was dressed: its bar takes the common art now.
        if (eng::SceneObject* panel = m_Rank->instance()) DressPlainImagesOfNewPart(*panel);
        return go(State::Play);
      }
      // Without the panel there is nothing to play; the screen goes on.
      if (m_Rank->IsLoadFailed()) return go(State::Complete);
      return;
    case State::Play:
      if (s.IsOnEnter()) {
        if (list.empty()) return go(State::Complete);
        m_Current = list.front();
        list.pop_front();
        PlaySegment();
      }
      // Raised by the clip's next event, or by PlaySegment itself when there is no clip. It is
      // cleared before moving on so that the following segment waits for its own event.
      if (!m_Next) return;
      m_Next = false;
      if (m_Current.IsRankDown()) return go(State::RankDown);
      if (m_Current.IsRankUp()) return go(State::RankUp);
      return go(State::Complete);
    case State::RankUp:
    case State::RankDown:
      if (s.IsOnEnter()) OpenPopup(s.IsState(static_cast<int>(State::RankUp)));
      if (popup.killed()) go(State::Play);
      return;
    case State::Complete: return;
  }
}

void RankGaugeState::PlaySegment() {
  eng::SceneObject* instance = m_Rank ? m_Rank->go() : nullptr;
  RankGaugeAnimation* clip = instance ? instance->GetComponent<RankGaugeAnimation>() : nullptr;
  if (RankGaugeView* view = m_Rank ? m_Rank->entity() : nullptr) view->Setup(m_Current.rank, m_Current.rankName);
  // With no clip no event would arrive, so the segment counts as played at once and the state
  // machine keeps moving.
  if (!clip) {
    m_Next = true;
    return;
  }
  // The panel and its clip outlive a segment, so the listener is added once. The node reference
  // lets the event find nothing if this state has gone.
  if (!m_Wired) {
    m_Wired = true;
    NodeRef<RankGaugeState> self(this);
    clip->onNext().AddListener([self] {
      if (RankGaugeState* gauge = self.get()) gauge->m_Next = true;
    });
  }
  // The clip reads these four values when it sets up the bar and builds its tweens, so they must
  // be in place before Play.
  clip->m_RatingPoint = m_Current.ratingPoint;
  clip->m_TargetRatingPoint = m_Current.targetRatingPoint;
  clip->m_NextRatingPoint = m_Current.nextRatingPoint;
  clip->m_PrevRatingPoint = m_Current.prevRatingPoint;
  clip->Play();
}

void RankGaugeState::OpenPopup(bool up) {
  popup.Reset();
  // The queue can be empty here when the split stopped at its row limit. There is then no reached
  // rank to name and no pop-up is made.
  if (list.empty()) return;
  VM* owner = Core::IsEnable() ? Core::vm() : vm();
  IUIPresenter* screen = CreateScreen(owner, UIType::Rank_Change);
  if (auto* change = dynamic_cast<RankChangePresenter*>(screen)) {
    // Set before Setup, which starts the load, because OnLoaded passes this name on to the view.
    // The front of the queue is the segment to come, so its rank is the one just reached.
    change->previousRankName = m_Current.rankName;
    change->Setup(list.front().rank, list.front().rankName, up);
  }
  popup = screen;
}

// ---- pop-up

void RankChangeView::Setup(int32_t rank, const std::string& name, const std::string& previousName) {
  if (!ManagedImageExtension::IsNullOrEmpty(&m_Rank)) {
    const auto row = rank_view::FindRank(rank);
    const int32_t asset = row ? row->asset_id : 0;
    m_Rank.m_Image->sceneObject().SetActive(asset != 0);
    if (asset != 0) m_Rank.LoadAsync(*this, PathUtility::GetRankImagePath(asset), false);
  }
  if (m_RankText)
    m_RankText->SetText(previousName.empty() || previousName == name ? name : previousName + " \u2192 " + name);
}

void RankChangePresenter::Setup(int32_t _rank, const std::string& _rankName, bool up) {
  // Stored before the load starts, since OnLoaded fills the view from these fields.
  rank = _rank;
  rankName = _rankName;
  LoadViewAsync(PathUtility::GetUIPrefabPath(up ? kRankUpAsset : kRankDownAsset));
  Open(false);
}

void RankChangePresenter::OnLoaded(RankChangeView& view) { view.Setup(rank, rankName, previousRankName); }

void RankChangePresenter::OnUpdateSelect(SubState& state) {
  if (!state.IsState(0) || !state.WaitTime(0.8f)) return;
  state.Term();
  Close(nullptr, false);
}

// ---- pop-up animations

void RankUpAnimation::Initialize() {
  for (eng::ui::CanvasGroup* group : {m_Root.get(), TitleGroup(), m_Icon.get(), m_Text.get()})
    if (group) group->alpha = 0;
}

void RankUpAnimation::AddLabels(tw::Sequence& sequence) {
  // Labels 1, 0, 2, 3, 4 and 5 slide out from the centre line.
  for (int index : {1, 0, 2, 3, 4, 5}) {
    // Prefabs with fewer labels, or with empty slots, skip those entries.
    if (index >= static_cast<int>(m_Labels.size()) || !m_Labels[index]) continue;
    const eng::Ref<eng::Transform> label = m_Labels[index];
    sequence.Insert(1.3f, tw::MoveX(label, 0, 0.6f, true).From().SetEase(tw::Ease::OutCubic));
  }
}

// Pairs a label index with the height it starts from. The labels start apart, label 6 at 100 and
// label 5 at 10, but arrive in their own places together at 2.3 s.
void RankDownAnimation::AddLabels(tw::Sequence& sequence) {
  constexpr std::pair<int, float> kFrom[] = {{1, 50}, {0, 60}, {2, 25}, {3, 75}, {4, 50}, {5, 10}, {6, 100}, {7, 50}};
  for (const auto& [index, y] : kFrom) {
    if (index >= static_cast<int>(m_Labels.size()) || !m_Labels[index]) continue;
    const eng::Ref<eng::Transform> label = m_Labels[index];
    sequence.Insert(1.3f, tw::MoveY(label, y, 1.0f, true).From().SetEase(tw::Ease::OutCubic));
  }
}

// Shared by both pop-ups; the title, effect, labels and icon fade time come from virtual methods.
// The labels finish last, at 1.9 s for a rank up and 2.3 s for a rank down, and then onComplete is
// called.
void RankUpAnimation::SetupInAnimation(Callback onComplete) {
  tw::Sequence sequence = tw::NewSequence();
  if (m_Root) sequence.Insert(0, tw::Fade(m_Root, 1, 1.0f));
  if (m_BG) {
    const eng::Ref<eng::Transform> bg = m_BG;
    sequence.Insert(0, tw::Move(bg, eng::Vector3(0, -150, 0), 0.5f, true).From().SetEase(tw::Ease::OutCirc));
  }
  const eng::Ref<eng::anim::ParticleSystem> effect = ChangeEffect();
  sequence.InsertCallback(0.2f, [effect] {
    if (effect) effect->Play();
  });
  if (eng::ui::CanvasGroup* title = TitleGroup())
    sequence.Insert(1.3f, tw::Fade(eng::Ref<eng::ui::CanvasGroup>(title), 1, 0.3f).SetEase(tw::Ease::OutCubic));
  AddLabels(sequence);
  if (m_Icon) sequence.Insert(1.4f, tw::Fade(m_Icon, 1, IconFade()).SetEase(tw::Ease::OutCubic));
  if (m_Text) sequence.Insert(1.4f, tw::Fade(m_Text, 1, 0.3f).SetEase(tw::Ease::OutCubic));
  sequence.OnComplete([callback = std::move(onComplete)] {
    if (callback) callback();
  });
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

// Title and root fade together, the title faster. The root's 1.0 s fade decides when onComplete
// runs.
void RankUpAnimation::SetupOutAnimation(Callback onComplete) {
  tw::Sequence sequence = tw::NewSequence();
  if (eng::ui::CanvasGroup* title = TitleGroup())
    sequence.Insert(0, tw::Fade(eng::Ref<eng::ui::CanvasGroup>(title), 0, 0.3f).SetEase(tw::Ease::OutCubic));
  if (m_Root) sequence.Insert(0, tw::Fade(m_Root, 0, 1.0f));
  sequence.OnComplete([callback = std::move(onComplete)] {
    if (callback) callback();
  });
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

}  // namespace Vantor
