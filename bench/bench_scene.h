// The scene the frame benchmarks draw: 60 bitmaps of vector art, 20 text fields and 3
// playing clips with keyframed children, on a 1024 × 600 stage.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/bitmap.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"

namespace qv::bench {

struct BenchScene {
    static constexpr int kBitmaps = 60;
    static constexpr int kTexts = 20;
    static constexpr int kPlaying = 3;

    std::vector<std::shared_ptr<const display::ImageAsset>> images;  // one per bitmap
    std::vector<std::shared_ptr<display::Bitmap>> bitmaps;            // including the clips' children
    std::vector<std::shared_ptr<display::TextField>> texts;
    std::vector<std::shared_ptr<display::Clip>> playing;
};

// Fills the stage's root with the scene. `playing` false leaves the three clips stopped, for
// the idle frame.
BenchScene buildScene(display::Stage& stage, bool playing = true);

// An SVG tile of flat art, different for each index.
std::shared_ptr<const display::ImageAsset> tileArt(int index, int size);

}  // namespace qv::bench
