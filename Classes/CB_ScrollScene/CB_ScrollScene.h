// The plain list: the entries of a data table by name, in the order of their
// keys; a row opens the panel with the entry's name and description. It is
// the list pattern with nothing added, and the example that
// docs/adding-a-screen.md ("List screens") walks through.
#pragma once

#include <string>
#include <vector>

#include "app/list/ListScreen.h"

namespace glintvale {

class CB_ScrollScene : public Screen<CB_ScrollScene, ListScreen> {
public:
    static const LayoutBindings<CB_ScrollScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    // The table file ("plist/….plist") and the title bar's text.
    void initFunction(const std::string& tableName, const std::string& title);

    struct Entry {
        std::string name, description;
    };
    const std::vector<Entry>& entries() const { return entries_; }

protected:
    float rowHeight() const override { return 70; }
    int rowCount() const override { return static_cast<int>(entries_.size()); }
    void fillRow(MyTableViewCell& cell, int row) override;
    void rowTapped(MyTableViewCell& cell, int row) override;

private:
    std::vector<Entry> entries_;
};

using CB_ScrollSceneLoader = ScreenLoader<CB_ScrollScene>;

}  // namespace glintvale
