// Fuzzes the parsers of stored values: dates in their text and serial forms, and the rows of a save
// file as the key-value store reads them back into numbers and texts.
//
// Input: 8 bytes of a serial date, 8 bytes of a day count, then text. The text is tried as a date, as
// a stored timer, and as rows "<kind><key>\t<value>" (kind I integer, R real, T text, B blob) of a save.
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/date_time.h"
#include "engine/platform/key_value_store.h"
#include "game/data/game_data_keys.h"

namespace {

using engine::DateTime;

void Check(bool ok) {
    if (!ok) std::abort();
}

// A date survives its text and serial forms unchanged, kind included.
void CheckRoundTrips(const DateTime& d) {
    auto parsed = DateTime::Parse(d.ToString());
    Check(parsed && *parsed == d && parsed->Kind() == d.Kind());
    DateTime back = DateTime::FromBinary(d.ToBinary());
    Check(back == d && back.Kind() == d.Kind());
    Check(d.DayOfWeek() >= 0 && d.DayOfWeek() <= 6);
    Check(d.Date() <= d);
}

struct Row {
    char kind;
    std::string key;
    std::string value;
};

std::vector<Row> SplitRows(std::string_view text) {
    std::vector<Row> rows;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        size_t tab = line.find('\t');
        if (line.empty() || tab == std::string_view::npos) continue;
        rows.push_back({line[0], std::string(line.substr(1, tab - 1)), std::string(line.substr(tab + 1))});
    }
    return rows;
}

// Writes the rows as a save file would hold them, each type code paired with every storage class.
bool WriteSave(const std::filesystem::path& file, const std::vector<Row>& rows) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return sqlite3_close(db), false;
    sqlite3_exec(db,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert,
                       nullptr);
    int type = 0;
    for (const Row& row : rows) {
        sqlite3_bind_text(insert, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, type++ % 4);  // 0 int, 1 float, 2 text, 3 unknown
        switch (row.kind) {
            case 'I':
                sqlite3_bind_int64(insert, 3, std::strtoll(row.value.c_str(), nullptr, 10));
                break;
            case 'R':
                sqlite3_bind_double(insert, 3, std::strtod(row.value.c_str(), nullptr));
                break;
            case 'B':
                sqlite3_bind_blob(insert, 3, row.value.data(), static_cast<int>(row.value.size()),
                                  SQLITE_TRANSIENT);
                break;
            default:
                sqlite3_bind_text(insert, 3, row.value.data(), static_cast<int>(row.value.size()),
                                  SQLITE_TRANSIENT);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return true;
}

void ReadSave(std::string_view text) {
    static const std::filesystem::path file =
        std::filesystem::path("/dev/shm").append("brawl-fuzz-" + std::to_string(getpid()) + ".db");
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file.string() + suffix);
    const std::vector<Row> rows = SplitRows(text);
    if (rows.empty() || !WriteSave(file, rows)) return;
    engine::KeyValueStore store;
    store.OpenFile(file);
    for (const Row& row : rows) {
        store.GetInt(row.key, 1);
        store.GetFloat(row.key, 1.0f);
        game::data_keys::ParseDateTime(store.GetString(row.key, "0"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log().set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 16) return 0;
    int64_t serial = 0;
    double days = 0;
    std::memcpy(&serial, data, 8);
    std::memcpy(&days, data + 8, 8);
    const std::string_view text(reinterpret_cast<const char*>(data + 16), size - 16);

    const DateTime fromSerial = DateTime::FromBinary(serial);
    CheckRoundTrips(fromSerial);
    if (auto exact = DateTime::TryFromBinary(serial)) CheckRoundTrips(*exact);
    CheckRoundTrips(fromSerial.AddDays(days));
    CheckRoundTrips(fromSerial.AddSeconds(days));
    const double apart = fromSerial.AddDays(days).SecondsSince(fromSerial);
    Check(!std::isnan(apart));

    if (auto parsed = DateTime::Parse(text)) CheckRoundTrips(*parsed);
    if (auto timer = game::data_keys::ParseDateTime(text)) CheckRoundTrips(*timer);
    ReadSave(text);
    return 0;
}
