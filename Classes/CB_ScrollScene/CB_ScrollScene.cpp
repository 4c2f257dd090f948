/*
 * Turns one data table into a list of names, with a panel for the description. Loading only
 * prepares the panel; rows exist once initFunction has filled entries_ and built the table from
 * it. Drawing and tapping then index that same vector by row number.
 */
#include "CB_ScrollScene/CB_ScrollScene.h"

#include "app/GameApp.h"
#include "app/TextFormat.h"
#include "app/stage/StageTables.h"

namespace glintvale {

// Everything comes from the list's shared table.
const LayoutBindings<CB_ScrollScene> CB_ScrollScene::kBindings{};

void CB_ScrollScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    preparePanel();
}

void CB_ScrollScene::initFunction(const std::string& tableName, const std::string& title) {
    const gv::Value table = stage::readDataTable(tableName);
    std::vector<std::string> keys;
    for (const auto& [key, entry] : table.asMap()) keys.push_back(key);
    // Row n is simply entries_[n] later on, so the order of the keys here is the order on screen.
    sortNumArrayFunction(keys);
    const std::string lang = GameApp::shared()->LocalizedCountry();
    for (const std::string& key : keys)
        entries_.push_back(
            {table[key]["name"][lang].asString(), table[key]["description"][lang].asString()});
    // rowCount() reports the size of entries_, so the entries go in before the table is built.
    buildTable(false);
    addBars(title, {255, 255, 255}, {173, 145, 109});
}

void CB_ScrollScene::fillRow(MyTableViewCell& cell, int row) {
    cell.setTextString(entries_.at(static_cast<std::size_t>(row)).name);
    cell.setImagePath("", 0);
    cell.visibleDetailFunction(false);
    cell.visibleIcon9Function(false);
    cell.visibleLineFunction(false);
    cell.visibleInfoFunction(false);
}

void CB_ScrollScene::rowTapped(MyTableViewCell&, int row) {
    const Entry& entry = entries_.at(static_cast<std::size_t>(row));
    if (nameText_) nameText_->setString(entry.name);
    if (subText_) subText_->setString(entry.description);
    openPanel(PanelCase::Notice, entry.name);
}

}  // namespace glintvale
