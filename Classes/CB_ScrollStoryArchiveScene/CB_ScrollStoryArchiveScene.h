// The chapters finished lately, of every idol, newest first: a row reads its
// chapter again as a replay, which changes nothing in the idol's story; the
// chapter leaves the archive until it is finished again from the story top.
#pragma once

#include <vector>

#include "app/list/ListScreen.h"
#include "app/story/StoryProgress.h"

namespace glintvale {

class CB_ScrollStoryArchiveScene : public Screen<CB_ScrollStoryArchiveScene, ListScreen> {
public:
    // Everything comes from the list's shared table.
    static const LayoutBindings<CB_ScrollStoryArchiveScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    const std::vector<story::ArchiveRow>& rows() const { return rows_; }

protected:
    float rowHeight() const override { return 70; }
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    void fillRow(MyTableViewCell& cell, int row) override;
    void rowTapped(MyTableViewCell& cell, int row) override;

private:
    std::vector<story::ArchiveRow> rows_;
};

using CB_ScrollStoryArchiveSceneLoader = ScreenLoader<CB_ScrollStoryArchiveScene>;

}  // namespace glintvale
