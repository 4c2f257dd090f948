/*
 * Keeps the page count of each topic, the wrap-around steps and the spelling of keys and file
 * names; pages count from 0 in the code but from 1 in labels, description keys and picture names.
 */
#include "CB_HowtoScene/HowtoPages.h"

namespace glintvale::howto {

int pageCount(int topic) {
    switch (topic) {
        case 1:
            return 5;
        case 2:
            return 6;
        case 3:
            return 3;
        case 4:
            return 2;
        default:
            return 1;
    }
}

int nextPage(int page, int count) {
    // Of 5 pages, 3 leads to 4 and 4 leads to 0.
    return page + 1 >= count ? 0 : page + 1;
}

int previousPage(int page, int count) {
    // Of 5 pages, 0 leads to 4.
    return page <= 0 ? count - 1 : page - 1;
}

std::string pageLabel(int page, int count) {
    return std::to_string(page + 1) + "/" + std::to_string(count);
}

std::string descriptionKey(int topic, int page) {
    return "howto_" + std::to_string(topic) + "_" + std::to_string(page + 1) + "_description";
}

std::string titleKey(int topic) {
    return "howto_title_" + std::to_string(topic);
}

std::string pictureName(int topic, int page) {
    return "howto_img_" + std::to_string(topic) + "_" + std::to_string(page + 1) + "_ja.png";
}

}  // namespace glintvale::howto
