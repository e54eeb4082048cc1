#pragma once

#include <gumbo.h>
#include <string>
#include <unordered_set>

namespace lotrix::marketplace {

// The classes the <style> blocks below `root` hide ("display:none",
// "visibility:hidden", a font size of 0, a clipped box of no height), from
// rules whose selectors are a class alone or after a tag name (".ukryj",
// "p.ukryj"). Keyword text was hidden so; a whole cascade is not needed
// to find it.
std::unordered_set<std::string> hiddenClasses(const GumboNode* root);

// Whether one of the classes of an element's class attribute is among them.
bool hasHiddenClass(std::string_view classes, const std::unordered_set<std::string>& hidden);

} // namespace lotrix::marketplace
