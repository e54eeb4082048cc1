#include "app/CAboutDlg.h"

#include "resources/Pictures.h"
#include "widgets/ControlBuilder.h"
#include "widgets/DialogUnits.h"

#include <QLabel>

namespace lotrix {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    const ControlBuilder b(this, "O programie Lotrix", 183, 166);
    auto* pictureLabel = b.put(new QLabel(this), 0, 7, 7, 169, 51);
    pictureLabel->setPixmap(picture(844));
    pictureLabel->setAlignment(Qt::AlignCenter);

    b.label("v2.0", 158, 58, 18);

    auto* credits = b.label("Lotrix — opis aukcji w HTML w kilka chwil.\n\n"
                            "Program i grafika: quorbel\n"
                            "Uwagi i pomysły chętnie przyjmę przez\n"
                            "stronę projektu.",
                            7, 72, 169, 66);
    credits->setWordWrap(true);
    credits->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    b.okButton(this, "OK", 126, 145, 50, 14);
}

} // namespace lotrix
