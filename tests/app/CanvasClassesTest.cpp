#include "app/Install.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasWalk.h"
#include "support/EngineTest.h"

namespace fennick::app {
namespace {

/// The canvas tells its own classes apart by their descriptions, which must then name every base.
class CanvasClassesTest : public EngineTest {
protected:
    void Install(Engine& engine, TypeRegistry&) override { app::Install(engine); }
};

TEST_F(CanvasClassesTest, EveryComponentClassIsDescribedWithTheCanvasBasesItHas) {
    std::vector<std::string> wrong;
    int parts = 0;
    for (const TypeInfo* type : TypeRegistry::Get().All()) {
        if (!type->IsA(TypeOf<Component>()) || type->IsAbstract()) {
            continue;
        }
        const std::unique_ptr<Component> component = CreateAs<Component>(*type);
        const auto check = [&]<class T>(std::type_identity<T>) {
            if (type->IsA(TypeOf<T>()) != (dynamic_cast<T*>(component.get()) != nullptr)) {
                wrong.push_back(type->FullName() + " as " + TypeOf<T>().FullName());
            }
        };
        check(std::type_identity<CanvasPart>());
        check(std::type_identity<AnchoredRect>());
        check(std::type_identity<Canvas>());
        parts += type->IsA(TypeOf<CanvasPart>());
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
    EXPECT_GT(parts, 10);
    // Singletons made loose, outside any object, say that their names are taken; that is not what this is about.
    TakeErrors();
}

} // namespace
} // namespace fennick::app
