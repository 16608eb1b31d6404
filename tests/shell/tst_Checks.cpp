/*
 * Tests the validation functions behind the dialogs on plain strings. CheckTaxCode,
 * CheckVatNumber, CheckPaymentCard and CheckIban each return a CheckOutcome with a message, a
 * verdict flag, a valid flag and a message kind, and VatOfficeName maps a three-digit office code
 * to a name. Each data row gives the input, how the check ends and the exact message;
 * compareOutcome derives the expected flags and kind from the Ends value. The last test compares
 * the valid flag with the arithmetic of the stdnum Python library on 600 generated codes, and is
 * skipped when python3 or that library cannot be run.
 */
#include "FakeServices.h"
#include "shell/Checks.h"

#include <QProcess>
#include <QTest>

using namespace orb;

Q_DECLARE_METATYPE(orb::MsgKind)

namespace {

// How a check ends: refused (dialog stays open), valid or erroneous (dialog closes).
enum class Ends { Refused, Valid, Erroneous };

// Two CR-LF pairs, the blank line between the two sentences of a long message.
const QString Twice = "\r\n\r\n";
// The expected messages are compared character for character, accents and final punctuation
// included, so each must match the text the checks produce exactly.
const QString TaxLength = "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
const QString TaxValid = "Il codice fiscale digitato è VALIDO.";
const QString TaxWrong = "Attenzione: il codice fiscale digitato è ERRATO.";
const QString VatLength = "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
const QString VatWrong = "Attenzione: il numero di partita IVA digitato risulta ERRATO!" + Twice +
                         "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.";
const QString CardEmpty =
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.";
const QString CardWrong = "Attenzione: il numero digitato risulta ERRATO!" + Twice +
                          "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.";
const QString IbanLength = "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
const QString IbanValid = "L'IBAN digitato è VALIDO.";
const QString IbanWrong = "Attenzione: l'IBAN digitato è ERRATO!";

// Builds the valid VAT message around an office name. For an unlisted office the name is empty and
// the sentence ends "Comune di .", which is what those rows expect.
QString vatValid(const QString &office) {
    return "Il numero di partita IVA digitato risulta VALIDO." + Twice +
           "E' stato rilasciato dall'Ufficio IVA del Comune di " + office + ".";
}
// Builds the valid card message. The text is echoed as the input was written, blanks and hyphens
// kept, so rows pass the spaced form. A row whose card has no circuit expects only the first
// sentence, without Twice.
QString cardValid(const QString &text, const QString &circuit) {
    return "Il numero di carta di credito " + text + " risulta valido." + Twice + "La carta di credito è del tipo " +
           circuit + ".";
}

// Maps how a check ends onto the outcome fields. Refused gives verdict false, valid false and
// Warning; Erroneous gives verdict true, valid false and Warning; Valid gives verdict true, valid
// true and Information. A warning alone therefore does not tell a refusal from a wrong code; the
// verdict flag does.
void compareOutcome(const CheckOutcome &o, Ends ends, const QString &message) {
    QCOMPARE(o.message, message);
    QCOMPARE(o.verdict, ends != Ends::Refused);
    QCOMPARE(o.valid, ends == Ends::Valid);
    QCOMPARE(o.kind, ends == Ends::Valid ? MsgKind::Information : MsgKind::Warning);
}

// Shared columns of the four _data slots, in the order the rows stream their values.
void addColumns() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ends>("ends");
    QTest::addColumn<QString>("message");
}

} // namespace

Q_DECLARE_METATYPE(Ends)

class TestChecks : public QObject {
    Q_OBJECT
private slots:
    // Upper and lower case are both accepted, and the valid rows with letters and digits in any
    // position show that the layout is not enforced. Sixteen characters that include a blank, a
    // hyphen or an accented letter are judged and fail instead of being refused. The text is not
    // trimmed: a leading blank plus fifteen characters makes sixteen, which is judged erroneous.
    void taxCode_data() {
        addColumns();
        QTest::newRow("valid") << "RSSMRA85T10A562S" << Ends::Valid << TaxValid;
        QTest::newRow("lower case") << "rssmra85t10a562s" << Ends::Valid << TaxValid;
        QTest::newRow("homocodic") << "RSSMRAURTMLARSNL" << Ends::Valid << TaxValid;
        QTest::newRow("any pattern") << "1234567890ABCDET" << Ends::Valid << TaxValid;
        QTest::newRow("all Z") << "ZZZZZZZZZZZZZZZV" << Ends::Valid << TaxValid;
        QTest::newRow("wrong letter") << "RSSMRA85T10A562T" << Ends::Erroneous << TaxWrong;
        QTest::newRow("digit as check") << "RSSMRA85T10A5628" << Ends::Erroneous << TaxWrong;
        QTest::newRow("blank inside") << "RSSMRA85T10 562S" << Ends::Erroneous << TaxWrong;
        QTest::newRow("hyphen") << "RSSMRA-5T10A562S" << Ends::Erroneous << TaxWrong;
        QTest::newRow("accented") << "RSSMRÀ85T10A562S" << Ends::Erroneous << TaxWrong;
        QTest::newRow("leading blank, not trimmed") << " RSSMRA85T10A562" << Ends::Erroneous << TaxWrong;
        QTest::newRow("15") << "RSSMRA85T10A562" << Ends::Refused << TaxLength;
        QTest::newRow("17") << "RSSMRA85T10A562SX" << Ends::Refused << TaxLength;
        QTest::newRow("empty") << "" << Ends::Refused << TaxLength;
    }
    void taxCode() {
        QFETCH(QString, text);
        QFETCH(Ends, ends);
        QFETCH(QString, message);
        compareOutcome(CheckTaxCode(text), ends, message);
    }

    // The row names give the three digits before the check digit, which pick the office:
    // 01234561205 carries 120, Bologna 2. A code missing from the table is still valid, with an
    // empty office name. At length 11 a letter or a blank makes the number erroneous; any other
    // length, empty included, is refused.
    void vatNumber_data() {
        addColumns();
        QTest::newRow("Torino") << "01234560017" << Ends::Valid << vatValid("Torino");
        QTest::newRow("Forlì") << "01234560405" << Ends::Valid << vatValid("Forlì");
        QTest::newRow("Monza") << "01234560967" << Ends::Valid << vatValid("Monza (Milano 2)");
        QTest::newRow("120") << "01234561205" << Ends::Valid << vatValid("Bologna 2");
        QTest::newRow("121") << "01234561213" << Ends::Valid << vatValid("Napoli 2");
        QTest::newRow("103 unlisted") << "01234561031" << Ends::Valid << vatValid("");
        QTest::newRow("999 unlisted") << "01234569992" << Ends::Valid << vatValid("");
        QTest::newRow("888 unlisted") << "01234568887" << Ends::Valid << vatValid("");
        QTest::newRow("000 unlisted") << "01234560009" << Ends::Valid << vatValid("");
        QTest::newRow("wrong digit") << "01234560018" << Ends::Erroneous << VatWrong;
        QTest::newRow("letter") << "0123456A017" << Ends::Erroneous << VatWrong;
        QTest::newRow("letter as check") << "0123456001A" << Ends::Erroneous << VatWrong;
        QTest::newRow("blank") << "0123456001 " << Ends::Erroneous << VatWrong;
        QTest::newRow("10") << "0123456001" << Ends::Refused << VatLength;
        QTest::newRow("12") << "012345600170" << Ends::Refused << VatLength;
        QTest::newRow("empty") << "" << Ends::Refused << VatLength;
    }
    void vatNumber() {
        QFETCH(QString, text);
        QFETCH(Ends, ends);
        QFETCH(QString, message);
        compareOutcome(CheckVatNumber(text), ends, message);
    }

    // Builds every three-digit code from 000 to 999, zero-padded by arg(n, 3, 10, '0'), and counts
    // the ones with a name: 104. Codes 119 and 122 have no name while 120 and 121 do, so the table
    // has gaps. A code containing a letter gets an empty name.
    void officeTable() {
        int listed = 0;
        for (int n = 0; n < 1000; ++n)
            if (!VatOfficeName(QString("%1").arg(n, 3, 10, QChar('0'))).isEmpty())
                ++listed;
        QCOMPARE(listed, 104);
        QCOMPARE(VatOfficeName("001"), QString("Torino"));
        QCOMPARE(VatOfficeName("066"), QString("Aquila"));
        QCOMPARE(VatOfficeName("099"), QString("Chiavari (Genova 2)"));
        QCOMPARE(VatOfficeName("102"), QString("Napoli 2"));
        QCOMPARE(VatOfficeName("119"), QString());
        QCOMPARE(VatOfficeName("122"), QString());
        QCOMPARE(VatOfficeName("1a0"), QString());
    }

    // The first digit must be 3, 4, 5 or 6. After a 3, the second character picks the circuit (0,
    // 4, 5 or 7 here); a 3 followed by 2 or by a blank is valid but names no circuit, so the
    // message stops after its first sentence. Only the digits among the first 20 characters are
    // checked. The trailing 2 in the 21-character row is ignored, and the 22-digit row fails
    // because 41111111111111112000 has Luhn sum 34. Luhn-correct numbers starting with 2, 7 or 0
    // are erroneous, as are a single digit and no digits at all. Only empty or blank text is
    // refused.
    void paymentCard_data() {
        addColumns();
        QTest::newRow("Visa") << "4111111111111111" << Ends::Valid << cardValid("4111111111111111", "Visa");
        QTest::newRow("MasterCard") << "5555555555554444" << Ends::Valid
                                    << cardValid("5555555555554444", "MasterCard");
        QTest::newRow("Discover") << "6011111111111117" << Ends::Valid << cardValid("6011111111111117", "Discover");
        QTest::newRow("34 AmEx") << "340000000000009" << Ends::Valid
                                 << cardValid("340000000000009", "American Express");
        QTest::newRow("37 AmEx") << "378282246310005" << Ends::Valid
                                 << cardValid("378282246310005", "American Express");
        QTest::newRow("30 Diners") << "30569309025904" << Ends::Valid
                                   << cardValid("30569309025904", "Diner's Club / Carte Blanche");
        QTest::newRow("35 JCB") << "3530111333300000" << Ends::Valid << cardValid("3530111333300000", "JCB");
        QTest::newRow("blanks") << "4111 1111 1111 1111" << Ends::Valid
                                << cardValid("4111 1111 1111 1111", "Visa");
        QTest::newRow("hyphens, blank after") << "4111-1111-1111-1111 " << Ends::Valid
                                                << cardValid("4111-1111-1111-1111", "Visa");
        QTest::newRow("digits after 20 ignored") << "4111 1111 1111 1111 2" << Ends::Valid
                                                 << cardValid("4111 1111 1111 1111 2", "Visa");
        QTest::newRow("22 digits, first 20 checked") << "41111111111111112000" "99" << Ends::Erroneous << CardWrong;
        QTest::newRow("32: no circuit") << "3200000000000002" << Ends::Valid
                                        << "Il numero di carta di credito 3200000000000002 risulta valido.";
        QTest::newRow("3 then blank: no circuit") << "3 78282246310005" << Ends::Valid
                                                  << "Il numero di carta di credito 3 78282246310005 risulta valido.";
        QTest::newRow("Luhn, starts with 2") << "2221000000000009" << Ends::Erroneous << CardWrong;
        QTest::newRow("Luhn, starts with 7") << "79927398713" << Ends::Erroneous << CardWrong;
        QTest::newRow("Luhn, starts with 0") << "0000000000000000" << Ends::Erroneous << CardWrong;
        QTest::newRow("wrong check digit") << "4111111111111112" << Ends::Erroneous << CardWrong;
        QTest::newRow("one digit") << "0" << Ends::Erroneous << CardWrong;
        QTest::newRow("no digits") << "abc" << Ends::Erroneous << CardWrong;
        QTest::newRow("blanks only") << "   " << Ends::Refused << CardEmpty;
        QTest::newRow("empty") << "" << Ends::Refused << CardEmpty;
    }
    void paymentCard() {
        QFETCH(QString, text);
        QFETCH(Ends, ends);
        QFETCH(QString, message);
        compareOutcome(CheckPaymentCard(text), ends, message);
    }

    // The text is trimmed and upper-cased, then must be exactly 27 characters with inner blanks
    // counted. So the spaced row of 27 is judged and passes, while the spaced row of 28 is
    // refused. Any two letters are accepted as country. In the row with the IBAN word, the length
    // counts those four letters, and the row's name says they are dropped before the arithmetic. A
    // hyphen, full stop or accented letter at length 27 makes the code erroneous.
    void iban_data() {
        addColumns();
        QTest::newRow("Italian") << "IT60X0542811101000000123456" << Ends::Valid << IbanValid;
        QTest::newRow("lower case") << "it60x0542811101000000123456" << Ends::Valid << IbanValid;
        QTest::newRow("blanks around") << "  IT60X0542811101000000123456 " << Ends::Valid << IbanValid;
        QTest::newRow("French") << "FR1420041010050500013M02606" << Ends::Valid << IbanValid;
        QTest::newRow("any country") << "ZZ62ABCDEFGHIJ0123456789XYZ" << Ends::Valid << IbanValid;
        QTest::newRow("IBAN word dropped") << "IBANAE070331234567890123456" << Ends::Valid << IbanValid;
        QTest::newRow("blanks inside count") << "IL620108 0000 0009 9999 999" << Ends::Valid << IbanValid;
        QTest::newRow("wrong check digits") << "IT61X0542811101000000123456" << Ends::Erroneous << IbanWrong;
        QTest::newRow("hyphen") << "IT60X0542811101000000123-56" << Ends::Erroneous << IbanWrong;
        QTest::newRow("full stop") << "IT60X0542811101000000123.56" << Ends::Erroneous << IbanWrong;
        QTest::newRow("accented") << "IT60X0542811101000000123È56" << Ends::Erroneous << IbanWrong;
        QTest::newRow("blanks inside, 28") << "IT60 X054 2811 1010 0000 0123" << Ends::Refused << IbanLength;
        QTest::newRow("26") << "IT60X054281110100000012345" << Ends::Refused << IbanLength;
        QTest::newRow("28") << "IT60X05428111010000001234567" << Ends::Refused << IbanLength;
        QTest::newRow("empty") << "" << Ends::Refused << IbanLength;
    }
    void iban() {
        QFETCH(QString, text);
        QFETCH(Ends, ends);
        QFETCH(QString, message);
        compareOutcome(CheckIban(text), ends, message);
    }

    // Our verdicts against an independent implementation of the same arithmetic, on a few
    // hundred generated codes: python-stdnum's tax-code check character, Luhn and ISO 7064
    // MOD 97-10 (only those pieces; its full validators check more than these dialogs do).
    void agreesWithStdnum() {
        // The probe checks that python3 runs and that stdnum imports, waiting up to 30 seconds.
        // Any failure skips the test instead of failing it.
        const QString python = "/usr/bin/python3";
        QProcess probe;
        probe.start(python, {"-c", "import stdnum"});
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            QSKIP("python3-stdnum is not installed");
        // The script prints one tab-separated line per code: kind, code, and 1 or 0 for stdnum's
        // verdict. A fixed seed makes the 600 codes the same on every run. Tax codes, VAT numbers
        // and IBANs get a correct check value about half the time and cards about 60 percent, with
        // card digits grouped by fours using a blank, a hyphen or nothing. The expected card
        // verdict repeats the first-20-characters, two-digit and leading 3-to-6 rules. The IBAN
        // verdict moves the first four characters to the end and needs remainder 1 modulo 97, and
        // candidates containing the word IBAN are skipped.
        QProcess gen;
        gen.start(python, {"-c", R"PY(
import random
from stdnum.it import codicefiscale as cf
from stdnum import luhn
from stdnum.iso7064 import mod_97_10 as m
r = random.Random(20261211)
A = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'
D = '0123456789'
def pick(s, n): return ''.join(r.choice(s) for _ in range(n))
out = []
for _ in range(150):
    first = pick(A + D, 15)
    code = first + (cf.calc_check_digit(first) if r.random() < 0.5 else r.choice(A))
    if r.random() < 0.3: code = code.lower()
    up = code.upper()
    out.append(('cf', code, cf.calc_check_digit(up[:15]) == up[15]))
for _ in range(150):
    base = pick(D, 10)
    num = base + (luhn.calc_check_digit(base) if r.random() < 0.5 else r.choice(D))
    out.append(('piva', num, luhn.checksum(num) == 0))
for _ in range(150):
    digits = pick(D, r.randint(1, 22))
    digits += luhn.calc_check_digit(digits) if r.random() < 0.6 else r.choice(D)
    sep = r.choice(['', ' ', '-'])
    text = sep.join(digits[j:j + 4] for j in range(0, len(digits), 4))
    d = ''.join(c for c in text[:20] if c.isdigit())
    out.append(('carta', text, len(d) >= 2 and luhn.checksum(d) == 0 and d[0] in '3456'))
while len(out) < 600:
    body = pick(A + D, 23)
    cc = pick(A, 2)
    iban = cc + (m.calc_check_digits(body + cc) if r.random() < 0.5 else pick(D, 2)) + body
    if 'IBAN' in iban: continue
    if r.random() < 0.3: iban = iban.lower()
    up = iban.upper()
    out.append(('iban', iban, m.checksum(up[4:] + up[:4]) == 1))
for kind, code, ok in out: print(kind, code, int(ok), sep='\t')
)PY"});
        // Waits up to 60 seconds for the script; a non-zero exit code fails the test before any
        // line is read.
        QVERIFY(gen.waitForFinished(60000));
        QCOMPARE(gen.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(gen.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // 150 each of tax codes, VAT numbers and cards, then IBANs up to 600 in total.
        QCOMPARE(lines.size(), 600);
        int valid = 0;
        for (const QString &line : lines) {
            const QStringList f = line.split('\t');
            QCOMPARE(f.size(), 3);
            const QString &kind = f[0], &code = f[1];
            const bool expected = f[2] == "1";
            // Picks the check by the kind field; anything other than cf, piva or carta goes to
            // CheckIban.
            CheckOutcome o = kind == "cf" ? CheckTaxCode(code)
                           : kind == "piva" ? CheckVatNumber(code)
                           : kind == "carta" ? CheckPaymentCard(code)
                                              : CheckIban(code);
            // Every generated code has the required length (16, 11 or 27) or, for cards, at least
            // two digits, so each must reach a verdict. The generated line serves as the failure
            // message.
            QVERIFY2(o.verdict, qPrintable(line));
            QVERIFY2(o.valid == expected, qPrintable(line));
            valid += expected;
        }
        // About half the check values are correct and cards also need a leading 3 to 6, so the
        // valid count should fall well inside 150 to 450 of 600. A count outside that range shows
        // the codes or the expected flags collapsed to one outcome.
        QVERIFY(valid > 150 && valid < 450); // both outcomes well represented
    }
};

// Generates main with the QApplication and runs every slot; the .moc include serves the Q_OBJECT
// class defined in this file.
QTEST_MAIN(TestChecks)
#include "tst_Checks.moc"
