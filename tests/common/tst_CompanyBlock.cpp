/*
 * Checks the company-block helpers on a bare QWidget holding one QLineEdit per company field plus
 * the lblFile label. OpenYearArchive accepts only a four-digit ASCII year and points lblFile at
 * that year's archive. LoadCompanyBlock and StoreCompanyBlock move the block between the window
 * and the settings file, and the JobSheet kind writes fewer keys than Document. ClearCompanyBlock
 * spares payment, bank, IBAN and VAT rate, and a store into a missing folder throws IniWriteError.
 */
#include "TestSupport.h"
#include "common/CompanyBlock.h"
#include "common/Controls.h"
#include "common/SettingsFile.h"
#include "common/YearArchive.h"
#include "platform/IniFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orb;

namespace {

// Every control the helpers read or write; txtAnno and txtData are included so the year and date
// helpers find their fields too.
const char *kCompanyFields[] = {"txtDitta",    "txtViaDitta",     "txtCapDitta", "txtCittaDitta", "txtProvDitta",
                                "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02",   "txtPagamento",
                                "txtBanca",    "txtIban",         "txtPercIva",  "txtAnno",       "txtData"};

// A window with the company fields, a year field and the path label.
std::unique_ptr<QWidget> editorWindow() {
    // The caller owns the window through the unique_ptr, and the line edits and label are its
    // children, deleted with it.
    auto w = std::make_unique<QWidget>();
    for (const char *name : kCompanyFields)
        (new QLineEdit(w.get()))->setObjectName(QLatin1String(name));
    (new QLabel(w.get()))->setObjectName(QStringLiteral("lblFile"));
    return w;
}

} // namespace

class TestCompanyBlock : public QObject {
    Q_OBJECT
private slots:
    // Only exactly four ASCII digits open an archive; two digits, a blank inside or after, path
    // characters and full-width digits are all refused.
    void years_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("opens");
        QTest::newRow("2026") << "2026" << true;
        QTest::newRow("two digits") << "26" << false;
        QTest::newRow("blank inside") << "20 6" << false;
        QTest::newRow("path") << "../x" << false;
        QTest::newRow("full-width digits") << QString::fromUtf8("２０２６") << false;
        QTest::newRow("blank after") << "2026 " << false;
    }
    void years() {
        QFETCH(QString, year);
        QFETCH(bool, opens);
        orbtest::ServicesGuard services;
        auto w = editorWindow();
        SetControlText(w.get(), "txtAnno", year);
        SetControlText(w.get(), "lblFile", "before");
        // The extension given here is appended to the year to form the archive name inside the
        // services folder.
        const std::optional<QString> opened = OpenYearArchive(w.get(), ".lav");
        QCOMPARE(opened.has_value(), opens);
        if (opens) {
            QCOMPARE(ControlText(w.get(), "lblFile"), services->file(year + ".lav"));
            QVERIFY(services->messages.isEmpty());
        } else {
            QCOMPARE(ControlText(w.get(), "lblFile"), QString("before"));
            QCOMPARE(services->lastMessage(), msg::WrongYear);
            QCOMPARE(services->lastKind(), MsgKind::Warning);
        }
    }

    void emptySettingsThenRoundTrip() {
        orbtest::ServicesGuard services;
        auto w = editorWindow();
        SetControlText(w.get(), "txtDitta", "x");
        // With no settings stored, loading blanks the fields instead of keeping the text already
        // in them.
        LoadCompanyBlock(w.get(), CompanyBlockKind::Document);
        QCOMPARE(ControlText(w.get(), "txtDitta"), QString());

        SetControlText(w.get(), "txtDitta", "  Bottega Sì  ");
        SetControlText(w.get(), "txtPagamento", "Rimessa diretta");
        SetControlText(w.get(), "txtBanca", "Banca");
        StoreCompanyBlock(w.get(), CompanyBlockKind::JobSheet);
        // Values are trimmed before they are stored.
        QCOMPARE(SettingsRead("Ditta Emittente", "Nome"), QString::fromUtf8("Bottega Sì"));
        QCOMPARE(SettingsRead("Ditta Emittente", "Pagamento"), QString("Rimessa diretta"));
        // The job-sheet editor never writes the document editors' own keys.
        QVERIFY(!orbtest::readFile(services->file("Orbisan.ini")).contains("Banca Appoggio"));
        // The Document kind also writes the bank key that JobSheet left out.
        StoreCompanyBlock(w.get(), CompanyBlockKind::Document);
        QCOMPARE(SettingsRead("Ditta Emittente", "Banca Appoggio"), QString("Banca"));
    }

    void clearKeepsPaymentAndBank() {
        orbtest::ServicesGuard services;
        auto w = editorWindow();
        for (const char *name : kCompanyFields)
            SetControlText(w.get(), QLatin1String(name), "v");
        ClearCompanyBlock(w.get());
        for (const char *name : {"txtDitta", "txtViaDitta", "txtLibero02"})
            QCOMPARE(ControlText(w.get(), QLatin1String(name)), QString());
        for (const char *name : {"txtPagamento", "txtBanca", "txtIban", "txtPercIva"})
            QCOMPARE(ControlText(w.get(), QLatin1String(name)), QString("v"));
    }

    void storeFailureNamesTheFile() {
        orbtest::ServicesGuard services;
        // Pointing the program folder at a directory that does not exist makes the settings write
        // fail.
        services->setProgramFolder(services->folder() + "missing/");
        auto w = editorWindow();
        QVERIFY_THROWS_EXCEPTION(IniWriteError, StoreCompanyBlock(w.get(), CompanyBlockKind::JobSheet));
    }

    void today() {
        orbtest::ServicesGuard services;
        auto w = editorWindow();
        // The date comes from the test services, so the expected text is fixed.
        InsertToday(w.get());
        QCOMPARE(ControlText(w.get(), "txtData"), QString("11/12/2026"));
    }
};

QTEST_MAIN(TestCompanyBlock)
#include "tst_CompanyBlock.moc"
