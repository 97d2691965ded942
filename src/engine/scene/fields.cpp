/*
 * Resolves the object paths written in files and applies type-erased operations to a component's
 * or record's declared fields. Each field carries an address and a table of functions for its
 * type, so reading, cloning and inspecting are plain loops over the list. Reference fields come
 * back to Resolve through the context that Read hands on.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Searches level by level, so that the match nearest to `top` wins.
Object* FindNearest(Object& top, std::string_view name, const Json& place) {
    std::vector<Object*> level{&top};
    while (!level.empty()) {
        Object* found = nullptr;
        std::vector<Object*> below;
        for (Object* object : level) {
            if (object->Name() == name) {
                // The whole level is compared before returning, so two matches at one depth are an
                // error, while a deeper namesake is never reached.
                if (found) place.Fail(fmt::format("\"{}\" could mean several objects", name));
                found = object;
            }
            for (int i = 0; i < object->ChildCount(); ++i) below.push_back(&object->Child(i));
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

}  // namespace

// Only the first step searches: "Panel/Icon" finds the nearest Panel, then takes Icon from its
// direct children.
Object& ReadContext::Resolve(std::string_view path, const Json& place) const {
    if (!holder) place.Fail("only a scene or a template can refer to an object");
    Object* object = holder;
    bool isFirst = true;
    for (const std::string& step : Split(path, "/")) {
        if (step == "..") {
            // Going above the file's root counts as not found, so a path can't leave its file.
            object = object == fileRoot ? nullptr : object->Parent().Get();
        } else if (step != "." && !isFirst) {
            object = object->FindChild(step).Get();
        } else if (step != ".") {
            // Widens from the holder to its ancestors, each search including the scope itself, and
            // stops after the file's root. The holder must therefore lie at or below that root.
            Object* scope = holder;
            while (!(object = FindNearest(*scope, step, place)) && scope != fileRoot)
                scope = scope->Parent().Get();
        }
        if (!object) place.Fail(fmt::format("there is no object \"{}\"", path));
        isFirst = false;
    }
    return *object;
}

// Fields that the JSON doesn't name keep their values, which lets one file override part of
// another.
void FieldList::Read(const Json& json, const ReadContext& context) const {
    for (const auto& [name, value] : json.Members()) {
        const auto field = std::ranges::find(fields, name, &Field::name);
        if (field == fields.end()) value.Fail("unknown field");
        field->type->read(field->address, value, context);
    }
}

// Pairs fields by position, so both lists must describe the same class.
void FieldList::CopyFrom(const FieldList& original, const CloneMap& clones) const {
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i].type->copy(fields[i].address, original.fields[i].address, clones);
    }
}

FieldValue::Record FieldList::Inspect() const {
    FieldValue::Record readings;
    for (const Field& field : fields) readings.push_back({field.name, field.type->inspect(field.address)});
    return readings;
}

// The first match wins, so a handler inherited before a namesake is added hides the later one.
Callback FieldList::FindHandler(std::string_view name) const {
    const auto handler = std::ranges::find(handlers, name, &Handler::name);
    return handler == handlers.end() ? nullptr : handler->call;
}

}  // namespace engine
