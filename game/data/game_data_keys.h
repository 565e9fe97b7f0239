#pragma once
// Key building and stored date-times of the save store. Keys are plain concatenations with indices as
// decimal integers; a date-time is stored as the decimal text of its 64-bit serial form.
//
// A save walks hundreds of keys, so the areas name their keys unformatted (KeyName) and the saves reach
// the store through keys prepared once (AreaKeys): building a key's text and hashing it happen the first
// time a place of an area is saved or loaded, not at every save.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"
#include "engine/platform/key_value_store.h"

namespace game::data_keys {

namespace detail {
inline void Append(std::string& out, std::string_view part) {
    out += part;
}
inline void Append(std::string& out, const char* part) {
    out += part;
}
inline void Append(std::string& out, const std::string& part) {
    out += part;
}
inline void Append(std::string& out, int number) {
    out += std::to_string(number);
}
}  // namespace detail

// Concatenates text parts and decimal integers: Key("KVR_Equipment", 3, "_EquipSlot").
template <class... Parts>
std::string Key(const Parts&... parts) {
    std::string out;
    out.reserve(40);
    (detail::Append(out, parts), ...);
    return out;
}

// A key as its parts, texts (literals, which outlive it) and decimal integers, not yet joined:
// KeyName("KVR_Equipment", 3, "_EquipSlot"). Making and comparing one costs a few words.
class KeyName {
  public:
    static constexpr size_t kMaxParts = 5;

    template <class... Parts>
    KeyName(const Parts&... parts) {  // NOLINT: a lone literal stands for its name
        static_assert(sizeof...(Parts) <= kMaxParts, "a key has at most five parts");
        (Add(parts), ...);
    }

    // The key's text, as Key() joins the same parts.
    std::string Text() const;
    // Same parts: the same texts (the same literal, or equal text) and the same numbers.
    bool operator==(const KeyName& other) const {
        if (count_ != other.count_) return false;
        for (uint8_t i = 0; i < count_; ++i) {
            if (texts_[i] != other.texts_[i]) {
                if (!SameText(texts_[i], other.texts_[i])) return false;
            } else if (!texts_[i] && numbers_[i] != other.numbers_[i]) {
                return false;
            }
        }
        return true;
    }

  private:
    static bool SameText(const char* a, const char* b);
    void Add(const char* text) { texts_[count_++] = text; }
    void Add(int number) { numbers_[count_++] = number; }
    void Add(const std::string&) = delete;  // a text must outlive the name
    // Part i is texts_[i], or the number numbers_[i] where texts_[i] is nullptr.
    std::array<const char*, kMaxParts> texts_{};
    std::array<int, kMaxParts> numbers_{};
    uint8_t count_ = 0;
};

// The store keys of one area, in the order its declaration names them. A place is prepared when it is
// first reached and again only when the name at that place changes (the records were resized). The keys
// are the game's one store's (KeyValueStore::Instance).
class AreaKeys {
  public:
    struct Entry {
        KeyName name;
        engine::StoreKey key;
        // A moment is stored as the text of its serial: the serial the store's text was made from while
        // the store's version of the value stays `version`, so an unchanged moment is not formatted again.
        bool knowsSerial = false;
        int64_t serial = 0;
        uint32_t version = 0;

        bool HoldsSerial(const engine::KeyValueStore& store, int64_t value) const {
            return knowsSerial && serial == value && version == store.ValueVersion(key);
        }
        // Stores the text of a serial (when the store does not hold it already) and remembers it.
        void StoreSerial(engine::KeyValueStore& store, int64_t value);
        // Remembers whether the store's text is the serial's own text (as StoreSerial would write it).
        void NoteSerialText(const engine::KeyValueStore& store, int64_t value, std::string_view text);
    };

    // The entry of a place, prepared for `name` when it names another key (or none yet).
    Entry& At(size_t place, const KeyName& name) {
        if (place < entries_.size() && entries_[place].name == name) return entries_[place];
        return Prepare(place, name);
    }

  private:
    Entry& Prepare(size_t place, const KeyName& name);
    std::vector<Entry> entries_;
};

// The date-time of a stored serial text; nothing when the text is not a whole 64-bit number or the
// number is not a date-time.
std::optional<engine::DateTime> ParseDateTime(std::string_view text);

}  // namespace game::data_keys
