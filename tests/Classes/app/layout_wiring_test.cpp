// Every layout the game ships, read with its class: each member and handler
// name it gives is one its class declares, of the right kind; each name of a
// class's own table is given by its layout, and each name of a shared base's
// table (the list screens') by a layout of the family. So no button is wired
// to nothing and no member is left empty by a misspelling on either side.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/Screen.h"
#include "core/Log.h"
#include "support/TempDir.h"
#include "support/WindowFixture.h"

namespace glintvale::testing {
namespace {

namespace fs = std::filesystem;

// The member and handler names a layout gives its root.
void collectNames(const nlohmann::json& record, std::set<std::string>& names) {
    for (const char* key : {"member", "handler"})
        if (record.contains(key) && record[key].is_string())
            names.insert(record[key].get<std::string>());
    if (record.contains("children"))
        for (const auto& child : record["children"]) collectNames(child, names);
}

// Lines about this layout's wiring: an unknown member or handler, or a
// member of the wrong kind.
std::vector<std::string> wiringLines(const std::string& file, const std::string& className) {
    std::vector<std::string> lines;
    for (const auto& line : gv::loggedLines())
        if (line.rfind("layout " + file + ":", 0) == 0 ||
            line.rfind(className + ": layout member", 0) == 0)
            lines.push_back(line);
    return lines;
}

using LayoutWiringTest = WindowFixture;

TEST_F(LayoutWiringTest, EveryShippedLayoutGivesWhatItsClassDeclares) {
    gv::setLogEcho(false);
    bool readOne = false;
    std::map<std::string, bool> sharedGiven;  // a shared name: given by some layout
    for (const auto& entry : fs::directory_iterator(fs::path(GV_TEST_RESOURCES) / "hd")) {
        if (entry.path().extension() != ".ccbi") continue;
        const std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        const auto layout = nlohmann::json::parse(gv::testing::readBytes(entry.path().string()));
        const std::string className = layout["root"].value("class", "Node");
        std::set<std::string> given;
        collectNames(layout["root"], given);

        gv::clearLoggedLines();
        gv::Node* root = readSharedLayout(file, nullptr);
        ASSERT_TRUE(root);
        readOne = true;
        for (const auto& line : wiringLines(file, className)) ADD_FAILURE() << line;
        auto* screen = dynamic_cast<ScreenLayer*>(root);
        if (!screen) {
            // An effect: a plain node tree, with nothing to bind.
            EXPECT_TRUE(given.empty());
            continue;
        }
        const ScreenLayer::LayoutNames names = screen->layoutNames();
        std::set<std::string> declared(names.own.begin(), names.own.end());
        declared.insert(names.shared.begin(), names.shared.end());
        for (const auto& name : given)
            EXPECT_TRUE(declared.count(name)) << className << " does not declare " << name;
        for (const auto& name : names.own)
            EXPECT_TRUE(given.count(name)) << "no node of " << file << " gives " << name;
        for (const auto& name : names.shared) sharedGiven[name] |= given.count(name) > 0;
        gv::message_box::dismissAll();
        frames();
    }
    EXPECT_TRUE(readOne);
    for (const auto& [name, somewhere] : sharedGiven)
        EXPECT_TRUE(somewhere) << "no layout gives the shared " << name;
}

}  // namespace
}  // namespace glintvale::testing
