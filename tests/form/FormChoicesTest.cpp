#include "form/FormChoices.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string_view>

namespace lotrix {
namespace {

// The own entry is the "własny" item wherever a list has one, and nothing
// else: an item added after it would turn a built-in choice into the seller's
// own picture.
TEST(FormChoices, OwnEntryIsTheListsOwnItem) {
    const struct {
        const char* list;
        choices::ChoiceList choice;
        bool own;
    } cases[] = {
        {"page enter", choices::kPageEnter.list, false},
        {"page exit", choices::kPageExit.list, false},
        {"site enter", choices::kSiteEnter.list, false},
        {"site exit", choices::kSiteExit.list, false},
        {"background", choices::kBackgroundList, true},
        {"banner", choices::kBannerList, true},
        {"scheme", choices::kSchemeList, true},
    };
    ASSERT_EQ(std::size(cases), choices::kLists.size());
    for (const auto& c : cases) {
        const auto items = c.choice.items;
        const auto own = std::find(items.begin(), items.end(), std::string_view("własny"));
        if (c.own) {
            ASSERT_NE(own, items.end()) << c.list;
            EXPECT_EQ(c.choice.ownEntry, own - items.begin()) << c.list;
            EXPECT_EQ(c.choice.ownEntry, static_cast<int>(items.size()) - 1) << c.list;
        } else {
            EXPECT_EQ(own, items.end()) << c.list;
            EXPECT_EQ(c.choice.ownEntry, choices::kNoOwnEntry) << c.list;
        }
    }
}

// Each list and each colour is a member of its own: two sharing one would
// show the seller one choice twice and lose the other.
TEST(FormChoices, ListsAndColoursEachHaveTheirOwnMember) {
    AuctionForm form;
    std::set<const void*> members;
    for (const choices::ChoiceList& list : choices::kLists) {
        members.insert(&(form.*list.field));
    }
    EXPECT_EQ(members.size(), choices::kLists.size());
    members.clear();
    std::set<choices::ColourName> names;
    for (const choices::FormColour& colour : choices::kColours) {
        members.insert(&(form.*colour.field));
        names.insert(colour.name);
    }
    EXPECT_EQ(members.size(), std::size(choices::kColours));
    EXPECT_EQ(names.size(), std::size(choices::kColours));
}

} // namespace
} // namespace lotrix
