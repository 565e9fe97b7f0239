// The game is built so that a product is rounded before it is added, on every CPU. arm64's compilers would
// otherwise fuse a * b + c into one multiply-add that rounds once, and a replayed battle would part from
// the same battle played on x86-64, which has no such instruction in its base set.
#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Read through volatile so that the compiler cannot work the sum out while it compiles.
float ProductPlus(float a, float b, float c) {
    volatile float va = a, vb = b, vc = c;
    return va * vb + vc;
}

TEST(FloatRoundingTest, AProductIsRoundedBeforeItIsAdded) {
    // (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24: the last term is half of a float's step at 1, and is lost when
    // the product is rounded (to even) on its own, but kept by a fused multiply-add.
    const float a = 1.f + std::ldexp(1.f, -12);
    const float c = -(1.f + std::ldexp(1.f, -11));
    ASSERT_EQ(std::fma(a, a, c), std::ldexp(1.f, -24)) << "the exact sum, which a fused multiply-add gives";
    EXPECT_EQ(ProductPlus(a, a, c), 0.f);
}

}  // namespace
}  // namespace engine
