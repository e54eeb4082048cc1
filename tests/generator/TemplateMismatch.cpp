// Must not compile: each variant fills a template with arguments that do
// not match its placeholders.
#include "text/Format.h"

#include <string>

std::string mismatchedTemplate();

std::string mismatchedTemplate() {
#if defined(LOTRIX_TOO_FEW_ARGUMENTS)
    return lotrix::formatted("<td bgcolor=%s>%s</td>", "#FFFFFF");
#elif defined(LOTRIX_TOO_MANY_ARGUMENTS)
    return lotrix::formatted("<td>%s</td>", "a", "b");
#elif defined(LOTRIX_TEXT_FOR_A_NUMBER)
    return lotrix::formatted("width=%d", "17");
#elif defined(LOTRIX_UNKNOWN_NAME)
    return lotrix::formattedNamed("{color: %{text}; border: %{border}}",
                                  lotrix::named<"text">("#FFFFFF"));
#endif
}
