#include "app/CAboutDlg.h"

#include "ProgramInfo.h"
#include "resources/Pictures.h"
#include "widgets/DialogUnits.h"
#include "widgets/TextFields.h"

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

    auto* version =
        new QLabel(QStringLiteral("wersja %1").arg(qtText(std::string(programVersion))), this);
    version->setAlignment(Qt::AlignRight | Qt::AlignTop);
    du.place(version, 96, 58, 80, 8);

    auto* credits = new QLabel(QStringLiteral("Lotrix — opis aukcji w HTML w kilka chwil.\n\n"
                                              "Program i grafika: quorbel\n"
                                              "Uwagi i pomysły chętnie przyjmę przez\n"
                                              "stronę projektu."),
                               this);
    credits->setWordWrap(true);
    credits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    du.place(credits, 7, 72, 169, 46);

    // What a seller quotes when asking for help: the licence and the Qt at work.
    auto* build =
        new QLabel(QStringLiteral("Licencja %1. Działa z biblioteką Qt %2.")
                       .arg(qtText(std::string(programLicence)), QString::fromLatin1(qVersion())),
                   this);
    build->setWordWrap(true);
    build->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    du.place(build, 7, 122, 169, 18);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    du.place(ok, 126, 145, 50, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace lotrix
