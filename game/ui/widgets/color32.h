#pragma once
// Color32: a colour as four bytes, as the text colour codes write it; the hero pages keep their stat
// colours in it and turn them into inline codes.
#include <cstdint>
#include <string>

namespace game {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

// The inline text colour code of a colour: each byte as two upper-case hex digits in rgba order, so
// white gives "^CFFFFFFFF".
std::string TextColorCode(Color32 color);

}  // namespace game
