#include "game/data/game_data_keys.h"

#include <charconv>
#include <cstring>

namespace game::data_keys {

namespace {

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Instance();
}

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
        if (parts_[i].text)
            detail::Append(out, parts_[i].text);
        else
            detail::Append(out, parts_[i].number);
    }
    return out;
}

bool KeyName::operator==(const KeyName& other) const {
    if (count_ != other.count_) return false;
    for (uint8_t i = 0; i < count_; ++i) {
        const Part& a = parts_[i];
        const Part& b = other.parts_[i];
        if (!a.text || !b.text) {
            if (a.text || b.text || a.number != b.number) return false;
        } else if (a.text != b.text && std::strcmp(a.text, b.text) != 0) {
            return false;
        }
    }
    return true;
}

bool AreaKeys::Entry::HoldsSerial(int64_t value) const {
    return knowsSerial && serial == value && version == Store().ValueVersion(key);
}

void AreaKeys::Entry::StoreSerial(int64_t value) {
    if (HoldsSerial(value)) return;
    Store().SetString(key, SerialText(value).view());
    knowsSerial = true;
    serial = value;
    version = Store().ValueVersion(key);
}

void AreaKeys::Entry::NoteSerialText(int64_t value, std::string_view text) {
    // A text such as "0012" reads as the serial 12 but is not what a save writes: it is rewritten.
    knowsSerial = SerialText(value).view() == text;
    serial = value;
    version = Store().ValueVersion(key);
}

AreaKeys::Entry& AreaKeys::At(size_t place, const KeyName& name) {
    if (place < entries_.size()) {
        Entry& entry = entries_[place];
        if (!(entry.name == name)) entry = Entry{name, Store().Prepare(name.Text())};
        return entry;
    }
    entries_.push_back(Entry{name, Store().Prepare(name.Text())});
    return entries_.back();
}

std::optional<engine::DateTime> ParseDateTime(std::string_view text) {
    int64_t serial = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, serial);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return engine::DateTime::TryFromBinary(serial);
}

}  // namespace game::data_keys
