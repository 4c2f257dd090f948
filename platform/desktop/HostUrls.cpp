/*
 * Builds the addresses for sharing, support mail and local files as strings; nothing is opened
 * here. Free text passes through percentEncode, while a mail address or a link to a page is
 * checked before it is used.
 */
#include "HostUrls.h"

#include "app/Addresses.h"

namespace glintvale::desktop {

std::string percentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : text) {
        // char may be signed; without the cast a byte such as 0xC3 would be negative and index
        // outside kHex. With it the result is "%C3".
        auto byte = static_cast<unsigned char>(c);
        if (isAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

std::string fileUrl(const std::string& absolutePath) {
    std::string url = "file://";
    std::size_t start = 0;
    while (start <= absolutePath.size()) {
        auto slash = absolutePath.find('/', start);
        if (slash == std::string::npos) slash = absolutePath.size();
        url += percentEncode(absolutePath.substr(start, slash - start));
        if (slash < absolutePath.size()) url += '/';
        start = slash + 1;
    }
    return url;
}

std::string twitterShareUrl(const std::string& text) {
    return "https://twitter.com/intent/tweet?text=" + percentEncode(text);
}

std::string facebookShareUrl(const std::string& text, const std::string& link) {
    std::string url = "https://www.facebook.com/sharer/sharer.php?";
    if (isWebPage(link)) url += "u=" + percentEncode(link) + "&";
    return url + "quote=" + percentEncode(text);
}

std::string lineShareUrl(const std::string& text) {
    return "https://line.me/R/share?text=" + percentEncode(text);
}

std::optional<std::string> supportMailUrl(const std::string& address, const std::string& subject,
                                          const std::string& body) {
    // The address goes in unencoded, so this test has to come before it is joined to the rest.
    if (!isMailAddress(address)) return std::nullopt;
    return "mailto:" + address + "?subject=" + percentEncode(subject) +
           "&body=" + percentEncode(body);
}

}  // namespace glintvale::desktop
