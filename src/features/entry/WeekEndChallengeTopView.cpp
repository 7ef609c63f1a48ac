/*
 * Fills the weekend challenge top screen from its view model. Setup is the entry point and may run
 * many times on one view: after loading, after a restart and after a deck change. It first sorts
 * the event into closed (before detail or pre-open) or open, then hands the record to SetupResult
 * and the dates to SetupPeriod. Template parts may be missing, so the small helpers skip empty
 * references. ShowWeekEndStars takes its rows as arguments and does not depend on this view.
 */
#include "features/entry/WeekEndChallengeTopView.h"

#include <algorithm>

#include "assets/T.h"
#include "core/korvet/Format.h"
#include "core/korvet/UnixTime.h"
#include "features/entry/WeekEndChallengeViewModel.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/engine/ui/Controls.h"
#include "ui/widgets/CommonRewardViewItemModel.h"
#include "ui/widgets/TextColor.h"

namespace Vantor {

namespace {

template <class T>
void ShowTopPart(const eng::Ref<T>& part, bool on) {
  if (part) part->sceneObject().SetActive(on);
}
void ShowTopPart(const eng::Ref<eng::SceneObject>& part, bool on) {
  if (part) part->SetActive(on);
}

void SetTopText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Pads to two digits, so 7 becomes "07" and 12 stays "12".
std::string TopTwoDigits(int32_t value) { return Korvet::Format("{0:D2}", value); }

}  // namespace

void WeekEndChallengeTopView::Setup(const WeekEndChallengeViewModel& viewModel) {
  // Without an event or a player record nothing is changed. SetupResult and SetupPeriod rely on
  // this check when they dereference the two.
  if (!viewModel.mWec || !viewModel.tWec) return;
  const MasterData::MWec& mWec = *viewModel.mWec;
  const PlayerData::TWecStatus& tWec = *viewModel.tWec;
  const bool closed = viewModel.isBeforeDetail || viewModel.isPreOpen;
  // The presenter closes the screen (with its animation) on the close event.
  if (!*m_CloseWired && m_CloseButton && m_CloseButton->Button()) {
    // m_CloseWired keeps this to one time per view; otherwise each further Setup would add another
    // listener and one press would raise the close event several times.
    eng::Ref<WeekEndChallengeTopView> self(this);
    m_CloseButton->Button()->onClick.AddListener(eng::WeakListener(self, &WeekEndChallengeTopView::OnPressClose));
    m_CloseWired = true;
  }
  // Outside the before-detail state the title keeps the text it already has.
  if (viewModel.isBeforeDetail) SetTopText(m_ResultTitle, UI::T::_("WeekEndChallenge_BeforeResultTitle"));
  SetupResult(viewModel, closed);
  if (closed) {
    ShowTopPart(m_RetryButton, false);
    ShowTopPart(m_RemineText, false);
    ShowTopPart(m_DeckViewItem, false);
  } else {
    // With 5 battles in a set and 3 played, left is 2 and the primary colour is used; at 5 played
    // it is 0 and the text turns to the warning colour.
    const int32_t left = mWec.battle_num - tWec.battle_count;
    if (m_RemineText) {
      m_RemineText->SetText(UI::T::_("WeekEndChallenge_Stamina", {left}));
      m_RemineText->SetColor(TextColor::Get(left < 1 ? TextColor::Type::Warning : TextColor::Type::Primary));
    }
    if (m_DeckViewItem) m_DeckViewItem->Setup(this, viewModel.deckDetailViewModel);
  }
  // When both flags are set, before-detail wins; the period and the reward title below follow the
  // same order.
  if (viewModel.isBeforeDetail) {
    SetTopText(m_RuleTitle, UI::T::_("WeekEndChallengeTop_BeforeRuleTitle"));
  } else if (viewModel.isPreOpen) {
    SetTopText(m_RuleTitle, UI::T::_("WeekEndChallengeTop_PreOpenRuleTitle"));
  }
  // A rule without a description clears the text, while a missing rule leaves it alone.
  if (viewModel.rule) SetTopText(m_Description, viewModel.rule->description.value_or(""));
  SetupPeriod(viewModel);
  if (viewModel.isBeforeDetail) {
    SetTopText(m_RewardTitle, UI::T::_("WeekEndChallenge_BeforeReward"));
  } else if (viewModel.isPreOpen) {
    SetTopText(m_RewardTitle, UI::T::_("WeekEndChallenge_PreOpenReward"));
  }
  if (const auto& reward = viewModel.nowReward) {
    ShowTopPart(m_RewardAnchor, true);
    if (m_NowRewardItem)
      m_NowRewardItem->Setup(this, CommonRewardViewItemModel::Build(reward->m_reward_type, reward->m_reward_id,
                                                                   reward->m_reward_num, "",
                                                                   ConstDefines::CardDisplayType::Type_05,
                                                                   ConstDefines::CardDetailPlace::HOME));
  } else {
    ShowTopPart(m_NowRewardItem, false);
  }
  if (closed) {
    ShowTopPart(m_ReadyButton, false);
  } else if (m_ReadyButton) {
    // One button serves both actions: with 3 of 5 battles played it offers the next battle, with 5
    // of 5 the restart. The presenter makes its own choice when the button is pressed.
    m_ReadyButton->Setup(UI::T::_(tWec.battle_count < mWec.battle_num ? "WeekEndChallenge_ReadyMessage"
                                                                       : "WeekEndChallenge_RestartMessage"));
  }
  SetNGCardNotice(viewModel.DeckHasBannedCard());
}

void WeekEndChallengeTopView::SetupResult(const WeekEndChallengeViewModel& viewModel, bool closed) {
  WeekEndChallengeTopResult* result = m_Result.get();
  if (!result) return;
  const PlayerData::TWecStatus& tWec = *viewModel.tWec;
  SetTopText(result->m_NowBattleNumText, UI::T::_("WeekEndChallengeTop_BattleNum", {tWec.battle_count}));
  SetTopText(result->m_WinNumText, std::to_string(tWec.win_count));
  SetTopText(result->m_WinStreakRecordText, UI::T::_("WeekEndChallengeTop_Record_WinNum", {tWec.max_win_count}));
  if (closed) {
    ShowTopPart(result->m_WinAllNumText, false);
  } else {
    SetTopText(result->m_WinAllNumText, UI::T::_("WeekEndChallengeTop_Total_WinNum", {tWec.total_win_count}));
  }
  // The limit is the number of stars, so win and lose marks beyond the star row are not touched.
  ShowWeekEndStars(result->m_Stars, result->m_WinStars, result->m_LoseStars, tWec.battle_count, tWec.match_results,
                   result->m_Stars.size());
}

// Lights one star per battle played and marks each result on it. With three stars, a count of 2
// and results 1 and 2, the first two stars are on and the third is off; the first shows its win
// mark and the second its lose mark. Without results the marks stay as they were.
void ShowWeekEndStars(const std::vector<eng::Ref<eng::SceneObject>>& stars,
                      const std::vector<eng::Ref<eng::SceneObject>>& winStars,
                      const std::vector<eng::Ref<eng::SceneObject>>& loseStars, int64_t battleCount,
                      const std::optional<std::vector<int32_t>>& results, size_t markLimit) {
  for (size_t i = 0; i < stars.size(); ++i) ShowTopPart(stars[i], static_cast<int64_t>(i) + 1 <= battleCount);
  if (!results) return;
  const auto mark = [&](const std::vector<eng::Ref<eng::SceneObject>>& row, int32_t value) {
    // The shortest of the three lengths bounds the loop, so differing row and result lengths never
    // index past an end. Marks from n onward keep their state.
    const size_t n = std::min({markLimit, row.size(), results->size()});
    // Each mark is set on or off, so a value that is neither 1 nor 2 hides both marks and a
    // repeated call clears old ones.
    for (size_t i = 0; i < n; ++i) ShowTopPart(row[i], (*results)[i] == value);
  };
  mark(winStars, 1);
  mark(loseStars, 2);
}

void WeekEndChallengeTopView::SetupPeriod(const WeekEndChallengeViewModel& viewModel) {
  if (!m_OpenDate) return;
  if (viewModel.isBeforeDetail) {
    m_OpenDate->SetText(UI::T::_("WeekEndChallengeTop_AfterPeriod"));
  } else if (viewModel.isPreOpen) {
    // If the end time cannot be converted, default calendar fields are shown instead of failing.
    const auto end = Korvet::UnixTime::DeviceLocalFields(viewModel.mWec->end_at).value_or(Korvet::CalendarFields{});
    m_OpenDate->SetText(UI::T::_("WeekEndChallengeTop_BeforePeriod", {TopTwoDigits(end.month), TopTwoDigits(end.day),
                                                                      TopTwoDigits(end.hour), TopTwoDigits(end.minute)}));
  } else {
    const TimeData& end = viewModel.endTImeData;
    // Only the time is padded here, while the pre-open text pads all four values: 5 July 09:05
    // gives 7, 5, "09", "05" here and "07", "05", "09", "05" there.
    m_OpenDate->SetText(UI::T::_("WeekEndChallengeTop_Period",
                                 {end.Month, end.Day, TopTwoDigits(end.Hour), TopTwoDigits(end.Min)}));
  }
}

// Setup passes false as well, so the notice goes away once a deck without banned cards is adopted.
void WeekEndChallengeTopView::SetNGCardNotice(bool hasNGCard) { ShowTopPart(m_HasBannedCardNotice, hasNGCard); }

}  // namespace Vantor
