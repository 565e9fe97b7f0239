/*
 * Runs one rate dialog at a time on top of the modal service. The open dialog's modal id, store
 * link and callback sit in one static record, which Open fills and Finish empties. A button press
 * and Choose both go through Finish, so they have the same effects in the same order: close the
 * modal, open the store link if rating was chosen, then report the result.
 */
#include "engine/services/rate_dialog.h"

#include "engine/core/log.h"
#include "engine/services/links.h"
#include "engine/services/modal.h"

namespace engine {

namespace {

// A modal id of 0 marks the record as empty.
struct OpenDialog {
    int modal = 0;
    std::string storeLink;
    RateDialog::ResultHandler onResult;
};

OpenDialog& State() {
    static OpenDialog state;
    return state;
}

// Buttons as shown: rate, later, decline.
constexpr RateResult kButtonResults[] = {RateResult::Rate, RateResult::Later, RateResult::Decline};

void Finish(RateResult result) {
    OpenDialog& s = State();
    // Cleared before the callback, so the callback may open the next dialog.
    OpenDialog done = std::exchange(s, {});
    if (ModalService* modals = ModalService::Get()) modals->Close(done.modal);
    if (result == RateResult::Rate) Links::Open(done.storeLink);
    if (done.onResult) done.onResult(result);
}

}  // namespace

bool RateDialog::IsOpen() {
    OpenDialog& s = State();
    if (s.modal == 0) return false;
    ModalService* modals = ModalService::Get();
    // The record can outlive an engine. Modal ids are not reused across engines, so an old id
    // cannot match a modal of a newer one.
    if (!modals || !modals->IsOpen(s.modal)) {
        s = {};  // the engine that showed it has gone
        return false;
    }
    return true;
}

bool RateDialog::Open(std::string title, std::string message, std::string storeLink, ResultHandler onResult) {
    if (IsOpen()) {
        Log().warn("A rate dialog is already open; the new one is not shown");
        return false;
    }
    ModalService* modals = ModalService::Require();
    if (!modals) {
        Log().warn("No engine runs; the rate dialog is not shown");
        return false;
    }
    ModalView view;
    view.title = std::move(title);
    view.message = std::move(message);
    view.buttons = {kRateLabel, kLaterLabel, kDeclineLabel};
    // An index into the labels above and into kButtonResults, so the three orders must change
    // together.
    view.backButton = 1;  // the back key answers "later", as a native rate popup does
    OpenDialog& s = State();
    s.storeLink = std::move(storeLink);
    s.onResult = std::move(onResult);
    s.modal = modals->Open(std::move(view), [](int button) {
        if (button >= 0 && button < 3) Finish(kButtonResults[button]);
    });
    return true;
}

bool RateDialog::Choose(RateResult result) {
    if (!IsOpen()) return false;
    Finish(result);
    return true;
}

}  // namespace engine
