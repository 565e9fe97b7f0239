#pragma once
// The link opener: web pages (http and https only) in the device's browser. Anything else is refused
// with a log line. Headless runs record the links instead of opening them.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Links {
  public:
    // Opens a web page; false when refused or the device could not open it.
    static bool Open(std::string_view url);
    // Whether a link is one the opener accepts: http or https, a host, no spaces or control characters.
    static bool IsOpenable(std::string_view url);
    // Links a headless run was asked to open, oldest first.
    static const std::vector<std::string>& Recorded();
    static void ClearRecorded();
    // The store page of an app id (the id is percent-encoded into the store address's query).
    static std::string StorePage(std::string_view appId);
};

}  // namespace engine
