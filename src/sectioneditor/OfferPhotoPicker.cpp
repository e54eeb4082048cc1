/*
 * Shows an offer's photos as thumbnails in a dialog and hands back the address of the one
 * accepted. read() loads the seller's session, asks for the gallery through it and ends in
 * showPhotos(); refused site settings end there too, as an empty gallery with a reason.
 * showPhotos() fills the rows at once, and the thumbnails follow as the loader answers. Each row
 * keeps its address as item data, which both finds the row for a late picture and is what chosen()
 * returns.
 */
#include "sectioneditor/OfferPhotoPicker.h"

#include "description/MarketplaceTexts.h"
#include "net/qt/QtTransport.h"
#include "publish/PublishTexts.h"
#include "publish/SiteSettings.h"
#include "publish/qt/KeychainStore.h"
#include "sectioneditor/GalleryTexts.h"
#include "sectioneditor/PhotoLoader.h"
#include "text/Format.h"
#include "widgets/TextFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lotrix {

namespace {

namespace g = gallerytexts;
constexpr int kThumbnail = 160;

} // namespace

// The site's session of the seller, for as long as the picker reads.
class OfferPhotoPicker::Reading final : public MessageSink {
public:
    Reading(const publish::SiteEndpoints& site, QLabel& status)
        : m_status(status), m_store(site.environment, *this),
          m_session(site, m_transport, m_store, *this) {}
    void show(const std::string&, const std::string& text) override {
        m_status.setText(qtText(text));
    }
    publish::Session& session() { return m_session; }

private:
    // The order of these members matters: the session is built from the transport and the store,
    // so it comes after them and is destroyed before them. The label is a child widget of the
    // dialog, deleted only after the dialog's own members, so the reference stays valid.
    QLabel& m_status;
    net::QtTransport m_transport;
    publish::KeychainStore m_store;
    publish::Session m_session;
};

OfferPhotoPicker::OfferPhotoPicker(net::Transport& photos, QWidget* parent)
    : QDialog(parent),
      m_loader(std::make_unique<PhotoLoader>(photos, QSize(kThumbnail, kThumbnail))) {
    setObjectName(QStringLiteral("offerPhotoPicker"));
    setWindowTitle(qtText(g::kTitle));
    auto* column = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("offerPhotoStatus"));
    m_status->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("offerPhotoList"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(kThumbnail, kThumbnail));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setMinimumSize(3 * kThumbnail + 40, kThumbnail + 40);
    m_choose = new QPushButton(qtText(g::kChoose), this);
    m_choose->setObjectName(QStringLiteral("offerPhotoChoose"));
    m_choose->setDefault(true);
    // Off until a row is current; the currentItemChanged handler below turns it on, and off again
    // when no row is current.
    m_choose->setEnabled(false);
    auto* cancel = new QPushButton(qtText(marketplace::texts::kCancel), this);
    cancel->setObjectName(QStringLiteral("offerPhotoCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_choose);
    buttons->addWidget(cancel);
    column->addWidget(m_status);
    column->addWidget(m_list, 1);
    column->addLayout(buttons);
    connect(m_list, &QListWidget::currentItemChanged, this,
            [this](const QListWidgetItem* item) { m_choose->setEnabled(item != nullptr); });
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(m_choose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only declares Reading and PhotoLoader, and unique_ptr needs the
// complete types to delete them.
OfferPhotoPicker::~OfferPhotoPicker() = default;

void OfferPhotoPicker::read(const std::string& offerId) {
    const std::optional<publish::SiteSettings> settings =
        publish::siteSettingsFromEnvironment(publish::Environment::Production);
    if (!settings) {
        showPhotos({false, {}, publish::texts::kBaseUrlRefused});
        return;
    }
    m_status->setText(qtText(formatted(g::kReading, offerId)));
    // Kept in a member because the session must outlive this call: the answer to load() uses it
    // again to read the photos.
    m_reading = std::make_unique<Reading>(settings->site, *m_status);
    m_reading->session().load(m_lifeline.guard([this, offerId](bool) {
        publish::readOfferPhotos(
            m_reading->session(), offerId,
            m_lifeline.guard([this](const publish::OfferPhotos& photos) { showPhotos(photos); }));
    }));
}

void OfferPhotoPicker::showPhotos(const publish::OfferPhotos& photos) {
    m_list->clear();
    // An empty gallery shows its reason in the status line, whether the read failed or the offer
    // has no photos.
    m_status->setText(qtText(photos.images.empty() ? photos.reason : g::kChooseOne));
    for (const std::string& url : photos.images) {
        auto* item = new QListWidgetItem(m_list);
        item->setData(Qt::UserRole, qtText(url));
        item->setToolTip(qtText(url));
        item->setSizeHint(QSize(kThumbnail + 16, kThumbnail + 16));
        m_loader->load(qtText(url), false, [this, url](const QImage& image, const QString& reason) {
            // The row is looked up by address rather than kept as a pointer, since another
            // showPhotos() may have deleted it meanwhile. The loop runs to the end, so an address
            // listed twice gets its picture in both rows.
            for (int row = 0; row < m_list->count(); ++row) {
                QListWidgetItem* shown = m_list->item(row);
                if (coreText(shown->data(Qt::UserRole).toString()) != url) {
                    continue;
                }
                if (image.isNull()) {
                    // A row whose picture failed shows why and can still be chosen.
                    shown->setText(reason);
                } else {
                    shown->setIcon(QIcon(QPixmap::fromImage(image)));
                }
            }
        });
    }
}

std::string OfferPhotoPicker::chosen() const {
    const QListWidgetItem* item = m_list->currentItem();
    // A row can be current in a cancelled dialog too, so the dialog's result is checked as well.
    return result() == Accepted && item != nullptr ? coreText(item->data(Qt::UserRole).toString())
                                                   : std::string();
}

} // namespace lotrix
