#include "ui/view/ViewBase.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string_view>
#include <memory>
#include <string>
#include <vector>

#include "assets/Resource.h"
#include "assets/ResourceManager.h"
#include "assets/SoundManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/common/StandInFrames.h"

namespace Vantor {

// The stand-in frames live here, where every view starts (see StandInFrames.h).
namespace {

bool StandInNameEndsWith(const std::string& name, std::string_view suffix) {
  return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool StandInEndsWithAny(const std::string& name, std::initializer_list<std::string_view> suffixes) {
  for (std::string_view s : suffixes)
    if (StandInNameEndsWith(name, s)) return true;
  return false;
}

// "Label0", "Label12": the stem and a number.
bool IsNumbered(const std::string& name, std::string_view stem) {
  if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return false;
  for (size_t i = stem.size(); i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

// Whether `word` stands in the name as a word of its own ("HelpButton", "OpenHelp"; not "LoginButton" for "Log").
bool NamesWord(const std::string& name, std::string_view word) {
  for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
    const size_t end = at + word.size();
    if (end == name.size() || !(name[end] >= 'a' && name[end] <= 'z')) return true;
  }
  return false;
}

// A pooled list's row: its template, or a row the list has named by its index (a bare number tells no reader
// anything, so its ground takes no labelled stand-in).
bool IsListRow(const std::string& name) { return name == "ItemTemplate" || IsNumbered(name, ""); }

bool Light(const eng::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.7f; }

// An untinted (white) face under light words would hide them: a button then takes the readable blue, a window
// or a list's row or ground a dark ground.
void DarkenUnderLightWords(eng::ui::Image& image, bool button) {
  if (!Light(image.color())) return;
  for (const eng::ui::Text* text : image.sceneObject().GetComponentsInChildren<eng::ui::Text>(true))
    if (Light(text->color())) {
      const float a = image.color().a;
      image.SetColor(button ? eng::Color(0.22f, 0.36f, 0.62f, a) : eng::Color(0.15f, 0.17f, 0.24f, a));
      return;
    }
}

}  // namespace

std::shared_ptr<eng::Sprite> BuiltInStandInSprite(std::string_view name) {
  const auto atlas = eng::Resources::Load<eng::SpriteAtlas>(kBuiltInStandInAtlas);
  return atlas ? atlas->GetSprite(name) : nullptr;
}

int DressPlainImages(eng::SceneObject& root, ResourceManager* resources) {
  if (!resources) return 0;
  const std::shared_ptr<Resource> atlas = resources->cache().GetCache(std::string(kStandInFrameAtlas));
  const bool bound = atlas && atlas->IsLoadingDone();
  std::shared_ptr<eng::Sprite> button, panel, plain;
  std::map<std::string, std::shared_ptr<eng::Sprite>, std::less<>> icons;
  const auto take = [&](const std::shared_ptr<eng::Sprite>& s) {
    if (!s) return;
    if (s->name() == kButtonFrameSprite) button = s;
    else if (s->name() == kPanelFrameSprite) panel = s;
    else if (s->name() == kPlainSprite) plain = s;
    else icons[s->name()] = s;
  };
  const auto icon = [&](std::string_view sprite) -> std::shared_ptr<eng::Sprite> {
    const auto found = icons.find(sprite);
    return found == icons.end() ? nullptr : found->second;
  };
  // An icon keeps its own colours (the image's alpha stays) and its shape.
  const auto showIcon = [](eng::ui::Image& image, const std::shared_ptr<eng::Sprite>& sprite) {
    image.SetSprite(sprite);
    image.SetPreserveAspect(true);
    eng::Color white = eng::Color::white;
    white.a = image.color().a;
    image.SetColor(white);
  };
  // A bundle's atlas comes as its sprites, a built-in one as the atlas object that lists them.
  std::vector<std::shared_ptr<eng::Object>> objects;
  if (bound) objects = atlas->GetPlainAssets();
  if (bound && objects.empty() && atlas->flag.HasFlag(Resource::Flag::Local))
    objects.push_back(eng::Resources::Load<eng::SpriteAtlas>(atlas->name()));
  // Before the asset set is bound (the title, the name prompt, the download question, the tutorial) the
  // client's own copy of the frames stands in.
  if (objects.empty()) objects.push_back(eng::Resources::Load<eng::SpriteAtlas>(kBuiltInStandInAtlas));
  for (const auto& object : objects) {
    take(std::dynamic_pointer_cast<eng::Sprite>(object));
    if (auto whole = std::dynamic_pointer_cast<eng::SpriteAtlas>(object))
      for (const auto& s : whole->sprites()) take(s);
  }
  int dressed = 0;
  for (eng::ui::Image* image : root.GetComponentsInChildren<eng::ui::Image>(true)) {
    if (image->sprite() || image->color().a <= 0.0f) continue;
    const std::string& name = image->sceneObject().name();
    // A filled gauge (a time or mana bar) keeps its fill, drawn from the plain sprite.
    if (image->type() == eng::ui::Image::Type::Filled && StandInEndsWithAny(name, {"Guage", "Gauge", "Fill"}) && plain) {
      image->SetSprite(plain);
      ++dressed;
      continue;
    }
    if (image->type() != eng::ui::Image::Type::Simple) continue;
    if (StandInEndsWithAny(name, {"Image", "Icon"})) continue;
    // A slider's own image is its bar, not a button's face.
    const bool selectable = image->sceneObject().GetComponent<eng::ui::Selectable>() != nullptr &&
                            image->sceneObject().GetComponent<eng::ui::Slider>() == nullptr;
    // A button with no label of its own shows an icon: without that art its name stays the one hint of it.
    const bool control = selectable && !image->sceneObject().GetComponentsInChildren<eng::ui::Text>(true).empty();
    if (selectable && !control) {
      // A dim or a screen-wide tap area that swallows taps is a wordless button too, but a ground, not an icon.
      if (StandInEndsWithAny(name, {"ClickArea", "ScreenArea", "Dim"}) && plain) {
        image->SetSprite(plain);
        ++dressed;
        continue;
      }
      for (const auto& [part, sprite] : kIconButtonSprites)
        if (NamesWord(name, part)) {
          if (auto art = icon(sprite)) {
            showIcon(*image, art);
            ++dressed;
          }
          break;
        }
      continue;
    }
    const std::shared_ptr<eng::Sprite> mark = StandInNameEndsWith(name, "Badge") ? icon(kBadgeSprite)
                                              : name == "Stamp"              ? icon(kStampSprite)
                                              : IsNumbered(name, "Label")    ? icon(kSparkSprite)
                                                                             : nullptr;
    if (mark) {
      showIcon(*image, mark);
      ++dressed;
      continue;
    }
    // A modal window ("...Modal") is a panel too, a dim named "...ClickArea" a ground even without a button; a
    // screen's or a slot's region ("...ScreenArea", "...BgArea"), a drop field ("...Drop"), numbered or not, a
    // list's, a plate's, a bar's, a cell's or a list item's ground and a decoration ("...Deco") are grounds too.
    const std::string stem = name.substr(0, name.find_last_not_of("0123456789") + 1);
    const std::shared_ptr<eng::Sprite>& frame =
        control                                                                         ? button
        : StandInEndsWithAny(name, {"Window", "Panel", "Frame", "ScrollView", "Modal"}) ? panel
        : StandInEndsWithAny(name, {"Cover", "Dim", "ClickArea", "Ground", "Bg", "BG", "Background", "Back", "Slider",
                                    "Fill", "Header", "Band"}) ||
                StandInEndsWithAny(
                    stem, {"ScreenArea", "BgArea", "Drop", "List", "Plate", "Deco", "Bar", "Cell", "ViewItem"}) ||
                IsListRow(name)
            ? plain
            : nullptr;
    if (!frame) continue;
    if (control || frame == panel || IsListRow(name)) DarkenUnderLightWords(*image, control);
    image->SetSprite(frame);
    if (frame != plain) image->SetType(eng::ui::Image::Type::Sliced);
    ++dressed;
  }
  return dressed;
}

int DressPlainImagesOfNewPart(eng::SceneObject& part) {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  return vm ? DressPlainImages(part, vm->resources.get()) : 0;
}

ViewBase::ViewBase(const ViewBase& other) : eng::ComponentT<ViewBase, UIBaseBehaviour>(other), m_Attrs(other.m_Attrs) {}

eng::ui::CanvasGroup* ViewBase::BaseCanvasGroup() {
  if (!*baseCanvasGroup) *baseCanvasGroup = GetComponent<eng::ui::CanvasGroup>();
  return baseCanvasGroup->get();
}

void ViewBase::Initialize() {
  animationSubscriptions->Clear();
  animationFunc->Clear();
  for (AnimationBase* anim : GetComponents<AnimationBase>()) {
    anim->Reset();
    animationFunc->anims.emplace_back(anim);
    eng::Ref<ViewBase> self(this);
    animationSubscriptions->Add(anim->IsAnimation().Subscribe([self](const bool& animating) {
      if (self) self->OnAnimation(animating, nullptr);
    }));
  }
}

eng::Task ViewBase::RunPhase(eng::Ref<ViewBase> self, Phase phase) {
  if (!self) co_return;
  const std::vector<eng::Ref<AnimationBase>> anims = self->animationFunc->anims;
  for (const auto& anim : anims) {
    if (!anim) continue;
    switch (phase) {
      case Phase::In: anim->In(); break;
      case Phase::Hide: anim->Hide(); break;
      case Phase::Show: anim->Show(); break;
    }
  }
  for (const auto& anim : anims)
    while (anim && anim->IsPlaying()) co_await eng::NextFrame{};
  if (phase == Phase::In && self) self->isOpened = true;
}

eng::Task ViewBase::RunClose(eng::Ref<ViewBase> self) {
  if (!self) co_return;
  const std::vector<eng::Ref<AnimationBase>> anims = self->animationFunc->anims;
  for (const auto& anim : anims) {
    if (!anim) continue;
    anim->Stop();
    anim->Out();
  }
  for (const auto& anim : anims)
    while (anim && anim->IsPlaying()) {
      if (!self || !self->IsActive()) co_return;
      co_await eng::NextFrame{};
    }
}

eng::Task ViewBase::Open() { return RunPhase(eng::Ref<ViewBase>(this), Phase::In); }
eng::Task ViewBase::Close() { return RunClose(eng::Ref<ViewBase>(this)); }
eng::Task ViewBase::Hide() { return RunPhase(eng::Ref<ViewBase>(this), Phase::Hide); }
eng::Task ViewBase::Show() { return RunPhase(eng::Ref<ViewBase>(this), Phase::Show); }

void ViewBase::EnableButton() {
  if (auto* group = BaseCanvasGroup()) group->blocksRaycasts = true;
}

void ViewBase::DisableButton() {
  if (auto* group = BaseCanvasGroup()) group->blocksRaycasts = false;
}

bool ViewBase::IsEnableButton() {
  auto* group = BaseCanvasGroup();
  return !group || group->blocksRaycasts;
}

void ViewBase::OnAnimation(bool animating, rx::Disposable* disposable) {
  if (animating) {
    DisableButton();
    return;
  }
  EnableButton();
  if (disposable) disposable->Dispose();
}

SoundManager* ViewBase::Sound() {
  VM* owner = vm();
  return owner ? owner->soundManager.get() : nullptr;
}

void ViewBase::PlayBasicSE(PlayBasicSEType type) { PlaySE(PlayBasicSETypeExtension::GetName(type)); }

void ViewBase::PlaySE(const std::string& cue) {
  if (auto* sound = Sound()) sound->PlaySe(cue);
}

void ViewBase::PlayBattleSE(const std::string& cue) {
  if (auto* sound = Sound()) sound->PlayBattleSE(cue);
}

void ViewBase::PlaySpecialSE(const std::string& cue) {
  if (auto* sound = Sound()) sound->PlaySpecialSE(cue);
}

void ViewBase::PlayStorySE(const std::string& cue) {
  if (auto* sound = Sound()) sound->PlayStorySE(cue);
}

void ViewBase::OnBehaviourDestroy() {
  animationSubscriptions->Dispose();
  UIBaseBehaviour::OnBehaviourDestroy();
}

}  // namespace Vantor
