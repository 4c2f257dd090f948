// Reading the timelines of a layout document into its animation manager.
#pragma once

#include "layout/LayoutAnimationManager.h"
#include "layout/LayoutRecord.h"

namespace gv::layout {

// The document's "sequences" list.
void readSequences(const RecordReader& document, LayoutAnimationManager& manager);
// A node record's "timelines": one track per sequence and property.
void readTimelines(const RecordReader& record, Node* node, LayoutAnimationManager& manager);

}  // namespace gv::layout
