// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared windows (results, example, photo) and the About windows, through the real windows:
// every opening starts from the window's design, the example window's standing caption, the
// photo window's single photograph (drawn from its pixels rendered at build time, the same as its
// drawing), and the author and publisher pages.

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QTextEdit>

#include "shell/exemple.h"
#include "shell/photo.h"
#include "shell/picture.h"
#include "shell/prerendered.h"
#include "shell/program.h"
#include "shell/result.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "surface/page.h"

using namespace volterna;

// Each test builds its own Driver, and the windows it reaches go through the program, so every
// check sees a window as the program really opens it.
class TestShared : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void resultPagesNeverMix();
    void resultButtonBackToRetourner();
    void exempleCaptionSequence();
    void photoShowsOnlyTheLatest();
    void industrieShowsItsPhotograph_data();
    void industrieShowsItsPhotograph();
    void photographPixelsLookLikeTheDrawing_data();
    void photographPixelsLookLikeTheDrawing();
    void authorPage();
    void publisherWindow();
    void controlsHaveAccessibleNames();
};

// QTest calls this after each test function and after each data row, so the Driver's window check
// runs once for every case.
void TestShared::cleanup() {
    Driver::verifyNoWindowLeft();
}

// The first Result gets a caption, styles, a width, text and a picture; the second only prints.
// For seen[1] to hold the designed caption "Résultats", Dash style, width 1, a transparent fill
// and no picture, nothing set on the first Result may carry over to the second showing.
void TestShared::resultPagesNeverMix() {
    Driver driver;
    driver.passSplash();
    Program& program = driver.program();
    // The snapshot is copied while the window is up, because once showModal returns the Result
    // window is no longer loaded (see resultButtonBackToRetourner).
    struct Seen {
        QStringList lines;
        DrawStyle style;
        int width;
        FillStyle fill;
        QString caption;
        QStringList pictures;
    };
    QList<Seen> seen;
    auto look = [&](Window& w) {
        seen << Seen{w.page().textLines(), w.page().drawStyle(), w.page().drawWidth(),
                     w.page().fillStyle(), w.windowTitle(),      Driver::pagePictures(w)};
    };
    // Both answers are queued before either showing. Each records the window, then clicks Annuler
    // to close it, and the two showModal calls use them in order.
    driver.answer(Driver::inspect(look, Driver::clickButton(QStringLiteral("Annuler"))));
    driver.answer(Driver::inspect(look, Driver::clickButton(QStringLiteral("Annuler"))));

    Result& first = program.get<Result>();
    first.setWindowTitle(QStringLiteral("Première page"));
    first.page().setDrawStyle(DrawStyle::Solid);
    first.page().setDrawWidth(3);
    first.page().setFillStyle(FillStyle::Solid);
    first.page().print(QStringLiteral("première"));
    first.ui().ImageConvention->setVisible(true);
    program.showModal(WindowId::Result);

    Result& second = program.get<Result>();
    second.page().print(QStringLiteral("seconde"));
    program.showModal(WindowId::Result);

    QCOMPARE(seen.size(), 2);
    // value(0) gives an empty string when the page has no lines, so an empty page fails the
    // comparison instead of indexing past the end.
    QCOMPARE(seen[0].lines.value(0), QStringLiteral("première"));
    QCOMPARE(seen[0].pictures, QStringList{QStringLiteral("ImageConvention")});
    QCOMPARE(seen[1].lines, QStringList{QStringLiteral("seconde")});
    QCOMPARE(seen[1].caption, QStringLiteral("Résultats"));
    QCOMPARE(seen[1].style, DrawStyle::Dash);
    QCOMPARE(seen[1].width, 1);
    QCOMPARE(seen[1].fill, FillStyle::Transparent);
    QVERIFY(seen[1].pictures.isEmpty());
    QVERIFY(driver.failures().isEmpty());
}

// The first showing must see the caption and tooltip set just before it. The second must see
// "Retourner" and "Page précédente" again, so text changed on the button does not outlive one
// opening. The second showing is answered with Enter rather than a click.
void TestShared::resultButtonBackToRetourner() {
    Driver driver;
    Program& program = driver.program();
    QStringList captions, tooltips;
    auto look = [&](Window& w) {
        auto* annuler = w.findChild<QPushButton*>(QStringLiteral("Annuler"));
        captions << annuler->text();
        tooltips << annuler->toolTip();
    };
    driver.answer(Driver::inspect(look, Driver::clickButton(QStringLiteral("Annuler"))));
    driver.answer(Driver::inspect(look, Driver::enter()));
    Result& result = program.get<Result>();
    result.ui().Annuler->setText(QStringLiteral("Suite"));
    result.ui().Annuler->setToolTip(QStringLiteral("Page suivante"));
    program.showModal(WindowId::Result);
    program.showModal(WindowId::Result);
    QCOMPARE(captions, (QStringList{QStringLiteral("Suite"), QStringLiteral("Retourner")}));
    QCOMPARE(tooltips,
             (QStringList{QStringLiteral("Page suivante"), QStringLiteral("Page précédente")}));
    // After both showings Result is unloaded, which is why the second one starts again from the
    // designed button.
    QVERIFY(!program.isLoaded(WindowId::Result));
}

// Three showings of Exemple. The first, right after start, has the designed caption. The second
// has the caption and picture set on it. The third sets nothing, yet gets a fixed example caption
// that is neither the design's nor the previous example's, and its picture goes back to
// ImageIntegre.
void TestShared::exempleCaptionSequence() {
    Driver driver;
    Program& program = driver.program();
    QStringList captions;
    QList<QStringList> pictures;
    auto look = [&](Window& w) {
        captions << w.windowTitle();
        pictures << Driver::pagePictures(w);
    };
    // One answer per showModal below. With fewer, a showing would find no answer.
    for (int i = 0; i < 3; ++i)
        driver.answer(Driver::inspect(look, Driver::clickButton(QStringLiteral("Annuler"))));

    program.showModal(WindowId::Exemple);  // the first example since start
    Exemple& lc = program.get<Exemple>();  // an example that sets its caption and picture
    lc.setWindowTitle(QStringLiteral("Alimentation continue 30v - 6A"));
    lc.ui().ImageIntegre->setVisible(false);
    lc.ui().ImageFiltreLC->setVisible(true);
    program.showModal(WindowId::Exemple);
    program.showModal(WindowId::Exemple);  // an example that sets nothing

    QCOMPARE(captions, (QStringList{Exemple::designedCaption(),
                                    QStringLiteral("Alimentation continue 30v - 6A"),
                                    QStringLiteral("Exemple: alimentation linéaire régulée en "
                                                   "tension  5V - 1A")}));
    QCOMPARE(pictures[1], QStringList{QStringLiteral("ImageFiltreLC")});
    QCOMPARE(pictures[2], QStringList{QStringLiteral("ImageIntegre")});
}

// Three answers serve two Photo openings. The first records the window and presses Enter, which
// leaves Photo open, so the second answer only clicks BPRetour. The third records the window and
// closes it. That is why shown ends with two entries, not three.
void TestShared::photoShowsOnlyTheLatest() {
    Driver driver;
    driver.passSplash();
    QList<QStringList> shown;
    QStringList captions;
    auto look = [&](Window& w) {
        shown << Driver::pagePictures(w);
        captions << w.windowTitle();
    };
    driver.answer(Driver::inspect(look, Driver::enter()));  // Enter does nothing on Photo
    driver.answer(Driver::clickButton(QStringLiteral("BPRetour")));
    driver.answer(Driver::inspect(look, Driver::clickButton(QStringLiteral("BPRetour"))));

    // Dissip's photograph is opened and Dissip is closed, then TransHF's photograph is opened. The
    // second record lists only ImagePhotoTransfoHF, so the earlier Dissip photograph is not left
    // showing.
    QVERIFY(driver.chooseMenu({bar::dissipateur}));
    QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("BPIndustrie")));
    QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("Annuler")));
    QVERIFY(
        driver.chooseMenu({bar::transformateur, QStringLiteral("Pour alimentation à découpage")}));
    QVERIFY(driver.click(QStringLiteral("TransHF"), QStringLiteral("BPIndustrie")));

    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], QStringList{QStringLiteral("ImagePhotoDissip")});
    QCOMPARE(shown[1], QStringList{QStringLiteral("ImagePhotoTransfoHF")});
    QCOMPARE(captions, (QStringList{QStringLiteral("Dissipateurs industriels"),
                                    QStringLiteral("Circuits magnétiques et transformateurs "
                                                   "industriels")}));
    // On failure, the message lists every failure the driver reported.
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));
}

// One row per topic window that has an industrie button, named by windowName(id). The id is stored
// as an int and turned back into a WindowId in the test.
void TestShared::industrieShowsItsPhotograph_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("photograph");
    auto row = [](WindowId id, const char* caption, const char* photo) {
        QTest::addRow("%s", qPrintable(windowName(id)))
            << int(id) << QString::fromUtf8(caption) << QString::fromUtf8(photo);
    };
    row(WindowId::Linear, "Alimentation linéaire industrielle", "ImagePhotoLineaire");
    row(WindowId::Decoup, "Alimentation à découpage industrielle", "ImagePhotoDecoupage");
    row(WindowId::Redress, "Redresseurs industriels", "ImagePhotoRedresseur");
    row(WindowId::Condo, "Condensateurs industriels", "ImagePhotoCondo");
    row(WindowId::FiltreLC, "Composants pour filtres industriels", "ImagePhotoFiltre");
    row(WindowId::Dissip, "Dissipateurs industriels", "ImagePhotoDissip");
    row(WindowId::Transfo, "Transformateurs industriels", "ImagePhotoTransfo");
    row(WindowId::TransHF, "Circuits magnétiques et transformateurs industriels",
        "ImagePhotoTransfoHF");
}

// The button's tooltip must equal the caption the Photo window then takes. Clicking it opens
// Photo, which must show that topic's single photograph. Afterwards focus is on the topic's
// Annuler and Photo is unloaded again.
void TestShared::industrieShowsItsPhotograph() {
    QFETCH(int, window);
    QFETCH(QString, caption);
    QFETCH(QString, photograph);
    Driver driver;
    driver.passSplash();
    // The topic window is shown with show(), not showModal, so the Photo window opened by the
    // click is the only modal one and uses the queued answer.
    Window& topic = driver.program().window(WindowId(window));
    topic.show();
    auto* industrie = topic.findChild<QPushButton*>(QStringLiteral("BPIndustrie"));
    QCOMPARE(industrie->toolTip(), caption);
    QCOMPARE(industrie->geometry(), QRect(464, 336, 33, 33));  // 6960,5040; 495 x 495 twips
    QVERIFY(!industrie->icon().isNull());
    industrie->setVisible(true);  // the rectifier window shows it only with its pages
    QString seenCaption;
    QStringList seenPhotos;
    driver.answer(Driver::inspect(
        [&](Window& w) {
            seenCaption = w.windowTitle();
            seenPhotos = Driver::pagePictures(w);
        },
        Driver::clickButton(QStringLiteral("BPRetour"))));
    // Photo opens and closes inside click(), which is why the answer had to be queued first.
    industrie->click();
    QCOMPARE(seenCaption, caption);
    QCOMPARE(seenPhotos, QStringList{photograph});
    QCOMPARE(topic.focusWidget(), topic.findChild<QWidget*>(QStringLiteral("Annuler")));
    QVERIFY(!driver.program().isLoaded(WindowId::Photo));
    topic.hide();
}

// Eight photographs at ratios 1 and 2 give 16 rows at the designed size. Two more rows take the
// vector path: a changed size, and ratio 3.
void TestShared::photographPixelsLookLikeTheDrawing_data() {
    QTest::addColumn<QString>("photograph");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QSize>("size");
    const QSize designed(294, 204);  // the photo window's picture, border included
    for (const char* name :
         {"ImagePhotoCondo", "ImagePhotoFiltre", "ImagePhotoTransfo", "ImagePhotoRedresseur",
          "ImagePhotoDissip", "ImagePhotoTransfoHF", "ImagePhotoDecoupage", "ImagePhotoLineaire"})
        for (int ratio : {1, 2})
            QTest::addRow("%s@%dx", name, ratio) << QString::fromLatin1(name) << ratio << designed;
    // Another size or ratio than the pixels were made for: drawn from the vector source.
    QTest::addRow("resized") << QStringLiteral("ImagePhotoCondo") << 2 << QSize(200, 150);
    QTest::addRow("ratio 3") << QStringLiteral("ImagePhotoDissip") << 3 << designed;
}

// What the photograph control shows on screen matches its SVG source drawn over the same area.
void TestShared::photographPixelsLookLikeTheDrawing() {
    // Each row compares the picture as rendered on screen with its SVG drawn by hand inside the
    // same one-pixel black border.
    QFETCH(QString, photograph);
    QFETCH(int, ratio);
    QFETCH(QSize, size);
    Driver driver;
    driver.passSplash();
    Photo& photo = driver.program().get<Photo>();
    auto* picture = photo.findChild<Picture*>(photograph);
    QVERIFY(picture);
    QVERIFY(picture->hasBorder());
    // Only the designed size at ratio 1 or 2 has build-time pixels. Their size is the inner area
    // without the border times the ratio: 292 x 202 at 1x, and 584 x 404 from the "@2x" file.
    if (size == QSize(294, 204) && ratio <= 2) {
        // The pixels made at build time fit the picture inside its border exactly.
        QCOMPARE(picture->size(), size);
        const QString suffix = ratio == 1 ? QString() : QStringLiteral("@2x");
        QVERIFY(!readPrerendered(":/pictures/" + photograph + suffix + ".argb",
                                 (size - QSize(2, 2)) * ratio)
                     .isNull());
    }
    // The row's size is applied before rendering, and the designed 294 x 204 is restored once both
    // images are made.
    picture->resize(size);

    // Both images share the size, ratio and grey fill, so pixels left uncovered match. At ratio 2
    // and the designed size, each is 588 x 408 physical pixels drawn in 294 x 204 logical units.
    auto canvas = [&] {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(192, 192, 192));
        return image;
    };
    QImage shown = canvas();
    picture->render(&shown);

    QImage drawn = canvas();
    {
        QPainter painter(&drawn);
        painter.setPen(QPen(Qt::black, 1));
        // With a 1-pixel pen, the half-pixel offset and the width minus 1 put the border exactly
        // on the outermost logical pixels. The SVG then fills the area inside: 292 x 202 from (1,
        // 1) at the designed size.
        painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
        QSvgRenderer svg(":/pictures/" + photograph + ".svg");
        QVERIFY(svg.isValid());
        svg.render(&painter, QRectF(1, 1, size.width() - 2, size.height() - 2));
    }
    picture->resize(294, 204);

    // The same picture to the eye: edges may be smoothed a shade differently, nothing more.
    // (Text and hairlines land on the pixel grid a little differently when drawn straight onto
    // the window than into pixels first: a few edge pixels differ clearly, none of the picture.)
    qint64 total = 0;
    // total sums every channel's absolute difference. apart counts pixels whose worst channel
    // differs by more than 32.
    int apart = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            int worst = 0;
            for (int d : {qRed(a[x]) - qRed(b[x]), qGreen(a[x]) - qGreen(b[x]),
                          qBlue(a[x]) - qBlue(b[x])}) {
                worst = std::max(worst, std::abs(d));
                total += std::abs(d);
            }
            apart += worst > 32;
        }
    }
    // The mean is taken per channel. The test passes below half a level on average with under one
    // pixel in a hundred apart: at 588 x 408 that is 239904 pixels, so at most 2399 may be apart.
    const double pixels = double(shown.width()) * shown.height();
    const double mean = double(total) / (3.0 * pixels);
    QVERIFY2(mean < 0.5 && apart < pixels / 100,
             qPrintable(QStringLiteral("mean %1, %2 pixels apart").arg(mean).arg(apart)));
}

// The author page is opened twice, so a second opening must behave exactly like the first.
void TestShared::authorPage() {
    Driver driver;
    driver.passSplash();
    for (int round = 0; round < 2; ++round) {
        QVERIFY(driver.chooseMenu({bar::apropos, QStringLiteral("Auteur")}));
        Window* debut = driver.window(QStringLiteral("Debut"));
        QVERIFY(debut->isVisible());
        QCOMPARE(debut->windowTitle(), QStringLiteral("   Auteur"));
        auto* text = debut->findChild<QTextEdit*>(QStringLiteral("TexteDebut"));
        // The text splits on '\n' into exactly seven lines.
        QCOMPARE(text->toPlainText().split(u'\n').size(), 7);
        QCOMPARE(text->font().pixelSize(), 11);  // 8 points at 96 dpi
        QVERIFY(text->font().bold());
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->focusPolicy(), Qt::NoFocus);
        // While the author page is up, the menu window is disabled and even the quit entry cannot
        // be chosen. Its OK button hides the page and enables the menu again.
        QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
        QVERIFY(!driver.chooseMenu({QStringLiteral("Quitter le programme")}));
        QVERIFY(driver.click(QStringLiteral("Debut"), QStringLiteral("OK")));
        QVERIFY(!debut->isVisible());
        QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    }
}

// The publisher window has five lines of text, the first empty, in bold 13-pixel type. The menu is
// disabled while it is open and enabled again after OK.
void TestShared::publisherWindow() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({bar::apropos, QStringLiteral("Tarvelon")}));
    Window* tarvelon = driver.window(QStringLiteral("Tarvelon"));
    QVERIFY(tarvelon->isVisible());
    auto* text = tarvelon->findChild<QTextEdit*>(QStringLiteral("TextTarvelon"));
    const QStringList lines = text->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].isEmpty());
    QCOMPARE(text->font().pixelSize(), 13);  // 9.75 points at 96 dpi
    QVERIFY(text->font().bold());
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    QVERIFY(driver.click(QStringLiteral("Tarvelon"), QStringLiteral("OK")));
    QVERIFY(!tarvelon->isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
}

// In every window, each button not created by the toolkit needs a non-empty accessible name and a
// description equal to its tooltip. Each Picture is checked against whether it can be clicked and
// whether it is decorative.
void TestShared::controlsHaveAccessibleNames() {
    Driver driver;
    driver.passSplash();
    Program& program = driver.program();
    for (int i = 0; i < windowCount; ++i) {
        Window& w = program.window(WindowId(i));
        for (QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
            if (button->objectName().startsWith(u"qt_"))  // the toolkit's own, e.g. menu bar
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(),
                     qPrintable(w.objectName() + "." + button->objectName()));
            QCOMPARE(a->text(QAccessible::Description), button->toolTip());
        }
        for (Picture* picture : w.findChildren<Picture*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picture);
            QVERIFY(a);
            // A picture that can be clicked is a button assistive technologies can press.
            QCOMPARE(a->role(),
                     picture->isClickable() ? QAccessible::Button : QAccessible::Graphic);
            // A clickable picture must expose at least one action, and a picture that cannot be
            // clicked must expose none.
            QCOMPARE(
                a->actionInterface() != nullptr && !a->actionInterface()->actionNames().isEmpty(),
                picture->isClickable());
            // Named by what it shows (its tooltip when the design gives no name), or hidden
            // when it is a mere decoration.
            if (picture->property("decorative").toBool()) {
                QVERIFY(a->state().invisible);
                QVERIFY(a->text(QAccessible::Name).isEmpty());
            } else {
                QVERIFY2(!a->text(QAccessible::Name).isEmpty(),
                         qPrintable(w.objectName() + "." + picture->objectName()));
                QCOMPARE(a->text(QAccessible::Name), picture->accessibleName());
                QCOMPARE(a->text(QAccessible::Description), picture->toolTip());
            }
        }
    }
    // A picture button is named by its tooltip.
    auto* industrie =
        driver.control<QAbstractButton>(QStringLiteral("Condo"), QStringLiteral("BPIndustrie"));
    QCOMPARE(QAccessible::queryAccessibleInterface(industrie)->text(QAccessible::Name),
             QStringLiteral("Condensateurs industriels"));
    // program.window() in the loop loads every window, so all but Menu and Debut are closed again
    // before cleanup runs its check.
    for (int i = 0; i < windowCount; ++i)
        if (WindowId(i) != WindowId::Menu && WindowId(i) != WindowId::Debut)
            program.close(WindowId(i));
}

QTEST_MAIN(TestShared)
#include "tst_shared.moc"
