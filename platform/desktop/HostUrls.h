// The addresses the desktop host hands to the opener, built from command
// fields. Every text goes in percent-encoded, so no field can end the query,
// add a parameter or a second address, or change the scheme.
#pragma once

#include <optional>
#include <string>

namespace glintvale::desktop {

// UTF-8 text with every byte but the unreserved ones (letters, digits,
// "-._~") as %XX.
std::string percentEncode(const std::string& text);

// A file: address for an absolute path, its parts percent-encoded.
std::string fileUrl(const std::string& absolutePath);

// The networks' web share pages.
std::string twitterShareUrl(const std::string& text);
// The game's page goes along when it is an https address; otherwise only the
// text.
std::string facebookShareUrl(const std::string& text, const std::string& link);
std::string lineShareUrl(const std::string& text);

// A mailto: address to `address` with the subject and body; nullopt when
// `address` is not one plain mail address.
std::optional<std::string> supportMailUrl(const std::string& address, const std::string& subject,
                                          const std::string& body);

}  // namespace glintvale::desktop
