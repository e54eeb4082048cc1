#pragma once

#include "form/MessageSink.h"
#include "net/qt/QtTransport.h"
#include "preview/qt/ProgramLauncher.h"
#include "publish/OfferSearch.h"
#include "publish/PublishJob.h"
#include "publish/SignIn.h"
#include "publish/SiteSettings.h"
#include "publish/qt/KeychainStore.h"
#include "publish/qt/PhotoConversion.h"

#include <QDialog>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace lotrix::publish {

// "Wyślij do oferty…": signs in when needed, lets the seller choose the
// offer, confirms what goes, then shows the steps and the result. Every
// wait is in the event loop, so the window stays responsive.
class CPublishDlg final : public QDialog {
    Q_OBJECT
public:
    CPublishDlg(QWidget* parent, const SiteSettings& settings, PublishInput input,
                std::string offerId, std::string dataDir, ProgramLauncher& launcher);
    ~CPublishDlg() override;

signals:
    // The offer chosen, for the project's "offer" key.
    void offerChosen(const QString& offerId);

private:
    class StatusSink final : public MessageSink {
    public:
        explicit StatusSink(CPublishDlg& dialog) : m_dialog(dialog) {}
        void show(const std::string& caption, const std::string& text) override;

    private:
        CPublishDlg& m_dialog;
    };

    void say(const std::string& text);
    void showCountdown();
    void startSignIn();
    void searchOffers();
    void loadPhoto(const std::string& url, int row);
    void confirm();
    void publish();
    // Sends back the offer's description kept before the publication.
    void restore();
    // The link to the offer and where each photo went.
    void showResult();
    void runJob(PublishInput input, bool keepsOffer);
    void cancel();

    SiteSettings m_settings;
    PublishInput m_input;
    std::string m_offerId;
    std::string m_offerName;
    std::string m_dataDir; // where the offers' descriptions are kept for undo
    ProgramLauncher& m_launcher;
    StatusSink m_sink{*this};
    net::QtTransport m_transport;
    KeychainStore m_store;
    Session m_session;
    PhotoConversion m_photos;
    std::unique_ptr<SignIn> m_signIn;
    std::unique_ptr<OfferSearch> m_search;
    std::unique_ptr<PublishJob> m_job;
    std::function<void(std::optional<std::string>)> m_codeAnswer;
    std::string m_address;
    Lifeline m_lifeline;

    QStackedWidget* m_pages = nullptr;
    QLabel* m_status = nullptr;
    QLineEdit* m_code = nullptr;
    QPushButton* m_codeOk = nullptr;
    QLabel* m_approve = nullptr;
    QLabel* m_userCode = nullptr;
    QPushButton* m_copyCode = nullptr;
    QLabel* m_countdown = nullptr;
    QTimer m_countdownTimer;
    std::int64_t m_codeDeadlineMs = 0;
    QPushButton* m_openAddress = nullptr;
    QProgressBar* m_waiting = nullptr;
    QLineEdit* m_searchText = nullptr;
    QTreeWidget* m_offers = nullptr;
    QLabel* m_offerPhoto = nullptr;
    QLabel* m_summary = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_step = nullptr;
    QListWidget* m_findings = nullptr;
    QLabel* m_result = nullptr;
    QPushButton* m_restore = nullptr;
    QPushButton* m_cancel = nullptr;
};

// Opens the dialog beside `parent` for the description and its photos; the
// offer id is the project's, empty when none was chosen yet; the offer's
// description is kept in the data directory before it is replaced.
CPublishDlg* openPublishDialog(QWidget* parent, PublishInput input, const std::string& offerId,
                               const std::string& dataDir, ProgramLauncher& launcher,
                               bool sandbox = false);

} // namespace lotrix::publish
