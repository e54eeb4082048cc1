#include "app/CAboutDlg.h"

#include "resources/Pictures.h"
#include "widgets/DialogUnits.h"

#include <QLabel>
#include <QPushButton>

namespace lotrix {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("O programie Lotrix"));
    const DialogUnits du(*this);
    setFixedSize(du.size(183, 166));

    auto* pictureLabel = new QLabel(this);
    pictureLabel->setPixmap(picture(844));
    pictureLabel->setAlignment(Qt::AlignCenter);
    du.place(pictureLabel, 7, 7, 169, 51);

    auto* version = new QLabel(QStringLiteral("v2.0"), this);
    du.place(version, 158, 58, 18, 8);

    auto* credits = new QLabel(QStringLiteral("Lotrix — opis aukcji w HTML w kilka chwil.\n\n"
                                              "Program i grafika: quorbel\n"
                                              "Uwagi i pomysły chętnie przyjmę przez\n"
                                              "stronę projektu."),
                               this);
    credits->setWordWrap(true);
    credits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    du.place(credits, 7, 72, 169, 66);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    du.place(ok, 126, 145, 50, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace lotrix
