/*
 * Starts a fixed set of loads and holds their handles in m_Handles until the next Setup. Setup
 * moves the node to Loading, and OnUpdateState then runs two child steps, each starting its loads
 * on entry and waiting for IsLoadingDoneAll. The Load methods share one pattern: test the path
 * against the bound bundles, store a new handle through Keep, then start its load with this node
 * passed in.
 */
#include "assets/PersistentManager.h"

#include "assets/AssetsHost.h"
#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedMaterial.h"
#include "assets/ManagedResource.h"
#include "assets/PathUtility.h"
#include "assets/ResourceManager.h"
#include "core/app/RemoteConfigDataAsset.h"
#include "core/app/VM.h"
#include "core/korvet/Format.h"
#include "core/sequence/ScreenEffectType.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"

namespace Vantor {

PersistentManager::PersistentManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

// Null while the node has no VM; InBoundBundle turns that into false, so the Load methods then do
// nothing.
ResourceManager* PersistentManager::resources() const {
  VM* owner = vm();
  return owner ? owner->resources.get() : nullptr;
}

// Only the test uses the lower-cased copy; the Load methods pass on the path as given. True also
// means resources() was not null, so the handles made after it get a real manager.
bool PersistentManager::InBoundBundle(const std::string& path) const {
  ResourceManager* manager = resources();
  return manager && manager->ExistAssetBundle(eng::ToLowerAscii(path));
}

void PersistentManager::Setup() {
  RemoveAll();
  // The old handles go before Loading is entered, so they do not mix with those FirstWave adds.
  m_Handles.clear();
  state().SetState(static_cast<int>(State::Loading));
}

void PersistentManager::LoadAsset(const std::string& path) {
  // A skipped path makes no handle, so handleCount does not grow for it.
  if (!InBoundBundle(path)) return;
  Keep(std::make_unique<ManagedResource>(resources()))
      .LoadAsync(*this, path, AssetType::Of<eng::Object>(), {}, AssetLoadType::Single);
}

void PersistentManager::LoadAtlas(const std::string& path) {
  if (!InBoundBundle(path)) return;
  auto handle = std::make_unique<ManagedAtlasSprite>();
  handle->Setup(resources());
  Keep(std::move(handle)).LoadAsync(*this, path, "", true);
}

void PersistentManager::LoadSprite(const std::string& path) {
  if (!InBoundBundle(path)) return;
  auto handle = std::make_unique<ManagedImage>();
  handle->Setup(resources());
  Keep(std::move(handle)).LoadAsync(*this, path, true);
}

void PersistentManager::LoadPrefab(const std::string& path) {
  if (!InBoundBundle(path)) return;
  Keep(std::make_unique<ManagedResource>(resources()))
      .LoadAsync(*this, path, AssetType::Of<eng::Prefab>(), {}, AssetLoadType::Single);
}

void PersistentManager::LoadMaterial(const std::string& path) {
  if (!InBoundBundle(path)) return;
  auto handle = std::make_unique<ManagedMaterial>();
  handle->Setup(resources());
  Keep(std::move(handle)).LoadAsync(*this, path, true);
}

void PersistentManager::FirstWave() {
  // Values from 0 to kTransitionEffectTypeCount - 1 are cast straight to the enum, so its members
  // must stay contiguous from 0.
  for (int32_t t = 0; t < kTransitionEffectTypeCount; ++t)
    LoadPrefab(PathUtility::GetLocalUIPrefabPath(TransitionEffectTypeUtility::GetUIPath(static_cast<TransitionEffectType>(t))));
  LoadPrefab(PathUtility::GetUIPrefabPath("uistory"));

  // Not tested against the bundles: without one it comes from the built-in resources.
  ManagedResource& config = Keep(std::make_unique<ManagedResource>(resources()));
  // The callback reaches this node through a NodeRef and checks it before touching config. The
  // config reference stays valid while m_Handles grows, because the vector holds pointers and the
  // handle itself does not move.
  NodeRef<PersistentManager> self(this);
  config.LoadAsync(
      *this, remoteConfigPath, AssetType::Of<eng::Settings<RemoteConfigDataAsset>>(),
      [self, &config] {
        PersistentManager* me = self.get();
        VM* owner = me ? me->vm() : nullptr;
        if (!owner) return;
        // Without an asset the VM keeps the settings it had.
        if (auto asset = config.GetAsset<eng::Settings<RemoteConfigDataAsset>>()) owner->remoteSettings = asset;
      },
      AssetLoadType::Single);
}

void PersistentManager::SecondWave() {
  for (const char* atlas : {"atlas/uicommon/uicommon", "atlas/uicommonslice/uicommonslice"}) LoadAtlas(atlas);
  LoadAtlas(PathUtility::UIAtlasCardPartsPath);
  LoadAtlas("atlas/uiloading/uiloading");
  LoadAtlas(PathUtility::UIAtlasPartsItemPath);
  for (const char* atlas : {"atlas/uihome/uihome", "atlas/uimenu/uimenu", "atlas/uicommonslicepoint/uicommonslicepoint"})
    LoadAtlas(atlas);
  for (const char* sprite :
       {"atlas/uihome/ui_home_area_bnr", "atlas/uihome/ui_home_btn_battle_mask", "atlas/uihome/ui_home_btn_sub_mask"})
    LoadSprite(sprite);
  // Gives SkillMap101 to SkillMap110, then 201 to 210 and 301 to 310, 30 prefabs in total.
  for (int32_t hundred : {100, 200, 300})
    for (int32_t i = 1; i <= 10; ++i) LoadPrefab(Korvet::Format("SkillMap/Prefabs/SkillMap{0:D3}", hundred + i));
  LoadMaterial("character/card/materials/uicullingon");
  LoadMaterial("character/card/materials/uifontcullingon");
  LoadAsset("fonts/base_bold");
  LoadAsset("fonts/card_number");
}

void PersistentManager::OnUpdateState() {
  SubState& s = state();
  if (!s.IsState(static_cast<int>(State::Loading))) return;
  SubState& step = s.GetChild();
  if (step.IsState(0)) {
    if (step.IsOnEnter()) FirstWave();
    if (IsLoadingDoneAll()) step.SetState(1);
    return;
  }
  if (!step.IsState(1)) return;
  if (step.IsOnEnter()) {
    SecondWave();
    // During a tutorial the unread help pages are left out, and the return puts off the done test
    // to the next update.
    if (AssetsHost().TutorialRunning(vm())) return;
    for (const std::string& path : AssetsHost().UnreadSubTutorialPrefabPaths()) LoadPrefab(path);
  }
  if (IsLoadingDoneAll()) s.SetState(static_cast<int>(State::Done));
}

}  // namespace Vantor
