/*
 * Loads one scene, paints it repeatedly into the same draw list, and checks that a settled frame
 * allocates nothing and is well batched.
 */
#include "CanvasFixture.h"
#include "engine/canvas/paint/CanvasDrawList.h"
#include "support/Allocations.h"

namespace fennick {
namespace {

class CanvasGallery : public CanvasFixture {
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "tests/scenes"); }
};

TEST_F(CanvasGallery, IsBatchedAndCostsNoAllocationsAtRest) {
    World::Get().Load("CanvasGallery");
    CanvasDrawList list;
    const auto frame = [&] {
        Step();
        Canvases::Get().Paint(list);
    };
    Send(MouseMoveEvent{Middle});
    // This first frame goes uncounted, because first use may still grow buffers.
    frame();
    EXPECT_EQ(AllocationsDuring(frame), 0);

    std::size_t quads = 0;
    for (const CanvasBatch& batch : list.Batches()) {
        quads += batch.quads.size();
    }
    // An empty list fails here too, since 0 is not greater than 0.
    EXPECT_GT(quads, 5 * list.Batches().size());
}

} // namespace
} // namespace fennick
