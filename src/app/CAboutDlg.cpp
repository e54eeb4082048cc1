/*
 * Lays out the About box at fixed positions: a picture, the version, the credits, and a line with
 * the licence and Qt version. The constructor sets all the texts but leaves the picture label
 * empty; showEvent fills it, so a box that is built but never shown loads no picture.
 */
#include "app/CAboutDlg.h"

#include "ProgramInfo.h"
#include "resources/PictureNumbers.h"
#include "resources/Pictures.h"
#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"
#include "widgets/TextFields.h"

#include <QLabel>

namespace lotrix {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    const ControlBuilder b(this, "O programie Lotrix", 183, 166);
    // Stays without a pixmap until the first showing, which showEvent uses as its sign that the
    // picture is still to be loaded.
    m_picture = b.put(new QLabel(this), 0, 7, 7, 169, 51);
    m_picture->setAlignment(Qt::AlignCenter);

    auto* version = b.put(new QLabel(QStringLiteral("wersja %1").arg(qtText(programVersion)), this),
                          0, 96, 58, 80, 8);
    version->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // The line breaks in the text are kept, and word wrap only adds more where a line is too wide.
    auto* credits = b.label("Lotrix — opis aukcji w HTML w kilka chwil.\n\n"
                            "Program i grafika: quorbel\n"
                            "Uwagi i pomysły chętnie przyjmę przez\n"
                            "stronę projektu.",
                            7, 72, 169, 46);
    credits->setWordWrap(true);
    credits->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // What a seller quotes when asking for help: the licence and the Qt at work.
    auto* build =
        b.put(new QLabel(QStringLiteral("Licencja %1. Działa z biblioteką Qt %2.")
                             .arg(qtText(programLicence), QString::fromLatin1(qVersion())),
                         this),
              0, 7, 122, 169, 18);
    build->setWordWrap(true);
    build->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    b.okButton(this, "OK", 126, 145, 50, 14);
}

void CAboutDlg::showEvent(QShowEvent* event) {
    // Later showings find the pixmap set and skip the load.
    if (m_picture->pixmap().isNull()) {
        m_picture->setPixmap(picture(ids::pictures::kAboutLogo));
    }
    QDialog::showEvent(event);
}

} // namespace lotrix
