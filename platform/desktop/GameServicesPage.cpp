/*
 * Builds the achievements and leaderboards pages as HTML strings, without writing a file. An id is
 * matched against a table of kinds, which yields its place in the list, its idol and the key of
 * its title. Both page functions turn their map into rows and hand them to page(), which sorts
 * them and adds the markup, pictures and styles. Titles stay unescaped until page() puts them in
 * the markup, because the notification for a finished achievement uses the same title as plain
 * text.
 */
#include "GameServicesPage.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "HostPaths.h"
#include "HostUrls.h"
#include "app/Idols.h"

namespace glintvale::desktop {

namespace {
// The kinds of id, in the order the pages list them.
constexpr std::array<std::string_view, 5> kAchievementKinds = {
    "viewMoreApp", "clearStory", "completeStage", "completeCostume", "completeGoods"};
// As with the achievement kinds, the position sets the order on the page and the name ends a text
// key, such as "host_leaderboard_level". Renaming or moving an entry therefore changes the titles
// or the order.
constexpr std::array<std::string_view, 3> kBoardKinds = {"level", "clear", "goods"};

// The kind's position and the idol of an id made of a kind, digits and a
// suffix ("level3Num"); nullopt when it is none of them.
template <std::size_t N>
std::optional<std::pair<std::size_t, int>> kindAndIdol(const std::string& id,
                                                       const std::array<std::string_view, N>& kinds,
                                                       std::string_view suffix) {
    // For "level3Num" with the board kinds, "level" is cut from the front and "Num" from the end,
    // which leaves "3" and gives position 0 and idol 3.
    for (std::size_t k = 0; k < N; ++k) {
        std::string_view rest(id);
        if (rest.substr(0, kinds[k].size()) != kinds[k]) continue;
        rest.remove_prefix(kinds[k].size());
        // The length is compared first because the subtraction is unsigned: a rest shorter than
        // the suffix would wrap to a huge start, and substr would throw.
        if (rest.size() < suffix.size() || rest.substr(rest.size() - suffix.size()) != suffix)
            continue;
        rest.remove_suffix(suffix.size());
        // This kind may stand without digits and then belongs to no idol, which 0 expresses.
        if (rest.empty() && kinds[k] == "viewMoreApp") return std::pair{k, 0};
        // The limit of three digits keeps stoi within range; "level1000Num" counts as unknown.
        if (rest.empty() || rest.size() > 3 ||
            !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        return std::pair{k, std::stoi(std::string(rest))};
    }
    return std::nullopt;
}

// Fills in the first "%s" only; a format without one comes back unchanged, and the idol's name is
// then not looked up.
std::string replaceName(std::string format, int idol, const TextLookup& text) {
    auto at = format.find("%s");
    if (at != std::string::npos)
        format.replace(at, 2, text("header_character_name_" + std::to_string(idol)));
    return format;
}

// Gives "" when the picture is not found, and page() then leaves the image out. Idol 3 uses
// "thumbnail/character/3_1.png"; 0, meaning no idol, uses the game's icon.
std::string pictureUrl(const std::filesystem::path& root, int idol) {
    // The list's idol pictures: idol n's first look, and the group's.
    const std::string picture = idol == 0 ? "icon.png"
                                : idol == idols::kGroup
                                    ? "thumbnail/character/6.png"
                                    : "thumbnail/character/" + std::to_string(idol) + "_1.png";
    auto file = resourceFile(root, {"hd"}, picture);
    return file ? fileUrl(file->string()) : "";
}

// One entry of either page. The first three fields are the sort key, and an id of unknown kind
// carries the table's size as its kind.
struct Row {
    std::size_t kind;
    int idol;
    std::string id;
    std::string title, value;
    int percent;  // the bar; -1 for none
};

std::string page(const std::string& titleKey, std::vector<Row> rows,
                 const std::filesystem::path& root, const TextLookup& text) {
    // The maps arrive in text order, which puts "clearStory10" before "clearStory2"; comparing the
    // idol as a number puts 2 first. Unknown kinds have the highest position and come last,
    // ordered by id.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tie(a.kind, a.idol, a.id) < std::tie(b.kind, b.idol, b.id);
    });
    auto font = resourceFile(root, {}, "fonts/ipagp.ttf");
    const std::string title = htmlEscape(text(titleKey));
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + htmlEscape(text("host_page_language")) +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                       "</title>\n<style>\n";
    // Without the font file the rule is left out, and the body style falls back to sans-serif.
    if (font)
        html += "@font-face { font-family: Glintvale; src: url(\"" + fileUrl(font->string()) +
                "\"); }\n";
    html +=
        "body { margin: 0; background: #fdeef4; color: #6b4650;"
        " font-family: Glintvale, sans-serif; }\n"
        "header { background: linear-gradient(#ffc4dc, #ff9cc4); color: #fff;"
        " display: flex; align-items: center; gap: 16px; padding: 16px 24px;"
        " text-shadow: 0 2px 0 #e0709c; }\n"
        "header img { width: 64px; height: 64px; }\n"
        "h1 { margin: 0; font-size: 28px; }\n"
        "main { max-width: 560px; margin: 24px auto; background: #fffaf0;"
        " border: 4px solid #ffc4dc; border-radius: 24px; padding: 8px 20px; }\n"
        ".row { display: flex; align-items: center; gap: 14px; padding: 12px 0;"
        " border-bottom: 2px dashed #ffd9e8; }\n"
        ".row:last-child { border-bottom: none; }\n"
        ".row img { width: 56px; height: 56px; border-radius: 12px; }\n"
        ".what { flex: 1; }\n"
        ".name { font-size: 17px; }\n"
        ".bar { height: 12px; margin-top: 6px; background: #f3e3d0; border-radius: 6px;"
        " overflow: hidden; }\n"
        ".bar span { display: block; height: 100%; background: linear-gradient(90deg,"
        " #ff9cc4, #ffcf5c); }\n"
        ".value { min-width: 72px; text-align: right; font-size: 20px; color: #e0709c; }\n"
        ".done .value { color: #e8a317; }\n"
        ".empty { padding: 24px 0; text-align: center; }\n"
        "</style>\n</head>\n<body>\n<header>";
    if (std::string icon = pictureUrl(root, 0); !icon.empty())
        html += "<img src=\"" + icon + "\" alt=\"\">";
    html += "<h1>" + title + "</h1></header>\n<main>\n";
    if (rows.empty())
        html += "<p class=\"empty\">" + htmlEscape(text("host_page_empty")) + "</p>\n";
    for (const Row& row : rows) {
        // Score rows carry -1, so they are never marked done and get no bar below.
        html += std::string("<div class=\"row") + (row.percent == 100 ? " done" : "") + "\">";
        if (std::string picture = pictureUrl(root, row.idol); !picture.empty())
            html += "<img src=\"" + picture + "\" alt=\"\">";
        html += "<div class=\"what\"><div class=\"name\">" + htmlEscape(row.title) + "</div>";
        if (row.percent >= 0)
            html += "<div class=\"bar\"><span style=\"width: " + std::to_string(row.percent) +
                    "%\"></span></div>";
        html += "</div><div class=\"value\">" + htmlEscape(row.value) + "</div></div>\n";
    }
    return html + "</main>\n</body>\n</html>\n";
}
}  // namespace

// Each character of the source is looked at once, so the "&" of an entity just added is not
// escaped again. Bytes of multi-byte UTF-8 characters match no case and pass through unchanged.
std::string htmlEscape(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Achievement ids are tried first, with no suffix; "level3Num" fails there and matches as a board.
// The result 0 covers both an unknown id and a plain "viewMoreApp".
int idolOf(const std::string& id) {
    if (auto found = kindAndIdol(id, kAchievementKinds, "")) return found->second;
    if (auto found = kindAndIdol(id, kBoardKinds, "Num")) return found->second;
    return 0;
}

std::string achievementTitle(const std::string& id, const TextLookup& text) {
    auto found = kindAndIdol(id, kAchievementKinds, "");
    if (!found) return id;
    return replaceName(text("host_achievement_" + std::string(kAchievementKinds[found->first])),
                       found->second, text);
}

// The "Num" ending is required: "level3Num" finds the title of its kind, while "level3" is unknown
// and returned as it is.
std::string leaderboardTitle(const std::string& board, const TextLookup& text) {
    auto found = kindAndIdol(board, kBoardKinds, "Num");
    if (!found) return board;
    return replaceName(text("host_leaderboard_" + std::string(kBoardKinds[found->first])),
                       found->second, text);
}

std::string achievementsPage(const std::map<std::string, int>& achievements,
                             const std::filesystem::path& resourceRoot, const TextLookup& text) {
    std::vector<Row> rows;
    for (const auto& [id, percent] : achievements) {
        auto found = kindAndIdol(id, kAchievementKinds, "");
        // The table's size, one past the last valid position, marks an unknown kind. It serves
        // only for sorting and must not be used to index the table.
        rows.push_back({found ? found->first : kAchievementKinds.size(), idolOf(id), id,
                        achievementTitle(id, text),
                        percent == 100 ? text("host_page_unlocked") : std::to_string(percent) + "%",
                        percent});
    }
    return page("host_page_achievements", std::move(rows), resourceRoot, text);
}

std::string leaderboardsPage(const std::map<std::string, std::int64_t>& scores,
                             const std::filesystem::path& resourceRoot, const TextLookup& text) {
    std::vector<Row> rows;
    for (const auto& [board, score] : scores) {
        auto found = kindAndIdol(board, kBoardKinds, "Num");
        rows.push_back({found ? found->first : kBoardKinds.size(), idolOf(board), board,
                        leaderboardTitle(board, text), std::to_string(score), -1});
    }
    return page("host_page_leaderboards", std::move(rows), resourceRoot, text);
}

}  // namespace glintvale::desktop
