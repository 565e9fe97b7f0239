/*
 * Loads JSON from disk into a parsed tree, or passes a view of it to a callback, with open and
 * syntax failures going to the report.
 */
#include "engine/core/json_file.h"

#include <fstream>
#include <sstream>

#include "engine/core/fields.h"
#include "engine/core/json_data.h"
#include "engine/core/settings_asset.h"

namespace engine {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, LoadReport* report) {
    std::ifstream in(file, std::ios::binary);
    LoadReport scratch;
    LoadReport& r = report ? *report : scratch;
    if (!in) {
        r.Add(file.string(), "", "cannot open the file");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions off, a syntax error yields a discarded value, tested below.
    nlohmann::json j = nlohmann::json::parse(buffer.str(), nullptr, /*allow_exceptions=*/false,
                                             /*ignore_comments=*/true);
    if (j.is_discarded()) {
        r.Add(file.string(), "", "not valid JSON");
        return std::nullopt;
    }
    return j;
}

// True means the file exists, even if parsing failed and read was not called. The view dies with
// the local json, so read must not keep it.
bool ReadJsonDataFile(const std::filesystem::path& file, LoadReport* report,
                      const std::function<void(const DataValue&)>& read) {
    if (!std::filesystem::exists(file)) return false;
    if (auto json = ReadJsonFile(file, report)) read(JsonData(*json));
    return true;
}

}  // namespace engine
