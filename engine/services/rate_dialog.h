#pragma once
// The rate-us dialog: an in-game modal with a title, a message and three choices. Choosing to rate
// opens the store page through the link opener; the result callback runs exactly once.
#include <functional>
#include <string>

#include "engine/core/enum.h"

namespace engine {

ENGINE_ENUM(RateResult, Rate, Decline, Later)

class RateDialog {
  public:
    using ResultHandler = std::function<void(RateResult)>;

    // Button labels, in the order shown.
    static constexpr const char* kRateLabel = "Rate now";
    static constexpr const char* kLaterLabel = "Later";
    static constexpr const char* kDeclineLabel = "No, thanks";

    // Shows the dialog; false (and no callback) when one is already open or no engine runs.
    static bool Open(std::string title, std::string message, std::string storeLink, ResultHandler onResult);
    static bool IsOpen();
    // Ends the open dialog with a result, as the player's choice does; false when none is open.
    static bool Choose(RateResult result);
};

}  // namespace engine
