/*
 * Reveals a text one character at a time, fading each in, with pauses for taps and character
 * animations at line ends. Setup splits command lines from shown lines, lets the label lay out the
 * shown ones and builds one CharacterInfo per drawn slot. Reveal then advances the timing on fixed
 * steps and raises flags; OnUpdateState turns the flags into state changes and events. Taps also
 * only raise flags, so they take effect on a later step. ModifyMesh writes the alphas reached so
 * far into the label's vertices.
 */
#include "features/story/scene/UIStoryTextPlayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/korvet/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"

namespace Vantor {

namespace {

constexpr std::string_view kTapCommand = "TAP";
constexpr std::string_view kAnimationCommand = "CharaAnimation.";

bool ParseCharaAnimation(const std::string& command, Orn::CharaAnimation& out) {
  if (command.rfind(kAnimationCommand, 0) != 0) return false;
  const std::string_view name = std::string_view(command).substr(kAnimationCommand.size());
  for (const auto& entry : NameTable(Orn::CharaAnimation{}))
    if (entry.name == name) {
      out = entry.value;
      return true;
    }
  return false;
}

bool IsLongPause(char32_t c) { return c == U'?' || c == U'\uFF1F' || c == U'\u3002'; }

}  // namespace

// The lazy group stops at the first closing ##, so "##TAP##note" gives "TAP"; whatever follows on
// the line is ignored.
const std::regex& UIStoryTextPlayer::lineCommand() {
  static const std::regex pattern("^##(.*?)##.*");
  return pattern;
}

// Accepts both line endings and keeps blank lines, but a final break adds no line: "a\r\n\nb\n"
// gives a, an empty line and b.
std::vector<std::string> UIStoryTextPlayer::ReadLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Copies the timings and events but no text or progress, nor the mesh listener's token: the copy
// registers its own listener when enabled.
UIStoryTextPlayer::UIStoryTextPlayer(const UIStoryTextPlayer& other)
    : ComponentT(other), m_CharacterTime(other.m_CharacterTime), m_NextCharacterTime(other.m_NextCharacterTime),
      m_PunctuationTime(other.m_PunctuationTime), m_PunctuationLongTime(other.m_PunctuationLongTime),
      m_OnTapWait(other.m_OnTapWait), m_OnCompleted(other.m_OnCompleted),
      nowcharacterTime_(other.m_CharacterTime) {}

UIStoryTextPlayer::~UIStoryTextPlayer() { KillSequences(); }


UIStoryTextUGUI* UIStoryTextPlayer::textComponent() {
  if (!m_TextComponent) m_TextComponent = GetComponent<UIStoryTextUGUI>();
  return m_TextComponent.get();
}

void UIStoryTextPlayer::OnEnabled() {
  ComponentT::OnEnabled();
  if (UIStoryTextUGUI* label = textComponent()) {
    label->SetMaxVisibleCharacters(0);
    // A token of 0 means not registered, which keeps a repeated enable from adding a second
    // listener. The listener captures this, so OnDisabled has to remove it.
    if (modifyToken_ == 0) modifyToken_ = label->onModifyMesh().AddListener([this] { ModifyMesh(); });
  }
}

void UIStoryTextPlayer::OnDisabled() {
  if (UIStoryTextUGUI* label = textComponent()) label->onModifyMesh().RemoveListener(modifyToken_);
  modifyToken_ = 0;
  ComponentT::OnDisabled();
}

void UIStoryTextPlayer::ShowCharacters(int count) {
  if (UIStoryTextUGUI* label = textComponent()) label->SetMaxVisibleCharacters(count);
}

void UIStoryTextPlayer::KillSequences() {
  for (auto& [line, sequence] : charaSequence_) sequence.Kill(false);
  charaSequence_.clear();
}

void UIStoryTextPlayer::Reset() {
  if (eng::RectTransform* rect = rectTransform()) rect->SetAnchoredPosition({0, 0});
  flag_.ResetFlag();
  lineInfos_.clear();
  characterInfos_.clear();
  visibleCharacter_ = 0;
  ShowCharacters(0);
  if (UIStoryTextUGUI* label = textComponent()) label->SetColor(eng::Color(1, 1, 1, 1));
  nowcharacterTime_ = m_CharacterTime;
  text_ = "Nop";
  state().SetState(static_cast<int>(State::WaitSetup));
  KillSequences();
}

void UIStoryTextPlayer::Setup(const std::optional<std::string>& text, bool interrupt, IStoryCharacter* chara) {
  // Passing no text does not clear the player: the previous text and its state stay as they are.
  if (!text || text->empty()) return;
  if (*text == text_ && interrupt) return;
  Reset();
  text_ = *text;

  // Commands name the shown line before them by its index in the text; they are moved onto laid-out lines
  // once the text is laid out.
  std::map<int, LineInfo> tapLines;
  std::map<int, tw::Sequence> animations;
  std::string shown;
  int shownLines = 0;
  for (const std::string& line : ReadLines(text_)) {
    std::smatch match;
    if (!std::regex_search(line, match, lineCommand())) {
      shown += line;
      shown += '\n';
      ++shownLines;
      continue;
    }
    const std::string command = match[1].str();
    const int lineIndex = shownLines - 1;
    if (command == kTapCommand) {
      tapLines[lineIndex] = LineInfo{true};
      continue;
    }
    Orn::CharaAnimation animation{};
    // Without a character the animation commands are dropped silently; this must come before the
    // parse branch, which calls chara.
    if (command.rfind(kAnimationCommand, 0) == 0 && !chara) continue;
    if (ParseCharaAnimation(command, animation)) {
      tw::Sequence sequence = tw::NewSequence();
      chara->BuildAnimation(sequence, animation);
      sequence.Pause();
      if (auto old = animations.find(lineIndex); old != animations.end()) old->second.Kill(false);
      animations[lineIndex] = sequence;
      continue;
    }
    Debug::LogErrorFormat("見つからないコマンドです {0}行目:{1}", shownLines, line);
  }

  UIStoryTextUGUI* label = textComponent();
  std::vector<std::pair<char32_t, int>> laidOut;  // character and laid-out line of each drawn slot
  if (label) {
    label->SetText(shown);
    label->SetMaxVisibleCharacters(0);
    label->Rebuild();
    for (const auto& c : label->textInfo().characters)
      if (!c.isTag) laidOut.emplace_back(c.character, c.line);
  }
  nowcharacterTime_ = m_CharacterTime;

  // The k-th line break ends shown line k: a command's line is the laid-out line of that break, so a
  // wrapped line waits at its end.
  std::vector<int> endLine;
  for (const auto& [c, line] : laidOut)
    if (c == U'\n') endLine.push_back(line);
  auto layoutLine = [&endLine](int textLine) {
    return textLine >= 0 && textLine < static_cast<int>(endLine.size()) ? endLine[static_cast<size_t>(textLine)] : -1;
  };
  for (const auto& [textLine, info] : tapLines) lineInfos_[layoutLine(textLine)] = info;
  for (auto& [textLine, sequence] : animations) {
    const int line = layoutLine(textLine);
    if (auto old = charaSequence_.find(line); old != charaSequence_.end()) old->second.Kill(false);
    charaSequence_[line] = sequence;
  }

  characterInfos_.resize(laidOut.size());
  // Slot i takes its wait and its line number from the character before it: the pause after a full
  // stop is served by the next character, and a change of lineNumber between i and i + 1 means
  // that i opens a new line.
  for (size_t i = 1; i < laidOut.size(); ++i) {
    const char32_t before = laidOut[i - 1].first;
    CharacterInfo& info = characterInfos_[i];
    info.waitTime = IsLongPause(before) ? m_PunctuationLongTime
                    : before == U'\u3001' ? m_PunctuationTime
                                          : m_NextCharacterTime;
    info.lineNumber = laidOut[i - 1].second;
  }

  flag_.AddFlag(Flag::SetupDone);
  // A text of command lines only shows nothing: with nothing to reveal it would never complete.
  if (interrupt || characterInfos_.empty()) {
    ShowCharacters(static_cast<int>(characterInfos_.size()));
    flag_.AddFlag(Flag::Complete);
    state().SetState(static_cast<int>(State::Complete));
  }
}

void UIStoryTextPlayer::OnTapNext() {
  if (flag_.HasFlag(Flag::Complete) || flag_.HasFlag(Flag::Skip)) return;
  flag_.AddFlag(Flag::OnTap);
}

void UIStoryTextPlayer::OnTapSkip() {
  if (flag_.HasFlag(Flag::Complete) || flag_.HasFlag(Flag::Skip)) return;
  flag_.AddFlag(Flag::OnSkip);
}

// The flag covers the gap between Reveal raising it and OnUpdateState consuming it on entry to
// WaitTap; from then on the state answers.
bool UIStoryTextPlayer::IsTapWait() { return flag_.HasFlag(Flag::TapWait) || playerState() == State::WaitTap; }

bool UIStoryTextPlayer::IsComplete() { return playerState() == State::Complete; }

void UIStoryTextPlayer::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::WaitSetup:
      if (flag_.OneTimeFlag(Flag::SetupDone)) s.SetState(static_cast<int>(State::Run));
      break;
    case State::Run:
      if (flag_.OneTimeFlag(Flag::TapWait))
        s.SetState(static_cast<int>(State::WaitTap));
      else if (flag_.HasFlag(Flag::Complete))
        s.SetState(static_cast<int>(State::Complete));
      break;
    case State::WaitTap:
      if (s.IsOnEnter()) m_OnTapWait.Invoke();
      if (flag_.OneTimeFlag(Flag::OnTap)) {
        // The tap itself uncovers the first character of the new line. Otherwise Reveal would test
        // the same slot again and raise the same wait. For "AB", a break and "CD" the wait holds
        // at 3 visible slots and the tap makes it 4.
        visibleCharacter_ = std::min(visibleCharacter_ + 1, static_cast<int>(characterInfos_.size()));
        ShowCharacters(visibleCharacter_);
        s.SetState(static_cast<int>(State::Run));
      } else if (flag_.HasFlag(Flag::Skip)) {
        // A skip has shown everything: nothing is left to wait for, and later taps are ignored.
        s.SetState(static_cast<int>(State::Run));
      }
      break;
    case State::Complete:
      if (s.IsOnEnter()) {
        Debug::Log("完了");
        m_OnCompleted.Invoke();
      }
      break;
  }
}

void UIStoryTextPlayer::OnFixedStep() { Reveal(eng::Time::fixedDeltaTime()); }

void UIStoryTextPlayer::Reveal(float dt) {
  if (playerState() == State::WaitSetup || flag_.HasFlag(Flag::Complete) || characterInfos_.empty()) return;
  const int count = static_cast<int>(characterInfos_.size());
  if (flag_.OneTimeFlag(Flag::OnSkip) && !flag_.HasFlag(Flag::Skip)) {
    // Jumping to the end also passes over the line-end checks below, so waits and animations not
    // yet reached are left out. The fade time drops to a fifth until the next Setup.
    visibleCharacter_ = count;
    ShowCharacters(count);
    nowcharacterTime_ *= 0.2f;
    flag_.AddFlag(Flag::Skip);
  }
  auto advance = [this, dt](CharacterInfo& info) {
    info.duration += dt;
    info.alpha = nowcharacterTime_ > 0 ? std::min(1.0f, info.duration / nowcharacterTime_) : 1.0f;
  };
  for (int i = 0; i < visibleCharacter_; ++i) advance(characterInfos_[static_cast<size_t>(i)]);
  if (visibleCharacter_ < count) {
    const int c = visibleCharacter_;
    CharacterInfo& current = characterInfos_[static_cast<size_t>(c)];
    // The next character is timed while still hidden, so its fade has already begun when it
    // appears: with a fade of 0.2 s and a wait of 0.05 s it comes in at alpha 0.25 or a little
    // more.
    advance(current);
    if (current.duration >= current.waitTime) {
      if (c + 1 < count && characterInfos_[static_cast<size_t>(c + 1)].lineNumber != current.lineNumber) {
        const int ended = current.lineNumber;
        // This runs again on each step of the wait, so IsTapWait keeps the flag from being raised
        // twice.
        if (auto it = lineInfos_.find(ended); it != lineInfos_.end() && it->second.tapWait && !IsTapWait())
          flag_.AddFlag(Flag::TapWait);
        if (auto it = charaSequence_.find(ended); it != charaSequence_.end()) it->second.Play();
      }
      if (!IsTapWait() && playerState() != State::WaitSetup) {
        visibleCharacter_ = c + 1;
        ShowCharacters(visibleCharacter_);
      }
    }
  } else if (characterInfos_.back().alpha >= 1.0f) {
    flag_.AddFlag(Flag::Complete);
  }
  UIStoryTextUGUI* label = textComponent();
  // A dirty label calls ModifyMesh from its own rebuild through the listener, so only an unchanged
  // one is rewritten here.
  if (label && !label->verticesDirty()) ModifyMesh();
}

void UIStoryTextPlayer::ModifyMesh() {
  // A text set up with interrupt gets here without its alphas ever having been advanced, so the
  // vertices are left as the label built them.
  if (playerState() == State::Complete) return;
  UIStoryTextUGUI* label = textComponent();
  if (!label) return;
  const auto& characters = label->textInfo().characters;
  std::vector<int> alphaBytes;  // by vertex group; -1 leaves the group as built
  alphaBytes.reserve(characterInfos_.size());
  int slot = 0;
  for (const auto& c : characters) {
    if (c.isTag) continue;
    int byte = -1;
    if (c.visible && slot < static_cast<int>(characterInfos_.size()))
      byte = static_cast<int>(characterInfos_[static_cast<size_t>(slot)].alpha * 255.0f);
    alphaBytes.push_back(byte);
    ++slot;
  }
  label->RewriteVertexColors([&alphaBytes](int vertex, eng::Color32& color) {
    // Six vertices make one group per drawn slot, so vertex 13 belongs to slot 2; tags have no
    // group and were skipped in Setup as well, which keeps the slots aligned with characterInfos_.
    const size_t group = static_cast<size_t>(vertex / 6);
    if (group < alphaBytes.size() && alphaBytes[group] >= 0) color.a = static_cast<uint8_t>(alphaBytes[group]);
  });
}

}  // namespace Vantor
