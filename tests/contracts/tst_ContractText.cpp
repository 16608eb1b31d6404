/*
 * Checks the RTF contract text built from ContractTextValues. ContractRtf must match a fixture
 * byte for byte, RtfValue must escape each kind of value, and WriteContractRtf must replace the
 * file whole or leave it untouched when it fails. ExportContractText is driven through
 * orbtest::ServicesGuard, whose answers queue supplies the replies to its questions in the order
 * they are asked. When LibreOffice is installed, the last test converts a written file to plain
 * text to see that a real word processor reads the escapes back as typed.
 */
#include "TestSupport.h"
#include "contracts/ContractText.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>
#include <utility>

using namespace orb;

namespace {

// A private customer (no VAT number), blanks around some values, accented letters.
ContractTextValues Sample() {
    // The values cover what the fixture pins: Cliente's outer blanks are trimmed, a PartitaIva of
    // only blanks prints as an empty frame, and the ì of Forlì stays a single byte.
    ContractTextValues v;
    v.Ditta = "Orbisan Informatica S.r.l.";
    v.Cliente = "  Rossi Mario  ";
    v.Citta = "Forlì";
    v.Prov = "FC";
    v.Cap = "47121";
    v.Via = "Via Emilia 12";
    v.PartitaIva = "   ";
    v.CodFisc = "RSSMRA70A01D704X";
    v.Recapito = "0543 123456";
    v.Email = "mario.rossi@example.it";
    v.Hardware = "1 PC desktop, 1 stampante laser, router ADSL";
    v.Antivirus = "Avast Free Antivirus";
    v.Sistemi = "Windows 11 Pro";
    v.Software = "Microsoft Office 2021, gestionale Più Facile";
    v.Scadenza = "31/12/2027";
    v.Ore = "40";
    v.Corrispettivo = "1250,00";
    v.Pagamento = "bonifico bancario a 30 giorni data fattura";
    v.Foro = "Forlì";
    v.Luogo = "Forlì";
    v.Data = "12/12/2026";
    v.Titolare = "Orbisan Informatica S.r.l.";
    return v;
}

// Depth of the RTF groups: escaped braces do not count; the outer group closes exactly at
// the last byte, so a value cannot end the document early.
bool BracesBalanced(const QByteArray &rtf) {
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '\\')
            ++i;
        else if (c == '{')
            ++depth;
        else if (c == '}' && (--depth < 0 || (depth == 0 && i != rtf.size() - 1)))
            return false;
    }
    return depth == 0;
}

} // namespace

class TestContractText : public QObject {
    Q_OBJECT

private slots:
    void documentMatchesTheGoldenFile() {
        const QByteArray rtf = ContractRtf(Sample());
        const QByteArray golden = orbtest::readFile(orbtest::fixture("contract-text.rtf"));
        // On a mismatch the produced bytes are saved under ORB_BINARY_DIR, so they can be compared
        // with the fixture or copied over it.
        if (rtf != golden) {
            const QString actual = QStringLiteral(ORB_BINARY_DIR "/contract-text.actual.rtf");
            orbtest::writeFile(actual, rtf);
            QFAIL(qPrintable("document differs from the golden file; written to " + actual));
        }
        // The header declares code page 1252, which is why letters of that page can be written as
        // raw bytes further on.
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl"));
        QVERIFY(rtf.endsWith("\\par \\b FIRMA\\b0\\f0\\par }"));
        // An empty value leaves its frame with nothing between the bold markers.
        QVERIFY(rtf.contains("partita IVA: \\b \\b0 , codice fiscale: \\b RSSMRA70A01D704X\\b0 "));
        // The Cliente value is trimmed before it is framed, so none of Sample's outer blanks reach
        // the document.
        QVERIFY(rtf.contains("al Cliente \\b\\f1 Rossi Mario\\b0\\f0  (denominato"));
        QVERIFY(rtf.contains("avente residenza a\\f1  \\b Forl\xEC\\b0  (\\b FC\\b0 )"));
        QVERIFY(!rtf.contains('\r') && !rtf.contains('\n'));
        QVERIFY(BracesBalanced(rtf));
    }

    void valuesAreEscaped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("braces and backslash") << QString(" a}b\\c{d ") << QByteArray("a\\}b\\\\c\\{d");
        QTest::newRow("Windows-1252 letters stay bytes") << QString("città € è") << QByteArray("citt\xE0 \x80 \xE8");
        QTest::newRow("outside Windows-1252") << QString("Ω ő") << QByteArray("\\u937? \\u337?");
        QTest::newRow("above U+7FFF") << QString(QChar(0xFF21)) << QByteArray("\\u-223?");
        // A character above U+FFFF is written as its two UTF-16 code units, each one signed:
        // −10179 + 65536 = 55357 and −8704 + 65536 = 56832.
        QTest::newRow("surrogate pair") << QString::fromUtf8("\xF0\x9F\x98\x80")
                                        << QByteArray("\\u-10179?\\u-8704?");
        // CR LF counts as one break, and a lone LF or CR counts as one each, so the three breaks
        // give three single spaces.
        QTest::newRow("line breaks inside") << QString("a\r\nb\nc\rd") << QByteArray("a b c d");
        // A tab becomes the \tab control word, and the space after it ends the control word.
        QTest::newRow("tab") << QString("a\tb") << QByteArray("a\\tab b");
        // Trimming runs before escaping, so a value of only blanks and tabs yields an empty array,
        // not \tab.
        QTest::newRow("only blanks") << QString(" \t ") << QByteArray();
    }
    void valuesAreEscaped() {
        QFETCH(QString, text);
        QFETCH(QByteArray, rtf);
        QCOMPARE(RtfValue(text), rtf);
    }

    void hostileValueStaysInsideItsFrame() {
        ContractTextValues v = Sample();
        // The value tries to close the groups, start a paragraph and open a new document. Once
        // escaped, it stays literal inside the bold frame of the Foro, and its trailing CR LF is
        // trimmed away.
        v.Foro = "Roma}\\par}{\\rtf1 à Ω\r\n";
        const QByteArray rtf = ContractRtf(v);
        QVERIFY(rtf.contains("Tribunale del Foro di \\b Roma\\}\\\\par\\}\\{\\\\rtf1 \xE0 \\u937?\\b0 ."));
        QVERIFY(BracesBalanced(rtf));
        QVERIFY(!rtf.contains('\r') && !rtf.contains('\n'));
    }

    void valuesFromFieldNames() {
        // from calls the callback with each field name and stores the returned text in the member
        // of that name, so each member reads "txt" followed by its own name.
        const ContractTextValues v = ContractTextValues::from([](const QString &f) { return "txt" + f; });
        QCOMPARE(ContractTextValues::fieldNames().size(), 22);
        QCOMPARE(v.Ditta, QString("txtDitta"));
        QCOMPARE(v.PartitaIva, QString("txtPartitaIva"));
        QCOMPARE(v.Titolare, QString("txtTitolare"));
    }

    void writeReplacesTheFileWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath(kContractTextFile);
        ContractTextValues longer = Sample();
        // A 2000-character document is written first and a shorter one after it, so the file must
        // be truncated: no tail of the longer text may survive.
        longer.Hardware = QString(2000, QLatin1Char('x'));
        WriteContractRtf(path, longer);
        WriteContractRtf(path, Sample());
        QCOMPARE(orbtest::readFile(path), ContractRtf(Sample()));

        // A write that fails leaves the previous document as it was and no temporary file.
        {
            // While the limit object is in scope, writing the longer document throws
            // ContractTextError.
            orbtest::FileSizeLimit limit(100);
            QVERIFY_THROWS_EXCEPTION(ContractTextError, WriteContractRtf(path, longer));
        }
        QCOMPARE(orbtest::readFile(path), ContractRtf(Sample()));
        // Only the contract file may remain in the folder, so the failed write leaves no temporary
        // file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{kContractTextFile});

        // A path whose folder does not exist throws as well.
        QVERIFY_THROWS_EXCEPTION(ContractTextError, WriteContractRtf(dir.filePath("missing/x.rtf"), Sample()));
    }

    void exportCommand_data() {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("closes");
        // Columns: the reply to the confirm question, the reply to the open question, whether the
        // file is replaced, and the value ExportContractText returns. Across the rows, it returns
        // true only when the document is opened.
        QTest::newRow("declined") << false << false << false << false;
        QTest::newRow("written, not opened") << true << false << true << false;
        QTest::newRow("written and opened") << true << true << true << true;
    }
    void exportCommand() {
        QFETCH(bool, confirm);
        QFETCH(bool, open);
        QFETCH(bool, written);
        QFETCH(bool, closes);
        orbtest::ServicesGuard g;
        const QString path = g->file(kContractTextFile);
        orbtest::writeFile(path, "old");
        // Replies are consumed in the order the questions are asked. The confirm comes first; the
        // question announcing the created file comes only after a write.
        g->answers.push(confirm);
        g->answers.push(open);
        QCOMPARE(ExportContractText(Sample()), closes);
        QStringList asked{ContractTextConfirm};
        if (confirm)
            asked << ContractTextCreated;
        QCOMPARE(g->questions, asked);
        QCOMPARE(orbtest::readFile(path), written ? ContractRtf(Sample()) : QByteArray("old"));
        // The path handed to the shell is wrapped in double quotes.
        QCOMPARE(g->shellOpens, open ? QStringList{'"' + path + '"'} : QStringList{});
        QVERIFY(g->messages.isEmpty());
    }

    void exportFailureIsShown() {
        orbtest::ServicesGuard g;
        // The program folder now names a folder that does not exist, so the write fails after the
        // confirm question. The failure is shown as one Plain message, and the open question is
        // never asked.
        g->setProgramFolder(g->folder() + "missing/");
        QCOMPARE(ExportContractText(Sample()), false);
        QCOMPARE(g->questions, QStringList{ContractTextConfirm});
        QCOMPARE(g->messages.size(), 1);
        QCOMPARE(g->lastKind(), MsgKind::Plain);
        QCOMPARE(g->lastMessage(), ContractTextFailed);
        QVERIFY(g->shellOpens.isEmpty());
    }

    void wordProcessorReadsTheDocument() {
        const QString office = QStandardPaths::findExecutable("libreoffice");
        if (office.isEmpty())
            QSKIP("libreoffice is not installed");
        QTemporaryDir dir;
        // The text of an RTF file as the word processor reads it; nullopt with the reason when
        // the conversion gives nothing.
        auto convert = [&](const QString &rtf) -> std::pair<std::optional<QString>, QString> {
            QProcess p;
            // Merged channels let readAll return both output streams, and that text is the reason
            // given when no text file appears.
            p.setProcessChannelMode(QProcess::MergedChannels);
            // A profile inside the temporary folder keeps the run apart from the user's own
            // LibreOffice profile.
            p.start(office, {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                             "--headless", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", dir.path(), rtf});
            // 180000 ms is three minutes. A run that does not end in that time is killed and
            // waited for before the failure is returned.
            if (!p.waitForFinished(180000)) {
                p.kill();
                p.waitForFinished();
                return {std::nullopt, "the conversion did not end"};
            }
            // The converter names its output after the input's base name with a .txt suffix,
            // inside the --outdir folder.
            const QString txt = dir.filePath(QFileInfo(rtf).completeBaseName() + ".txt");
            if (p.exitStatus() != QProcess::NormalExit || !QFileInfo::exists(txt))
                return {std::nullopt, QString::fromLocal8Bit(p.readAll()).trimmed()};
            // The UTF-8 text export may start with a byte order mark; it is removed so the
            // startsWith check sees the first word.
            return {QString::fromUtf8(orbtest::readFile(txt)).remove(QChar(0xFEFF)), {}};
        };
        // A suite without its word processor (the spreadsheet alone, say) converts nothing:
        // a trivial document tells that apart from a document of ours it cannot read.
        const QString probe = dir.filePath("prova.rtf");
        orbtest::writeFile(probe, "{\\rtf1\\ansi prova\\par}");
        const auto [probed, why] = convert(probe);
        if (!probed || !probed->contains("prova"))
            QSKIP(qPrintable("the office suite cannot convert RTF documents: " + why));

        ContractTextValues v = Sample();
        // Braces, a backslash, a code page 1252 letter and a letter outside that page must all
        // come back as typed once the word processor has read the escapes.
        v.Foro = "Roma} \\ à Ω";
        const QString rtf = dir.filePath(kContractTextFile);
        WriteContractRtf(rtf, v);
        const auto [converted, failure] = convert(rtf);
        QVERIFY2(converted, qPrintable(failure));
        const QString text = *converted;
        QVERIFY2(text.startsWith("CONTRATTO DI ASSISTENZA HARDWARE E SOFTWARE"), qPrintable(text.left(200)));
        // Besides the values, the parts check the typographic apostrophes, the en dash of Art. 1
        // against the plain hyphen of Art. 3, and the empty partita IVA frame.
        for (const QString &part : {
                 QString("al Cliente Rossi Mario (denominato di seguito Cliente), avente residenza a Forlì (FC), "
                         "CAP: 47121, all’indirizzo Via Emilia 12, partita IVA: , codice fiscale: RSSMRA70A01D704X,"),
                 QString("Art. 1 – Assistenza hardware."),
                 QString("Art. 3 - Responsabilità del Cliente."),
                 QString("E’ responsabilità del Cliente"),
                 QString("scadenza in data 31/12/2027, prevede un numero complessivo di 40 ore"),
                 QString("stabilito in euro 1250,00 per il monte ore"),
                 QString("il Tribunale del Foro di Roma} \\ à Ω."),
                 QString("Forlì, 12/12/2026."),
                 QString("ai sensi della Legge, è Orbisan Informatica S.r.l.."),
             })
            QVERIFY2(text.contains(part), qPrintable(part));
        QVERIFY(text.trimmed().endsWith("FIRMA"));
    }
};

QTEST_MAIN(TestContractText)
#include "tst_ContractText.moc"
