// The stage list and the costume list: each idol's collection of items bought
// with coins behind a level gate, one of them chosen for the home stage.
// A row is locked (its level and price), owned, or owned and chosen (the
// "selected" caption); tapping an owned row chooses it at once, tapping a
// locked one opens the purchase panel, which sells it when the idol's level
// is high enough and the coins cover it. The title bar shows how much of the
// collection is owned, and the host hears it as an achievement.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/list/ItemTable.h"
#include "app/list/ListScreen.h"

namespace glintvale {

// What differs between the two collections.
struct CollectionKind {
    list::ItemTableKind table;
    std::string (*tableName)(int idol);
    std::string (*ownedKey)(int idol, const std::string& item);
    std::string (*chosenKey)(int idol);
    std::string (*achievementKey)(int idol);
    std::string (*achievementId)(int idol);
    const char* lockPicture;
    const char* infoPicture;
    const char* purchaseTitle;  // strings key of the panel's question
    float rowHeight;
    // The panel's picture: where, and the size it is drawn at (its own when none).
    gv::Vec2 panelPicture;
    std::optional<gv::Size> panelPictureSize;
    // The stage panel has no caption lines.
    bool clearsPanelCaptions;
};

class CollectionList : public ListScreen {
public:
    int idol() const { return idol_; }
    const std::vector<list::Item>& items() const { return items_; }
    // Owned, or usable without buying.
    bool isUsable(const list::Item& item) const;
    bool isChosen(const list::Item& item) const;

    // The collection percentage on the title bar and its achievement.
    void setHaveNumFunction();

protected:
    // The collection this list shows.
    virtual const CollectionKind& kind() const = 0;
    // Reads the idol's table; rows follow.
    void loadCollection(int idol);

    float rowHeight() const override { return kind().rowHeight; }
    int rowCount() const override { return static_cast<int>(items_.size()); }
    void fillRow(MyTableViewCell& cell, int row) override;
    void rowTapped(MyTableViewCell& cell, int row) override;
    bool rowIsUsable(int row) const override;
    void confirmPurchase() override;

private:
    // The picture a usable row shows, or an empty frame when it is missing.
    void showThumbnail(MyTableViewCell& cell, const list::Item& item, int row) const;
    gv::Size frameSize() const;
    void offerOrRefuse(const list::Item& item);

    int idol_ = 1;
    std::vector<list::Item> items_;
};

}  // namespace glintvale
