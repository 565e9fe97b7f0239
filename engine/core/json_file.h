#pragma once
// Reading a JSON data file: a missing or unparsable file is reported, never thrown.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

class LoadReport;

// The parsed file, or nothing (a parse error is reported with the file and the error's position).
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, LoadReport* report);

}  // namespace engine
