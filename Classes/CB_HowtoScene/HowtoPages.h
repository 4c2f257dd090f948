// The how-to topics' page rules, apart from the screen so tests reach them.
#pragma once

#include <string>

namespace glintvale::howto {

// Pages of a topic: 1 → 5, 2 → 6, 3 → 3, 4 → 2, any other topic 1.
int pageCount(int topic);
// The page after `page` (from 0), back to 0 after the last.
int nextPage(int page, int count);
// The page before `page`, the last one before the first.
int previousPage(int page, int count);
// "1/5" for the first of five pages.
std::string pageLabel(int page, int count);
// The texts and picture of a page; every language shows the picture named
// "…_ja.png", each finding its own in its language folder.
std::string descriptionKey(int topic, int page);
std::string titleKey(int topic);
std::string pictureName(int topic, int page);

}  // namespace glintvale::howto
