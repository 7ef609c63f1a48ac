/*
 * Shows the title's texts, cycles its country animations and passes button presses on to whoever
 * listens to the view's events. Setup stores the id list and fires the first animation; after that
 * the clips drive the cycle, since the message at a clip's end lands in OnChangeCountry, which
 * picks the next id and fires the trigger again. The list and the index are the only state this
 * cycle keeps. Every use of the animator tolerates its absence, so a layout without one still
 * shows its texts.
 */
#include "features/title/TitleView.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

using eng::anim::Animator;

const int32_t TitleView::countryKey = Animator::StringToHash("Country");
const int32_t TitleView::countryIdKey = Animator::StringToHash("CountryId");
const int32_t TitleView::countryLoopKey = Animator::StringToHash("CountryLoop");
const int32_t TitleView::lodingOpenKey = Animator::StringToHash("Loading_open");
const int32_t TitleView::lodingCloseKey = Animator::StringToHash("Loading_close");
const int32_t TitleView::tapOpenKey = Animator::StringToHash("TapOpen");
const int32_t TitleView::tapCloseKey = Animator::StringToHash("TapClose");
const int32_t TitleView::transitionSkipKey = Animator::StringToHash("TransitionSkip");

namespace {

// The object holding a text line: its parent frame, or the text's own object when it sits directly under
// the view (hiding the parent then would hide the whole screen).
eng::SceneObject* LineObject(eng::ui::Text& text, eng::SceneObject& viewObject) {
  eng::Transform* parent = text.transform().parent();
  if (parent && &parent->sceneObject() != &viewObject) return &parent->sceneObject();
  return &text.sceneObject();
}

}  // namespace

TitleView::TitleView() { RegisterClipEvents(); }

// Members are copied by hand here, so a field added to the class must also be added to this list,
// or a clone silently starts with that field's default.
TitleView::TitleView(const TitleView& other)
    : eng::ComponentT<TitleView, ViewBase>(other),
      m_AppVersionText(other.m_AppVersionText),
      m_AssetVersionText(other.m_AssetVersionText),
      m_UserIdText(other.m_UserIdText),
      m_Animator(other.m_Animator),
      m_OnPressScreen(other.m_OnPressScreen),
      m_OnPressSupport(other.m_OnPressSupport),
      m_OnPressAge12(other.m_OnPressAge12),
      m_OnPressResetAuthData(other.m_OnPressResetAuthData),
      animIdList(other.animIdList),
      animIndex(other.animIndex) {
  // The handler captures `this`, so the clone needs one of its own that points at itself and not
  // at the source view.
  RegisterClipEvents();
}

void TitleView::RegisterClipEvents() {
  // The title animation's clips call this by name at their end; handlers are not copied with a clone.
  RegisterMessage("OnChangeCountry", [this](const eng::MessageArg&) { OnChangeCountry(); });
}

void TitleView::Setup(const TitleViewModel& model) {
  const std::pair<eng::ui::Text*, const std::string*> lines[] = {
      {m_AppVersionText.get(), &model.appVersion},
      {m_AssetVersionText.get(), &model.assetVersion},
      {m_UserIdText.get(), &model.userId},
  };
  for (const auto& [text, value] : lines) {
    // A text the layout does not provide is skipped; the other lines are still filled.
    if (!text) continue;
    text->SetText(*value);
    LineObject(*text, sceneObject())->SetActive(!value->empty());
  }

  // An absent list becomes an empty one, which starts no animation below and makes OnChangeCountry
  // return at once.
  animIdList = model.animIdList.value_or(std::vector<int32_t>{});
  animIndex = 0;
  if (m_Animator && !animIdList.empty()) {
    // The id and the loop flag are set before the trigger, so the transition it starts already
    // sees the new values. A list of one id sets the loop flag to true, because OnChangeCountry
    // never fires again for a single entry; with two or more it is false and the clip ends bring
    // the next id.
    m_Animator->SetInteger(countryIdKey, animIdList.front());
    m_Animator->SetBool(countryLoopKey, animIdList.size() == 1);
    m_Animator->SetTrigger(countryKey);
  }
}

void TitleView::OnPressScreen() { m_OnPressScreen.Invoke(); }
void TitleView::OnPressSupport() { m_OnPressSupport.Invoke(); }
void TitleView::OnPressAge12() { m_OnPressAge12.Invoke(); }
void TitleView::OnPressResetAuthData() { m_OnPressResetAuthData.Invoke(); }

void TitleView::OnChangeCountry() {
  if (animIdList.size() < 2) return;
  // Wraps round to the front: with three ids the index runs 0, 1, 2, 0. The size check above also
  // keeps the divisor from being zero.
  animIndex = (animIndex + 1) % static_cast<int32_t>(animIdList.size());
  if (!m_Animator) return;
  m_Animator->SetInteger(countryIdKey, animIdList[static_cast<size_t>(animIndex)]);
  m_Animator->SetBool(countryLoopKey, false);
  m_Animator->SetTrigger(countryKey);
}

bool TitleView::IsTransitionAnim() {
  // A layout without the transition layer has no opening to skip.
  if (!m_Animator || !m_Animator->hasController()) return false;
  const int layer = static_cast<int>(AnimLayer::Transition);
  if (m_Animator->layerCount() <= layer) return false;
  eng::anim::AnimatorStateInfo info = m_Animator->GetCurrentStateInfo(layer);
  // Two zero hashes are taken as "no state", which counts as nothing left to skip.
  if (info.shortNameHash == 0 && info.fullPathHash == 0) return false;
  // Any state other than the idle one counts as still running, so the layer's resting state in the
  // animator must keep exactly this name.
  return !info.IsName(kTransitionIdle);
}

// Only fires the trigger; IsTransitionAnim keeps returning true until the layer has actually
// reached its idle state.
void TitleView::SkipTransitionAnim() { SetTrigger(transitionSkipKey); }

void TitleView::SetTrigger(int32_t key) {
  if (m_Animator) m_Animator->SetTrigger(key);
}

}  // namespace Vantor
