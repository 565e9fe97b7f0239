// An engine finds a service by the exact type it was added as: the first of that type, nullptr when
// none was added, never one of another type that derives from it.
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

class Clocks : public engine::EngineService {
  public:
    explicit Clocks(int id = 0) : id(id) {}
    int id;
};
class Speakers : public engine::EngineService {};
class FastClocks : public Clocks {};
class Lights : public engine::EngineService {};

TEST(ServiceLookup, FindsEachServiceByTheTypeItWasAddedAs) {
    engine::Engine engine;
    EXPECT_EQ(engine.GetService<Clocks>(), nullptr);
    Speakers& speakers = engine.AddService<Speakers>();
    Clocks& first = engine.AddService<Clocks>(1);
    engine.AddService<Clocks>(2);
    FastClocks& fast = engine.AddService<FastClocks>();

    EXPECT_EQ(engine.GetService<Speakers>(), &speakers);
    EXPECT_EQ(engine.GetService<Clocks>(), &first);  // the first of two, not the derived one
    EXPECT_EQ(engine.GetService<FastClocks>(), &fast);
    EXPECT_EQ(engine.GetService<Lights>(), nullptr);
}

TEST(ServiceLookup, ADerivedServiceIsNotFoundUnderItsBase) {
    engine::Engine engine;
    engine.AddService<FastClocks>();
    EXPECT_EQ(engine.GetService<Clocks>(), nullptr);
    EXPECT_EQ(engine.GetService<engine::EngineService>(), nullptr);
}

}  // namespace
