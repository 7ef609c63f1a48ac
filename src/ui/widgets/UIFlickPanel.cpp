/*
 * Turns the pointer events on a rect into drag and flick events. A pointer callback moves the
 * cursor first, then records samples from it in the ring buffers, then sends what the buffers
 * yield, so this order has to stay. m_FlickStart carries the stroke's state between callbacks: a
 * strong acceleration sets it, a slow-down or a long gap between samples clears it, and the end of
 * the drag reads it to decide on the completion and direction events.
 */
#include "ui/widgets/UIFlickPanel.h"

#include <algorithm>

#include "core/korvet/Format.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Raycaster.h"

namespace Vantor {

// ---- EventData ----------------------------------------------------------------------------------------

void UIFlickPanel::EventData::Setup(const eng::ui::PointerEventData& pointer) {
  // Shifted before the early return, so a pointer that misses the rect leaves both cursors equal
  // and the delta zero.
  m_PreLocalCursor = m_LocalCursor;
  if (!m_ViewRect) return;
  eng::Vector2 local;
  if (eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_ViewRect, pointer.position,
                                                                    pointer.pressEventCamera(), local))
    m_LocalCursor = local;
}

int UIFlickPanel::EventData::CompareTo(const EventData& other) const {
  if (m_PreLocalCursor == other.m_PreLocalCursor && m_LocalCursor == other.m_LocalCursor) return 0;
  return static_cast<int>(std::max(m_LocalCursor.x, other.m_LocalCursor.x));
}

std::string UIFlickPanel::EventData::ToString() const {
  auto text = [](eng::Vector2 v) { return Korvet::Format("({0:F2}, {1:F2})", v.x, v.y); };
  return Korvet::Format("Pre:{0} Cur:{1} Delta{2}", text(m_PreLocalCursor), text(m_LocalCursor), text(GetDelta()));
}

// ---- UIFlickPanel -------------------------------------------------------------------------------------

void UIFlickPanel::OnWake() {
  if (!m_ViewRect) m_ViewRect = sceneObject().rectTransform();
  Cursor();
}

UIFlickPanel::EventData& UIFlickPanel::Cursor() {
  if (!*m_EventData) m_EventData->emplace(m_ViewRect);
  return **m_EventData;
}

// The engine's pointers are touches and the left mouse button, so every pointer event here comes from the
// primary button.

void UIFlickPanel::OnInitializePotentialDrag(eng::ui::PointerEventData& e) {
  EventData& cursor = Cursor();
  cursor.Init();
  // After Init the previous cursor is zero, so a press at (120, 40) has that whole position as its
  // delta; no drag sample is taken here, which keeps the jump out of the drag events.
  cursor.Setup(e);
  samples_->m_FlickEventBuffer.Clear();
  AddFlickEvent();
  samples_->m_DragEventBuffer.Clear();
  SendDragEvent();
}

void UIFlickPanel::OnDrag(eng::ui::PointerEventData& e) {
  Cursor().Setup(e);
  AddFlickEvent();
  SendFlickEvent();
  AddDragEvent();
  SendDragEvent();
}

void UIFlickPanel::OnEndDrag(eng::ui::PointerEventData& e) {
  Cursor().Setup(e);
  AddFlickEvent();
  SendFlickEvent();
  SendFlickEndEvent();
}

void UIFlickPanel::AddFlickEvent() {
  auto& buffer = samples_->m_FlickEventBuffer;
  auto sample = std::make_shared<FlickEventData>();
  const float now = eng::Time::time();
  sample->pos = Cursor().localCursor();
  sample->time = now;
  buffer.Add(sample);
  // The sample is already in the buffer, so a count above one means it has a predecessor. With the
  // default limit and samples at 1.0, 1.3 and 1.32 s, the second is zeroed for its 0.3 s gap,
  // while the third gets 0.02 s.
  if (buffer.GetEnableCount() > 1) {
    // Measured from when the previous sample was taken: a sample zeroed for a gap must not make every
    // later one a gap too, or the stroke could never flick again.
    sample->deltaTime = now - lastFlickSampleTime_;
    if (sample->deltaTime > m_IgnoreDeltaTime) {
      sample->Clear();
      m_FlickStart.Clear();
    }
  } else {
    m_FlickStart.Clear();
  }
  lastFlickSampleTime_ = now;
}

void UIFlickPanel::SendFlickEvent() {
  auto& buffer = samples_->m_FlickEventBuffer;
  if (buffer.GetEnableCount() < 3) return;
  std::shared_ptr<FlickEventData> head = buffer.Head();
  std::shared_ptr<FlickEventData> tail = buffer.Tail();
  head->movedDistance = head->pos - tail->pos;
  head->levelingTime = head->time - tail->time;
  // The fields filled in here stay in the shared record, so a sample completed now supplies the
  // origin speed once it has become the tail.
  head->levelingOriginSpeedVector = tail->CalcSpeedVec();

  const eng::Vector2 speedVec = head->CalcSpeedVec();
  const float speed = speedVec.magnitude();
  const float acceleration = head->CalcAccelVec().magnitude();
  eng::Log::Info(Korvet::Format("Speed:{0} Acceleration:{1}", speed, acceleration));

  // Two thresholds: by default a flick starts above an acceleration of 3000 and lasts until the
  // speed drops under 100, and onFlickStart is not raised again in between.
  if (m_FlickStart.isFlick) {
    if (speed < m_DefeatSpeed) m_FlickStart.Clear();
  } else if (acceleration > m_DetectAcceleration && speedVec != eng::Vector2::zero) {
    head->isFlick = true;
    // Keeps the position at detection, which the end of the drag measures from: detected at x 50
    // and released at x 58 is 8 units, not above the default 10, so no completion follows however
    // long the whole stroke was.
    head->CopyTo(m_FlickStart);
    // Oldest to newest, like the completion: the direction runs the way the stroke went.
    m_FlickPanelArgs.Setup(*tail, *head);
    onFlickStart.Invoke(m_FlickPanelArgs);
  }
}

namespace {
bool Bound(const eng::ui::Event<>& e) { return e.listenerCount() + e.persistentListenerCount() > 0; }
}  // namespace

void UIFlickPanel::SendFlickEndEvent() {
  if (!m_FlickStart.isFlick) return;
  std::shared_ptr<FlickEventData> newest = samples_->m_FlickEventBuffer.Head();
  if (!newest) return;
  if (eng::Vector2::Distance(m_FlickStart.pos, newest->pos) <= m_MinFlickDistance) return;
  m_FlickPanelArgs.Setup(m_FlickStart, *newest);
  onFlickComplete.Invoke(m_FlickPanelArgs);
  // At most one direction is raised. One without listeners is passed over, so it does not block
  // those tested after it.
  if (Bound(onFlickRight) && m_FlickPanelArgs.IsRight())
    onFlickRight.Invoke();
  else if (Bound(onFlickLeft) && m_FlickPanelArgs.IsLeft())
    onFlickLeft.Invoke();
  else if (Bound(onFlickUp) && m_FlickPanelArgs.IsUp())
    onFlickUp.Invoke();
  else if (Bound(onFlickDown) && m_FlickPanelArgs.IsDown())
    onFlickDown.Invoke();
}

void UIFlickPanel::AddDragEvent() {
  auto& buffer = samples_->m_DragEventBuffer;
  DragEventData sample;
  const float now = eng::Time::time();
  sample.pos = Cursor().localCursor();
  sample.delta = Cursor().GetDelta();
  sample.time = now;
  if (buffer.GetEnableCount() > 0) sample.deltaTime = now - buffer.Head().time;
  buffer.Add(sample);
}

void UIFlickPanel::SendDragEvent() {
  auto& buffer = samples_->m_DragEventBuffer;
  // The press and the first drag after it have fewer than two samples, so listeners get cleared
  // arguments.
  if (buffer.GetEnableCount() < 2)
    m_DragPanelArgs.Clear();
  else
    m_DragPanelArgs.Setup(buffer.GetItem(1), buffer.Head());
  onDrag.Invoke(m_DragPanelArgs);
}

}  // namespace Vantor
