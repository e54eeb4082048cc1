/*
 * Converts the seller's form under many combinations of layout and options and checks that the
 * result has no errors and loses no word. Both sides are compared as sets of visible words: the
 * form's headers and description before conversion, the text items after it. Order and repetition
 * therefore don't count here, and a failed check names the word and the layout.
 */
#include "marketplace/SellerForm.h"

#include "conversion/MarketplaceConverter.h"
#include "description/MarketplaceChecker.h"
#include "editors/DescriptionInserts.h"

#include <gtest/gtest.h>
#include <gumbo.h>
#include <set>

namespace lotrix::marketplace {
namespace {

// The words a browser shows of an HTML text: letters and digits between
// everything else, outside scripts and styles.
void collectWords(const GumboNode* node, std::string& text) {
    if (node->type == GUMBO_NODE_TEXT) {
        text += node->v.text.text;
        return;
    }
    // Whitespace, comments and the like become one blank, so they part words but add none.
    if (node->type != GUMBO_NODE_ELEMENT) {
        text += ' ';
        return;
    }
    const GumboTag tag = node->v.element.tag;
    if (tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE) {
        return;
    }
    // Blanks around each element keep neighbours apart: "<li>kask</li><li>pompka</li>" would
    // otherwise read as one word.
    text += ' ';
    for (unsigned i = 0; i < node->v.element.children.length; ++i) {
        collectWords(static_cast<const GumboNode*>(node->v.element.children.data[i]), text);
    }
    text += ' ';
}

std::set<std::string> visibleWords(const std::string& html) {
    GumboOutput* output = gumbo_parse(html.c_str());
    std::string text;
    collectWords(output->root, text);
    // The words are already copied into text, so the tree can go.
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    std::set<std::string> words;
    std::string word;
    // The added blank ends the last word, which would otherwise never be inserted.
    for (const char c : text + " ") {
        // Bytes from 0x80 up belong to words, so UTF-8 letters stay whole. The cast matters:
        // isalnum is undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 ||
            static_cast<unsigned char>(c) >= 0x80) {
            word += c;
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

std::string exportedText(const MarketplaceDescription& description) {
    std::string html;
    for (const Section& section : description.sections) {
        for (const Item& item : section.items) {
            if (item.type == Item::Type::Text) {
                html += item.value;
            }
        }
    }
    return html;
}

TEST(SellerForm, EveryLayoutAndOptionGivesAnAcceptedDescriptionWithEveryWord) {
    const AuctionForm base = test::sellerForm();
    // The panel's code isn't among the expected words, as it is no part of the description.
    std::set<std::string> expected = visibleWords(base.m_mainHeader);
    expected.merge(visibleWords(base.m_descHeader));
    expected.merge(visibleWords(base.m_description));
    // With too few words the loops below would pass while proving little.
    ASSERT_GT(expected.size(), 40u);

    int combinations = 0;
    for (int layout = 0; layout <= 5; ++layout) {
        // Each of the six low bits switches one option. For example 37 = 32 + 4 + 1 turns on the
        // panel, the highlighted links and the gradient.
        for (int options = 0; options < 64; ++options) {
            for (int panelPlace = 0; panelPlace < 4; ++panelPlace) {
                AuctionForm form = base;
                form.m_layout = layout;
                form.m_gradient = options & 1;
                form.m_blockRightClick = (options >> 1) & 1;
                form.m_highlightLinks = (options >> 2) & 1;
                form.m_keywordsOn = (options >> 3) & 1;
                form.m_askSeller = (options >> 4) & 1;
                form.m_panelOn = (options >> 5) & 1;
                form.m_panelPlace = panelPlace;
                if (form.m_panelOn == 1) {
                    applyPanelPlace(form);
                }
                // Layouts 0, 2 and 4 also carry the gallery code in the description.
                if (layout % 2 == 0) {
                    insertDescriptionGallery(form);
                    form.m_insertGallery = 1;
                }
                const MarketplaceDescription result = convertForMarketplace(form);
                const std::vector<Finding> findings = checkDescription(result);
                // Warnings are let through; only an error fails the combination.
                for (const Finding& finding : findings) {
                    ASSERT_NE(finding.level, Finding::Level::Error) << findingLine(finding);
                }
                const std::set<std::string> got = visibleWords(exportedText(result));
                for (const std::string& word : expected) {
                    ASSERT_TRUE(got.count(word) == 1) << word << " missing; layout " << layout;
                }
                ++combinations;
            }
        }
    }
    EXPECT_EQ(combinations, 6 * 64 * 4);
}

TEST(SellerForm, PhotosAndLeftOutParts) {
    const MarketplaceDescription result = convertForMarketplace(test::sellerForm());
    // Each address is listed once, in the order of first appearance, though the first photo is
    // shown twice.
    EXPECT_EQ(result.images, (std::vector<std::string>{test::kSellerPhoto1, test::kSellerPhoto2}));
    ASSERT_FALSE(result.photosToUpload.empty());
    EXPECT_EQ(result.photosToUpload[0].path, "/home/jan/Zdjęcia/rama z bliska.jpg");
    EXPECT_GE(result.leftOut.size(), 8u);
}

} // namespace
} // namespace lotrix::marketplace
