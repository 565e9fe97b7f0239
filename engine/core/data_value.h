#pragma once
// The field visitors see data files only through these two small interfaces, so a component header
// needs no parser: DataValue reads one value of a loaded file, DataWriter builds a dump. The JSON
// implementation of both is in json_data.h.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class DataFormat;

// A read-only view of one value in a loaded data file (or of nothing: a member that is absent).
// It is two pointers; the file it points into must outlive it.
class DataValue {
  public:
    enum class Kind { Missing, Null, Bool, Integer, Real, Text, List, Object };

    DataValue() = default;  // missing
    DataValue(const DataFormat* format, const void* node) : format_(format), node_(node) {}

    Kind kind() const;
    bool IsMissing() const { return kind() == Kind::Missing; }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsBool() const { return kind() == Kind::Bool; }
    bool IsInteger() const { return kind() == Kind::Integer; }
    bool IsNumber() const { return kind() == Kind::Integer || kind() == Kind::Real; }
    bool IsText() const { return kind() == Kind::Text; }
    bool IsList() const { return kind() == Kind::List; }
    bool IsObject() const { return kind() == Kind::Object; }

    // Each answers its type's zero when the value is of another kind.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsReal() const;  // integers too
    std::string AsText() const;

    // Elements of a list or members of an object; 0 for anything else.
    size_t Size() const;
    // The list's element at index; missing when out of range or not a list.
    DataValue operator[](size_t index) const;
    // The object's member; missing when absent or not an object.
    DataValue Member(std::string_view key) const;
    bool Has(std::string_view key) const { return !Member(key).IsMissing(); }
    // Calls visit(key) for each member of an object, in the file's order.
    template <class F>
    void ForEachKey(F&& visit) const;

  private:
    const DataFormat* format_ = nullptr;
    const void* node_ = nullptr;
};

// What a file format implements for DataValue; node is the format's own value type.
class DataFormat {
  public:
    virtual DataValue::Kind KindOf(const void* node) const = 0;
    virtual bool Bool(const void* node) const = 0;
    virtual int64_t Integer(const void* node) const = 0;
    virtual double Real(const void* node) const = 0;
    virtual std::string Text(const void* node) const = 0;
    virtual size_t Size(const void* node) const = 0;
    virtual DataValue Element(const void* node, size_t index) const = 0;
    virtual DataValue Member(const void* node, std::string_view key) const = 0;
    virtual void ForEachKey(const void* node, void (*visit)(void* context, std::string_view key),
                            void* context) const = 0;

  protected:
    ~DataFormat() = default;
};

inline DataValue::Kind DataValue::kind() const {
    return node_ ? format_->KindOf(node_) : Kind::Missing;
}
inline bool DataValue::AsBool() const {
    return node_ && format_->Bool(node_);
}
inline int64_t DataValue::AsInteger() const {
    return node_ ? format_->Integer(node_) : 0;
}
inline double DataValue::AsReal() const {
    return node_ ? format_->Real(node_) : 0.0;
}
inline std::string DataValue::AsText() const {
    return node_ ? format_->Text(node_) : std::string();
}
inline size_t DataValue::Size() const {
    return node_ ? format_->Size(node_) : 0;
}
inline DataValue DataValue::operator[](size_t index) const {
    return node_ ? format_->Element(node_, index) : DataValue();
}
inline DataValue DataValue::Member(std::string_view key) const {
    return node_ ? format_->Member(node_, key) : DataValue();
}
template <class F>
void DataValue::ForEachKey(F&& visit) const {
    if (!node_) return;
    format_->ForEachKey(
        node_,
        [](void* context, std::string_view key) {
            (*static_cast<std::remove_reference_t<F>*>(context))(key);
        },
        const_cast<void*>(static_cast<const void*>(&visit)));
}

// Builds one value of a dump: a scalar, or a list or object opened, filled and closed in order.
// Inside an object each value follows its Key.
class DataWriter {
  public:
    virtual void Null() = 0;
    virtual void Bool(bool value) = 0;
    virtual void Integer(int64_t value) = 0;
    virtual void Unsigned(uint64_t value) = 0;
    virtual void Real(double value) = 0;
    virtual void Text(std::string_view value) = 0;
    virtual void BeginList() = 0;
    virtual void EndList() = 0;
    virtual void BeginObject() = 0;
    virtual void Key(std::string_view key) = 0;
    virtual void EndObject() = 0;

  protected:
    ~DataWriter() = default;
};

}  // namespace engine
