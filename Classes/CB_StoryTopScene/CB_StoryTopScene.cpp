/*
 * Offers the selected idol's next chapter, or the ending once the story is cleared, and opens it
 * after checking level and coins. onNodeLoaded reads the stored progress and settles clearedFlag_
 * and currentKey_, from which showChapterFunction draws. The continue and ending buttons share one
 * callback: a readable chapter opens directly, another brings up the popup. That popup also asks
 * about restarting, so popupMode_ records which question is open and btnYesCallback acts on it.
 * Progress and purchases live in the key-value store, while coins and level are read through the
 * header.
 */
#include "CB_StoryTopScene/CB_StoryTopScene.h"

#include "CB_GetItemWindowNode/CB_GetItemWindowNode.h"
#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "CB_StoryScene/CB_StoryScene.h"
#include "actions/Actions.h"
#include "app/ButtonPress.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Idols.h"
#include "app/LocalisedButton.h"
#include "app/ModalWindow.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "app/story/StoryProgress.h"
#include "core/Log.h"
#include "io/KeyValueStore.h"
#include "scene/Sprite.h"
#include "scene/Texture.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {

constexpr int kStorySection = 3;
constexpr const char* kStoneThumb = "scroll_stone_thumb_1.png";
constexpr int kRewardFromStory = 0;
const gv::Color3B kOfferColour{95, 95, 95};
const gv::Color3B kRefusalColour{255, 0, 0};
constexpr const char* kNone = "-";

gv::KeyValueStore& store() {
    return gv::KeyValueStore::shared();
}

std::string text(const std::string& key) {
    return GameApp::shared()->LocalizedString(key, "");
}

// A control that the layout did not supply is null and is passed over; setText and show below do
// the same.
void setTitle(gv::ControlButton* button, const std::string& key) {
    if (button) button->setTitleForState(text(key), gv::ControlButton::State::Normal);
}

template <class LabelT>
void setText(LabelT* label, const std::string& value) {
    if (label) label->setString(value);
}

void show(gv::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The group has one picture without a suffix, while a single idol's ends in _1: idol 3 gives
// thumbnail/character/3_1.png.
std::string photoFile(int idol) {
    if (idol == idols::kGroup) return "thumbnail/character/6.png";
    return "thumbnail/character/" + std::to_string(idol) + "_1.png";
}

// A number from the story list as the top shows it: "-" for none.
std::string shownNumber(const std::string& written, int value) {
    return value == 0 ? kNone : written;
}

}  // namespace

using Top = CB_StoryTopScene;

// The keys are names used by the layout and have to match it letter for letter, odd spellings
// included. The ending button goes to btnContinueCallback, since both buttons open the chapter in
// currentKey_ and only one of them is visible.
const LayoutBindings<Top> Top::kBindings{
    .members = {{"btnContinue", &Top::btnContinue_},
                {"btnEnding", &Top::btnEnding_},
                {"btnRestart", &Top::btnRestart_},
                {"btnArchive", &Top::btnArchive_},
                {"btnRanking", &Top::btnRanking_},
                {"btnAchivement", &Top::btnAchivement_},
                {"btnReload", &Top::btnReload_},
                {"photoNode", &Top::photoNode_},
                {"titleText", &Top::titleText_},
                {"loveText", &Top::loveText_},
                {"clearText", &Top::clearText_},
                {"loveNumText", &Top::loveNumText_},
                {"clearNumText", &Top::clearNumText_},
                {"subNum1Text", &Top::subNum1Text_},
                {"subNum2Text", &Top::subNum2Text_},
                {"popupNode", &Top::popupNode_},
                {"buyNode", &Top::buyNode_},
                {"popupText", &Top::popupText_},
                {"popupResetText", &Top::popupResetText_},
                {"popupNameText", &Top::popupNameText_},
                {"popupSubText", &Top::popupSubText_},
                {"popupSubNum1Text", &Top::popupSubNum1Text_},
                {"popupSubNum2Text", &Top::popupSubNum2Text_},
                {"btnCover", &Top::btnCover_},
                {"btnYes", &Top::btnYes_},
                {"btnNo", &Top::btnNo_},
                {"btnOk", &Top::btnOk_},
                {"nextCaption", &Top::nextCaption_}},
    .menuHandlers = {{"btnYesCallback", &Top::btnYesCallback},
                     {"btnNoCallback", &Top::btnNoCallback},
                     {"btnOkCallback", &Top::btnOkCallback},
                     {"btnAchivementCallback", &Top::btnAchivementCallback},
                     {"btnRankingCallback", &Top::btnRankingCallback},
                     {"btnReloadCallback", &Top::btnReloadCallback}},
    .controlHandlers = {{"btnArchiveCallback", &Top::btnArchiveCallback},
                        {"btnContinueCallback", &Top::btnContinueCallback},
                        {"btnRestartCallback", &Top::btnRestartCallback},
                        {"btnEndingCallback", &Top::btnContinueCallback}},
};

void CB_StoryTopScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kHowtoList));
    gv::TextureCache::instance().removeUnusedTextures();
    auto& kv = store();
    characterNo_ = kv.getInt(keys::kSelectCharacter);
    show(popupNode_.get(), false);
    show(btnCover_.get(), false);
    const std::string lang = GameApp::shared()->LocalizedCountry();
    localiseButton(btnYes_.get(), "story_top/story_top_btn_yes", lang);
    localiseButton(btnNo_.get(), "story_top/story_top_btn_no", lang);
    localiseButton(btnOk_.get(), "story_top/story_top_btn_ok", lang);
    if (kv.getInt(keys::kHowtoStoryFlg) != 1) {
        kv.setInt(keys::kHowtoStoryFlg, 1);
        kv.flush();
        gv::message_box::show(text("story_howto_start"), text("common_howto_hint"));
    }

    if (auto* menuBar = CB_GlobalMenuNode::addTo(this))
        menuBar->enableButtonFunction(kStorySection);
    // Has to be in place before countClearFunction, which refreshes the stones on it. It may be
    // null, and later uses check for that.
    headerNode_ = CB_GlobalHeaderNode::addTo(this);
    if (auto* titleBar = CB_GlobalTitleNode::addTo(this, TitlePlace::BelowHeader))
        titleBar->initTitleFunction(TitleLeftMode::None, TitleRightMode::None, 0,
                                    text("global_title_story"), {255, 255, 255}, {85, 195, 220});
    if (photoNode_) photoNode_->addChild(gv::Sprite::create(photoFile(characterNo_)));

    const int percent =
        story::lovePercent(kv.getInt(keys::characterLove(characterNo_)), characterNo_);
    setText(loveText_.get(), text("story_love_text"));
    setText(loveNumText_.get(), std::to_string(percent) + "%");

    storyList_ = story::StoryList::read(characterNo_, lang);
    // The order matters here: the stored key tells whether the story is cleared, a clear is
    // counted next, and only then is the chapter to offer picked from the same key, the begun
    // ending and the love percentage.
    const std::string storedKey = story::startProgress(kv, characterNo_);
    clearedFlag_ = storedKey == story::kClearedNext;
    if (clearedFlag_) countClearFunction(percent);
    currentKey_ = story::chapterToOffer(storedKey, story::begunEnding(kv, characterNo_), percent);

    setText(clearText_.get(), text("story_clear_text"));
    // A cleared story offers its ending again, not a next chapter.
    setText(nextCaption_.get(),
            text(clearedFlag_ ? "story_cleared_caption" : "story_next_caption"));
    setText(clearNumText_.get(), std::to_string(kv.getInt(keys::characterClear(characterNo_))));
    showChapterFunction();
    for (gv::MenuItemImage* hidden : {btnRanking_.get(), btnAchivement_.get(), btnReload_.get()})
        show(hidden, false);
}

// Runs on each opening of a cleared story; countClear decides what is new this time. The stones,
// the message and the achievement are separate results, so one visit can bring several of them.
void CB_StoryTopScene::countClearFunction(int percent) {
    // The clear and its stones are one commit.
    gv::StoreAction action(store());
    // The action object lives to the end of the function, so what is stored from here on falls
    // under the same commit.
    const story::ClearCount count = story::countClear(store(), characterNo_, percent);
    if (count.firstClear) {
        if (auto* window = dynamic_cast<CB_GetItemWindowNode*>(
                readSharedLayout("CB_GetItemWindowNode.ccbi", this))) {
            window->setPosition(0, 0);
            window->initFunction(story::kClearStones, 1, kStoneThumb, kRewardFromStory);
            addChild(window, kWindowZ);
        }
        if (headerNode_) headerNode_->resetStoneFunction();
    }
    if (count.clearMessage)
        gv::message_box::show(text("story_clear_message"), text("story_clear_title"));
    if (count.achievement)
        commands::send(commands::setAchievement(achievement::clearStory(characterNo_), 100, true));
}

// Sets the ordinary titles first and lets the special cases below replace them. It ends in one of
// three states: coming soon, already bought, or the level and coins still asked for.
void CB_StoryTopScene::showChapterFunction() {
    setTitle(btnContinue_.get(), "story_btn_continue");
    setTitle(btnEnding_.get(), "story_btn_ending");
    setTitle(btnRestart_.get(), "story_btn_restart");
    setTitle(btnArchive_.get(), "story_btn_archive");
    show(btnContinue_.get(), !clearedFlag_);
    show(btnEnding_.get(), clearedFlag_);
    show(btnRestart_.get(), clearedFlag_);

    const story::Chapter* chapter = storyList_.find(currentKey_);
    if (!chapter)
        gv::logLine(storyList_.fileName() + ": no chapter \"" + currentKey_ +
                    "\" to offer; the story top shows coming soon");
    // A key the list lacks and a chapter marked kWaitNext look alike to the player. Both buttons
    // are disabled, whichever of them is visible.
    if (!chapter || chapter->next == story::kWaitNext) {
        setTitle(btnContinue_.get(), "story_btn_continue_comingsoon");
        if (btnContinue_) btnContinue_->setEnabled(false);
        if (btnEnding_) btnEnding_->setEnabled(false);
        setText(titleText_.get(), text("common_story_comingsoon"));
        setText(subNum1Text_.get(), kNone);
        setText(subNum2Text_.get(), kNone);
        return;
    }
    setText(titleText_.get(), chapter->name);
    // The flag is kept per idol, not per chapter, and speaks for the chapter now on offer. Once
    // that is bought its conditions no longer matter, so dashes take their place and the button
    // says resume.
    if (store().getInt(keys::characterStoryBought(characterNo_)) == 1) {
        setText(subNum1Text_.get(), kNone);
        setText(subNum2Text_.get(), kNone);
        setTitle(btnContinue_.get(), "story_btn_resume");
    } else {
        setText(subNum1Text_.get(), shownNumber(chapter->levelText, chapter->level));
        setText(subNum2Text_.get(), shownNumber(chapter->coinText, chapter->coin));
    }
}

void CB_StoryTopScene::btnContinueCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        // Set before the popup can open, so that Yes is taken as a purchase even if a restart was
        // asked about earlier.
        popupMode_ = PopupMode::Purchase;
        const story::Chapter* chapter = storyList_.find(currentKey_);
        if (!chapter || chapter->next == story::kWaitNext) return;
        const bool bought = store().getInt(keys::characterStoryBought(characterNo_)) == 1;
        const int coins = headerNode_ ? headerNode_->getPointFunction() : 0;
        const int level = headerNode_ ? headerNode_->getLevelFunction() : 0;
        if (story::checkGate(*chapter, bought, coins, level).gate == story::Gate::Read) {
            story::unlockChapter(store(), characterNo_, currentKey_);
            openStoryFunction(*chapter);
            return;
        }
        showPurchaseFunction(*chapter);
    });
}

void CB_StoryTopScene::showPurchaseFunction(const story::Chapter& chapter) {
    const int coins = headerNode_ ? headerNode_->getPointFunction() : 0;
    const int level = headerNode_ ? headerNode_->getLevelFunction() : 0;
    // The bought argument is false because the popup is about the price: the check tells a chapter
    // the player can buy from one whose level or coins fall short.
    const story::GateCheck check = story::checkGate(chapter, false, coins, level);
    const bool offer = check.gate == story::Gate::Buy;
    if (popupText_) {
        popupText_->setColor(offer ? kOfferColour : kRefusalColour);
        // The %s in the level message is filled from a text of the idol's own: for idol 2, the one
        // under popup_buy_error_level_name_2.
        const std::string levelText =
            strReplaceFunction(text("popup_buy_error_level"), "%s",
                               text("popup_buy_error_level_name_" + std::to_string(characterNo_)));
        popupText_->setString(
            offer ? text("popup_buy_title_story")
                  : list::refusalText(check.purchase, levelText, text("popup_buy_error_coin")));
    }
    show(btnOk_.get(), !offer);
    show(btnYes_.get(), offer);
    show(btnNo_.get(), offer);
    setText(popupNameText_.get(), chapter.name);
    setText(popupSubText_.get(), chapter.description);
    setText(popupSubNum1Text_.get(), chapter.levelText);
    setText(popupSubNum2Text_.get(), chapter.coinText);
    // The popup is shared with the restart question, so that text is hidden here and the purchase
    // part shown again, whatever was open before.
    show(popupResetText_.get(), false);
    show(buyNode_.get(), true);
    showPopupFunction();
}

void CB_StoryTopScene::showPopupFunction() {
    show(btnCover_.get(), true);
    if (!popupNode_) return;
    popupNode_->setVisible(true);
    // An animation still running from an earlier opening would go on changing the scale, so it is
    // stopped before the popup grows from 0 to full size in 0.3 seconds.
    popupNode_->stopAllActions();
    popupNode_->setScale(0);
    popupNode_->runAction(gv::EaseBackOut::create(gv::ScaleTo::create(0.3f, 1)));
}

// Leaves popupMode_ and currentKey_ as they are, which lets btnYesCallback close first and act
// afterwards.
void CB_StoryTopScene::closePopupFunction() {
    show(popupNode_.get(), false);
    show(btnCover_.get(), false);
}

void CB_StoryTopScene::openStoryFunction(const story::Chapter& chapter) {
    // Copied into locals because the lambda is handed to the screen change and must not lean on
    // this scene or its story list.
    const int idol = characterNo_;
    const std::string key = currentKey_, next = chapter.next;
    showScreenOf<CB_StoryScene>(
        "CB_StoryScene", ScreenMove::Replace, 0.5f,
        [idol, key, next](CB_StoryScene* scene) { scene->initFunction(idol, key, next); }, this,
        false);
}

void CB_StoryTopScene::btnYesCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        closePopupFunction();
        // The reset happens only here, after the player has agreed; the return keeps it from
        // running on into the purchase.
        if (popupMode_ == PopupMode::Reset) {
            story::resetStory(store(), characterNo_);
            showScreen("CB_ResetStoryScene", ScreenMove::Replace, 0.5f, {}, this, false);
            return;
        }
        // The popup does not hold the chapter, so it is looked up again by currentKey_, which no
        // callback here changes. In purchase mode Yes is shown for an offer alone, so the gate is
        // not checked a second time.
        const story::Chapter* chapter = storyList_.find(currentKey_);
        if (!chapter) return;
        // Payment, unlocking and opening follow in that order; openStoryFunction comes last
        // because it replaces this scene.
        if (headerNode_) headerNode_->usePointFunction(chapter->coin);
        story::unlockChapter(store(), characterNo_, currentKey_);
        openStoryFunction(*chapter);
    });
}

// Only asks the question; nothing is reset until Yes. It sets the visibility of each part that
// showPurchaseFunction also touches, since either may have used the popup last.
void CB_StoryTopScene::btnRestartCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        popupMode_ = PopupMode::Reset;
        // The question alone: no message left from a purchase window before.
        setText(popupText_.get(), "");
        setText(popupResetText_.get(), text("story_popup_reset"));
        show(popupResetText_.get(), true);
        show(btnOk_.get(), false);
        show(btnYes_.get(), true);
        show(btnNo_.get(), true);
        show(buyNode_.get(), false);
        showPopupFunction();
    });
}

void CB_StoryTopScene::btnNoCallback(gv::Ref* sender) {
    pressButton(sender, [this] { closePopupFunction(); });
}

// This button is shown only for a refusal, so closing the popup is all there is to do.
void CB_StoryTopScene::btnOkCallback(gv::Ref* sender) {
    pressButton(sender, [this] { closePopupFunction(); });
}

void CB_StoryTopScene::btnArchiveCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        showScreen("CB_ScrollStoryArchiveScene", ScreenMove::Replace, 0, {}, this, false);
    });
}

void CB_StoryTopScene::btnAchivementCallback(gv::Ref* sender) {
    pressButton(sender, [] {
        // The reload goes first, so the request for the achievements is sent after it.
        reloadGameCenterFunction();
        commands::send(commands::gaView(view::kSettingAchievement));
        commands::send(commands::getAchievement());
    });
}

void CB_StoryTopScene::btnRankingCallback(gv::Ref* sender) {
    pressButton(sender, [] {
        reloadGameCenterFunction();
        commands::send(commands::gaView(view::kSettingRanking));
        commands::send(commands::getLeaderboard());
    });
}

void CB_StoryTopScene::btnReloadCallback(gv::Ref* sender) {
    pressButton(sender, [] { reloadGameCenterFunction(); });
}

}  // namespace glintvale
