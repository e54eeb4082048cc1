#pragma once

#include "form/MessageSink.h"
#include "net/qt/QtTransport.h"
#include "publish/ImportFolder.h"
#include "publish/OfferImport.h"
#include "publish/OfferSearch.h"
#include "publish/SiteSettings.h"
#include "publish/qt/KeychainStore.h"

#include <QDialog>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace lotrix {

// "Pobierz z Allegro…": the seller's offers found by name and status; the
// chosen ones become projects of the projects folder, one after another,
// each with its outcome in its row. Uses the sign-in kept by "Wyślij do
// oferty…".
class CImportDlg final : public QDialog {
    Q_OBJECT
public:
    CImportDlg(const publish::SiteSettings& settings, std::string appDir,
               QWidget* parent = nullptr);
    ~CImportDlg() override;

private:
    class StatusSink final : public MessageSink {
    public:
        explicit StatusSink(CImportDlg& dialog) : m_dialog(dialog) {}
        void show(const std::string& caption, const std::string& text) override;

    private:
        CImportDlg& m_dialog;
    };

    void say(const std::string& text);
    void find();
    void fetch();
    void cancel();
    // The offer's outcome into its row, counted.
    void outcome(const std::string& offerId, const std::string& text);
    void finished();
    void setRunning(bool running);

    std::string m_appDir;
    StatusSink m_sink{*this};
    net::QtTransport m_transport;
    publish::KeychainStore m_store;
    publish::Session m_session;
    std::unique_ptr<publish::OfferSearch> m_search;
    std::unique_ptr<publish::OfferImport> m_import;
    std::optional<publish::ImportFolder> m_folder;
    std::map<std::string, QTreeWidgetItem*> m_rows;
    int m_chosen = 0;
    int m_done = 0;
    int m_made = 0;
    int m_kept = 0;
    int m_failed = 0;
    net::Lifeline m_lifeline;

    QLineEdit* m_searchText = nullptr;
    QComboBox* m_status = nullptr;
    QPushButton* m_find = nullptr;
    QTreeWidget* m_offers = nullptr;
    QCheckBox* m_replace = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_line = nullptr;
    QPushButton* m_fetch = nullptr;
    QPushButton* m_cancel = nullptr;
};

// Opens the dialog beside `parent` for the projects folder of `appDir`;
// nothing after saying why when the site's address is refused.
CImportDlg* openImportDialog(QWidget* parent, const std::string& appDir, bool sandbox = false);

} // namespace lotrix
