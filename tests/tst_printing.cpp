// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing and handing out a window: the print picture on every window with a page, the export
// to PDF, SVG and PNG (text stays text, the print picture is not in the image), a file that
// cannot be written, a disk that fills up, the name typed in the save dialog, Ctrl+C, and the
// keyboard and look of the buttons and menu bar.

#include <sys/resource.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "shell/menu.h"
#include "shell/pageprint.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/toolkitanswers.h"
#include "surface/pageview.h"

using namespace volterna;

Q_DECLARE_METATYPE(volterna::WindowId)

namespace {

const QStringList condoMenu{QStringLiteral("Filtre      "),
                            QStringLiteral("Condensateur de filtrage")};

// Shortcuts and the focus act in the active window.
void activate(QWidget& w) {
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

QMenu* printMenu(Window& w) {
    return w.findChild<QMenu*>(QStringLiteral("MenuImprimer"));
}

// Files larger than a few KiB cannot be written while it lives, as on a disk that is full: the
// write fails and the process goes on (the signal that would stop it is ignored).
class DiskFullPast {
public:
    explicit DiskFullPast(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_was);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_was;
        small.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~DiskFullPast() {
        setrlimit(RLIMIT_FSIZE, &m_was);
        std::signal(SIGXFSZ, m_handler);
    }
    DiskFullPast(const DiskFullPast&) = delete;
    DiskFullPast& operator=(const DiskFullPast&) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_was{};
    void (*m_handler)(int) = nullptr;
    bool m_ok = false;
};

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void printPicture_data();
    void printPicture();
    void exportTextAndPictures_data();
    void exportTextAndPictures();
    void exportFailsCleanly_data();
    void exportFailsCleanly();
    void exportOnAFullDisk_data();
    void exportOnAFullDisk();
    void saveDialogSavesWhatWasTyped_data();
    void saveDialogSavesWhatWasTyped();
    void copyPageText();
    void printPictureOffersChoices();
    void buttonsFlatWithFocusFrame();
    void menuBarFromKeyboard_data();
    void menuBarFromKeyboard();
    void clickablePictureWithoutMouse_data();
    void clickablePictureWithoutMouse();
};

void TestPrinting::cleanup() {
    QApplication::clipboard()->clear();
}

void TestPrinting::printPicture_data() {
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<bool>("hasPage");
    for (WindowId id : {WindowId::Result, WindowId::Exemple, WindowId::Linear, WindowId::Decoup,
                        WindowId::Fly, WindowId::Redress, WindowId::Condo, WindowId::FiltreLC,
                        WindowId::Dissip, WindowId::Transfo, WindowId::TransHF, WindowId::ExHF,
                        WindowId::Oscillo})
        QTest::addRow("%s", qPrintable(windowName(id))) << id << true;
    for (WindowId id : {WindowId::Debut, WindowId::Menu, WindowId::Valeur, WindowId::Msge,
                        WindowId::Photo, WindowId::Tarvelon})
        QTest::addRow("%s", qPrintable(windowName(id))) << id << false;
}

void TestPrinting::printPicture() {
    QFETCH(WindowId, id);
    QFETCH(bool, hasPage);
    Driver driver;
    Window& w = driver.program().window(id);
    auto* picture = w.findChild<Picture*>(QStringLiteral("ImageImprimer"));
    QCOMPARE(picture != nullptr, hasPage);
    if (!hasPage)
        return;
    QVERIFY(!picture->isHidden());
    QCOMPARE(picture->toolTip(), QStringLiteral("Imprimer"));
    QCOMPARE(picture->accessibleName(), QStringLiteral("Imprimer"));
    QCOMPARE(picture->size(), QSize(32, 32));
}

void TestPrinting::exportTextAndPictures_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addRow("pdf") << "pdf";
    QTest::addRow("svg") << "svg";
    QTest::addRow("png") << "png";
}

void TestPrinting::exportTextAndPictures() {
    QFETCH(QString, suffix);
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(condoMenu));
    Window& condo = *driver.window(QStringLiteral("Condo"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("condo.") + suffix);
    QCOMPARE(exportWindow(condo, path, PrintForm::Window), QString());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    auto* picture = condo.findChild<Picture*>(QStringLiteral("ImageImprimer"));
    QVERIFY2(!picture->isHidden(), "the print picture is back once the image is taken");

    if (suffix == u"pdf") {
        QVERIFY(data.startsWith("%PDF"));
        // Text is set in an embedded font, not painted as an image of text.
        QVERIFY(data.contains("/FontFile2"));
    } else if (suffix == u"svg") {
        QVERIFY(data.contains("<svg"));
        const QString text = QString::fromUtf8(data);
        // The page's words stay text, the schematic and oscillogram stay vector paths.
        QVERIFY(text.contains(u"Vr(max)") || text.contains(u"Vr"));
        QVERIFY(text.contains(u"<text"));
        QVERIFY(text.contains(u"<path") || text.contains(u"<polyline"));
    } else {
        QImage image;
        QVERIFY(image.loadFromData(data, "PNG"));
        QCOMPARE(image.size(), condo.size() * 2);
        // Where the print picture stands, the image shows only the window grey.
        const QRect at(picture->geometry().topLeft() * 2, picture->size() * 2);
        for (int y = at.top(); y <= at.bottom(); y += 3)
            for (int x = at.left(); x <= at.right(); x += 3)
                QCOMPARE(image.pixelColor(x, y), QColor(192, 192, 192));
    }
}

void TestPrinting::exportFailsCleanly_data() {
    QTest::addColumn<QString>("path");
    QTest::addRow("no such folder, pdf") << "/nonexistent-folder/page.pdf";
    QTest::addRow("no such folder, svg") << "/nonexistent-folder/page.svg";
    QTest::addRow("no such folder, png") << "/nonexistent-folder/page.png";
    QTest::addRow("unknown format") << "TMP/page.doc";
}

void TestPrinting::exportFailsCleanly() {
    QFETCH(QString, path);
    QTemporaryDir dir;
    path.replace(QStringLiteral("TMP"), dir.path());
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(condoMenu));
    Window& condo = *driver.window(QStringLiteral("Condo"));
    const QStringList before = driver.pageText(QStringLiteral("Condo"));
    const QString message = exportWindow(condo, path);
    QVERIFY(!message.isEmpty());
    QVERIFY(message.contains(QStringLiteral("page.")));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(driver.pageText(QStringLiteral("Condo")), before);
    QVERIFY(!condo.findChild<Picture*>(QStringLiteral("ImageImprimer"))->isHidden());
    QVERIFY(condo.isVisible());
}

void TestPrinting::exportOnAFullDisk_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("room");  // the bytes a file can take before the disk is full
    for (const char* suffix : {"pdf", "svg", "png"}) {
        QTest::addRow("%s, disk full", suffix) << suffix << 0;
        QTest::addRow("%s, disk fills up", suffix) << suffix << 4096;
    }
}

void TestPrinting::exportOnAFullDisk() {
    // The disk is full, or fills up while the image is written (a write is cut short, then the
    // next one fails): the message names the file, the file saved there before is untouched,
    // nothing else is left in the folder, and (under the sanitizers) nothing the writing took is
    // left behind.
    QFETCH(QString, suffix);
    QFETCH(int, room);
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(condoMenu));
    Window& condo = *driver.window(QStringLiteral("Condo"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.") + suffix);
    const QByteArray original("saved before");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(original), original.size());
    }
    QString message;
    {
        DiskFullPast full{rlim_t(room)};
        QVERIFY(full.ok());
        message = exportWindow(condo, path);
    }
    QCOMPARE(message, QStringLiteral("Impossible d'écrire le fichier « page.%1 ».").arg(suffix));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), original);
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("page.") + suffix});
    // With room again, the same export succeeds.
    QCOMPARE(exportWindow(condo, path), QString());
    QVERIFY(QFileInfo(path).size() > 4096);
}

void TestPrinting::saveDialogSavesWhatWasTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");  // the file saved in the folder shown, or none
    QTest::addRow("plain name") << "page"
                                << "page.png";
    QTest::addRow("name with blanks and accents") << "Condensateur de filtrage é"
                                                  << "Condensateur de filtrage é.png";
    QTest::addRow("double quote inside") << "page\"2"
                                         << "";
    QTest::addRow("quoted name") << "\"page.png\""
                                 << "";
    QTest::addRow("double quote last") << "page.png\""
                                       << "";
    QTest::addRow("two quoted names") << "\"a.png\" \"b.png\""
                                      << "";
}

void TestPrinting::saveDialogSavesWhatWasTyped() {
    // The name typed in the save dialog is saved as typed in the folder the dialog shows, or
    // refused with a message that names it, the dialog staying open; nothing is ever written
    // elsewhere, such as the folder the program was started from.
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir shown, startedIn;
    const QString wasCurrent = QDir::currentPath();
    QDir::setCurrent(startedIn.path());
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(condoMenu));
    ToolkitAnswers toolkit;
    QString message;
    bool done = false;
    toolkit.answer([](QWidget& menu) {
        for (QAction* a : menu.actions())
            if (a->text() == u"Enregistrer en PNG...")
                QTest::mouseClick(&menu, Qt::LeftButton, {},
                                  static_cast<QMenu&>(menu).actionGeometry(a).center());
    });
    toolkit.answer([&](QWidget& dialog) {
        static_cast<QFileDialog&>(dialog).setDirectory(shown.path());
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
        if (!saved.isEmpty())
            done = true;  // saved, once the dialog has returned
    });
    if (saved.isEmpty()) {
        toolkit.answer([&](QWidget& box) {
            message = static_cast<QMessageBox&>(box).text();
            ToolkitAnswers::dismiss(box);
        });
        toolkit.answer([&](QWidget& dialog) {  // still open, with the same name
            const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name && name->text() == typed)
                ToolkitAnswers::dismiss(dialog);
            done = true;
        });
    }
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("ImageImprimer")));
    QTRY_VERIFY_WITH_TIMEOUT(done && !ToolkitAnswers::top(), 20000);
    QDir::setCurrent(wasCurrent);
    QVERIFY2(toolkit.failures().isEmpty(), qPrintable(toolkit.failures().join(u'\n')));
    QVERIFY(!toolkit.answersLeft());

    QCOMPARE(entries(startedIn.path()), QStringList{});
    if (saved.isEmpty()) {
        QCOMPARE(entries(shown.path()), QStringList{});
        QCOMPARE(message, QStringLiteral("Le nom « %1 » contient un guillemet (\") : rien n'a été "
                                         "enregistré. Choisir un nom sans guillemet.")
                              .arg(typed));
    } else {
        QCOMPARE(entries(shown.path()), QStringList{saved});
        QImage image;
        QVERIFY(image.load(QDir(shown.path()).filePath(saved), "PNG"));
    }
}

void TestPrinting::copyPageText() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(condoMenu));
    Window& condo = *driver.window(QStringLiteral("Condo"));
    activate(condo);
    QTest::keyClick(&condo, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(!copied.isEmpty());
    QCOMPARE(copied, condo.pageView()->accessibleText());
    // The tabs stay, so that pasted text keeps each value after its label.
    QCOMPARE(copied.split(u'\n'), condo.page().textLines(Gaps::Tabs));
    QVERIFY(copied.contains(
        QStringLiteral("\n\t\t(1)\ttd = ( Arc sin ( Vr(min) / Vt(crête) ) ) / w    + 5 ms .\n")));
}

void TestPrinting::printPictureOffersChoices() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(condoMenu));
    Window& condo = *driver.window(QStringLiteral("Condo"));
    auto choices = [&condo] {
        QStringList texts;
        if (QMenu* menu = printMenu(condo))
            for (QAction* a : menu->actions())
                texts << a->text();
        return texts;
    };
    const QStringList expected{"Imprimer...",
                               "Enregistrer en PDF...",
                               "Enregistrer en SVG...",
                               "Enregistrer en PNG...",
                               "La fenêtre telle qu'elle apparaît",
                               "",
                               "Imprimer le sujet...",
                               "Enregistrer le sujet en PDF..."};
    // Ctrl+P...
    activate(condo);
    QTest::keyClick(&condo, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(choices(), expected);
    printMenu(condo)->close();
    QTRY_VERIFY(!printMenu(condo));
    // ...and a click on the print picture offer the same choices, under the picture.
    auto* picture = condo.findChild<Picture*>(QStringLiteral("ImageImprimer"));
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(16, 16));
    QCOMPARE(choices(), expected);
    QTRY_VERIFY(printMenu(condo)->isVisible());
    QCOMPARE(printMenu(condo)->pos(), picture->mapToGlobal(QPoint(0, picture->height())));
    printMenu(condo)->close();
}

void TestPrinting::buttonsFlatWithFocusFrame() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(condoMenu));
    auto* annuler = driver.control<QPushButton>(QStringLiteral("Condo"), QStringLiteral("Annuler"));
    auto* calcul = driver.control<QPushButton>(QStringLiteral("Condo"), QStringLiteral("BPCalcul"));
    QVERIFY(annuler && calcul);
    activate(*driver.window(QStringLiteral("Condo")));
    calcul->clearFocus();
    annuler->clearFocus();
    const QImage plain = calcul->grab().toImage();
    // The face is the window grey all over: no gradient, no tint (the caption lies in the middle
    // band, the edge on the outer pixels).
    for (int y = 4; y < plain.height() - 4; ++y)
        for (int x : {4, 6, plain.width() - 7, plain.width() - 5})
            QCOMPARE(plain.pixelColor(x, y), QColor(192, 192, 192));
    calcul->setFocus();
    const QImage focused = calcul->grab().toImage();
    QVERIFY2(focused != plain, "the focused button shows its focus frame");
}

void TestPrinting::menuBarFromKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addRow("F10") << int(Qt::Key_F10);
    QTest::addRow("Alt") << int(Qt::Key_Alt);
}

void TestPrinting::menuBarFromKeyboard() {
    QFETCH(int, key);
    Driver driver;
    driver.passSplash();
    auto& menu = static_cast<Menu&>(*driver.window(QStringLiteral("Menu")));
    activate(menu);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &menu;
    if (key == Qt::Key_Alt) {
        QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(target, Qt::Key_Alt);
    } else {
        QTest::keyClick(target, Qt::Key(key));
    }
    QAction* active = menu.menuBar()->activeAction();
    QVERIFY(active);
    QCOMPARE(active->text(), QStringLiteral("Alimentation      "));
    if (active->menu())
        active->menu()->close();
    menu.menuBar()->setActiveAction(nullptr);
}

void TestPrinting::clickablePictureWithoutMouse_data() {
    QTest::addColumn<QString>("how");
    QTest::addRow("Space") << "space";
    QTest::addRow("Enter") << "enter";
    QTest::addRow("assistive press") << "press";
}

void TestPrinting::clickablePictureWithoutMouse() {
    QFETCH(QString, how);
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(
        {QStringLiteral("Redresseur      "), QStringLiteral("Simple alternance")}));
    Window& redress = *driver.window(QStringLiteral("Redress"));
    auto* oscillo = redress.findChild<Picture*>(QStringLiteral("ImageOscillo"));
    auto* courbe = redress.findChild<Picture*>(QStringLiteral("ImageCourbeMono"));
    QVERIFY(oscillo->isVisible() && !courbe->isVisible());
    // Tab reaches it: it is in the window's focus chain.
    bool inChain = false;
    for (QWidget* w = redress.nextInFocusChain(); w != &redress; w = w->nextInFocusChain())
        inChain = inChain || w == oscillo;
    QVERIFY(inChain);
    QCOMPARE(oscillo->focusPolicy(), Qt::TabFocus);
    activate(redress);
    oscillo->setFocus(Qt::TabFocusReason);
    QVERIFY(oscillo->hasFocus());
    if (how == u"space") {
        QTest::keyClick(oscillo, Qt::Key_Space);
    } else if (how == u"enter") {
        QTest::keyClick(oscillo, Qt::Key_Return);
    } else {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(oscillo);
        QCOMPARE(a->role(), QAccessible::Button);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QVERIFY(courbe->isVisible());
    QVERIFY(!oscillo->isVisible());
    QVERIFY2(redress.isVisible(), "Enter on the picture presses it, not the default button");
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
