/*
 * Joins the prefix and four two-digit bytes, so every colour gives ten characters, opaque or not.
 */
#include "game/ui/widgets/color32.h"

#include "engine/platform/text_format.h"

namespace game {

std::string TextColorCode(Color32 color) {
    return "^C" + engine::FormatX2(color.r) + engine::FormatX2(color.g) + engine::FormatX2(color.b) +
           engine::FormatX2(color.a);
}

}  // namespace game
