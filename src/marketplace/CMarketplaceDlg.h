#pragma once

#include "form/AuctionForm.h"
#include "marketplace/MarketplaceChecker.h"
#include "marketplace/MarketplaceDescription.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;

namespace lotrix {

class MessageSink;

// "Opis dla Allegro": the description the marketplace accepts, shown beside
// the form and kept up to date while the seller types, with the findings,
// what was left out and the photos to upload; copies it or saves the export.
class CMarketplaceDlg final : public QDialog {
    Q_OBJECT
public:
    // The form as the window shows it at the moment.
    using FormSource = std::function<AuctionForm()>;

    // Follows every edit, check box, radio button and list below `form`.
    CMarketplaceDlg(FormSource source, QWidget& form, MessageSink& messages,
                    QWidget* parent = nullptr);

    // Shows the dialog, not modal, with the form's present state.
    void showBeside();

    const marketplace::MarketplaceDescription& description() const { return m_description; }

private:
    void followChanges(QWidget& form);
    void scheduleUpdate();
    void refresh();
    void placeBeside(const QWidget& window);
    void selectSection(std::size_t index);
    std::size_t currentSection() const;
    void copy(const std::vector<marketplace::Section>& sections);
    void save();

    FormSource m_source;
    MessageSink& m_messages;
    QTimer m_updateTimer;
    bool m_placed = false;
    marketplace::MarketplaceDescription m_description;
    std::vector<marketplace::Finding> m_findings;

    QTextBrowser* m_preview;
    QLabel* m_summary;
    QListWidget* m_findingList;
    QListWidget* m_leftOutList;
    QListWidget* m_photoList;
};

} // namespace lotrix
