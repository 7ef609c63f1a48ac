#include "core/korvet/TextEx.h"

const std::array<TextEx::FontTemplate, static_cast<size_t>(TextEx::TemplateType::Num)> TextEx::fontTemplateArrary = {
    TextEx::FontTemplate("Assets/Fonts/Base_Nomal.ttf", 10, false, false),
    TextEx::FontTemplate("Assets/Fonts/Base_Nomal.ttf", 20, false, false),
    TextEx::FontTemplate("Assets/Fonts/Base_Nomal.ttf", 30, true, false),
};
