/*
 * Splits the command into page, subject and body, then handles page and mail independently. A
 * refused page still leaves the player the mail, and an unusable mail address does not stop the
 * page from opening.
 */
#include "Support.h"

#include "HostFields.h"
#include "HostUrls.h"
#include "app/Addresses.h"
#include "core/Log.h"

namespace glintvale::desktop {

void Support::open(const std::string& fields) {
    auto parts = fieldsThenText(fields, 2);
    if (!parts) {
        gv::logLine("host: fandq needs a page, a subject and a body: " + fields);
        return;
    }
    const std::string& page = (*parts)[0];
    if (isWebPage(page))
        effects_.open(page);
    else
        gv::logLine("host: not an https address, FAQ not opened: " + page);
    if (auto mail = supportMailUrl(supportMail_, (*parts)[1], (*parts)[2]))
        effects_.open(*mail);
    else
        gv::logLine("host: no usable support mail address; no mail composed");
}

}  // namespace glintvale::desktop
