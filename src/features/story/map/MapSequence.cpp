/*
 * Carries a map sequence from loading to leaving. LoadMap starts the asset, and UpdateLoad is
 * polled until it is in and then makes the controller; OpenAreaSelect opens the screen for
 * `selectWorldId`, and ToSingle moves on. `mapViewModel` has to be set before loading finishes,
 * since the controller receives it only when it is made.
 */
#include "features/story/map/MapSequence.h"

#include "assets/SoundManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "sequence/SequenceManager.h"
#include "features/story/map/AreaSelectPresenter.h"
#include "features/story/map/StageLayouts.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

namespace {

// Text made only of blanks gives an empty string. For "  ab " the first kept index is 2 and the
// last 3, so the length is 3 - 2 + 1 = 2.
std::string TrimBlanks(const std::string& text) {
  const char* blanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

MapSequence::MapSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

void MapSequence::OnCreate() { DelSequenceFlag(SequenceFlag::Ready); }

ManagedPrefab<>& MapSequence::mapPrefabCache() {
  // Made on first use, so LoadMap and UpdateLoad share one handle whichever runs first.
  if (!m_MapPrefabCache) m_MapPrefabCache = std::make_unique<ManagedPrefab<>>(this, true, refTransform());
  return *m_MapPrefabCache;
}

void MapSequence::LoadMap(const std::string& path) { mapPrefabCache().LoadAsync(*this, path, nullptr); }

bool MapSequence::UpdateLoad() {
  if (!mapPrefabCache().IsLoadingDone()) return false;
  AddSequenceFlag(SequenceFlag::Ready);
  // The check keeps further calls after loading from making a second controller.
  if (!mapController) {
    mapController = MakeNode<Story::MapController>(*this, refTransform());
    mapController->Setup(mapViewModel);
  }
  return true;
}

void MapSequence::PlayBgm(const std::string& name) {
  VM* owner = vm();
  if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->PlayBgm(name, false, 0.0f);
}

bool MapSequence::OpenAreaSelect(const std::function<UI::StoryProgressModel(const UI::WorldViewModel&)>& progress,
                                 std::function<void(MapSequence&)> onClose) {
  // A missing model and an unknown id end the same way, before music, stored world or screen are
  // touched.
  auto world = mapViewModel ? mapViewModel->worldViewModels().Find(selectWorldId) : nullptr;
  if (!world) {
    Debug::LogWarning(Korvet::Format("The story map has no world {0}", selectWorldId));
    return false;
  }
  PlayBgm(TrimBlanks(world->bgmAssetName));
  areaSelectWorld = world;
  areaSelectProgress = progress(*world);
  // Registered before the screen is created, so the template for this world's asset name is in
  // place first.
  if (eng::Engine::HasCurrent())
    layouts::RegisterAreaSelectorLayout(eng::Engine::Current().Service<eng::PrefabRegistry>(), world->assetName);
  IUIPresenter* screen = CreateScreen(vm(), UIType::Area_Select);
  areaSelectPresenter = screen ? UIPresenterRef(screen) : UIPresenterRef();
  // False is kept for a missing world. Without a screen the result is still true,
  // `areaSelectPresenter` is empty and `onClose` is not attached.
  if (!screen) return true;
  // The callback holds a node reference instead of `this`, because the screen may close after the
  // sequence is gone or killed; `onClose` is then skipped.
  NodeRef<MapSequence> self(this);
  screen->onClose().AddListener([self, onClose = std::move(onClose)](const UIAnswerPtr&) {
    MapSequence* sequence = self.get();
    if (sequence && !sequence->IsKilled()) onClose(*sequence);
  });
  if (auto* areas = dynamic_cast<UI::AreaSelectPresenter*>(screen)) areas->Setup(world, areaSelectProgress);
  return true;
}

void MapSequence::ToSingle(SubState& state) {
  // A change waits for Ready; a sequence that leaves before its map is in must not hold it up.
  AddSequenceFlag(SequenceFlag::Ready);
  if (VM* owner = vm(); owner && owner->sequence)
    owner->sequence->ChangeSequence(SequenceType::Single,
                                    owner->sequence->GetSequenceChangeScreenEffectType(SequenceType::Single), false);
  state.Term();
}

}  // namespace Vantor
