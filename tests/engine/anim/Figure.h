// A small figure used by several tests: a torso with a head and a hand from
// a sheet region, and sections for timing, loops and picture swaps.
#pragma once

#include "AnimFixture.h"

namespace gv::testing {

// At 30 frames a second, "frame": 30 in "walk" is the section's end at 1 s, and the 12 frames of
// "blink" last 0.4 s. The "blink" keys are listed out of time order, and the last one has an empty
// picture name. "sway_loop" turns looping off against its name, while "spin" turns it on without
// the name saying so.
constexpr const char* kFigure = R"({
  "frameRate": 30,
  "pictures": {
    "torso": "figure/torso.png",
    "head": "figure/head.png",
    "head_blink": "figure/head_blink.png",
    "hand": {"file": "figure/sheet.png", "rect": [1, 0, 2, 1]}
  },
  "parts": [
    {"name": "torso", "picture": "torso", "anchor": [0.5, 0], "position": [0, 10]},
    {"name": "head", "parent": "torso", "picture": "head", "position": [0, 20], "z": 1},
    {"name": "hand", "parent": "torso", "picture": "hand", "anchor": [0, 1], "position": [5, 8],
     "z": -1, "opacity": 128}
  ],
  "sections": {
    "walk": {"length": 1, "keys": {
      "torso": [{"time": 0, "position": [0, 0]}, {"time": 1, "position": [60, 30]}],
      "head": [{"time": 0, "rotation": 0, "scale": 1},
               {"time": 0.5, "rotation": 90, "scale": [2, 1], "easing": "in"}],
      "hand": [{"frame": 0, "opacity": 0}, {"frame": 30, "opacity": 255}]}},
    "blink": {"frames": 12, "keys": {
      "head": [{"frame": 6, "picture": "head_blink"}, {"frame": 0, "picture": "head"},
               {"frame": 9, "picture": ""}]}},
    "wait_1_loop": {"length": 0.5, "keys": {
      "torso": [{"time": 0, "position": [0, 0]}, {"time": 0.5, "position": [10, 0]}]}},
    "sway_loop": {"length": 0.5, "loop": false},
    "spin": {"length": 0.5, "loop": true}
  }
})";

class FigureFixture : public AnimFixture {
protected:
    // The base must come first, as it creates the folder the files are written to.
    void SetUp() override {
        AnimFixture::SetUp();
        // "hand" has no file of its own; its region is cut from the sheet.
        for (const char* picture : {"torso", "head", "head_blink", "sheet"})
            writePicture(std::string("figure/") + picture + ".png");
        writeFile("figure.sam", kFigure);
    }
};

}  // namespace gv::testing
