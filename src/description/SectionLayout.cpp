/*
 * Recognises, builds and converts section layouts, and edits the list of sections. The layout
 * functions share one table, slots(), which gives the kinds of item a layout holds, in order; a
 * new layout has to be added there, in layoutName and in kLayouts. The list functions check their
 * indexes first and leave the list untouched when they return false.
 */
#include "description/SectionLayout.h"

#include <algorithm>

namespace lotrix::marketplace {

namespace {

using Type = Item::Type;

std::vector<Type> slots(Layout layout) {
    switch (layout) {
    case Layout::Text:
        return {Type::Text};
    case Layout::Image:
        return {Type::Image};
    case Layout::ImageText:
        return {Type::Image, Type::Text};
    case Layout::TextImage:
        return {Type::Text, Type::Image};
    case Layout::ImageImage:
        return {Type::Image, Type::Image};
    }
    return {};
}

Item emptyItem(Type type) {
    return type == Type::Text ? Item::text({}) : Item::image({});
}

} // namespace

const char* layoutName(Layout layout) {
    switch (layout) {
    case Layout::Text:
        return "TEXT";
    case Layout::Image:
        return "IMAGE";
    case Layout::ImageText:
        return "IMAGE+TEXT";
    case Layout::TextImage:
        return "TEXT+IMAGE";
    case Layout::ImageImage:
        return "IMAGE+IMAGE";
    }
    return "";
}

std::optional<Layout> layoutOf(const Section& section) {
    for (const Layout layout : kLayouts) {
        const std::vector<Type> types = slots(layout);
        // With both ends given, std::equal compares the lengths too, so a text followed by a photo
        // does not match Layout::Text, and a section without items matches no layout.
        if (std::equal(types.begin(), types.end(), section.items.begin(), section.items.end(),
                       [](Type type, const Item& item) { return item.type == type; })) {
            return layout;
        }
    }
    return std::nullopt;
}

Section emptySection(Layout layout) {
    Section section;
    for (const Type type : slots(layout)) {
        section.items.push_back(emptyItem(type));
    }
    return section;
}

LayoutChange changeLayout(const Section& section, Layout layout) {
    std::vector<Item> texts;
    std::vector<Item> images;
    for (const Item& item : section.items) {
        (item.type == Type::Text ? texts : images).push_back(item);
    }
    LayoutChange change;
    std::size_t text = 0;
    std::size_t image = 0;
    for (const Type type : slots(layout)) {
        // Each place takes the next unused item of its kind, or an empty one when the pool has run
        // out. Text A and photo B changed to ImageImage give B and an empty photo, and A is left
        // over.
        std::vector<Item>& pool = type == Type::Text ? texts : images;
        std::size_t& next = type == Type::Text ? text : image;
        change.section.items.push_back(next < pool.size() ? pool[next++] : emptyItem(type));
    }
    // By now text and image count the items placed from each pool, so the leftovers start at those
    // positions. Texts are listed before photos, whatever their order in the section.
    for (const auto& [pool, used] : {std::pair{&texts, text}, std::pair{&images, image}}) {
        for (std::size_t i = used; i < pool->size(); ++i) {
            if (!(*pool)[i].value.empty()) {
                change.dropped.push_back((*pool)[i]);
            }
        }
    }
    return change;
}

bool insertSection(std::vector<Section>& sections, std::size_t at, Section section) {
    // An index equal to the size is allowed and appends; a full list refuses every insertion.
    if (at > sections.size() || sections.size() >= kMaxSections) {
        return false;
    }
    sections.insert(sections.begin() + static_cast<std::ptrdiff_t>(at), std::move(section));
    return true;
}

bool moveSection(std::vector<Section>& sections, std::size_t from, std::size_t to) {
    if (from >= sections.size() || to >= sections.size()) {
        return false;
    }
    const auto first = sections.begin();
    // Rotating by one place shifts the sections in between and leaves the moved one at index to:
    // moving 0 to 2 turns A B C into B C A.
    if (from < to) {
        std::rotate(first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1,
                    first + static_cast<std::ptrdiff_t>(to) + 1);
    } else {
        // The same the other way: 2 to 0 turns A B C into C A B. With equal indexes the rotation
        // changes nothing and the move still counts as done.
        std::rotate(first + static_cast<std::ptrdiff_t>(to),
                    first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1);
    }
    return true;
}

bool duplicateSection(std::vector<Section>& sections, std::size_t at) {
    // The section is copied before the insertion shifts or reallocates the vector. The copy lands
    // right after its source, and insertSection applies the limit.
    return at < sections.size() && insertSection(sections, at + 1, Section(sections[at]));
}

bool removeSection(std::vector<Section>& sections, std::size_t at) {
    if (at >= sections.size()) {
        return false;
    }
    sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

} // namespace lotrix::marketplace
