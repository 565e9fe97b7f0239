/*
 * Checks web links and hands the accepted ones to SDL, or to an in-memory list when the run is
 * headless. Open puts each link through IsOpenable before it does either, so a recorded link has
 * passed the same test as an opened one. StorePage only builds an address; the caller passes it to
 * Open.
 */
#include "engine/services/links.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/log.h"
#include "engine/services/device.h"

namespace engine {

namespace {

std::vector<std::string>& RecordedLinks() {
    static std::vector<std::string> links;
    return links;
}

// Only text is lowered, so prefix must be given in lower case or it cannot match.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Log text of a link: control characters shown as '?' so a link cannot forge log lines.
std::string Printable(std::string_view url) {
    std::string out;
    for (char c : url.substr(0, 200)) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return out;
}

}  // namespace

bool Links::IsOpenable(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    // The cast matters where char is signed: bytes from 0x80 up would turn negative and be refused
    // as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    // A host must follow the scheme.
    std::string_view tail = url.substr(rest);
    // With no delimiter hostEnd is npos, and substr then takes the whole tail as the host.
    size_t hostEnd = tail.find_first_of("/?#");
    std::string_view host = tail.substr(0, hostEnd);
    // User info before the last '@' is not the host: "user@:80/x" is cut to "user@:80", then to
    // ":80", which is refused for having only a port.
    if (size_t at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

bool Links::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Log().warn("Refused to open the link \"{}\": only http and https pages are opened", Printable(url));
        return false;
    }
    // SDL_OpenURL needs a null-terminated string, which a string_view does not promise.
    std::string link(url);
    if (Device::IsHeadless()) {
        Log().info("Link recorded (headless): {}", link);
        RecordedLinks().push_back(link);
        return true;
    }
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log().warn("Could not open the link {}: {}", link, SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& Links::Recorded() {
    return RecordedLinks();
}
void Links::ClearRecorded() {
    RecordedLinks().clear();
}

std::string Links::StorePage(std::string_view appId) {
    static const char* kHex = "0123456789ABCDEF";
    std::string encoded;
    // Read as unsigned char because isalnum must not get a negative value and the shifts below
    // index kHex.
    for (unsigned char c : appId) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            // High half first: '/' is 0x2F, so it becomes "%2F".
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return AppSettings::Instance().storeAppDetailsAddress + encoded;
}

}  // namespace engine
