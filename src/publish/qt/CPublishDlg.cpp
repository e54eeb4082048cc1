/*
 * Drives one dialog through four stacked pages: sign-in, offer choice, confirmation and progress.
 * The constructor builds the widgets, then asks the session for stored keys, and the answer picks
 * the first page. Sign-in, search and the publish job each live in a unique_ptr member and report
 * through callbacks that write into the widgets. m_offerId is the state they share: it decides
 * whether the search is skipped, and names both the offer sent to and its kept copy. Publishing
 * and restoring run through the same runJob().
 */
#include "publish/qt/CPublishDlg.h"

#include "description/PlaceNames.h"
#include "publish/ApiRequests.h"
#include "publish/OfferCopy.h"
#include "publish/OfferStatusTexts.h"
#include "publish/PublishTexts.h"
#include "publish/SiteLimits.h"
#include "text/Format.h"
#include "widgets/Named.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace lotrix::publish {

namespace {

// The values are the indexes QStackedWidget gives its pages, so their order must match the order
// of the addWidget calls on m_pages in the constructor.
enum Page { SignInPage, ChoicePage, ConfirmPage, ProgressPage };
// The same order is used by the header labels and by the texts of each row in searchOffers().
enum Column { IdColumn, NameColumn, StatusColumn };
constexpr int kPhotoSide = 48;

} // namespace

// The caption is dropped because the store, the session and the offer copy share one status line,
// where a later message replaces an earlier one. m_status is null until the constructor makes it,
// so the sink must not be used before then.
void CPublishDlg::StatusSink::show(const std::string&, const std::string& text) {
    m_dialog.say(text);
}

// The initializers rely on the order of declaration in the class: m_sink, m_transport and m_store
// come before m_session, which takes all three. The launcher is kept by reference and must outlive
// the dialog.
CPublishDlg::CPublishDlg(QWidget* parent, const SiteSettings& settings, PublishInput input,
                         std::string offerId, std::string dataDir, ProgramLauncher& launcher)
    : QDialog(parent), m_settings(settings), m_input(std::move(input)),
      m_offerId(std::move(offerId)), m_dataDir(std::move(dataDir)), m_launcher(launcher),
      m_store(settings.site.environment, m_sink),
      m_session(settings.site, m_transport, m_store, m_sink) {
    setObjectName(QStringLiteral("publishDialog"));
    setWindowTitle(QStringLiteral("Wyślij do oferty"));
    auto* layout = new QVBoxLayout(this);
    m_pages = named(new QStackedWidget(this), "publishPages");
    layout->addWidget(m_pages);

    auto* signInPage = new QWidget(m_pages);
    auto* signIn = new QVBoxLayout(signInPage);
    m_code = named(new QLineEdit(signInPage), "publishCode");
    m_code->setPlaceholderText(QStringLiteral("Jednorazowy kod z Allegro"));
    m_codeOk = named(new QPushButton(QStringLiteral("Zarejestruj"), signInPage), "publishCodeOk");
    m_approve = named(new QLabel(signInPage), "publishApprove");
    m_approve->setWordWrap(true);
    m_approve->setTextFormat(Qt::RichText);
    // Links raise linkActivated instead of opening by themselves, since setOpenExternalLinks is
    // left off; the handlers below pass them on to the launcher.
    m_approve->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_userCode = named(new QLabel(signInPage), "publishUserCode");
    m_userCode->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont large = m_userCode->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    m_userCode->setFont(large);
    m_copyCode =
        named(new QPushButton(QStringLiteral("Kopiuj kod"), signInPage), "publishCopyCode");
    m_countdown = named(new QLabel(signInPage), "publishCountdown");
    m_openAddress = named(new QPushButton(signInPage), "publishOpenAddress");
    m_waiting = named(new QProgressBar(signInPage), "publishWaiting");
    // An empty range makes Qt draw a moving bar without a percentage, as nobody knows how long the
    // approval will take.
    m_waiting->setRange(0, 0);
    // These widgets start hidden, and the callbacks in startSignIn() show the ones their step
    // needs. The casts give the braced list a single element type, without which the loop would
    // not compile.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_code), static_cast<QWidget*>(m_codeOk),
          static_cast<QWidget*>(m_approve), static_cast<QWidget*>(m_userCode),
          static_cast<QWidget*>(m_copyCode), static_cast<QWidget*>(m_countdown),
          static_cast<QWidget*>(m_openAddress), static_cast<QWidget*>(m_waiting)}) {
        signIn->addWidget(widget);
        widget->hide();
    }
    m_pages->addWidget(signInPage);

    auto* offersPage = new QWidget(m_pages);
    auto* offers = new QVBoxLayout(offersPage);
    auto* searchRow = new QHBoxLayout;
    m_searchText = named(new QLineEdit(offersPage), "publishSearch");
    m_searchText->setPlaceholderText(QStringLiteral("Szukaj w nazwach ofert"));
    auto* searchButton =
        named(new QPushButton(QStringLiteral("Szukaj"), offersPage), "publishSearchButton");
    searchRow->addWidget(m_searchText);
    searchRow->addWidget(searchButton);
    offers->addLayout(searchRow);
    m_offers = named(new QTreeWidget(offersPage), "publishOffers");
    m_offers->setHeaderLabels(
        {QStringLiteral("Numer"), QStringLiteral("Nazwa"), QStringLiteral("Stan")});
    m_offers->setRootIsDecorated(false);
    m_offers->setIconSize(QSize(kPhotoSide, kPhotoSide));
    offers->addWidget(m_offers);
    auto* choose = named(new QPushButton(QStringLiteral("Wybierz"), offersPage), "publishChoose");
    auto* signOut = named(new QPushButton(QStringLiteral("Wyloguj"), offersPage), "publishSignOut");
    auto* offerButtons = new QHBoxLayout;
    offerButtons->addWidget(signOut);
    offerButtons->addStretch();
    offerButtons->addWidget(choose);
    offers->addLayout(offerButtons);
    m_pages->addWidget(offersPage);

    auto* confirmPage = new QWidget(m_pages);
    auto* confirmLayout = new QVBoxLayout(confirmPage);
    m_summary = named(new QLabel(confirmPage), "publishSummary");
    m_summary->setWordWrap(true);
    auto* send = named(new QPushButton(QStringLiteral("Wyślij"), confirmPage), "publishSend");
    m_offerPhoto = named(new QLabel(confirmPage), "publishOfferPhoto");
    confirmLayout->addWidget(m_offerPhoto);
    confirmLayout->addWidget(m_summary);
    confirmLayout->addWidget(send);
    m_pages->addWidget(confirmPage);

    auto* progressPage = new QWidget(m_pages);
    auto* progressLayout = new QVBoxLayout(progressPage);
    m_step = named(new QLabel(progressPage), "publishStep");
    m_step->setWordWrap(true);
    m_progress = named(new QProgressBar(progressPage), "publishProgress");
    m_findings = named(new QListWidget(progressPage), "publishFindings");
    progressLayout->addWidget(m_step);
    progressLayout->addWidget(m_progress);
    progressLayout->addWidget(m_findings);
    m_restore =
        named(new QPushButton(QStringLiteral("Przywróć poprzedni opis oferty"), progressPage),
              "publishRestore");
    m_restore->hide();
    m_result = named(new QLabel(progressPage), "publishResult");
    m_result->setWordWrap(true);
    m_result->setTextFormat(Qt::RichText);
    m_result->setTextInteractionFlags(Qt::TextBrowserInteraction);
    progressLayout->addWidget(m_result);
    progressLayout->addWidget(m_restore, 0, Qt::AlignLeft);
    m_pages->addWidget(progressPage);

    m_status = named(new QLabel(this), "publishStatus");
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    m_cancel = named(new QPushButton(QStringLiteral("Anuluj"), this), "publishCancel");
    layout->addWidget(m_cancel, 0, Qt::AlignRight);

    connect(m_codeOk, &QPushButton::clicked, this, [this] {
        // m_codeAnswer is filled only while a code is awaited. It is emptied before the call, so a
        // second click cannot answer twice, and a new question asked from within the call keeps
        // its own callback.
        if (m_codeAnswer) {
            m_codeOk->setEnabled(false);
            std::exchange(m_codeAnswer, {})(m_code->text().trimmed().toStdString());
        }
    });
    connect(m_copyCode, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(m_userCode->text());
        say("Skopiowano kod.");
    });
    // The link takes the button's path, so both open m_address and share the message for a browser
    // that does not start.
    connect(m_approve, &QLabel::linkActivated, this, [this] { m_openAddress->click(); });
    m_countdownTimer.setInterval(1000);
    connect(&m_countdownTimer, &QTimer::timeout, this, &CPublishDlg::showCountdown);
    connect(m_openAddress, &QPushButton::clicked, this, [this] {
        if (!m_launcher.openUrl(QUrl(qtText(m_address)))) {
            say("Nie można otworzyć przeglądarki; otwórz adres samodzielnie: " + m_address);
        }
    });
    connect(searchButton, &QPushButton::clicked, this, &CPublishDlg::searchOffers);
    connect(m_searchText, &QLineEdit::returnPressed, this, &CPublishDlg::searchOffers);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QTreeWidgetItem* item = m_offers->currentItem();
        if (item == nullptr) {
            say("Wybierz ofertę z listy.");
            return;
        }
        // The row's texts are the source of the choice, so the first column must hold the bare id.
        // A row without an icon gives a null pixmap, which clears the photo of an earlier choice.
        m_offerId = item->text(IdColumn).toStdString();
        m_offerName = item->text(NameColumn).toStdString();
        // The offer's first photo, as the list shows it, names it at a glance.
        m_offerPhoto->setPixmap(item->icon(IdColumn).pixmap(kPhotoSide, kPhotoSide));
        emit offerChosen(item->text(IdColumn));
        confirm();
    });
    connect(signOut, &QPushButton::clicked, this, [this] {
        // The offer id survives signing out, so if one is set, the next sign-in leads to confirm()
        // and not to the list.
        m_session.forget(m_lifeline.guard([this](bool) {
            say(texts::kSignedOut);
            startSignIn();
        }));
    });
    connect(send, &QPushButton::clicked, this, &CPublishDlg::publish);
    connect(m_restore, &QPushButton::clicked, this, &CPublishDlg::restore);
    connect(m_result, &QLabel::linkActivated, this, [this](const QString& link) {
        if (!m_launcher.openUrl(QUrl(link))) {
            say("Nie można otworzyć przeglądarki; otwórz adres samodzielnie: " +
                link.toStdString());
        }
    });
    connect(m_cancel, &QPushButton::clicked, this, &CPublishDlg::cancel);

    // Comes last so that the pages and connections exist whenever the answer arrives. Without keys
    // it leads to sign-in; with keys and no offer id, to the list; with both, straight to the
    // confirmation.
    m_session.load(m_lifeline.guard([this](bool signedIn) {
        if (!signedIn) {
            startSignIn();
        } else if (m_offerId.empty()) {
            searchOffers();
        } else {
            confirm();
        }
    }));
}

// Members end in reverse order of declaration: m_lifeline goes before the job, the search, the
// session and the transport, so a guarded answer raised while those are torn down does nothing.
CPublishDlg::~CPublishDlg() = default;

// Whole seconds, rounded down and held at zero, so a passed deadline shows 0:00 until the timer is
// stopped. With 125000 ms left, 125 s becomes 2:05; the seconds are padded to two digits.
void CPublishDlg::showCountdown() {
    const std::int64_t left =
        std::max<std::int64_t>(m_codeDeadlineMs - m_transport.nowMs(), 0) / 1000;
    m_countdown->setText(QStringLiteral("Kod jest ważny jeszcze %1:%2")
                             .arg(left / 60)
                             .arg(left % 60, 2, 10, QLatin1Char('0')));
}

// An empty text clears the line. Each progress step does that, so a notice given during a job
// lasts until the next step.
void CPublishDlg::say(const std::string& text) {
    m_status->setText(qtText(text));
}

void CPublishDlg::startSignIn() {
    m_pages->setCurrentIndex(SignInPage);
    SignInEvents events;
    events.askCode = [this](const std::string& codePage,
                            std::function<void(std::optional<std::string>)> answer) {
        // The answer is only stored here; the click on m_codeOk delivers it later. m_address
        // serves both sign-in steps, so the open button leads to the page set last.
        m_codeAnswer = std::move(answer);
        m_address = codePage;
        m_code->show();
        m_codeOk->show();
        m_codeOk->setEnabled(true);
        m_openAddress->setText(QStringLiteral("Otwórz stronę kodu rejestracji"));
        m_openAddress->show();
    };
    events.showCode = [this](const DeviceCode& code) {
        m_code->hide();
        m_codeOk->hide();
        // The complete address already carries the code, so it is preferred when the site gives
        // one. It is escaped below for both the link and its text because the label reads HTML,
        // where a quote or ampersand could break the markup.
        m_address = code.verificationUriComplete.empty() ? code.verificationUri
                                                         : code.verificationUriComplete;
        m_approve->setText(
            QStringLiteral("Otwórz <a href=\"%1\">%2</a> i potwierdź, że Allegro pokazuje ten kod:")
                .arg(qtText(m_address).toHtmlEscaped(), qtText(m_address).toHtmlEscaped()));
        m_userCode->setText(qtText(code.userCode));
        // Seconds become milliseconds on the transport's clock, which showCountdown() must read
        // too: 600 s gives now plus 600000. The first display is made by hand, as the timer's
        // first tick is a second away.
        m_codeDeadlineMs = m_transport.nowMs() + code.expiresInSeconds * 1000;
        showCountdown();
        m_countdownTimer.start();
        m_openAddress->setText(QStringLiteral("Otwórz stronę potwierdzenia logowania"));
        for (QWidget* widget :
             {static_cast<QWidget*>(m_approve), static_cast<QWidget*>(m_userCode),
              static_cast<QWidget*>(m_copyCode), static_cast<QWidget*>(m_countdown),
              static_cast<QWidget*>(m_openAddress), static_cast<QWidget*>(m_waiting)}) {
            widget->show();
        }
    };
    events.say = [this](const std::string& text) { say(text); };
    // A failed sign-in stays on this page and leaves the status line alone. Success chooses the
    // next page by the same test as stored keys do in the constructor.
    events.done = [this](bool signedIn) {
        m_waiting->hide();
        m_countdownTimer.stop();
        m_countdown->hide();
        if (!signedIn) {
            return;
        }
        if (m_offerId.empty()) {
            searchOffers();
        } else {
            confirm();
        }
    };
    m_signIn = std::make_unique<SignIn>(m_session, m_settings.softwareStatementId,
                                        m_settings.developerKeys, std::move(events));
    m_signIn->start();
}

void CPublishDlg::searchOffers() {
    m_pages->setCurrentIndex(ChoicePage);
    say("Wczytywanie ofert…");
    m_search = std::make_unique<OfferSearch>(
        m_session, m_searchText->text().toStdString(), std::vector<std::string>{},
        [this](bool ok, const std::vector<OfferSummary>& offers, const std::string& error) {
            // The old rows stay up while the search runs. The list is then rebuilt even on
            // failure, with the error in the status line in place of the count.
            m_offers->clear();
            for (const OfferSummary& offer : offers) {
                auto* item =
                    new QTreeWidgetItem(m_offers, {qtText(offer.id), qtText(offer.name),
                                                   qtText(texts::offerStatus(offer.status))});
                // Selecting the offer already set lets the seller confirm it again without looking
                // for it.
                if (offer.id == m_offerId) {
                    m_offers->setCurrentItem(item);
                }
                if (!offer.photoUrl.empty()) {
                    loadPhoto(offer.photoUrl, m_offers->indexOfTopLevelItem(item));
                }
            }
            m_offers->header()->resizeSections(QHeaderView::ResizeToContents);
            say(ok ? formatted("Ofert: %d.", static_cast<int>(offers.size())) : error);
        });
    m_search->start();
}

void CPublishDlg::loadPhoto(const std::string& url, int row) {
    // The offers' photos come from the site's photo host only.
    if (!isSitePhoto(m_settings.site, url)) {
        return;
    }
    // Goes through the transport and not the session, with a User-Agent as its only header. A
    // photo is an extra: any status but 200, or bytes Qt cannot decode, leaves the row without an
    // icon and without a message.
    m_transport.send(HttpRequest{"GET",
                                 url,
                                 {{"User-Agent", userAgent()}},
                                 {},
                                 {limits::kMaxAnswerBytes, m_settings.site.pace.silenceMs,
                                  m_settings.site.pace.deadlineMs}},
                     m_lifeline.guard([this, row](const HttpResponse& answer) {
                         QPixmap photo;
                         if (answer.status != 200 ||
                             !photo.loadFromData(QByteArray::fromStdString(answer.body))) {
                             return;
                         }
                         // topLevelItem gives null for a row past the end of the list.
                         if (QTreeWidgetItem* item = m_offers->topLevelItem(row)) {
                             // The longer side becomes 48 and the other follows, so 640 by 480 is
                             // shown as 48 by 36.
                             item->setIcon(IdColumn,
                                           photo.scaled(kPhotoSide, kPhotoSide, Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation));
                         }
                     }));
}

void CPublishDlg::confirm() {
    m_pages->setCurrentIndex(ConfirmPage);
    // The name is known only for an offer picked from the list in this dialog; an id handed in by
    // the caller is shown alone.
    const std::string offer =
        m_offerName.empty() ? m_offerId : m_offerName + " (" + m_offerId + ")";
    m_summary->setText(qtText(formatted(
        "Oferta: %s\nSekcje opisu: %d\nZdjęcia z dysku do wysłania: %d\nZdjęcia opisu z sieci: %d\n"
        "Obecny opis oferty zostanie zastąpiony tym opisem; program go zachowa, by można go było "
        "przywrócić.",
        offer, static_cast<int>(m_input.description.sections.size()),
        static_cast<int>(m_input.photos.size()),
        static_cast<int>(m_input.description.images.size()))));
    say({});
}

void CPublishDlg::publish() {
    // Passes a copy, so m_input stays whole after the job takes its own.
    runJob(m_input, true);
}

// Called from the job's done callback, while m_job still holds the uploaded photos. Paths and
// addresses are escaped because the label reads HTML and a file name may contain an ampersand.
void CPublishDlg::showResult() {
    const std::string page = offerPageAddress(m_settings.site, m_offerId);
    QString text = QStringLiteral("<a href=\"%1\">Zobacz ofertę %2 na Allegro</a>")
                       .arg(qtText(page).toHtmlEscaped(), qtText(m_offerId).toHtmlEscaped());
    for (const auto& [path, address] : m_job->uploadedPhotos()) {
        text += QStringLiteral("<br>%1 → %2")
                    .arg(qtText(path).toHtmlEscaped(), qtText(address).toHtmlEscaped());
    }
    m_result->setText(text);
}

// The kept description goes back as an input of its own through the same job, leaving m_input
// untouched. Passing false matters: otherwise the description being undone would be written over
// the kept copy. With nothing to restore, the page stays as it is.
void CPublishDlg::restore() {
    std::optional<PublishInput> kept =
        restoreInput(offerCopyPath(m_dataDir, m_offerId), m_offerId, m_sink);
    if (kept) {
        runJob(std::move(*kept), false);
    }
}

// The page is reset first because a restore reuses the widgets of the publication before it,
// including the button that by then reads "Zamknij".
void CPublishDlg::runJob(PublishInput input, bool keepsOffer) {
    m_pages->setCurrentIndex(ProgressPage);
    m_findings->clear();
    m_restore->hide();
    m_result->clear();
    m_cancel->setText(QStringLiteral("Anuluj"));
    PublishEvents events;
    events.progress = [this](const std::string& text, int done, int total) {
        m_step->setText(qtText(text));
        // A step of unknown length moves without a count.
        m_progress->setRange(0, total);
        m_progress->setValue(done);
        say({});
    };
    events.findings = [this](const std::vector<marketplace::Finding>& findings) {
        for (const marketplace::Finding& finding : findings) {
            // At their sections as the editor numbers them, in words.
            marketplace::Finding placed = finding;
            // Sections are looked up in what the job sent, not in m_input, since a restore sends a
            // different description.
            placed.path = marketplace::placeInWords(finding.path, m_job->sent().sections);
            m_findings->addItem(qtText(marketplace::findingLine(placed)));
        }
    };
    events.say = [this](const std::string& text) { say(text); };
    events.done = [this, keepsOffer](bool published) {
        // One of one fills the bar and zero of one empties it. The new range also stops the motion
        // left by a step of unknown length.
        m_progress->setRange(0, 1);
        m_progress->setValue(published ? 1 : 0);
        m_step->setText(published ? QStringLiteral("Gotowe.") : QStringLiteral("Nie wysłano."));
        // Shown only after a publication that succeeded with a data directory to keep the copy in;
        // after a restore keepsOffer is false, so it stays hidden.
        m_restore->setVisible(published && keepsOffer && !m_dataDir.empty());
        if (published) {
            showResult();
        }
        m_cancel->setText(QStringLiteral("Zamknij"));
    };
    // Without a data directory there is nowhere to put the copy, so the callback stays empty. The
    // path must be built as in restore(), or the copy would not be found again.
    if (keepsOffer && !m_dataDir.empty()) {
        events.keepOffer = [this](const std::string& copy) {
            return keepOfferCopy(offerCopyPath(m_dataDir, m_offerId), copy, m_sink);
        };
    }
    // The job is stored before it starts because the findings and done callbacks read m_job, even
    // if they come within start(). A restore begins from a click, so the finished job it replaces
    // is not destroyed inside its own callback.
    m_job = std::make_unique<PublishJob>(m_session, m_photos, std::move(input), m_offerId,
                                         std::move(events));
    m_job->start();
}

// Serves the button under both its labels. m_signIn and m_job are not reset when they finish, so
// their cancel() can also be called on work that has ended.
void CPublishDlg::cancel() {
    if (m_signIn) {
        m_signIn->cancel();
    }
    if (m_job) {
        m_job->cancel();
    }
    reject();
}

CPublishDlg* openPublishDialog(QWidget* parent, PublishInput input, const std::string& offerId,
                               const std::string& dataDir, ProgramLauncher& launcher,
                               bool sandbox) {
    // The environment is read anew at each opening. A refused base address gives a message and a
    // null result, which callers must expect.
    const std::optional<SiteSettings> settings =
        siteSettingsFromEnvironment(sandbox ? Environment::Sandbox : Environment::Production);
    if (!settings) {
        Prompter::current().message(parent, QString::fromLatin1(texts::kCaption),
                                    QString::fromUtf8(texts::kBaseUrlRefused));
        return nullptr;
    }
    auto* dialog = new CPublishDlg(parent, *settings, std::move(input), offerId, dataDir, launcher);
    // The dialog is not modal and show() returns at once. Qt deletes it on closing, so the
    // returned pointer must not be used after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

} // namespace lotrix::publish
