// The shops' data tables, read once per screen and checked: a name,
// description, price, duration, level or idol that is missing or not a whole
// number of 0 or more, and a picture that is not there, each get one log
// line naming the file and the entry's key. What is broken is not for sale;
// a missing picture leaves an empty frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/list/ItemTable.h"
#include "app/shop/PowerUps.h"
#include "app/shop/ShopRules.h"
#include "core/Value.h"

namespace glintvale::shop {

inline constexpr const char* kPowerUpTable = "plist/shop_powerup.plist";
inline constexpr const char* kWallpaperTable = "plist/shop_wallpaper.plist";
inline constexpr const char* kIconTable = "plist/shop_sns.plist";
inline constexpr const char* kCoinTable = "plist/coin.plist";

// Pictures named after an item's "file".
inline constexpr const char* kWallpaperPicture = "thumbnail/wallpaper/%s.png";
inline constexpr const char* kPaidWallpaperPicture = "scroll_wallpaper_thumb_%s.png";
inline constexpr const char* kIconPicture = "thumbnail/icon/%s.png";
inline constexpr const char* kSavedIconPicture = "download/sns/sns_%s.png";
inline constexpr const char* kCoinPackPicture = "scroll_coin_thumb_%s.png";
inline constexpr const char* kPowerUpPicture = "shop/shop_powerup_icon_%s.png";
// The form with the file put in for its "%s".
std::string pictureOf(const char* form, const std::string& file);

// A wallpaper, an icon or a coin pack.
struct ShopItem {
    std::string key;  // the table's key, "1", "2", …
    std::string name, description;
    std::string file;
    Price price;
    // Icons: the idol it shows (0 when the table does not say) and the
    // level she must have reached, as shown.
    int idol = 0;
    std::optional<int> level;
    std::string picture;       // the list's picture; empty when it is missing
    std::string savedPicture;  // icons: the file the host saves; empty when missing

    bool forSale() const { return price.known(); }
    bool iconForSale() const { return forSale() && level.has_value() && idol != 0; }
};

// tableName names the file in the log; rows in numeric key order. A
// power-up's "file" names its icon (kPowerUpPicture); it may have none.
std::vector<PowerUp> readPowerUps(const gv::Value& table, const std::string& language,
                                  const std::string& tableName,
                                  const list::FileExists& exists = list::resourceExists);
// Wallpapers and coin packs, with the picture of the list that shows them
// (kWallpaperPicture, kPaidWallpaperPicture or kCoinPackPicture). A coin
// pack's "stone" is what it costs, its "coin" what it gives.
std::vector<ShopItem> readShopItems(const gv::Value& table, const std::string& language,
                                    const std::string& tableName, const char* pictureForm,
                                    const list::FileExists& exists = list::resourceExists);
std::vector<ShopItem> readIcons(const gv::Value& table, const std::string& language,
                                const std::string& tableName,
                                const list::FileExists& exists = list::resourceExists);

}  // namespace glintvale::shop
