/*
 * Decides whether a wallet covers a price and turns the answer into what the player reads.
 * shortfall() sets one flag for each thing lacking, priceRefusal() or iconRefusal() orders those
 * flags into reasons, and refusalText() joins their texts. An empty list of reasons means the
 * purchase can be offered. The functions keep no state.
 */
#include "app/shop/ShopRules.h"

#include "app/Idols.h"

namespace glintvale::shop {

Shortfall shortfall(Wallet wallet, const Price& price) {
    return {false, wallet.stones < price.stone.value_or(0), wallet.coins < price.coin.value_or(0)};
}

Shortfall shortfall(Wallet wallet, const Price& price, int storedLevel, int requiredLevel) {
    Shortfall lacking = shortfall(wallet, price);
    // The stored level is one lower than the shown one: for an icon of level 5, stored level 3
    // gives 3 < 4 and is refused.
    lacking.level = storedLevel < requiredLevel - 1;
    return lacking;
}

std::vector<Reason> priceRefusal(const Shortfall& lacking) {
    std::vector<Reason> reasons;
    if (lacking.stones) reasons.push_back(Reason::Stones);
    if (lacking.coins) reasons.push_back(Reason::Coins);
    return reasons;
}

std::vector<Reason> iconRefusal(const Shortfall& lacking) {
    std::vector<Reason> reasons;
    if (lacking.level) reasons.push_back(Reason::Level);
    if (lacking.coins) reasons.push_back(Reason::Coins);
    // Short of both coins and stones, the player is told of the coins alone.
    if (reasons.empty() && lacking.stones) reasons.push_back(Reason::Stones);
    return reasons;
}

std::string refusalText(const std::vector<Reason>& reasons, const ReasonTexts& texts) {
    std::string text;
    for (Reason reason : reasons) {
        if (!text.empty()) text += "\n";
        switch (reason) {
            case Reason::Level:
                text += texts.level;
                break;
            case Reason::Stones:
                text += texts.stones;
                break;
            case Reason::Coins:
                text += texts.coins;
                break;
        }
    }
    return text;
}

std::string levelNameKey(int idol) {
    const std::string key = "popup_buy_error_level_name_" + std::to_string(idol);
    return idol == idols::kGroup ? key + "_2" : key;
}

PriceLine priceLine(const Price& price) {
    if (!price.known()) return {"-", false};
    // A stone price hides the coin price; 0 stones and 500 coins give "500" on the coin frame.
    if (*price.stone > 0) return {std::to_string(*price.stone), true};
    return {std::to_string(*price.coin), false};
}

}  // namespace glintvale::shop
