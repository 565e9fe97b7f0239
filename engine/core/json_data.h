#pragma once
// The JSON side of the field visitors: a DataValue over a parsed nlohmann::json value, a DataWriter
// that builds one, and the field readers and writers taking JSON directly.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/data_value.h"
#include "engine/core/fields.h"

namespace engine {

// A view of the value; the value must outlive the view (and every value read through it).
DataValue JsonData(const nlohmann::json& value);

// Builds a JSON value from the writes it is given.
class JsonWriter final : public DataWriter {
  public:
    void Null() override { Put(nullptr); }
    void Bool(bool value) override { Put(value); }
    void Integer(int64_t value) override { Put(value); }
    void Unsigned(uint64_t value) override { Put(value); }
    void Real(double value) override { Put(value); }
    void Text(std::string_view value) override { Put(std::string(value)); }
    void BeginList() override { Open(nlohmann::json::array()); }
    void EndList() override { open_.pop_back(); }
    void BeginObject() override { Open(nlohmann::json::object()); }
    void Key(std::string_view key) override { key_ = key; }
    void EndObject() override { open_.pop_back(); }

    nlohmann::json& Result() { return result_; }

  private:
    nlohmann::json& Put(nlohmann::json value);
    void Open(nlohmann::json empty) { open_.push_back(&Put(std::move(empty))); }

    nlohmann::json result_;
    std::vector<nlohmann::json*> open_;  // the lists and objects being filled, innermost last
    std::string key_;
};

template <class T>
void ReadValue(const nlohmann::json& j, T& out, const ReadContext& ctx, const std::string& path) {
    ReadValue(JsonData(j), out, ctx, path);
}

template <class T>
void ReadStruct(const nlohmann::json& j, T& out, const ReadContext& ctx, const std::string& path) {
    ReadStruct(JsonData(j), out, ctx, path);
}

template <class T>
nlohmann::json WriteValue(const T& value) {
    JsonWriter writer;
    WriteValue(writer, value);
    return std::move(writer.Result());
}

}  // namespace engine
