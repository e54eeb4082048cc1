#pragma once

#include "net/Transport.h"
#include "publish/OfferPhotos.h"

#include <QDialog>
#include <memory>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace lotrix {

class PhotoLoader;

// The offer's photos as thumbnails, one of them chosen for a photo item.
// Reads nothing itself until `read`: a test shows it the gallery it made.
class OfferPhotoPicker final : public QDialog {
    Q_OBJECT
public:
    OfferPhotoPicker(net::Transport& photos, QWidget* parent = nullptr);
    ~OfferPhotoPicker() override;

    // Reads the offer's gallery through the kept sign-in of the site the
    // environment names, then shows it.
    void read(const std::string& offerId);
    void showPhotos(const publish::OfferPhotos& photos);
    // The chosen photo's address, empty until one is chosen and accepted.
    std::string chosen() const;

private:
    class Reading;

    std::unique_ptr<PhotoLoader> m_loader;
    std::unique_ptr<Reading> m_reading;
    QLabel* m_status = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_choose = nullptr;
    net::Lifeline m_lifeline;
};

} // namespace lotrix
