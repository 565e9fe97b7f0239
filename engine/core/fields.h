/*
 * Turns one Fields list per type into loading, dumping and cloning by passing it different
 * visitors. On loading, ReadStruct runs a FieldReader, which calls ReadValue for each member
 * found, and ReadValue goes back to ReadStruct for nested types. Problems go to the ReadContext
 * and reading carries on, mostly with the old value kept. Path references cannot be resolved yet
 * at that point, so they are queued as PendingRef entries for the caller to run later. Cloning
 * needs a filled CloneContext first; CopyFields then copies field by field and RemapRefs turns the
 * handles to the copied tree.
 */
#pragma once
// Field visitors. A data type declares its serialised fields once:
//
//   template <class V> void Fields(V& v) { v("speed", speed); v("target", target); }
//
// and that one list drives loading from data files (FieldReader), writing a dump (FieldWriter) and cloning
// (copy, then remap the handles that point inside the copied tree). Defaults are the member initialisers.
// Data is seen through DataValue and DataWriter, so no parser is included here (JSON: json_data.h).
#include <array>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/data_value.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"

namespace engine {

class GameObject;

template <class T>
concept HasFields = requires(T& t, struct FieldNameCollector& v) {
    t.Fields(v);
};

// Collects a type's field names (used to spot unknown fields in data).
struct FieldNameCollector {
    // Views, not copies: the names passed to the visitor must outlive the collector, as string
    // literals do.
    std::vector<std::string_view> names;
    template <class T>
    void operator()(std::string_view name, T&) {
        names.push_back(name);
    }
};

// Where data problems are reported: every report is logged with its file and path, and counted.
class LoadReport {
  public:
    void Add(std::string_view file, std::string_view path, std::string_view message);
    size_t Count() const { return lines_.size(); }
    const std::vector<std::string>& Lines() const { return lines_; }

    // Reports made by every loader since the start (tests require zero for shipped data).
    static size_t TotalCount();

  private:
    std::vector<std::string> lines_;
};

// A path reference met while reading, resolved once the whole tree exists.
struct PendingRef {
    // Held as copies, since an entry is used after the reading that made it has ended.
    std::string file;
    std::string fieldPath;
    std::string targetPath;
    // Assigns the reference from the object at the target path; false when that object lacks the type.
    std::function<bool(GameObject&)> assign;
};

struct ReadContext {
    std::string file;
    LoadReport* report = nullptr;
    std::vector<PendingRef>* pendingRefs = nullptr;  // nullptr: path references are not allowed here
    void Report(std::string_view path, std::string_view message) const;
};

namespace detail {
bool AssignGameObject(Ref<GameObject>& ref, GameObject& go);
bool AssignTransform(Ref<Transform>& ref, GameObject& go);
Component* FindComponentOn(GameObject& go, bool (*matches)(Component*));
bool TemplateExists(std::string_view name);
std::string JoinPath(std::string_view base, std::string_view name);
}  // namespace detail

template <class T>
void ReadValue(const DataValue& j, T& out, const ReadContext& ctx, const std::string& path);

class FieldReader {
  public:
    FieldReader(DataValue object, const ReadContext& ctx, std::string path)
        : object_(object), ctx_(ctx), path_(std::move(path)) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        visited_.push_back(name);
        if (!object_.IsObject()) return;
        const DataValue value = object_.Member(name);
        // An absent member leaves the field with the value it had, without a report.
        if (value.IsMissing()) return;
        ReadValue(value, field, ctx_, detail::JoinPath(path_, name));
    }

    // Reports keys of the object that no field took (skipping the given reserved keys).
    void ReportUnknown(std::initializer_list<std::string_view> reserved = {}) const;

  private:
    DataValue object_;
    // Held by reference, so the context must outlive the reader.
    const ReadContext& ctx_;
    std::string path_;
    std::vector<std::string_view> visited_;
};

template <class T>
void ReadStruct(const DataValue& j, T& out, const ReadContext& ctx, const std::string& path) {
    if (!j.IsObject()) {
        ctx.Report(path, "expected an object");
        return;
    }
    FieldReader reader(j, ctx, path);
    // Visiting the fields fills the reader's visited list, so ReportUnknown gives a true answer
    // only after this call.
    out.Fields(reader);
    reader.ReportUnknown();
}

template <class T>
void ReadValue(const DataValue& j, T& out, const ReadContext& ctx, const std::string& path) {
    // Order matters: bool is also an integral type and must be caught before that branch. A value
    // of the wrong kind is reported and leaves out as it was.
    if constexpr (std::is_same_v<T, bool>) {
        if (j.IsBool())
            out = j.AsBool();
        else if (j.IsInteger())
            out = j.AsInteger() != 0;
        else
            ctx.Report(path, "expected a bool");
    } else if constexpr (std::is_integral_v<T>) {
        if (j.IsInteger()) {
            int64_t v = j.AsInteger();
            // For uint8_t, -1 fails the first test and 300 the second. The upper test compares
            // unsigned values because the largest uint64_t does not fit in int64_t and would turn
            // into -1.
            if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                ctx.Report(path, "number out of range");
            else
                out = static_cast<T>(v);
        } else {
            ctx.Report(path, "expected a whole number");
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.IsNumber())
            out = static_cast<T>(j.AsReal());
        else
            ctx.Report(path, "expected a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.IsText())
            out = j.AsText();
        else if (j.IsNull())
            out.clear();
        else
            ctx.Report(path, "expected a text");
    } else if constexpr (NamedEnum<T>) {
        if (j.IsText()) {
            const std::string name = j.AsText();
            if (auto v = EnumFromName<T>(name))
                out = *v;
            else
                ctx.Report(path, "unknown value name \"" + name + "\"");
        } else if (j.IsInteger()) {
            out = static_cast<T>(static_cast<int>(j.AsInteger()));
        } else {
            ctx.Report(path, "expected a value name");
        }
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        // Indexing from &out.x relies on x, y and z being consecutive floats in that order.
        float* parts = &out.x;
        constexpr size_t n = std::is_same_v<T, Vec2> ? 2 : 3;
        // A Vec3 takes [1, 2] as x and y and keeps its z.
        if (j.IsList() && j.Size() >= 2 && j.Size() <= n) {
            for (size_t i = 0; i < j.Size(); ++i) ReadValue(j[i], parts[i], ctx, path);
        } else if (j.IsObject()) {
            const char* names[] = {"x", "y", "z"};
            for (size_t i = 0; i < n; ++i)
                if (j.Has(names[i])) ReadValue(j.Member(names[i]), parts[i], ctx, path);
        } else {
            ctx.Report(path, "expected a vector");
        }
    } else if constexpr (std::is_same_v<T, Color>) {
        if (j.IsList() && (j.Size() == 3 || j.Size() == 4)) {
            // With three numbers the alpha keeps its earlier value.
            float* parts = &out.r;
            for (size_t i = 0; i < j.Size(); ++i) ReadValue(j[i], parts[i], ctx, path);
        } else {
            ctx.Report(path, "expected a colour [r, g, b, a]");
        }
    } else if constexpr (IsRef<T>::value) {
        using Target = typename T::element_type;
        if (j.IsNull()) {
            out.Reset();
        } else if (j.IsObject() && j.Member("ref").IsText()) {
            if (!ctx.pendingRefs) {
                ctx.Report(path, "object references are not allowed here");
                return;
            }
            PendingRef pending{ctx.file, path, j.Member("ref").AsText(), {}};
            // The address of the field itself is stored, so the object being read must not move or
            // die before assign has run.
            T* slot = &out;
            pending.assign = [slot](GameObject& go) -> bool {
                if constexpr (std::is_same_v<Target, GameObject>) {
                    return detail::AssignGameObject(*slot, go);
                } else if constexpr (std::is_same_v<Target, Transform>) {
                    return detail::AssignTransform(*slot, go);
                } else {
                    // dynamic_cast also accepts classes derived from Target. When nothing matches,
                    // c is null, the handle becomes empty and false is returned.
                    Component* c = detail::FindComponentOn(
                        go, [](Component* c) { return dynamic_cast<Target*>(c) != nullptr; });
                    *slot = Ref<Target>(dynamic_cast<Target*>(c));
                    return c != nullptr;
                }
            };
            ctx.pendingRefs->push_back(std::move(pending));
        } else {
            ctx.Report(path, "expected {\"ref\": path} or null");
        }
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        std::string name;
        if (j.IsText())
            name = j.AsText();
        else if (j.IsObject() && j.Member("asset").IsText())
            name = j.Member("asset").AsText();
        else if (!j.IsNull()) {
            ctx.Report(path, "expected a template name");
            return;
        }
        // Null and an empty text clear the field, as does the text "null"; an unknown name is
        // reported and leaves out.name alone.
        if (!name.empty() && name != "null" && !detail::TemplateExists(name)) {
            ctx.Report(path, "no template named \"" + name + "\"");
            return;
        }
        out.name = name == "null" ? std::string() : name;
    } else if constexpr (requires {
                             typename T::value_type;
                             out.resize(0);
                         }) {  // std::vector
        if (!j.IsList()) {
            ctx.Report(path, "expected a list");
            return;
        }
        // Clearing first gives every element fresh defaults instead of old contents. The full size
        // is set before any element is read, because handles in elements queue their own addresses
        // and later growth would move them.
        out.clear();
        out.resize(j.Size());
        for (size_t i = 0; i < j.Size(); ++i)
            ReadValue(j[i], out[i], ctx, path + "[" + std::to_string(i) + "]");
    } else if constexpr (requires {
                             std::tuple_size<T>::value;
                             out[0];
                         }) {  // std::array
        // A shorter list is accepted: two values for an array of four set the first two and leave
        // the others.
        if (!j.IsList() || j.Size() > out.size()) {
            ctx.Report(path, "expected a list of at most " + std::to_string(out.size()));
            return;
        }
        for (size_t i = 0; i < j.Size(); ++i)
            ReadValue(j[i], out[i], ctx, path + "[" + std::to_string(i) + "]");
    } else if constexpr (HasFields<T>) {
        ReadStruct(j, out, ctx, path);
    } else {
        // The condition depends on T, so it fails only when a type that matched no branch is used.
        static_assert(sizeof(T) == 0, "this field type cannot be read from data");
    }
}

// Writing (debug dumps and tests).
template <class T>
void WriteValue(DataWriter& out, const T& value);

class FieldWriter {
  public:
    explicit FieldWriter(DataWriter& out) : out_(out) {}
    template <class T>
    void operator()(std::string_view name, T& field) {
        out_.Key(name);
        WriteValue(out_, field);
    }

  private:
    DataWriter& out_;
};

namespace detail {
inline void WriteReals(DataWriter& out, std::initializer_list<float> parts) {
    out.BeginList();
    for (float part : parts) out.Real(part);
    out.EndList();
}
}  // namespace detail

template <class T>
void WriteValue(DataWriter& out, const T& value) {
    // std::string, too, has begin, end and size, so its branch must stay ahead of the container
    // branch or a text would be written as a list of characters.
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
        out.Unsigned(value);
    } else if constexpr (std::is_integral_v<T>) {
        out.Integer(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out.Real(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.Text(value);
    } else if constexpr (NamedEnum<T>) {
        out.Text(EnumName(value));
    } else if constexpr (std::is_same_v<T, Vec2>) {
        detail::WriteReals(out, {value.x, value.y});
    } else if constexpr (std::is_same_v<T, Vec3>) {
        detail::WriteReals(out, {value.x, value.y, value.z});
    } else if constexpr (std::is_same_v<T, Color>) {
        detail::WriteReals(out, {value.r, value.g, value.b, value.a});
    } else if constexpr (IsRef<T>::value) {
        // Only whether the handle has a live target is written, so ReadValue cannot restore it: it
        // reports a text here and accepts null.
        if (value)
            out.Text("<object>");
        else
            out.Null();
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        if (value.IsSet())
            out.Text(value.name);
        else
            out.Null();
    } else if constexpr (requires {
                             value.begin();
                             value.end();
                             value.size();
                         }) {
        out.BeginList();
        for (const auto& e : value) WriteValue(out, e);
        out.EndList();
    } else if constexpr (HasFields<T>) {
        out.BeginObject();
        FieldWriter w(out);
        // Fields is called on a non-const object; FieldWriter just reads through the references,
        // so value stays unchanged.
        const_cast<T&>(value).Fields(w);
        out.EndObject();
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be written");
    }
}

// Cloning: maps every object and component of the source tree onto its copy.
class CloneContext {
  public:
    // Mapping the same source twice keeps the later copy. The whole tree has to be mapped before
    // the first CopyFields, or a handle to an unmapped object would go on pointing at the source.
    void Map(const Object* source, Object* copy) { map_[source] = copy; }
    // nullptr means the object lies outside the copied tree, and RemapRefs then leaves the handle
    // alone.
    Object* Find(const Object* source) const {
        auto it = map_.find(source);
        return it == map_.end() ? nullptr : it->second;
    }

  private:
    std::unordered_map<const Object*, Object*> map_;
};

template <class T>
void RemapRefs(T& value, const CloneContext& ctx);

namespace detail {
struct RefRemapper {
    const CloneContext& ctx;
    template <class U>
    void operator()(std::string_view, U& f) {
        RemapRefs(f, ctx);
    }
};
// First pass of CopyFields: notes where each source field lies, in visiting order.
struct FieldAddressCollector {
    std::vector<const void*>& out;
    template <class U>
    void operator()(std::string_view, U& f) {
        out.push_back(&f);
    }
};
// Second pass: pairs fields with the collected addresses by position alone. For speed and target,
// from[0] is the source's speed and from[1] its target. Fields must therefore visit the same
// fields in the same order for both objects, whatever their values.
struct FieldCopier {
    const std::vector<const void*>& from;
    const CloneContext& ctx;
    size_t next = 0;
    template <class U>
    void operator()(std::string_view, U& f) {
        f = *static_cast<const U*>(from[next++]);
        // The plain copy still points into the source tree, so the handles are turned afterwards.
        RemapRefs(f, ctx);
    }
};
}  // namespace detail

// Re-points handles that target the source tree at the copy; others keep their target.
template <class T>
void RemapRefs(T& value, const CloneContext& ctx) {
    // An empty or dead handle has no target and stays as it is. The static_cast relies on Map
    // having paired objects of the same type; it makes no check of its own.
    if constexpr (IsRef<T>::value) {
        if (auto* target = value.Get())
            if (Object* copy = ctx.Find(target)) value = T(static_cast<typename T::element_type*>(copy));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                         std::is_same_v<T, TemplateRef> || std::is_same_v<T, Vec2> ||
                         std::is_same_v<T, Vec3> || std::is_same_v<T, Color>) {
    } else if constexpr (requires {
                             value.begin();
                             value.end();
                         }) {
        for (auto& e : value) RemapRefs(e, ctx);
    } else if constexpr (HasFields<T>) {
        // Nested types recurse, so a handle any depth down is reached; a type that fits no branch
        // is left as copied.
        detail::RefRemapper remapper{ctx};
        value.Fields(remapper);
    }
}

// Copies each declared field of one object of a type onto another of the same type.
template <class T>
void CopyFields(T& destination, const T& source, const CloneContext& ctx) {
    std::vector<const void*> sourceFields;
    detail::FieldAddressCollector collector{sourceFields};
    // The collector only takes addresses, so casting const away changes nothing in source. source
    // must stay in place until the copier is done, because those addresses point into it.
    const_cast<T&>(source).Fields(collector);
    detail::FieldCopier copier{sourceFields, ctx};
    destination.Fields(copier);
}

}  // namespace engine
