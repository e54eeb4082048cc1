#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"
#include "net/qt/QtTransport.h"
#include "publish/PublishAll.h"
#include "publish/SiteSettings.h"
#include "publish/qt/KeychainStore.h"
#include "publish/qt/PhotoConversion.h"
#include "storage/PhotoCache.h"

#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace lotrix {

// "Wszystkie projekty…": the projects of the projects folder with their
// offer, when they last went and whether they changed since; the chosen
// ones go to their offers one after another, with the count so far. A run
// stopped half-way is sent again: what went is skipped as unchanged.
class CAllProjectsDlg final : public QDialog {
    Q_OBJECT
public:
    CAllProjectsDlg(const publish::SiteSettings& settings, AuctionForm started,
                    QWidget* parent = nullptr);
    ~CAllProjectsDlg() override;

signals:
    // The project at `path` went to its offer and was saved with `record`.
    void projectSent(const QString& path, const lotrix::PublishRecord& record);

private:
    class StatusSink final : public MessageSink {
    public:
        explicit StatusSink(CAllProjectsDlg& dialog) : m_dialog(dialog) {}
        void show(const std::string& caption, const std::string& text) override;

    private:
        CAllProjectsDlg& m_dialog;
    };

    void say(const std::string& text);
    void showProjects();
    void send();
    void stop();
    void finished();
    // The project at `path` opened over the window's form; nothing when it cannot be read.
    std::optional<Project> projectAt(const std::string& path, MessageSink& messages) const;

    AuctionForm m_started;
    StatusSink m_sink{*this};
    net::QtTransport m_transport;
    publish::KeychainStore m_store;
    publish::Session m_session;
    publish::PhotoConversion m_photos;
    std::string m_cachePath;
    PhotoCache m_cache;
    // The rows of the run and the project being sent.
    std::vector<int> m_rows;
    std::optional<Project> m_current;
    int m_done = 0;
    std::unique_ptr<publish::PublishAll> m_all;
    net::Lifeline m_lifeline;

    QTreeWidget* m_list = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_send = nullptr;
    QPushButton* m_stop = nullptr;
};

// Opens the dialog beside `parent`; nothing after saying why when the
// site's address is refused.
CAllProjectsDlg* openAllProjectsDialog(QWidget* parent, const AuctionForm& started,
                                       bool sandbox = false);

} // namespace lotrix
