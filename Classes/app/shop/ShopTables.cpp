/*
 * Turns the shops' tables into lists of power-ups, wallpapers, coin packs and icons. Each public
 * reader hands readTable a function that builds one item, and readTable runs it over the entries
 * in numeric key order. A price, time or level that cannot be used stays empty in the item instead
 * of removing it, so the screens still have a row to show and decide themselves that it is not for
 * sale.
 */
#include "app/shop/ShopTables.h"

#include "app/Idols.h"
#include "app/TextFormat.h"

namespace glintvale::shop {

namespace {
using list::EntryReader;

// What every table has: its name and description, a price, its picture.
ShopItem readShopItem(const std::string& key, const EntryReader& read,
                      const std::string& language) {
    ShopItem item;
    item.key = key;
    item.name = read.localised("name", language);
    item.description = read.localised("description", language);
    item.price = {read.number("coin"), read.number("stone")};
    item.file = read.text("file");
    return item;
}

// An entry without a file name gets an empty path straight away, so a form is never looked up with
// nothing in it, as "thumbnail/icon/.png" would be.
std::string pictureOfItem(const EntryReader& read, const char* form, const std::string& file,
                          const list::FileExists& exists) {
    return file.empty() ? std::string() : read.picture(pictureOf(form, file), exists);
}

// Item appears only in the return type and must be named by the caller; Read is deduced from the
// function passed in.
template <class Item, class Read>
std::vector<Item> readTable(const gv::Value& table, const std::string& tableName, Read read) {
    std::vector<Item> items;
    list::readEntries(table, list::numericKeys(table), tableName,
                      [&](const std::string& key, const EntryReader& entry) {
                          items.push_back(read(key, entry));
                      });
    return items;
}
}  // namespace

std::string pictureOf(const char* form, const std::string& file) {
    return strReplaceFunction(form, "%s", file);
}

std::vector<PowerUp> readPowerUps(const gv::Value& table, const std::string& language,
                                  const std::string& tableName, const list::FileExists& exists) {
    return readTable<PowerUp>(
        table, tableName, [&](const std::string& key, const EntryReader& read) {
            // The values follow the order of PowerUp's fields, and a braced list is evaluated left
            // to right, so the fields are also read in this order.
            PowerUp powerUp{
                key,
                read.localised("name", language),
                read.localised("description", language),
                {read.number("coin"), read.number("stone")},
                read.number("time"),
                pictureOfItem(read, kPowerUpPicture, read.optionalText("file"), exists)};
            // A time of exactly kLongestRun is kept; a longer one is logged and emptied, which
            // leaves the power-up like one whose time is missing.
            if (powerUp.time && *powerUp.time > kLongestRun) {
                read.problem("\"time\" " + std::to_string(*powerUp.time) +
                             " is longer than any power-up runs (" + std::to_string(kLongestRun) +
                             ")");
                powerUp.time.reset();
            }
            return powerUp;
        });
}

std::vector<ShopItem> readShopItems(const gv::Value& table, const std::string& language,
                                    const std::string& tableName, const char* pictureForm,
                                    const list::FileExists& exists) {
    return readTable<ShopItem>(
        table, tableName, [&](const std::string& key, const EntryReader& read) {
            ShopItem item = readShopItem(key, read, language);
            // Needs item.file, so it comes after readShopItem. The caller gives the form because
            // one table can be shown with different pictures.
            item.picture = pictureOfItem(read, pictureForm, item.file, exists);
            return item;
        });
}

std::vector<ShopItem> readIcons(const gv::Value& table, const std::string& language,
                                const std::string& tableName, const list::FileExists& exists) {
    return readTable<ShopItem>(
        table, tableName, [&](const std::string& key, const EntryReader& read) {
            ShopItem item = readShopItem(key, read, language);
            item.level = read.number("level");
            // The idol stays 0 both when the field is missing and when its number is no idol, and
            // iconForSale refuses 0.
            if (const auto idol = read.number("character")) {
                if (idols::isEntry(*idol))
                    item.idol = *idol;
                else
                    read.problem("\"character\" " + std::to_string(*idol) + " is no idol");
            }
            // The two pictures are checked separately, so either can be empty while the other is
            // found.
            item.picture = pictureOfItem(read, kIconPicture, item.file, exists);
            item.savedPicture = pictureOfItem(read, kSavedIconPicture, item.file, exists);
            return item;
        });
}

}  // namespace glintvale::shop
