// An action of known length, driven by its progress t: intervals, instants
// and the composites built from them.
#pragma once

#include "actions/Action.h"

namespace gv {

class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    // Applies progress t: 0 is the start state, 1 the end state. Eased time
    // may swing a little outside [0, 1]; composites call this directly.
    virtual void update(float t) = 0;
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0;
};

}  // namespace gv
