/*
 * Tests the company logo: the built-in picture drawn in code, LoadCompanyLogo with its fallback to
 * that picture, and the modal logo window run through ShowLogoWindow. Each test takes a
 * ServicesGuard, which records messages and file-dialog calls and hands out queued answers to the
 * file dialog. A script is registered for TfrmLogo before the window opens and runs while it is
 * shown; it clicks Browse, clear, the euro picture, Apply or Cancel. The tests then check what was
 * written to Logo.bmp, that nothing else was left in the folder, and that a failed write keeps the
 * old file byte for byte.
 */
#include "TestSupport.h"
#include "common/CompanyLogo.h"
#include "jobs/Logo.h"
#include "platform/LogoArt.h"

#include <QBuffer>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace orb;

namespace {

// Both sides are converted to one format, so comparisons see pixels and not differences of format.
QImage rgb(const QImage &i) { return i.convertToFormat(QImage::Format_RGB32); }

QImage solid(QSize size, QColor color) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

// Encodes an image as a BMP in memory, for writing as a stored logo or as a picture to choose.
QByteArray bmpBytes(const QImage &img) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return bytes;
}

// Opens the logo window and runs `script` while it is shown; true when it was still open after.
bool openLogoWindow(orbtest::ServicesGuard &s, const std::function<void(TfrmLogo &)> &script) {
    // Stays false when the script never runs, that is when the window was never shown.
    bool open = false;
    // The script runs while the window is shown modally; its visibility afterwards tells whether
    // Apply or Cancel closed it.
    s->modalScripts["TfrmLogo"] = [&](QDialog *d) {
        auto &w = *static_cast<TfrmLogo *>(d);
        script(w);
        open = w.isVisible();
    };
    // ShowLogoWindow needs an owner widget; it lives only for this call.
    QWidget owner;
    ShowLogoWindow(&owner);
    return open;
}

} // namespace

class TestLogo : public QObject {
    Q_OBJECT
private slots:
    // The built-in logo is 297 x 184 with no alpha, is the same on every call and has a white
    // corner.
    void builtInLogo() {
        const QImage a = BuiltInLogo(), b = BuiltInLogo();
        QCOMPARE(a.size(), QSize(297, 184));
        QVERIFY(!a.hasAlphaChannel());
        QCOMPARE(a, b);
        QCOMPARE(QColor(a.pixel(0, 0)), QColor(Qt::white));
        // The euro's ring crosses the middle row on the left: blue there.
        int blue = 0;
        for (int x = 0; x < a.width(); ++x) {
            // The row read is 184 / 2 - 30 = 62.
            const QColor c = a.pixel(x, a.height() / 2 - 30);
            blue += c.blue() > 150 && c.red() < 120;
        }
        // More than 20 blue pixels on that row, that is blue above 150 and red below 120, show
        // that the ring is drawn.
        QVERIFY(blue > 20);
    }

    // A missing file or one that is not a picture falls back to the 297 x 184 built-in logo; a
    // real bitmap is loaded at its own size.
    void loadCompanyLogo_data() {
        QTest::addColumn<QByteArray>("file"); // "" : no file
        QTest::addColumn<QSize>("size");
        QTest::newRow("missing") << QByteArray() << QSize(297, 184);
        QTest::newRow("not a picture") << QByteArray("BM this is not a bitmap") << QSize(297, 184);
        QTest::newRow("a bitmap") << bmpBytes(solid({40, 30}, Qt::red)) << QSize(40, 30);
    }
    void loadCompanyLogo() {
        QFETCH(QByteArray, file);
        QFETCH(QSize, size);
        orbtest::ServicesGuard s;
        if (!file.isEmpty())
            orbtest::writeFile(s->file("Logo.bmp"), file);
        const QImage logo = LoadCompanyLogo();
        QCOMPARE(logo.size(), size);
        // In the fallback rows the pixels must equal the built-in logo itself, not just its size.
        if (file.isEmpty() || size == QSize(297, 184))
            QCOMPARE(rgb(logo), rgb(BuiltInLogo()));
    }

    // The stored 40 x 30 logo is shown when the window opens, and Apply has focus.
    void showsTheStoredLogo() {
        orbtest::ServicesGuard s;
        orbtest::writeFile(s->file("Logo.bmp"), bmpBytes(solid({40, 30}, Qt::red)));
        openLogoWindow(s, [](TfrmLogo &w) {
            QCOMPARE(w.logo().size(), QSize(40, 30));
            QVERIFY(w.btnApplica->hasFocus());
            orbtest::clickWidget(w.btnAnnulla);
        });
    }

    // What "Applica e chiudi" writes after each way of choosing the picture.
    void applyWrites_data() {
        // Steps are words separated by blanks: "clear", "euro", or a file to browse ("jpeg",
        // "bmp", "junk"), with "cancel" for a dialog closed without a choice.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("colour"); // of the middle pixel; invalid: the built-in logo
        QTest::newRow("at once: the built-in logo") << "" << QSize(297, 184) << QColor();
        // Clearing leaves a 2 x 2 white picture, which is what Apply then writes.
        QTest::newRow("cleared: 2 x 2 white") << "clear" << QSize(2, 2) << QColor(Qt::white);
        // A chosen JPEG is written as a bitmap at its own size, 60 x 40.
        QTest::newRow("a JPEG, as a bitmap") << "jpeg" << QSize(60, 40) << QColor(0, 0, 255);
        QTest::newRow("a chosen bitmap") << "bmp" << QSize(40, 30) << QColor(Qt::red);
        // Choosing the euro after a JPEG brings the built-in logo back.
        QTest::newRow("JPEG then euro: built-in") << "jpeg euro" << QSize(297, 184) << QColor();
        QTest::newRow("unreadable file: built-in") << "junk" << QSize(297, 184) << QColor();
        // A cancelled dialog keeps the picture already shown, here the cleared one.
        QTest::newRow("dialog cancelled: unchanged") << "clear cancel" << QSize(2, 2) << QColor(Qt::white);
    }
    void applyWrites() {
        QFETCH(QString, steps);
        QFETCH(QSize, size);
        QFETCH(QColor, colour);
        orbtest::ServicesGuard s;
        // The pictures to choose are kept outside the services folder, so that folder ends up
        // holding only Logo.bmp.
        QTemporaryDir pictures;
        const QString jpeg = pictures.filePath("foto.jpg"), bmp = pictures.filePath("logo.bmp"),
                      junk = pictures.filePath("rotto.jpg");
        // JPEG is lossy, so the blue is compared below with a tolerance.
        QVERIFY(solid({60, 40}, QColor(0, 0, 255)).save(jpeg, "JPG"));
        QVERIFY(solid({40, 30}, Qt::red).save(bmp, "BMP"));
        orbtest::writeFile(junk, "not a picture");

        const bool open = openLogoWindow(s, [&](TfrmLogo &w) {
            // SkipEmptyParts makes the empty string an empty list of steps, so the first row
            // presses Apply at once.
            for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
                if (step == "clear")
                    orbtest::clickWidget(w.btnCancLogo);
                else if (step == "euro")
                    orbtest::clickWidget(w.imgEuro);
                else {
                    // Each browse takes the next queued answer; nullopt makes the dialog return no
                    // file.
                    s->files.push(step == "cancel" ? std::nullopt
                                                   : std::optional<QString>(step == "jpeg" ? jpeg : step == "bmp" ? bmp : junk));
                    orbtest::clickWidget(w.btnSfoglia);
                }
            }
            // Every row ends with Apply, which closes the window.
            orbtest::clickWidget(w.btnApplica);
        });
        QVERIFY(!open);
        QVERIFY(s->messages.isEmpty());
        // Every file dialog opened uses the same title and JPEG/Bitmap filter.
        for (const QString &title : s->fileTitles)
            QCOMPARE(title, QString("Selezionare il logo della Ditta in formato Jpeg o Bitmap."));
        for (const QString &filter : s->fileFilters)
            QCOMPARE(filter, QString("Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp"));

        const QByteArray written = orbtest::readFile(s->file("Logo.bmp"));
        QVERIFY(written.startsWith("BM"));
        QImage stored;
        // Whatever was chosen, Logo.bmp must be a BMP that loads.
        QVERIFY(stored.loadFromData(written, "BMP"));
        QCOMPARE(stored.size(), size);
        if (!colour.isValid()) {
            QCOMPARE(rgb(stored), rgb(BuiltInLogo()));
        } else {
            // The middle pixel is compared within 8 per channel, which the JPEG row needs.
            const QColor mid = stored.pixelColor(size.width() / 2, size.height() / 2);
            QVERIFY2(qAbs(mid.red() - colour.red()) < 8 && qAbs(mid.green() - colour.green()) < 8 &&
                         qAbs(mid.blue() - colour.blue()) < 8,
                     qPrintable(mid.name()));
        }
        // Only Logo.bmp is left, so any file used during the write has been removed.
        QCOMPARE(QDir(s->folder()).entryList(QDir::Files), QStringList{"Logo.bmp"}); // no temporary left
    }

    // Cancel leaves the file as it was, even after the picture was cleared in the window.
    void cancelKeepsTheFile() {
        orbtest::ServicesGuard s;
        const QByteArray old = bmpBytes(solid({40, 30}, Qt::red));
        orbtest::writeFile(s->file("Logo.bmp"), old);
        const bool open = openLogoWindow(s, [](TfrmLogo &w) {
            orbtest::clickWidget(w.btnCancLogo);
            orbtest::clickWidget(w.btnAnnulla);
        });
        QVERIFY(!open);
        QCOMPARE(orbtest::readFile(s->file("Logo.bmp")), old);

        // A second guard without a Logo.bmp: cancelling writes no file at all.
        orbtest::ServicesGuard none;
        openLogoWindow(none, [](TfrmLogo &w) { orbtest::clickWidget(w.btnAnnulla); });
        QVERIFY(!QFile::exists(none->file("Logo.bmp")));
    }

    // A write that fails (a full disk) says so, closes, and leaves the old logo whole.
    void failedWriteKeepsTheOldFile() {
        // Writes a small old logo first, so the test can check that it is still whole after the
        // failed write.
        orbtest::ServicesGuard s;
        const QByteArray old = bmpBytes(solid({4, 4}, Qt::red));
        orbtest::writeFile(s->file("Logo.bmp"), old);
        bool open = true;
        {
            // The limit lasts only for this block, so the checks below can read files normally.
            orbtest::FileSizeLimit limit(1000); // the built-in logo needs far more
            open = openLogoWindow(s, [](TfrmLogo &w) {
                orbtest::clickWidget(w.imgEuro);
                orbtest::clickWidget(w.btnApplica);
            });
        }
        // After the error the window is closed, not left open.
        QVERIFY(!open);
        QCOMPARE(s->messages.size(), 1);
        QCOMPARE(s->lastKind(), MsgKind::Error);
        QCOMPARE(s->lastMessage(), LogoSaveFailedText(s->file("Logo.bmp")));
        // The old bytes are intact and no partial or temporary file is left beside them.
        QCOMPARE(orbtest::readFile(s->file("Logo.bmp")), old);
        QCOMPARE(QDir(s->folder()).entryList(QDir::Files), QStringList{"Logo.bmp"});
    }

    // A small chosen picture is written in one go at the end: cut there, it is still a
    // failure, not a short logo put in place of the old one.
    void failedWriteOfASmallPicture() {
        orbtest::ServicesGuard s;
        QTemporaryDir pictures;
        const QString chosen = pictures.filePath("logo.bmp");
        // A 40 x 30 bitmap at 24 bits a pixel has 120-byte rows with no padding: 30 x 120 + 54
        // header bytes = 3654.
        QVERIFY(solid({40, 30}, Qt::blue).save(chosen, "BMP"));
        const QByteArray old = bmpBytes(solid({4, 4}, Qt::red));
        orbtest::writeFile(s->file("Logo.bmp"), old);
        s->files.push(chosen);
        // The limit is set inside the script after Browse, so only the write done by Apply is cut.
        const bool open = openLogoWindow(s, [](TfrmLogo &w) {
            orbtest::clickWidget(w.btnSfoglia);
            orbtest::FileSizeLimit limit(1000); // the picture takes 3654 bytes
            orbtest::clickWidget(w.btnApplica);
        });
        QVERIFY(!open);
        QCOMPARE(s->messages.size(), 1);
        QCOMPARE(s->lastMessage(), LogoSaveFailedText(s->file("Logo.bmp")));
        QCOMPARE(orbtest::readFile(s->file("Logo.bmp")), old);
        QCOMPARE(QDir(s->folder()).entryList(QDir::Files), QStringList{"Logo.bmp"});
    }
};

QTEST_MAIN(TestLogo)
#include "tst_Logo.moc"
