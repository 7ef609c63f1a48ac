#pragma once
// Layouts built in code carry no art of their own. Where the client holds the common frames (the common slice
// atlas, loaded with the persistent assets once the asset set is bound), a view's plain buttons take the button
// frame and its windows' and panels' grounds the panel frame, tinted by their own colours, and its covers and
// dims a plain sprite; until the atlas is loaded the client's own copy of it does (kBuiltInStandInAtlas), and
// without either they stay the renderer's labelled stand-ins for missing art.

#include <array>
#include <memory>
#include <string_view>
#include <utility>

namespace eng {
class SceneObject;
class Sprite;
}

namespace Vantor {

class ResourceManager;

inline constexpr std::string_view kStandInFrameAtlas = "atlas/uicommonslice/uicommonslice";
inline constexpr std::string_view kButtonFrameSprite = "ui_common_frame_button";
inline constexpr std::string_view kPanelFrameSprite = "ui_common_frame_panel";
inline constexpr std::string_view kPlainSprite = "ui_common_plain";
// The client's own copy of that atlas (under the resource folder), for the screens shown before the asset set
// is bound: the same sprites by the same names.
inline constexpr std::string_view kBuiltInStandInAtlas = "ui/standin/uicommonslice";

// The icons of buttons that carry no words, in the same atlas: a button whose name holds the part (first match)
// shows that icon in its own colours, fitted into its rect.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kIconButtonSprites{{
    {"TurnEnd", "ui_common_icon_turnend"},
    {"Special", "ui_common_icon_special"},
    {"BuyCrystal", "ui_common_icon_crystal_plus"},
    {"SeasonRanking", "ui_common_icon_trophy"},
    {"Passport", "ui_common_icon_ticket"},
    {"Help", "ui_common_icon_help"},
    {"Menu", "ui_common_icon_menu"},
    {"Log", "ui_common_icon_log"},
    {"Avatar", "ui_common_icon_avatar"},
    {"Close", "ui_common_icon_close"},
    {"Rule", "ui_common_icon_rule"},
}};
// A badge (an image named "...Badge", its number written over it) and a spark ("Label" and a number: the rank
// change's pips).
inline constexpr std::string_view kBadgeSprite = "ui_common_icon_badge";
inline constexpr std::string_view kSparkSprite = "ui_common_icon_spark";
// A bonus stamp (the image named "Stamp": a battle of a reward set done).
inline constexpr std::string_view kStampSprite = "ui_common_icon_stamp";

// A sprite of the client's own copy by its name (kButtonFrameSprite, ...); null outside a running engine or when
// the copy has none of that name.
std::shared_ptr<eng::Sprite> BuiltInStandInSprite(std::string_view name);

// Gives every image below `root` (inactive ones too) that has no sprite and shows (alpha above 0) the frame its
// role asks for: an image on a button or toggle with a label the button frame, one without a label its icon
// (kIconButtonSprites; with no icon for its name it keeps the labelled stand-in), a badge ("...Badge"), stamp or
// spark its mark, one named "...Window", "...Panel" or "...Frame" the panel frame, one
// named "...Cover", "...Dim", "...Ground", "...Bg", "...Background" or "...Back" (a screen's own ground), a pooled
// list's row ("ItemTemplate", or named by its index),
// "...Header" (a band), "...Slider" or "...Fill" (a gauge's bar, a slider's own image included, and its filled
// part) the plain sprite, and a filled image named "...Guage", "...Gauge" or "...Fill" the plain sprite under its
// fill. Art slots ("...Image", "...Icon") are left for their own art. Returns how many took a frame.
int DressPlainImages(eng::SceneObject& root, ResourceManager* resources);

// The same for a part made after its screen was dressed (a list's cell), with the running game's resources
// (none outside a running game: nothing is dressed).
int DressPlainImagesOfNewPart(eng::SceneObject& part);

}  // namespace Vantor
