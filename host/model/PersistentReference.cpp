/*
 * Turns a component path and an object id into bytes and back. The layout is a tag byte, the
 * number of components, then each id in four bytes, lowest first, with the object's id last.
 * Resolving walks down from the given document, looking up each id in the document the previous
 * component places.
 */
#include "model/PersistentReference.h"

namespace swhost::model {

namespace {

// A tag byte keeps references of other hosts or random bytes from matching by accident.
constexpr std::uint8_t referenceTag = 0xA5;

void appendId(std::vector<std::uint8_t>& bytes, ObjectId id) {
    for (int shift = 0; shift < 32; shift += 8) {
        // The cast keeps the low eight bits, so id 258 is written as 2, 1, 0, 0.
        bytes.push_back(static_cast<std::uint8_t>(id >> shift));
    }
}

ObjectId readId(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    ObjectId id = 0;
    for (int i = 3; i >= 0; --i) {
        id = (id << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return id;
}

} // namespace

std::vector<std::uint8_t> encodeReference(const ComponentPath& context, ObjectId object) {
    std::vector<std::uint8_t> bytes{referenceTag, static_cast<std::uint8_t>(context.size())};
    for (const auto& component : context) {
        appendId(bytes, component->id);
    }
    appendId(bytes, object);
    return bytes;
}

std::optional<ResolvedReference> resolveReference(const Document& document,
                                                  const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 2 || bytes[0] != referenceTag) {
        return std::nullopt;
    }
    const std::size_t depth = bytes[1];
    // The exact size is checked before any id is read, since readId does no bounds check. One
    // component and the object need 2 + 4 * 2 = 10 bytes.
    if (bytes.size() != 2 + 4 * (depth + 1)) {
        return std::nullopt;
    }
    ResolvedReference resolved;
    const Document* current = &document;
    for (std::size_t level = 0; level < depth; ++level) {
        auto component =
            std::dynamic_pointer_cast<Component>(current->find(readId(bytes, 2 + 4 * level)));
        // A removed component, or one without a document, ends the walk; a suppressed one does
        // not.
        if (!component || !component->document) {
            return std::nullopt;
        }
        // Taken before the move below, which empties component; the context then keeps the
        // document alive.
        current = component->document.get();
        resolved.context.push_back(std::move(component));
    }
    resolved.object = current->find(readId(bytes, 2 + 4 * depth));
    if (!resolved.object) {
        return std::nullopt;
    }
    return resolved;
}

} // namespace swhost::model
