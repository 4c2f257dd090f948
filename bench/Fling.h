// A finger flinging a table view: it moves kStep points a frame for kFrames
// frames and lets go, the list glides for kGlideFrames, and the next fling
// starts; flings go down the list and back up once near either end.
#pragma once

#include "core/Director.h"
#include "ui/TableView.h"

class Fling {
public:
    static constexpr float kStep = 40;
    static constexpr int kFrames = 6, kGlideFrames = 30;

    explicit Fling(gv::TableView& table) : table_(table) {}

    // This frame's touch, if any; the caller then runs the frame.
    void touch() {
        auto& touches = gv::Director::instance().touchDispatcher();
        const int phase = cycle_++ % (kFrames + kGlideFrames);
        if (phase == 0) {
            const float row = table_.cellSize().height;
            const float fromTop = table_.contentOffset() - table_.minContentOffset();
            const float room = table_.maxContentOffset() - table_.minContentOffset();
            if (fromTop > room - 20 * row) direction_ = -1;
            if (fromTop < 20 * row) direction_ = 1;
            const gv::Size view = table_.viewSize();
            const gv::Vec2 centre = table_.convertToWorldSpace({view.width / 2, view.height / 2});
            finger_ = centre - gv::Vec2(0, direction_ * kStep * kFrames / 2);
            touches.touchBegan(1, finger_);
        } else if (phase <= kFrames) {
            finger_ = finger_ + gv::Vec2(0, direction_ * kStep);
            touches.touchMoved(1, finger_);
            if (phase == kFrames) touches.touchEnded(1, finger_);
        }
    }

private:
    gv::TableView& table_;
    float direction_ = 1;
    gv::Vec2 finger_;
    int cycle_ = 0;
};
