/*
 * Runs the goods screen, where shelves make and sell goods and the sales leave coins on the floor.
 * onNodeLoaded builds the bars, shelves and coins from the store and starts a one-second timer;
 * each tick has goodsSettingFunction evaluate the working shelves, drop the coins of their sales
 * and redraw them. Shelf records live in the store and are read again on every tap and tick, while
 * shelves_ holds just the nodes that show them. busy_ tells whether a shelf is making or selling,
 * which decides if the offer button is sent away. Coming back from the background replaces the
 * whole screen.
 */
#include "CB_GoodsScene/CB_GoodsScene.h"

#include "CB_ResetGoodsScene/CB_ResetGoodsScene.h"
#include "CB_ScrollGoodsScene/CB_ScrollGoodsScene.h"
#include "actions/Actions.h"
#include "app/ButtonPress.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/LocalisedButton.h"
#include "app/Navigation.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "app/goods/Floor.h"
#include "app/stage/HomeDay.h"
#include "app/stage/StageTables.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Random48.h"
#include "io/KeyValueStore.h"
#include "scene/Texture.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {
// Set in onNodeLoaded and cleared in onExit or the destructor. The lifecycle step reaches the
// screen through it, so the step does nothing once no goods screen is live.
CB_GoodsScene* gLiveInstance = nullptr;

// The header and title bar normally lie just under the floor's nodes and rise just above them
// while the shelf popup is open. kOfferZ counts among the children of visitorNode_, not among
// those of the screen like the bars' values.
constexpr int kFloorZ = 100;
constexpr int kBarZ = 99;
constexpr int kRaisedBarZ = 101;
constexpr int kMenuBarZ = 102;
constexpr int kOfferZ = 102;
constexpr int kAdWindowZ = 105;
constexpr float kShelfStep = 80;
constexpr std::uint8_t kClosedShelfOpacity = 125;
const gv::Color3B kMakingTint{125, 125, 125};
const gv::Color3B kTitleText{77, 77, 77};
const gv::Color3B kPopupText{95, 95, 95};
const gv::Color3B kErrorText{255, 0, 0};

gv::KeyValueStore& store() {
    return gv::KeyValueStore::shared();
}

void click() {
    gv::AudioEngine::instance().playEffect(kClickSound);
}

std::string text(const std::string& key) {
    return GameApp::shared()->LocalizedString(key, "");
}

// The shelf holder's point of shelf n: four to a row, two rows.
gv::Vec2 shelfOrigin(int shelf) {
    // With four columns, shelf 5 is column 1 of row 1 and comes to (80, -80); y falls because the
    // second row lies below the first.
    return {kShelfStep * static_cast<float>(shelf % goods::kShelfColumns),
            -kShelfStep * static_cast<float>(shelf / goods::kShelfColumns)};
}
}  // namespace

using Goods = CB_GoodsScene;

const LayoutBindings<Goods> Goods::kBindings{
    .members = {{"visitorNode", &Goods::visitorNode_},
                {"coinNode", &Goods::coinNode_},
                {"goodsNode", &Goods::goodsNode_},
                {"bgNode", &Goods::bgNode_},
                {"popupNode", &Goods::popupNode_},
                {"popupText", &Goods::popupText_},
                {"nameText", &Goods::nameText_},
                {"subText", &Goods::subText_},
                {"sub1Text", &Goods::sub1Text_},
                {"sub2Text", &Goods::sub2Text_},
                {"subNum1Text", &Goods::subNum1Text_},
                {"btnYes", &Goods::btnYes_},
                {"btnNo", &Goods::btnNo_},
                {"btnOk", &Goods::btnOk_},
                {"btnCover", &Goods::btnCover_},
                {"menuCover", &Goods::menuCover_}},
    .menuHandlers = {{"btnYesCallback", &Goods::btnYesCallback},
                     {"btnNoCallback", &Goods::btnNoCallback},
                     {"btnOkCallback", &Goods::btnOkCallback},
                     {"btnCoverCallback", &Goods::btnCoverCallback}},
};

CB_GoodsScene::~CB_GoodsScene() {
    // Another goods screen may have registered itself before this one is destroyed, and its
    // pointer must stay.
    if (gLiveInstance == this) gLiveInstance = nullptr;
}

CB_GoodsScene* CB_GoodsScene::liveInstance() {
    return gLiveInstance;
}

bool CB_GoodsScene::init() {
    if (!ScreenLayer::init()) return false;
    gv::srand48(gv::Clock::nowSeconds());
    setTouchEnabled(true);
    return true;
}

// The order matters from the tables on: they are needed to prepare and build the shelves, and the
// shelves and the restored coins must stand before the first goodsSettingFunction pass, which may
// sell goods and count the floor.
void CB_GoodsScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kGoods));
    gv::TextureCache::instance().removeUnusedTextures();
    gLiveInstance = this;
    // Going to the background changes nothing here; coming back rebuilds
    // the floor, which catches up the time away.
    GameApp::shared()->setLifecycleSteps(view::kGoods, {{}, [] {
                                                            if (gLiveInstance)
                                                                gLiveInstance->onResume();
                                                        }});
    // The bars do not exist yet at this point; closePopup checks for that, and they get their
    // resting z-order when they are added below.
    closePopup();
    const std::string lang = GameApp::shared()->LocalizedCountry();
    localiseButton(btnYes_.get(), "scroll/scroll_btn_yes", lang);
    localiseButton(btnNo_.get(), "scroll/scroll_btn_no", lang);
    localiseButton(btnOk_.get(), "scroll/scroll_btn_ok", lang);
    tables_ = goods::readGoodsTables(GameApp::shared()->LocalizedCountry(), stage::readDataTable);
    collected_ = 0;

    createBatches();
    const float offY = centringOffset().y;
    // In this order: the cover over the floor, the popup over the cover.
    for (gv::Node* node : {coinNode_.get(), visitorNode_.get(),
                           static_cast<gv::Node*>(menuCover_.get()), popupNode_.get()})
        if (node) node->setZOrder(kFloorZ);
    for (gv::Node* node : {bgNode_.get(), goodsNode_.get()})
        if (node) node->setPosition(0, offY);

    menuBar_ = CB_GlobalMenuNode::addTo(this);
    if (menuBar_) {
        menuBar_->enableButtonFunction(2);
        menuBar_->setZOrder(kMenuBarZ);
    }
    header_ = CB_GlobalHeaderNode::addTo(this);
    if (header_) header_->setZOrder(kBarZ);
    titleBar_ =
        dynamic_cast<CB_GlobalTitleNode*>(readSharedLayout("CB_GlobalTitleNode.ccbi", this));
    if (titleBar_) {
        // 416 is the 480 points of the design height less the header's 64, the same place addTo
        // gives a bar below the header.
        titleBar_->setPosition(0, offY + 416);
        addChild(titleBar_.get(), kBarZ);
        titleBar_->initTitleFunction(TitleLeftMode::None, TitleRightMode::Missions, 0,
                                     text("global_title_goods_sell"), kTitleText, {252, 249, 235},
                                     CB_GlobalTitleNode::Stripes{{192, 226, 223}, {174, 206, 202}});
    }

    if (store().getInt(keys::kHowtoGoodsFlg) != 1) {
        // The flag is flushed before the hint appears, so the hint does not come again even if the
        // game is killed while it is open.
        store().setInt(keys::kHowtoGoodsFlg, 1);
        store().flush();
        gv::message_box::show(text("goods_howto_start"), text("common_howto_hint"));
    }

    const std::string offer = "index_btn_more_" + GameApp::shared()->LocalizedCountry() + ".png";
    btnCpi_ = gv::MenuItemImage::create(offer, offer, "",
                                        [this](gv::Ref* sender) { btnCpiCallback(sender); });
    btnCpi_->setName("btnCpi");
    auto* offerMenu = gv::Menu::create();
    // The button's x is a design-area x, as on the home stage.
    offerMenu->setPosition(-centringOffset().x, 0);
    offerMenu->addChild(btnCpi_.get());
    // Parked just outside the window's right edge: a button 60 points wide in a 320-point window
    // is centred on 350, so its left side touches 320.
    btnCpi_->setPosition(
        gv::Director::instance().winSize().width + btnCpi_->contentSize().width * 0.5f, 70);
    if (visitorNode_) visitorNode_->addChild(offerMenu, kOfferZ);

    // Must come before any sale is evaluated: dropSaleCoins overwrites the stored finger count
    // with collected_, which is 0 here, and the held coins would be lost.
    payFingerCoins();
    const auto modes = goods::prepareShelves(store(), tables_, stage::StageClock::current().now);
    buildShelves(modes);
    startStrollers();
    // The stored floor has to lie on the screen before the catch-up pass below. A sale reports
    // getTotalCoinNum as the new floor, so coins not yet put back would be missing from that
    // total.
    const goods::CoinDrop restored =
        goods::coinsFor(goods::storedFloorValue(store().getInt(keys::kNowFieldCoinNum)));
    for (int i = 0; i < restored.big; ++i) putCoinFunction(true, false, {}, 0);
    for (int i = 0; i < restored.small; ++i) putCoinFunction(false, false, {}, 0);

    schedule(
        "timer", [this](float) { timerFunction(); }, 1.0f);
    // The pass overwrites busy_ and sends the offer button away when nothing is busy. The value
    // from buildShelves is therefore kept aside, and the button is brought out after the pass,
    // where that move cannot cancel it.
    const bool busyAtBuild = busy_;
    goodsSettingFunction(false);
    if (busyAtBuild) changeCpiBtnModeFunction(1);
    store().flush();
}

void CB_GoodsScene::payFingerCoins() {
    // A sweep the game was killed in lifted its finger there: its coins are paid.
    const int held = store().getInt(keys::kNowFingerCoinNum);
    if (held == 0) return;
    // Clearing the count and paying the coins belong to one StoreAction, since one without the
    // other would pay twice or not at all. With 30 held, the count becomes 0 and the balance grows
    // by 30; a negative count is cleared without being paid.
    gv::StoreAction action(store());
    store().setInt(keys::kNowFingerCoinNum, 0);
    if (held > 0) progress::addBalance(store(), keys::kTotalPoint, held);
    if (header_) header_->resetPointFunction();
}

// Makes the nodes of all shelves and puts them in their first state. With highest owned shelf 2,
// shelves 0 to 2 get the full set of nodes, shelf 3 shows the add picture, and those from 4 on are
// dimmed with an invisible sprite. Bar lengths and unit counts are left to the
// goodsSettingFunction pass that follows in onNodeLoaded.
void CB_GoodsScene::buildShelves(const std::array<goods::ShelfMode, goods::kShelfCount>& modes) {
    using goods::ShelfMode;
    busy_ = false;
    const int owned = goods::highestOwnedShelf(store());
    for (int n = 0; n < goods::kShelfCount; ++n) {
        ShelfNodes& shelf = shelves_[static_cast<std::size_t>(n)];
        const gv::Vec2 o = shelfOrigin(n);
        shelf.button =
            gv::MenuItemImage::create("goods_img_shelf.png", "goods_img_shelf.png", "",
                                      [this](gv::Ref* sender) { btnGoodsCallback(sender); });
        // btnGoodsCallback learns from the tag which shelf was tapped.
        shelf.button->setTag(n);
        shelf.button->setName("shelf" + std::to_string(n));
        shelf.button->setPosition(o.x + 40, o.y + 320);
        auto* menu = gv::Menu::create();
        menu->setPosition(0, 0);
        menu->addChild(shelf.button.get());
        if (goodsNode_) goodsNode_->addChild(menu);
        const gv::Vec2 spot(o.x + 40, o.y + 327);
        if (n > owned) {
            if (n == owned + 1) {
                shelf.goods = gv::Sprite::create("goods_btn_add_off.png");
            } else {
                shelf.goods = gv::Sprite::create("common_line_8_blue.png");
                shelf.goods->setOpacity(0);
                shelf.button->setOpacity(kClosedShelfOpacity);
            }
            shelf.goods->setPosition(spot);
            if (goodsNode_) goodsNode_->addChild(shelf.goods.get());
            // An unowned shelf keeps null make, done, count and bar nodes; showShelf returns early
            // on them.
            continue;
        }
        const goods::ShelfRecord record = goods::readShelf(store(), n);
        const goods::GoodsItem* item = goods::findItem(tables_, record.table, record.itemKey);
        // Table 0, or an item key the tables do not know, gets the dummy picture, so that an owned
        // shelf always has a goods sprite to show, tint and drop coins from.
        shelf.goods = gv::Sprite::create(item && record.table != 0
                                             ? goods::goodsPicture(record.table, item->file)
                                             : "goods_thumb_dummy.png");
        // The frame is 64 by 16 and the two bars are 58 by 10, which leaves 3 points of frame at
        // the left and right. The anchor at the left end lets the fill grow rightwards when
        // showShelf scales it. Their z-order keeps them in front of the goods pictures, which are
        // added later without one.
        const auto layer = [&](gv::Color4B colour, float w, float x, float y) {
            auto* bar = gv::LayerColor::create(colour, w, w > 60 ? 16 : 10);
            bar->setAnchorPoint({0, 0.5f});
            bar->setPosition(o.x + x, o.y + y);
            bar->setVisible(false);
            if (goodsNode_) goodsNode_->addChild(bar, kFloorZ);
            return bar;
        };
        shelf.frame = layer({255, 255, 255, 255}, 64, 8, 319);
        shelf.back = layer({232, 232, 232, 255}, 58, 11, 322);
        shelf.fill = layer({251, 176, 59, 255}, 58, 11, 322);
        shelf.goods->setPosition(spot);
        shelf.goods->setVisible(false);
        shelf.make = gv::Sprite::create("goods_btn_make_off_" +
                                        GameApp::shared()->LocalizedCountry() + ".png");
        shelf.make->setPosition(spot);
        shelf.make->setVisible(false);
        shelf.countBack = gv::Sprite::create("goods_img_number_bg.png");
        shelf.countBack->setPosition(o.x + 17, o.y + 343);
        shelf.countBack->setVisible(false);
        // The 10 is not seen: wherever the count is made visible, its string is set first.
        shelf.count = gv::LabelBMFont::create("10", "ccbResources/aquarius_text_bold_50.fnt");
        shelf.count->setScale(0.8f);
        shelf.count->setColor({255, 255, 255});
        shelf.count->setPosition(o.x + 18.5f, 341.5f + o.y);
        shelf.count->setVisible(false);
        shelf.done = readSharedLayout("CB_GoodsDoneSpriteNode.ccbi", this);
        // An empty node stands in for an unreadable layout. Without it showShelf would return
        // early for this shelf and stop updating it.
        if (!shelf.done) shelf.done = gv::Node::create();
        shelf.done->setPosition(spot);
        shelf.done->setVisible(false);
        if (goodsNode_) {
            goodsNode_->addChild(shelf.goods.get());
            goodsNode_->addChild(shelf.make.get());
            goodsNode_->addChild(shelf.done.get());
            goodsNode_->addChild(shelf.countBack.get());
            goodsNode_->addChild(shelf.count.get());
        }
        // Making and Sell count as busy, while a finished shelf waits for a tap and an empty one
        // for new goods. The tint of goods in the making stays on the sprite until
        // btnGoodsCallback starts the sale and sets it back to white.
        switch (modes[static_cast<std::size_t>(n)]) {
            case ShelfMode::Making:
                showProgress(n, true);
                shelf.goods->setColor(kMakingTint);
                busy_ = true;
                break;
            case ShelfMode::Perfection:
                shelf.done->setVisible(true);
                break;
            case ShelfMode::Sell:
                shelf.goods->setVisible(true);
                busy_ = true;
                break;
            default:
                shelf.make->setVisible(true);
                break;
        }
    }
}

void CB_GoodsScene::showProgress(int shelf, bool shown) {
    ShelfNodes& nodes = shelves_[static_cast<std::size_t>(shelf)];
    for (gv::Node* layer : {nodes.frame.get(), nodes.back.get(), nodes.fill.get()})
        if (layer) layer->setVisible(shown);
}

void CB_GoodsScene::timerFunction() {
    goodsSettingFunction(true);
}

// Called back by evaluateShelf for a sale, and returns the floor's total after the drop for the
// sale to record. Timer ticks let the coins fall from the goods picture; the catch-up pass at
// start puts them straight on the floor.
int CB_GoodsScene::dropSaleCoins(const goods::Sale& sale, bool animate) {
    ShelfNodes& shelf = shelves_[static_cast<std::size_t>(sale.shelf)];
    if (animate && shelf.goods) {
        putCoinWithAnimationFunction(sale.item->coinSell, shelf.goods.get(),
                                     shelf.goods->position());
    } else {
        dropCoins(sale.item->coinSell, false, {}, 0);
    }
    // The sale stores the floor without the coins a sweep holds: they are
    // stored with it in the finger's count.
    store().setInt(keys::kNowFingerCoinNum, collected_);
    return getTotalCoinNum();
}

// The clock and the power-ups are read once before the loop, so that all shelves in a pass are
// judged by the same moment. The pass recomputes busy_ from nothing.
void CB_GoodsScene::goodsSettingFunction(bool animate) {
    const stage::StageClock clock = stage::StageClock::current();
    const goods::PowerUps powerUps = goods::readPowerUps(store(), clock.now);
    const int owned = goods::highestOwnedShelf(store());
    busy_ = false;
    bool sold = false;
    for (int n = 0; n <= owned; ++n) {
        const auto mode = goods::readShelf(store(), n).mode;
        // A record without a readable mode compares unequal to both values and is skipped like an
        // idle shelf. Idle shelves change through taps, not with time.
        if (mode != goods::ShelfMode::Making && mode != goods::ShelfMode::Sell) continue;
        // Each sale is recorded with the header's bookkeeping once its coins
        // lie on the floor.
        const goods::ShelfView view = goods::evaluateShelf(
            store(), n, tables_, clock, powerUps, [this, animate, &sold](const goods::Sale& sale) {
                sold = true;
                return dropSaleCoins(sale, animate);
            });
        showShelf(n, view);
        busy_ = busy_ || view.busy;
    }
    // The 10th, 30th and 50th sale of an item light the missions button.
    if (sold && titleBar_) titleBar_->resetAttentionIconFunction();
    // This pass can send the offer button away but not bring it out; onNodeLoaded and the start of
    // a sale do that. While nothing is busy the move is repeated on each tick, and its 0.8 seconds
    // end before the next one.
    if (!busy_) changeCpiBtnModeFunction(0);
}

// Hides the three alternative pictures and then shows the one that fits the mode. The progress
// bars and the count keep their state between calls, so the modes that end making or selling have
// to hide them.
void CB_GoodsScene::showShelf(int n, const goods::ShelfView& view) {
    using goods::ShelfMode;
    ShelfNodes& shelf = shelves_[static_cast<std::size_t>(n)];
    if (!shelf.goods || !shelf.make || !shelf.done) return;
    shelf.goods->setVisible(false);
    shelf.make->setVisible(false);
    shelf.done->setVisible(false);
    switch (view.mode) {
        case ShelfMode::Making:
            shelf.goods->setVisible(true);
            // A progress of 0.25 draws 14.5 of the fill's 58 points. The bars themselves were made
            // visible by buildShelves.
            if (shelf.fill) shelf.fill->setScaleX(view.progress);
            break;
        case ShelfMode::Perfection:
            showProgress(n, false);
            shelf.done->setVisible(true);
            break;
        case ShelfMode::Sell:
            shelf.goods->setVisible(true);
            shelf.count->setString(std::to_string(view.unitsLeft));
            shelf.count->setVisible(true);
            shelf.countBack->setVisible(true);
            break;
        default:
            // Sold out, or a record that could not work: ready for new goods.
            showProgress(n, false);
            shelf.count->setVisible(false);
            shelf.countBack->setVisible(false);
            shelf.make->setVisible(true);
            break;
    }
}

// --- the shelves' taps and the shelf popup ---------------------------------------

void CB_GoodsScene::btnGoodsCallback(gv::Ref* sender) {
    auto* button = dynamic_cast<gv::MenuItemImage*>(sender);
    if (!button) return;
    button->setEnabled(false);
    const int n = button->tag();
    const auto mode = goods::readShelf(store(), n).mode;
    ShelfNodes& shelf = shelves_[static_cast<std::size_t>(n)];
    // A record without a readable mode is treated as empty, so the tap opens the catalogue. A
    // closed shelf falls through to the default and makes no click.
    switch (mode.value_or(goods::ShelfMode::Empty)) {
        case goods::ShelfMode::Perfection:
            // When startSelling refuses, the shelf stays as it is. Otherwise the count is read
            // back from the store, and busy_ and the offer button change at once instead of
            // waiting for the next tick.
            if (goods::startSelling(store(), n, stage::StageClock::current().now)) {
                shelf.count->setString(std::to_string(store().getInt(keys::goodsNum(n))));
                shelf.count->setVisible(true);
                shelf.countBack->setVisible(true);
                shelf.goods->setColor({255, 255, 255});
                shelf.goods->setVisible(true);
                shelf.done->setVisible(false);
                busy_ = true;
                changeCpiBtnModeFunction(1);
            }
            break;
        case goods::ShelfMode::Add: {
            if (subText_) subText_->setString(text("popup_sub_shelf"));
            if (nameText_) nameText_->setString(text("popup_name_shelf"));
            if (subNum1Text_) subNum1Text_->setString(std::to_string(goods::kShelfPriceStones));
            // The popup offers yes and no when the stones cover the price, and otherwise just ok
            // with the error text in red. Without a header the balance is read straight from the
            // store.
            const bool affordable =
                header_ ? header_->getStoneFunction() >= goods::kShelfPriceStones
                        : store().getInt(keys::kTotalStone) >= goods::kShelfPriceStones;
            if (btnYes_) btnYes_->setVisible(affordable);
            if (btnNo_) btnNo_->setVisible(affordable);
            if (btnOk_) btnOk_->setVisible(!affordable);
            if (popupText_) {
                popupText_->setColor(affordable ? kPopupText : kErrorText);
                popupText_->setString(
                    text(affordable ? "popup_buy_title_shelf" : "popup_buy_error_stone"));
            }
            if (popupNode_) popupNode_->setVisible(true);
            if (btnCover_) btnCover_->setVisible(true);
            if (header_) header_->setZOrder(kRaisedBarZ);
            if (titleBar_) titleBar_->setZOrder(kRaisedBarZ);
            if (popupNode_) {
                // An opening animation still running from an earlier tap would go on changing the
                // scale, so it is stopped before the popup starts again from 0. The easing swings
                // slightly past full size before it settles.
                popupNode_->stopAllActions();
                popupNode_->setScale(0);
                popupNode_->runAction(gv::EaseBackOut::create(gv::ScaleTo::create(0.3f, 1)));
            }
            break;
        }
        case goods::ShelfMode::Empty:
            openCatalogue(n);
            break;
        default:
            break;
    }
    if (mode != goods::ShelfMode::Close) click();
    button->setEnabled(true);
}

void CB_GoodsScene::openCatalogue(int shelf) {
    const int page = store().getInt(keys::kNowGoodsPageNum);
    // A stored page of 0 means table 1; a table of 0 in a shelf's record stands for no goods, as
    // buildShelves shows.
    const int table = page == 0 ? 1 : page;
    showScreenOf<CB_ScrollGoodsScene>(
        "CB_ScrollGoodsScene", ScreenMove::Replace, 0,
        [shelf, table](CB_ScrollGoodsScene* catalogue) { catalogue->initFunction(shelf, table); },
        this, false);
}

// Also puts the header and title bar back to the z-order they had before the popup raised them.
void CB_GoodsScene::closePopup() {
    if (popupNode_) popupNode_->setVisible(false);
    if (btnCover_) btnCover_->setVisible(false);
    if (header_) header_->setZOrder(kBarZ);
    if (titleBar_) titleBar_->setZOrder(kBarZ);
}

void CB_GoodsScene::btnNoCallback(gv::Ref* sender) {
    pressButton(sender, [this] { closePopup(); });
}

void CB_GoodsScene::btnOkCallback(gv::Ref* sender) {
    pressButton(sender, [this] { closePopup(); });
}

void CB_GoodsScene::btnYesCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        closePopup();
        // The stones are paid and the shelf is owned in one step; nothing
        // changes when they do not cover it.
        const int shelf = goods::highestOwnedShelf(store()) + 1;
        if (!goods::buyShelf(store())) return;
        if (header_) header_->resetStoneFunction();
        // The visitors and the timer stop before the catalogue opens, so that no tick sells goods
        // or drops coins on a screen that is being left.
        stopVisitors();
        unschedule("timer");
        openCatalogue(shelf);
        gv::message_box::show(text("goods_add_shelf"), "");
    });
}

// --- the offer button ---------------------------------------------------------------

void CB_GoodsScene::changeCpiBtnModeFunction(int mode) {
    if (!btnCpi_) return;
    const float offX = centringOffset().x;
    const float width = gv::Director::instance().winSize().width;
    // The slide below repeats forever and would pull against a new move if it were left running.
    btnCpi_->stopAllActions();
    if (mode == 0) {
        btnCpi_->runAction(
            gv::MoveTo::create(0.8f, {width + btnCpi_->contentSize().width * 0.5f, 70}));
        return;
    }
    if (stage::offerButtonSlides(store(), GameApp::shared()->LocalizedCountry())) {
        // One round takes 4.2 seconds. From the second round on the button is already at 301, so
        // the 0.8-second move keeps it still, and it rests 2.6 seconds between wobbles of 5
        // points.
        btnCpi_->runAction(gv::RepeatForever::create(gv::Sequence::create(
            {gv::DelayTime::create(1.2f), gv::MoveTo::create(0.8f, {offX + 301, 70}),
             gv::DelayTime::create(0.6f), gv::MoveTo::create(0.4f, {offX + 296, 70}),
             gv::MoveTo::create(0.4f, {offX + 301, 70}), gv::MoveTo::create(0.4f, {offX + 296, 70}),
             gv::MoveTo::create(0.4f, {offX + 301, 70})})));
    }
    // Every shelf at work: the offer button counts towards the advertising
    // window, shown once for good.
    if (goods::everyShelfAtWork(store()) && stage::countOfferButtonShowing(store())) {
        if (gv::Node* window = readSharedLayout("CB_AdWindowNode.ccbi", this)) {
            window->setPosition(0, 0);
            addChild(window, kAdWindowZ);
        }
    }
}

void CB_GoodsScene::btnCpiCallback(gv::Ref* sender) {
    // The count is reset before the host is asked for the offer, so a tap makes the advertising
    // window's count start over.
    pressButton(sender, [] {
        stage::resetOfferCount(store());
        commands::send(commands::cpi3Ad());
    });
}

// --- lifecycle ------------------------------------------------------------------------

void CB_GoodsScene::onResume() {
    // The relay's initFunction is called on the returned screen, after the replacement was
    // requested, and not in the set-up step, which is left empty. A null result means it could not
    // be built, and this screen stays.
    if (auto* relay = showScreenOf<CB_ResetGoodsScene>(
            "CB_ResetGoodsScene", ScreenMove::Replace, 0.5f, [](CB_ResetGoodsScene*) {}, nullptr,
            false))
        relay->initFunction();
}

void CB_GoodsScene::onEnterTransitionDidFinish() {
    ScreenLayer::onEnterTransitionDidFinish();
    // The name is set once the transition has ended and cleared in onExit.
    GameApp::shared()->currentScreenName = view::kGoods;
}

void CB_GoodsScene::onExit() {
    ScreenLayer::onExit();
    unschedule("timer");
    GameApp::shared()->currentScreenName.clear();
    // The lifecycle steps are registered under the screen's name, so they are removed only while
    // this is still the live instance. A newer goods screen would have put its own steps under the
    // same name, and those must stay.
    if (gLiveInstance == this) {
        gLiveInstance = nullptr;
        GameApp::shared()->clearLifecycleSteps(view::kGoods);
    }
}

}  // namespace glintvale
