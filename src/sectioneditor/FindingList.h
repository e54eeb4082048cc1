#pragma once

#include "description/Finding.h"
#include "description/MarketplaceDescription.h"

#include <QListWidget>
#include <vector>

namespace lotrix {

// The editor's findings, each in its colour with its place in words
// ("Sekcja 6, tekst"); a click on one names the section and item it is in.
class FindingList final : public QListWidget {
    Q_OBJECT
public:
    explicit FindingList(QWidget* parent = nullptr);

    // `gaveUp`: the form's conversion took too long and was given up.
    void showFindings(const std::vector<marketplace::Finding>& findings,
                      const std::vector<marketplace::Section>& sections, bool gaveUp);

signals:
    void placeChosen(std::size_t section, std::size_t item);

private:
    std::vector<marketplace::Finding> m_findings;
};

} // namespace lotrix
