#include "game/data/game_data_keys.h"

#include <charconv>
#include <cstring>

namespace game::data_keys {

namespace {

// The decimal text of a serial, as std::to_string writes it, without touching the heap.
struct SerialText {
    explicit SerialText(int64_t value) : size(std::to_chars(text, text + sizeof text, value).ptr - text) {}
    std::string_view view() const { return {text, static_cast<size_t>(size)}; }
    char text[24];
    ptrdiff_t size;
};

}  // namespace

std::string KeyName::Text() const {
    std::string out;
    out.reserve(40);
    for (uint8_t i = 0; i < count_; ++i) {
        if (texts_[i])
            detail::Append(out, texts_[i]);
        else
            detail::Append(out, numbers_[i]);
    }
    return out;
}

bool KeyName::SameText(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

void AreaKeys::Entry::StoreSerial(engine::KeyValueStore& store, int64_t value) {
    if (HoldsSerial(store, value)) return;
    store.SetString(key, SerialText(value).view());
    knowsSerial = true;
    serial = value;
    version = store.ValueVersion(key);
}

void AreaKeys::Entry::NoteSerialText(const engine::KeyValueStore& store, int64_t value,
                                     std::string_view text) {
    // A text such as "0012" reads as the serial 12 but is not what a save writes: it is rewritten.
    knowsSerial = SerialText(value).view() == text;
    serial = value;
    version = store.ValueVersion(key);
}

AreaKeys::Entry& AreaKeys::Prepare(size_t place, const KeyName& name) {
    const engine::StoreKey key = engine::KeyValueStore::Instance().Prepare(name.Text());
    if (place < entries_.size()) return entries_[place] = Entry{name, key};
    entries_.resize(place);  // places are reached in order, so this adds none
    return entries_.emplace_back(Entry{name, key});
}

std::optional<engine::DateTime> ParseDateTime(std::string_view text) {
    int64_t serial = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, serial);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return engine::DateTime::TryFromBinary(serial);
}

}  // namespace game::data_keys
