// The floor of `lotrix --marketplace`: loads the saved project of a data
// directory the same way and only parses its description with gumbo. The
// marketplace process benchmark measures the export against it.
#include "BenchSupport.h"
#include "form/AuctionForm.h"
#include "storage/DataFile.h"
#include "storage/ProjectSnapshot.h"

#include <gumbo.h>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lotrix_gumbo_parse_only DATA_DIR\n";
        return 2;
    }
    lotrix::bench::SilentSink sink;
    lotrix::AuctionForm form;
    form.m_appDir = std::string(argv[1]) + "/";
    lotrix::ProjectSnapshot::load(form, lotrix::datafile::Reading{sink, false});
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* output =
        gumbo_parse_with_options(&options, form.m_description.data(), form.m_description.size());
    const bool parsed = output->root != nullptr;
    gumbo_destroy_output(&options, output);
    return parsed ? 0 : 1;
}
