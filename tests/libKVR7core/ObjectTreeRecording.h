#pragma once

#include "RecordingSerializer.h"
#include "Serializable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What a model object wrote of itself: its attributes, its related objects
// (recorded in turn, null for a role written without an object) and the
// objects it links to. Replaying it into another object reads it back the
// way the serializer's reader does: attributes, related objects through
// unserializeGetCompositionPointer and unserializeFillMap, then the links
// through unserializeSetLink once every object exists.
struct RecordedObject
{
    std::string className;
    const Serializable* original = nullptr;
    RecordingSerializer attributes;
    std::vector<std::pair<std::string, std::vector<std::unique_ptr<RecordedObject>>>> relations;
    std::vector<std::pair<std::string, const Serializable*>> links;

    int count(const std::string& role) const
    {
        int n = 0;
        for (const auto& relation : relations)
            if (relation.first == role)
                for (const auto& part : relation.second)
                    n += part ? 1 : 0;
        return n;
    }
};

inline std::unique_ptr<RecordedObject> recordObject(Serializable& object)
{
    auto node = std::make_unique<RecordedObject>();
    node->className = object.getClassName();
    node->original = &object;
    object.serializeAttributes(node->attributes);
    RecordingSerializer relations;
    object.serializeRelations(relations);
    for (auto& relation : relations.relations)
    {
        std::vector<std::unique_ptr<RecordedObject>> parts;
        for (Serializable* part : relation.second)
            parts.push_back(part ? recordObject(*part) : nullptr);
        node->relations.emplace_back(relation.first, std::move(parts));
    }
    RecordingSerializer links;
    object.serializeLinks(links);
    for (auto& link : links.relations)
        for (Serializable* linked : link.second)
            node->links.emplace_back(link.first, linked);
    return node;
}

namespace detail
{
inline void replayParts(RecordedObject& node, Serializable& target,
                        std::map<const Serializable*, Serializable*>& mapping,
                        std::vector<std::pair<RecordedObject*, Serializable*>>& withLinks)
{
    target.unserializeAttributes(node.attributes);
    mapping[node.original] = &target;
    if (!node.links.empty())
        withLinks.emplace_back(&node, &target);
    for (auto& relation : node.relations)
    {
        int index = 0;
        for (auto& part : relation.second)
        {
            if (!part)
                continue;
            bool created = false;
            Serializable* into =
                target.unserializeGetCompositionPointer(relation.first, part->className, index++, created);
            if (!into)
                continue;
            replayParts(*part, *into, mapping, withLinks);
            if (created)
                target.unserializeFillMap(relation.first, into);
        }
    }
}
} // namespace detail

inline void replayObject(RecordedObject& node, Serializable& target)
{
    std::map<const Serializable*, Serializable*> mapping;
    std::vector<std::pair<RecordedObject*, Serializable*>> withLinks;
    detail::replayParts(node, target, mapping, withLinks);
    for (auto& [recorded, object] : withLinks)
        for (auto& [role, linked] : recorded->links)
        {
            auto it = mapping.find(linked);
            Serializable* mapped = it == mapping.end() ? nullptr : it->second;
            object->unserializeSetLink(role, mapped ? mapped->getClassName() : std::string(), mapped);
        }
    target.postUnserialize();
}

// Writes source and reads it back into target.
inline void treeRoundTrip(Serializable& source, Serializable& target)
{
    auto recorded = recordObject(source);
    replayObject(*recorded, target);
}

// What f logged.
inline std::string loggedBy(const std::function<void()>& f)
{
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

inline bool mentions(const std::string& log, const std::string& text)
{
    return log.find(text) != std::string::npos;
}
